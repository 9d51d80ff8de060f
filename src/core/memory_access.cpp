#include "core/memory_access.h"

#include <cstdint>

namespace quilvo {
namespace {

constexpr DWORD kWritable = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
constexpr DWORD kReadable = kWritable | PAGE_READONLY | PAGE_EXECUTE_READ;

// On x86 the fs segment holds the thread's information block, which names itself at offset 0x18. NtCurrentTeb reads
// the same, but GCC 12 takes that read for one of address 0x18 and warns when it inlines it.
const NT_TIB& ThreadInformationBlock() {
    const NT_TIB* tib = nullptr;
    asm("movl %%fs:0x18, %0" : "=r"(tib));
    return *tib;
}

// The committed part of the stack runs from StackLimit up to StackBase, and the thread's guard page lies below it.
bool IsOnOwnStack(uintptr_t begin, uintptr_t end) {
    const NT_TIB& tib = ThreadInformationBlock();
    return begin >= reinterpret_cast<uintptr_t>(tib.StackLimit) && end <= reinterpret_cast<uintptr_t>(tib.StackBase);
}

// A guard page faults once on any thread that touches it, and only the owning thread's stack would grow from that.
bool IsAccessible(const void* address, size_t size, DWORD allowed) {
    const auto begin = reinterpret_cast<uintptr_t>(address);
    const uintptr_t end = begin + size;
    if (!address || size == 0 || end < begin) return false;
    if (IsOnOwnStack(begin, end)) return true;

    for (uintptr_t at = begin; at < end;) {
        MEMORY_BASIC_INFORMATION region{};
        if (!VirtualQuery(reinterpret_cast<const void*>(at), &region, sizeof region)) return false;
        if (region.State != MEM_COMMIT || (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)) ||
            !(region.Protect & allowed)) {
            return false;
        }
        const uintptr_t next = reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize;
        if (next <= at) return true;  // the region reaches the top of the address space
        at = next;
    }
    return true;
}

}  // namespace

bool CanRead(const void* address, size_t size) {
    return IsAccessible(address, size, kReadable);
}

bool CanWrite(void* address, size_t size) {
    return IsAccessible(address, size, kWritable);
}

}  // namespace quilvo
