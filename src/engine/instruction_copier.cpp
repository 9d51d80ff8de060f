#include "engine/instruction_copier.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace quilvo {
namespace {

// What follows an opcode. The tables below have one of these letters per opcode, sixteen to a row.
enum Form : char {
    kNothing = '.',
    kInvalid = 'x',
    kPrefix = 'p',
    kOperandSizePrefix = 'o',
    kAddressSizePrefix = 's',
    kTwoByte = '2',
    kThreeByte = '3',          // another opcode byte, then as kModRm
    kThreeByteWithByte = '4',  // another opcode byte, then as kModRmByte
    kByte = 'b',
    kWord = 'w',
    kFull = 'z',  // an immediate of the operand size
    kWordAndByte = 'e',
    kAddress = 'a',
    kFarAddress = 'f',
    kShortJump = 'j',
    kNearJump = 'J',
    kModRm = 'm',
    kModRmByte = 'B',
    kModRmFull = 'Z',
    kMemoryOnly = 'v',  // with a register operand these are the prefixes of the vector extensions
    kGroup8F = 'P',
    kGroupF6 = 'g',
    kGroupF7 = 'G',
    kGroupFF = 'F',
};

constexpr std::string_view kOneByteForms =
    "mmmmbz..mmmmbz.2"   // 00
    "mmmmbz..mmmmbz.."   // 10
    "mmmmbzp.mmmmbzp."   // 20
    "mmmmbzp.mmmmbzp."   // 30
    "................"   // 40
    "................"   // 50
    "..vmpposzZbB...."   // 60
    "jjjjjjjjjjjjjjjj"   // 70
    "BZBBmmmmmmmmmmmP"   // 80
    "..........f....."   // 90
    "aaaa....bz......"   // A0
    "bbbbbbbbzzzzzzzz"   // B0
    "BBw.vvBZe.w..b.."   // C0
    "mmmmbbx.mmmmmmmm"   // D0
    "jjjjbbbbJJfj...."   // E0
    "pxpp..gG......mF";  // F0

constexpr std::string_view kTwoByteForms =
    "mmmmx.....x.xmxx"   // 0F 00
    "mmmmmmmmmmmmmmmm"   // 0F 10
    "xxxxxxxxmmmmmmmm"   // 0F 20
    "......xx3x4xxxxx"   // 0F 30
    "mmmmmmmmmmmmmmmm"   // 0F 40
    "mmmmmmmmmmmmmmmm"   // 0F 50
    "mmmmmmmmmmmmmmmm"   // 0F 60
    "BBBBmmm.xxxxmmmm"   // 0F 70
    "JJJJJJJJJJJJJJJJ"   // 0F 80
    "mmmmmmmmmmmmmmmm"   // 0F 90
    "...mBmxx...mBmmm"   // 0F A0
    "mmmmmmmmmxBmmmmm"   // 0F B0
    "mmBmBBBm........"   // 0F C0
    "mmmmmmmmmmmmmmmm"   // 0F D0
    "mmmmmmmmmmmmmmmm"   // 0F E0
    "mmmmmmmmmmmmmmmx";  // 0F F0

static_assert(kOneByteForms.size() == 256 && kTwoByteForms.size() == 256);

// The near and far returns, and the near, far and short jumps.
constexpr std::string_view kEndingOpcodes = "\xC2\xC3\xCA\xCB\xCF\xE9\xEA\xEB";

constexpr int kMaxLength = 15;

struct ModRm {
    explicit ModRm(BYTE byte) : mod(byte >> 6), reg(byte >> 3 & 7), rm(byte & 7) {}
    bool IsRegister() const { return mod == 3; }

    int mod;
    int reg;
    int rm;
};

// Reads one instruction from its first byte to its last.
class InstructionReader {
public:
    explicit InstructionReader(const BYTE* code) : code_(code) {}

    std::optional<Instruction> Read() {
        if (!ReadOperands(ReadOpcode()) || read_.length > kMaxLength) return std::nullopt;
        return read_;
    }

private:
    BYTE Next() { return code_[read_.length++]; }

    bool Skip(int bytes) {
        read_.length += bytes;
        return true;
    }

    Form ReadOpcode() {
        while (read_.length < kMaxLength) {
            const BYTE opcode = Next();
            switch (const auto form = static_cast<Form>(kOneByteForms[opcode])) {
            case kPrefix: break;
            case kOperandSizePrefix: operandSize_ = 2; break;
            case kAddressSizePrefix: addressSize_ = 2; break;
            case kTwoByte: return static_cast<Form>(kTwoByteForms[Next()]);
            default:
                read_.endsCode = kEndingOpcodes.find(static_cast<char>(opcode)) != std::string_view::npos;
                return form;
            }
        }
        return kInvalid;
    }

    bool ReadOperands(Form form) {
        switch (form) {
        case kNothing: return true;
        case kByte: return Skip(1);
        case kWord: return Skip(2);
        case kWordAndByte: return Skip(3);
        case kFull: return Skip(operandSize_);
        case kAddress: return Skip(addressSize_);
        case kFarAddress: return Skip(operandSize_ + 2);
        case kShortJump: return Skip(read_.relativeSize = 1);
        case kNearJump: return Skip(read_.relativeSize = operandSize_);
        case kThreeByte: return Skip(1) && ReadOperands(kModRm);
        case kThreeByteWithByte: return Skip(1) && ReadOperands(kModRmByte);
        case kInvalid: return false;
        default: return ReadBehindModRm(form, ReadModRm());
        }
    }

    // In the groups, the reg field is a part of the opcode.
    bool ReadBehindModRm(Form form, ModRm modRm) {
        const bool isTest = modRm.reg <= 1;
        switch (form) {
        case kModRmByte: return Skip(1);
        case kModRmFull: return Skip(operandSize_);
        case kMemoryOnly: return !modRm.IsRegister();
        case kGroup8F: return modRm.reg == 0;
        case kGroupF6: return Skip(isTest ? 1 : 0);
        case kGroupF7: return Skip(isTest ? operandSize_ : 0);
        case kGroupFF: read_.endsCode = modRm.reg == 4 || modRm.reg == 5; return modRm.reg != 7;
        default: return true;
        }
    }

    // Reads the ModR/M byte with the SIB byte and the displacement that it calls for.
    ModRm ReadModRm() {
        const ModRm modRm{Next()};
        if (modRm.IsRegister()) return modRm;
        bool hasNoBase = modRm.rm == 6;
        if (addressSize_ == 4) hasNoBase = (modRm.rm == 4 ? Next() & 7 : modRm.rm) == 5;
        if (modRm.mod == 1) {
            Skip(1);
        } else if (modRm.mod == 2 || hasNoBase) {
            Skip(addressSize_);
        }
        return modRm;
    }

    const BYTE* code_;
    Instruction read_;
    int operandSize_ = 4;
    int addressSize_ = 4;
};

// Addresses wrap round, so they are added and subtracted as unsigned numbers.
std::uintptr_t EndOf(const BYTE* code, const Instruction& instruction) {
    return reinterpret_cast<std::uintptr_t>(code) + instruction.length;
}

}  // namespace

std::optional<Instruction> DecodeInstruction(const BYTE* code) {
    return InstructionReader{code}.Read();
}

const BYTE* RelativeTarget(const BYTE* code, const Instruction& instruction) {
    std::int32_t distance = 0;
    std::memcpy(&distance, code + instruction.length - instruction.relativeSize, instruction.relativeSize);
    const int unusedBits = 32 - 8 * instruction.relativeSize;
    distance = distance << unusedBits >> unusedBits;
    return reinterpret_cast<const BYTE*>(EndOf(code, instruction) + distance);
}

const BYTE* CopyInstruction(BYTE* destination, const BYTE* source) {
    const auto instruction = DecodeInstruction(source);
    if (!instruction) return nullptr;
    std::memcpy(destination, source, instruction->length);
    if (const int size = instruction->relativeSize) {
        const BYTE* target = RelativeTarget(source, *instruction);
        const std::uintptr_t distance = reinterpret_cast<std::uintptr_t>(target) - EndOf(destination, *instruction);
        std::memcpy(destination + instruction->length - size, &distance, size);
        if (RelativeTarget(destination, *instruction) != target) return nullptr;
    }
    return source + instruction->length;
}

}  // namespace quilvo
