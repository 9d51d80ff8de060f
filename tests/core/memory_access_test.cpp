#include "core/memory_access.h"

#include <cstdint>

#include "support/testing.h"

using namespace quilvo;

namespace {

constexpr size_t kPage = 4096;

// Two pages of fresh address space, the first committed with `first` and the second with `second`, or only
// reserved for 0.
class TwoPages {
public:
    TwoPages(DWORD first, DWORD second) {
        base_ = static_cast<std::byte*>(VirtualAlloc(nullptr, 2 * kPage, MEM_RESERVE, PAGE_NOACCESS));
        REQUIRE(base_);
        if (first) REQUIRE(VirtualAlloc(base_, kPage, MEM_COMMIT, first));
        if (second) REQUIRE(VirtualAlloc(base_ + kPage, kPage, MEM_COMMIT, second));
    }
    ~TwoPages() { VirtualFree(base_, 0, MEM_RELEASE); }
    TwoPages(const TwoPages&) = delete;
    TwoPages& operator=(const TwoPages&) = delete;

    std::byte* First() const { return base_; }
    // Eight bytes on either side of the boundary between the pages.
    std::byte* Across() const { return base_ + kPage - 8; }

private:
    std::byte* base_ = nullptr;
};

}  // namespace

TEST_CASE("memory can be read or written only where every byte of the range can be") {
    struct Case {
        const char* name;
        DWORD first;
        DWORD second;
        bool readable;
        bool writable;
    };
    for (const Case& one : {
             Case{"read-write", PAGE_READWRITE, PAGE_READWRITE, true, true},
             Case{"read-write and read-only", PAGE_READWRITE, PAGE_READONLY, true, false},
             Case{"executable", PAGE_EXECUTE_READ, PAGE_EXECUTE_READWRITE, true, false},
             Case{"read-write and reserved", PAGE_READWRITE, 0, false, false},
             Case{"read-write and no access", PAGE_READWRITE, PAGE_NOACCESS, false, false},
             Case{"read-write and guarded", PAGE_READWRITE, PAGE_READWRITE | PAGE_GUARD, false, false},
         }) {
        CAPTURE(one.name);
        const TwoPages pages{one.first, one.second};
        CHECK(CanRead(pages.First(), 16));
        CHECK(CanRead(pages.Across(), 16) == one.readable);
        CHECK(CanWrite(pages.Across(), 16) == one.writable);
    }
    // The guard is still in place, or reading it would have raised its exception here.
    const TwoPages guarded{PAGE_READWRITE, PAGE_READWRITE | PAGE_GUARD};
    MEMORY_BASIC_INFORMATION region{};
    VirtualQuery(guarded.First() + kPage, &region, sizeof region);
    CHECK((region.Protect & PAGE_GUARD) != 0);

    std::byte* released = TwoPages{PAGE_READWRITE, PAGE_READWRITE}.First();
    CHECK_FALSE(CanRead(released, 1));
}

TEST_CASE("an address that is no memory of the process is neither readable nor writable") {
    int local = 0;
    CHECK(CanRead(&local, sizeof local));
    CHECK(CanWrite(&local, sizeof local));
    CHECK_FALSE(CanRead(&local, 0));
    CHECK_FALSE(CanRead(nullptr, 4));
    CHECK_FALSE(CanRead(reinterpret_cast<const void*>(1), 4));
    CHECK_FALSE(CanRead(reinterpret_cast<const void*>(0xDEADBEEF), 4));
    // A range that would run past the end of the address space.
    CHECK_FALSE(CanRead(&local, SIZE_MAX - 2));
}

TEST_CASE("a structure on another thread's stack can be read, and one that is not aligned is not taken") {
    struct Other {
        KernelHandle ready{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
        KernelHandle done{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
        const void* onStack = nullptr;
        const void* belowStack = nullptr;  // its guard page

        static DWORD WINAPI Run(void* self) {
            auto& other = *static_cast<Other*>(self);
            MSG local{};
            other.onStack = &local;
            other.belowStack = static_cast<const std::byte*>(reinterpret_cast<NT_TIB*>(NtCurrentTeb())->StackLimit) - 1;
            SetEvent(other.ready);
            WaitForSingleObject(other.done, INFINITE);
            return 0;
        }
    } other;
    const KernelHandle thread{CreateThread(nullptr, 0, Other::Run, &other, 0, nullptr)};
    WaitForSingleObject(other.ready, INFINITE);
    CHECK(ReadableAt<MSG>(reinterpret_cast<UINT_PTR>(other.onStack)) == other.onStack);
    CHECK_FALSE(CanRead(other.belowStack, 1));
    SetEvent(other.done);
    WaitForSingleObject(thread, INFINITE);

    alignas(MSG) std::byte buffer[2 * sizeof(MSG)]{};
    CHECK(WritableAt<MSG>(reinterpret_cast<UINT_PTR>(buffer)) != nullptr);
    CHECK(WritableAt<MSG>(reinterpret_cast<UINT_PTR>(buffer + 2)) == nullptr);
}
