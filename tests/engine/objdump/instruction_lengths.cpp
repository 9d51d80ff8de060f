// Holds the code patcher's instruction decoder against a disassembler, over real machine code: that of the system
// DLLs whose functions are patched, the library's, and this program's, none of it patched yet.
// compare_with_objdump.cmake runs it twice, around the disassembler:
//
//   instruction_lengths dump FOLDER      writes each executable section of those modules to FOLDER/*.bin
//   instruction_lengths compare FOLDER   reads the disassembler's FOLDER/*.lst beside them, and measures again
//
// An instruction that the decoder refuses is no fault, since the patcher then leaves the function alone. One that
// it measures differently is, because a patch would cut it in two, and so is a jump or call whose target it finds
// elsewhere, because its copy would lead astray.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/instruction_copier.h"

namespace {

constexpr const char* kModules[] = {"Quilvo.dll",   "user32.dll",     "gdi32.dll", "comctl32.dll",
                                    "kernel32.dll", "kernelbase.dll", "ntdll.dll", "msvcrt.dll"};
constexpr int kMaxShown = 20;
constexpr BYTE kWait = 0x9B;
constexpr size_t kPadding = 16;  // the longest instruction, so that a wrong measure reads no further than the file

std::string FileName(const std::string& folder, const std::string& module, const char* section, const char* ending) {
    return folder + "/" + module + "-" + (section[0] == '.' ? section + 1 : section) + ending;
}

bool Dump(const std::string& folder, HMODULE module, const std::string& name) {
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto& dos = *reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto& nt = *reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos.e_lfanew);
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(&nt);
    for (int i = 0; i < nt.FileHeader.NumberOfSections; ++i, ++section) {
        if (!(section->Characteristics & IMAGE_SCN_MEM_EXECUTE)) continue;
        char sectionName[IMAGE_SIZEOF_SHORT_NAME + 1]{};
        std::memcpy(sectionName, section->Name, IMAGE_SIZEOF_SHORT_NAME);
        const DWORD size = std::min(section->Misc.VirtualSize, section->SizeOfRawData);
        std::ofstream out(FileName(folder, name, sectionName, ".bin"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(base + section->VirtualAddress), size);
        if (!out) return false;
        std::printf("%s %s: %lu bytes\n", name.c_str(), sectionName, size);
    }
    return true;
}

int DumpAll(const std::string& folder) {
    bool ok = Dump(folder, GetModuleHandleA(nullptr), "self");
    for (const char* module : kModules) {
        const HMODULE loaded = LoadLibraryA(module);
        ok = loaded && Dump(folder, loaded, module) && ok;
    }
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

struct Listed {
    unsigned offset = 0;
    size_t length = 0;
    std::optional<unsigned> target;  // of a direct jump or call
    std::string text;                // the bytes and the disassembly, for the report
};

// Where the disassembler says that a direct jump or call leads; nothing for any other instruction.
std::optional<unsigned> ListedTarget(const std::string& assembly) {
    static const std::set<std::string> prefixes{"bnd", "notrack", "cs",     "ds",   "es",  "ss",   "fs",
                                                "gs",  "data16",  "addr16", "lock", "rep", "repz", "repnz"};
    std::istringstream words(assembly);
    std::string mnemonic;
    while (words >> mnemonic && prefixes.contains(mnemonic)) continue;  // a prefix is a word of its own
    std::string operand;
    words >> operand;
    const bool branches = mnemonic.starts_with('j') || mnemonic.starts_with("call") || mnemonic.starts_with("loop") ||
                          mnemonic == "xbegin";
    if (!branches || !operand.starts_with("0x")) return std::nullopt;
    return static_cast<unsigned>(std::stoul(operand, nullptr, 16));
}

// Where our decoder says that it leads.
std::optional<unsigned> DecodedTarget(const BYTE* start, const BYTE* base, const quilvo::Instruction& instruction) {
    if (!instruction.relativeSize) return std::nullopt;
    const auto target = reinterpret_cast<std::uintptr_t>(quilvo::RelativeTarget(start, instruction));
    return static_cast<unsigned>(target - reinterpret_cast<std::uintptr_t>(base));
}

// Lines such as "  1a2b:\t8b ff                \tmov    %edi,%edi". Others, and what the disassembler could not
// decode itself, are passed over.
std::vector<Listed> ReadListing(const std::string& path) {
    std::vector<Listed> listing;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const size_t colon = line.find(":\t");
        const bool isUndecoded = line.find("(bad)") != std::string::npos || line.find("\t.byte ") != std::string::npos;
        if (colon == std::string::npos || isUndecoded) continue;
        const size_t bytesEnd = line.find('\t', colon + 2);
        if (bytesEnd == std::string::npos) continue;
        const std::string address = line.substr(0, colon);
        const size_t first = address.find_first_not_of(' ');
        if (first == std::string::npos || address.find_first_not_of("0123456789abcdef", first) != std::string::npos) {
            continue;
        }
        Listed entry;
        entry.offset = std::stoul(address.substr(first), nullptr, 16);
        std::istringstream bytes(line.substr(colon + 2, bytesEnd - colon - 2));
        for (std::string byte; bytes >> byte;) ++entry.length;
        entry.text = line.substr(colon + 2);
        entry.target = ListedTarget(line.substr(bytesEnd + 1));
        if (entry.length) listing.push_back(entry);
    }
    return listing;
}

struct Tally {
    unsigned alike = 0;
    unsigned branches = 0;  // of those alike, the direct jumps and calls
    unsigned refused = 0;
    unsigned differing = 0;
};

Tally Compare(const std::string& folder, const std::string& name, std::map<std::string, unsigned>& refusals) {
    Tally tally;
    const std::string path = folder + "/" + name;
    std::ifstream in(path + ".bin", std::ios::binary);
    std::vector<BYTE> code{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const size_t size = code.size();
    code.resize(size + kPadding);
    for (const Listed& instruction : ReadListing(path + ".lst")) {
        if (instruction.offset + instruction.length > size) continue;
        const BYTE* start = &code[instruction.offset];
        auto decoded = quilvo::DecodeInstruction(start);
        // FWAIT is an instruction of its own, which the disassembler shows as part of the x87 one that follows.
        if (decoded && start[0] == kWait && decoded->length == 1 && instruction.length > 1) {
            if (const auto waitedFor = quilvo::DecodeInstruction(start + 1)) decoded->length += waitedFor->length;
        }
        if (!decoded) {
            ++tally.refused;
            char opcode[8];
            std::snprintf(opcode, sizeof opcode, start[0] == 0x0F ? "0F %02X" : "%02X", start[start[0] == 0x0F]);
            ++refusals[opcode];
        } else if (static_cast<size_t>(decoded->length) == instruction.length &&
                   DecodedTarget(start, code.data(), *decoded) == instruction.target) {
            ++tally.alike;
            tally.branches += instruction.target.has_value();
        } else if (++tally.differing <= kMaxShown) {
            std::printf("DIFFERS %s+%X: measured %d, leading to %X, disassembled as %s\n", name.c_str(),
                        instruction.offset, decoded->length, DecodedTarget(start, code.data(), *decoded).value_or(0),
                        instruction.text.c_str());
        }
    }
    std::printf(
        "%s: %u instructions measured alike (%u direct jumps and calls among them), %u refused, %u measured "
        "differently\n",
        name.c_str(), tally.alike, tally.branches, tally.refused, tally.differing);
    return tally;
}

int CompareAll(const std::string& folder) {
    Tally total;
    std::map<std::string, unsigned> refusals;
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((folder + "/*.bin").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return EXIT_FAILURE;
    do {
        std::string name = found.cFileName;
        name.resize(name.size() - 4);
        const Tally tally = Compare(folder, name, refusals);
        total.alike += tally.alike;
        total.branches += tally.branches;
        total.refused += tally.refused;
        total.differing += tally.differing;
    } while (FindNextFileA(search, &found));
    FindClose(search);

    std::printf("refused, by opcode:");
    for (const auto& [opcode, count] : refusals) std::printf(" %s:%u", opcode.c_str(), count);
    std::printf("\nin all: %u alike (%u direct jumps and calls), %u refused, %u different\n", total.alike,
                total.branches, total.refused, total.differing);
    return total.differing == 0 && total.alike > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "dump") return DumpAll(argv[2]);
    if (mode == "compare") return CompareAll(argv[2]);
    std::fprintf(stderr, "usage: instruction_lengths dump|compare FOLDER\n");
    return EXIT_FAILURE;
}
