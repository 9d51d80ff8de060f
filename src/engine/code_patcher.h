// Redirects a function for the whole process by overwriting its first instructions with a jump.
#pragma once

#include <windows.h>

#include <array>
#include <atomic>

#include "core/handles.h"

namespace quilvo {

// The way to a function's own code. While the function is patched that is a stub inside this object, which holds
// the overwritten instructions and a jump back behind them. A thread may still be in the stub when the patch is
// taken out, so give the object static storage; its page is made executable.
class CallThroughStub : Pinned {
public:
    explicit CallThroughStub(void* function) : function_(static_cast<BYTE*>(function)), entry_(function) {}

    bool IsPatched() const { return target_ != nullptr; }

    // Fails and changes nothing when the function is patched already, its first instructions cannot be moved, or
    // somebody else writes over them before the jump is in.
    bool PatchFunction(const void* replacement);

    // Fails and changes nothing, with the last error ERROR_INVALID_HANDLE when the function is not patched, and
    // ERROR_INVALID_BLOCK or ERROR_INVALID_ACCESS when somebody else has since written over the jump.
    bool UnpatchFunction();

protected:
    void* Entry() const { return entry_; }

    // Runs after the function's first bytes are read and before the new ones are swapped in: the moment at which a
    // write of them by another thread makes patching or unpatching fail. Tests write them here; nothing else should.
    virtual void BeforeSwap() {}

private:
    static constexpr int kJumpSize = 5;
    static constexpr int kStubSize = 32;
    using Jump = std::array<BYTE, kJumpSize>;

    bool MoveInstructions(const BYTE* target);
    // Writes the bytes over those at code, provided they are still the expected ones.
    bool Overwrite(BYTE* code, const Jump& expected, const Jump& bytes);

    std::array<BYTE, kStubSize> code_{};
    Jump overwritten_{};
    BYTE* function_;
    BYTE* target_ = nullptr;
    const void* replacement_ = nullptr;
    std::atomic<void*> entry_;
};

// Called like the function itself; always runs the function's own code, patched or not.
template <class Pointer>
class CallThrough : public CallThroughStub {
public:
    explicit CallThrough(Pointer function) : CallThroughStub(reinterpret_cast<void*>(function)) {}

    operator Pointer() const { return reinterpret_cast<Pointer>(Entry()); }

    bool PatchFunction(Pointer replacement) {
        return CallThroughStub::PatchFunction(reinterpret_cast<const void*>(replacement));
    }
};

}  // namespace quilvo
