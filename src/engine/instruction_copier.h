// Measures and moves 32-bit x86 instructions, for the code patcher.
#pragma once

#include <windows.h>

#include <optional>

namespace quilvo {

// What must be known about an instruction to move it.
struct Instruction {
    int length = 0;
    int relativeSize = 0;   // the bytes at its end that hold the distance of a jump or call; 0 when it has none
    bool endsCode = false;  // a return or an unconditional jump: what follows may belong to another function
};

// Nothing for an invalid opcode, and for the rare encodings (VEX, 3DNow!, control registers) that are not decoded.
std::optional<Instruction> DecodeInstruction(const BYTE* code);

// Where the relative jump or call at `code` leads.
const BYTE* RelativeTarget(const BYTE* code, const Instruction& instruction);

// Copies one instruction so that it does at `destination` what it did at `source`, and returns the next source.
// Null when it cannot be decoded, or is a short jump that would no longer reach its target.
const BYTE* CopyInstruction(BYTE* destination, const BYTE* source);

}  // namespace quilvo
