#include "engine/code_patcher.h"

#include <doctest/doctest.h>

#include <cstring>
#include <string_view>

#include "engine/instruction_copier.h"

using namespace quilvo;
using namespace std::literals;

namespace {

using Function = int (*)();

const BYTE* Bytes(std::string_view code) {
    return reinterpret_cast<const BYTE*>(code.data());
}

// Machine code in a read-only page of its own, and the stub to patch it with.
template <class Stub = CallThrough<Function>>
struct Code {
    explicit Code(std::string_view bytes, int offset = 0) : original(bytes), start(page + offset) { Write(bytes); }
    ~Code() { VirtualFree(page, 0, MEM_RELEASE); }

    void Write(std::string_view bytes) const {
        DWORD previous = 0;
        VirtualProtect(page, 1, PAGE_READWRITE, &previous);
        std::memcpy(start, bytes.data(), bytes.size());
        VirtualProtect(page, 1, PAGE_EXECUTE_READ, &previous);
    }

    // And the page is read-only again.
    bool Holds(std::string_view bytes) const {
        MEMORY_BASIC_INFORMATION memory{};
        VirtualQuery(page, &memory, sizeof memory);
        return memory.Protect == PAGE_EXECUTE_READ && std::string_view(start, bytes.size()) == bytes;
    }

    bool IsUntouched() const { return Holds(original); }

    int Call() const { return reinterpret_cast<Function>(start)(); }

    std::string_view original;
    char* page = static_cast<char*>(VirtualAlloc(nullptr, 8192, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    char* start;
    Stub& real = *new (page + 4096) Stub{reinterpret_cast<Function>(start)};
};

// Plays another thread that writes the function's start at the worst moment for the patcher: after it has read the
// bytes there, before it swaps its own in. The page is writable then.
struct ContestedStub : CallThrough<Function> {
    using CallThrough::CallThrough;

    void Contest(char* at, std::string_view bytes) {
        theirAddress = at;
        theirs = bytes;
    }

    void BeforeSwap() override {
        if (theirs.empty()) return;
        std::memcpy(theirAddress, theirs.data(), theirs.size());
        theirs = {};
    }

    char* theirAddress = nullptr;
    std::string_view theirs;
};

int Replacement() {
    return -1;
}

constexpr auto kReturn7 = "\xB8\x07\0\0\0\xC3"sv;

}  // namespace

TEST_CASE("instructions are measured whatever their prefixes and addressing") {
    for (const std::string_view code : {
             "\x8B\xFF"sv,                    // mov edi, edi
             "\x8D\x4C\x24\x04"sv,            // lea ecx, [esp+4]
             "\x8B\x04\x85\0\0\0\0"sv,        // mov eax, [eax*4+0]
             "\x8B\x44\x25\x08"sv,            // mov eax, [ebp+8], through a SIB byte
             "\x67\x8B\x06\0\0"sv,            // mov eax, [0], with a 16-bit address
             "\x64\xA1\x18\0\0\0"sv,          // mov eax, fs:[24]
             "\x66\xC7\x85\0\0\0\0\x01\0"sv,  // mov word [ebp+0], 1
             "\xF6\x45\x08\x01"sv,            // test byte [ebp+8], 1
             "\xF7\xC1\x01\0\0\0"sv,          // test ecx, 1
             "\xF7\xD8"sv,                    // neg eax
             "\x0F\x84\0\0\0\0"sv,            // je
             "\xF3\x0F\x1E\xFB"sv,            // endbr32
             "\x66\x0F\x3A\x0F\xC1\x04"sv,    // palignr xmm0, xmm1, 4
         }) {
        const auto instruction = DecodeInstruction(Bytes(code));
        REQUIRE(instruction.has_value());
        CHECK(instruction->length == code.size());
    }
}

TEST_CASE("a patched function reaches its replacement, and its stub the original, as often as it is patched") {
    for (const std::string_view bytes : {
             "\x8B\xFF\x55\x8B\xEC\x6A\x07\x58\x5D\xC3"sv,        // a prologue of exactly five bytes
             "\x31\xC0\x05\x07\0\0\0\xC3"sv,                      // the jump ends inside an instruction
             "\xE8\x01\0\0\0\xC3\x6A\x07\x58\xC3"sv,              // a call
             "\xE9\x01\0\0\0\xCC\x6A\x07\x58\xC3"sv,              // somebody else's patch
             "\x31\xC0\x0F\x84\x01\0\0\0\xC3\x6A\x07\x58\xC3"sv,  // a conditional jump
         }) {
        for (const int offset : {0, 6}) {
            const Code code{bytes, offset};
            for (int round = 0; round < 2; ++round) {
                REQUIRE(code.real.PatchFunction(Replacement));
                CHECK_FALSE(code.real.PatchFunction(Replacement));
                CHECK(code.Call() == -1);
                CHECK(code.real() == 7);
                REQUIRE(code.real.UnpatchFunction());
                CHECK(code.IsUntouched());
                CHECK(code.real() == 7);
            }
        }
    }
}

TEST_CASE("a function whose start cannot be moved is refused and left as it was") {
    for (const std::string_view bytes : {
             "\x31\xC0\xC3\x90\x90\x90"sv,      // it ends too early
             "\x90\xFF\xE0\x90\x90\x90"sv,      // so does this, in a jump
             "\x90\xD6\x90\x90\x90\x90"sv,      // an invalid opcode
             "\xC5\xF8\x77\x90\x90\x90"sv,      // a vector instruction
             "\x85\xC0\x74\x10\x90\x90\xC3"sv,  // a short jump
         }) {
        const Code code{bytes};
        CHECK_FALSE(code.real.PatchFunction(Replacement));
        CHECK(code.IsUntouched());
    }
}

TEST_CASE("a patch that somebody else has written over is left alone") {
    const Code code{kReturn7};
    CHECK_FALSE(code.real.UnpatchFunction());
    CHECK(GetLastError() == ERROR_INVALID_HANDLE);

    REQUIRE(code.real.PatchFunction(Replacement));
    for (const auto& [theirs, error] :
         {std::pair{"\xE9\0\0\0\0"sv, ERROR_INVALID_ACCESS}, std::pair{"\x68\0\0\0\0"sv, ERROR_INVALID_BLOCK}}) {
        code.Write(theirs);
        CHECK_FALSE(code.real.UnpatchFunction());
        CHECK(GetLastError() == error);
        CHECK(std::string_view(code.start, theirs.size()) == theirs);
        CHECK(code.real() == 7);
    }
}

TEST_CASE("a jump that cannot go in or out because somebody else wrote over the place is reported, and theirs stays") {
    const Code<ContestedStub> code{kReturn7};
    const auto theirs = "\xB8\x09\0\0\0"sv;  // mov eax, 9
    const auto after = "\xB8\x09\0\0\0\xC3"sv;

    SUBCASE("patching") {
        code.real.Contest(code.start, theirs);
        CHECK_FALSE(code.real.PatchFunction(Replacement));
        CHECK_FALSE(code.real.IsPatched());
        CHECK(code.Holds(after));
        CHECK(code.Call() == 9);
        CHECK(code.real() == 9);
        CHECK_FALSE(code.real.UnpatchFunction());
        CHECK(GetLastError() == ERROR_INVALID_HANDLE);
    }
    SUBCASE("unpatching") {
        REQUIRE(code.real.PatchFunction(Replacement));
        code.real.Contest(code.start, theirs);
        CHECK_FALSE(code.real.UnpatchFunction());
        CHECK(GetLastError() == ERROR_INVALID_BLOCK);
        CHECK(code.real.IsPatched());
        CHECK(code.Holds(after));
        CHECK(code.Call() == 9);
        CHECK(code.real() == 7);
    }
}

TEST_CASE("a write beside the jump's five bytes only makes the patcher read them again") {
    const Code<ContestedStub> code{kReturn7};
    char* const beside = code.start + 6;  // the rest of the aligned quadword, behind the function

    code.real.Contest(beside, "\x90\x90"sv);
    REQUIRE(code.real.PatchFunction(Replacement));
    CHECK(code.Call() == -1);
    CHECK(code.real() == 7);
    CHECK(std::string_view(beside, 2) == "\x90\x90"sv);

    code.real.Contest(beside, "\xCC\xCC"sv);
    REQUIRE(code.real.UnpatchFunction());
    CHECK_FALSE(code.real.IsPatched());
    CHECK(code.Holds("\xB8\x07\0\0\0\xC3\xCC\xCC"sv));
    CHECK(code.Call() == 7);
}
