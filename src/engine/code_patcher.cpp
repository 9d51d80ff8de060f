#include "engine/code_patcher.h"

#include <atomic>
#include <cstdint>
#include <cstring>

#include "engine/instruction_copier.h"

namespace quilvo {
namespace {

constexpr BYTE kJumpOpcode = 0xE9;
using Jump = std::array<BYTE, 5>;

// Makes code writable for as long as it lives.
class ProtectGuard : Pinned {
public:
    explicit ProtectGuard(BYTE* code) : code_(code) {
        if (!VirtualProtect(code_, kSize, PAGE_EXECUTE_READWRITE, &previous_)) previous_ = 0;
    }

    ~ProtectGuard() {
        if (!previous_) return;
        FlushInstructionCache(GetCurrentProcess(), code_, kSize);
        VirtualProtect(code_, kSize, previous_, &previous_);
    }

    explicit operator bool() const { return previous_ != 0; }

private:
    static constexpr SIZE_T kSize = sizeof(Jump);

    BYTE* code_;
    DWORD previous_ = 0;
};

Jump MakeJump(const BYTE* at, const void* destination) {
    Jump jump{kJumpOpcode};
    const auto distance =
        reinterpret_cast<std::uintptr_t>(destination) - reinterpret_cast<std::uintptr_t>(at) - jump.size();
    std::memcpy(&jump[1], &distance, sizeof distance);
    return jump;
}

// The quadword with the bytes put in at the offset.
LONG64 With(LONG64 quadword, std::size_t offset, const Jump& bytes) {
    std::memcpy(reinterpret_cast<BYTE*>(&quadword) + offset, bytes.data(), bytes.size());
    return quadword;
}

// Many exports of user32 are only a jump through its import table. Its own controls call what lies behind that.
BYTE* SkipImportJump(BYTE* code) {
    if (code[0] != 0xFF || code[1] != 0x25) return code;
    BYTE** cell = nullptr;
    std::memcpy(&cell, code + 2, sizeof cell);
    return *cell;
}

bool Fail(DWORD error) {
    SetLastError(error);
    return false;
}

}  // namespace

bool CallThroughStub::PatchFunction(const void* replacement) {
    if (IsPatched()) return false;
    BYTE* target = SkipImportJump(function_);
    DWORD previous = 0;
    if (!VirtualProtect(code_.data(), code_.size(), PAGE_EXECUTE_READWRITE, &previous)) return false;
    const ProtectGuard writable{target};
    if (!writable) return false;
    std::memcpy(overwritten_.data(), target, overwritten_.size());
    if (!MoveInstructions(target)) return false;

    target_ = target;
    replacement_ = replacement;
    entry_ = code_.data();  // first, because the replacement may be called from the next line on
    if (Overwrite(target, overwritten_, MakeJump(target, replacement))) return true;
    // Somebody else has written the function's start since it was read. Theirs stays, and the function is not ours.
    entry_ = function_;
    target_ = nullptr;
    replacement_ = nullptr;
    return false;
}

bool CallThroughStub::UnpatchFunction() {
    if (!IsPatched()) return Fail(ERROR_INVALID_HANDLE);
    const auto overwritten = [&] { return Fail(*target_ == kJumpOpcode ? ERROR_INVALID_ACCESS : ERROR_INVALID_BLOCK); };
    const Jump ours = MakeJump(target_, replacement_);
    if (std::memcmp(target_, ours.data(), kJumpSize) != 0) return overwritten();
    const ProtectGuard writable{target_};
    if (!writable) return false;
    if (!Overwrite(target_, ours, overwritten_)) return overwritten();

    entry_ = function_;
    target_ = nullptr;
    return true;
}

// Other threads may be calling the function, and one may be writing its start as well. Where the five bytes lie in
// one aligned quadword, as they do in nearly every function, they change in a single compare-exchange: nobody can run
// half of a jump, and a write that somebody else has made since they were read is never undone. A change of the
// quadword's other three bytes only means reading it again. Elsewhere the bytes are compared and then copied, which
// leaves that moment open.
bool CallThroughStub::Overwrite(BYTE* code, const Jump& expected, const Jump& bytes) {
    const auto offset = reinterpret_cast<std::uintptr_t>(code) % sizeof(LONG64);
    if (offset + bytes.size() > sizeof(LONG64)) {
        if (std::memcmp(code, expected.data(), expected.size()) != 0) return false;
        std::memcpy(code, bytes.data(), bytes.size());
        return true;
    }
    const std::atomic_ref quadword{*reinterpret_cast<LONG64*>(code - offset)};
    LONG64 before = quadword.load();
    while (With(before, offset, expected) == before) {
        BeforeSwap();
        if (quadword.compare_exchange_strong(before, With(before, offset, bytes))) return true;
    }
    return false;
}

// Fills the stub with the whole instructions that the jump will cover. They cannot overflow it: the last one starts
// within the first five bytes and is fifteen long at most.
bool CallThroughStub::MoveInstructions(const BYTE* target) {
    int moved = 0;
    while (moved < kJumpSize) {
        const BYTE* source = target + moved;
        const auto instruction = DecodeInstruction(source);
        if (!instruction || !CopyInstruction(&code_[moved], source)) return false;
        moved += instruction->length;
        if (instruction->endsCode && moved < kJumpSize) return false;
    }
    const Jump back = MakeJump(&code_[moved], target + moved);
    std::memcpy(&code_[moved], back.data(), back.size());
    FlushInstructionCache(GetCurrentProcess(), code_.data(), code_.size());
    return true;
}

}  // namespace quilvo
