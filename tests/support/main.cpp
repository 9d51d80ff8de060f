// The entry point of every test program.
#define DOCTEST_CONFIG_IMPLEMENT
#include <windows.h>

#include <commctrl.h>
#include <doctest/doctest.h>

#include <cstdio>

namespace {

// A process that dies on another thread, or whose exception Windows swallows on the way out of a window
// procedure, could otherwise pass.
LONG WINAPI FailOnCrash(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD& record = *info->ExceptionRecord;
    switch (record.ExceptionCode) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_STACK_OVERFLOW: break;
    default: return EXCEPTION_CONTINUE_SEARCH;
    }
    MEMORY_BASIC_INFORMATION memory{};
    VirtualQuery(record.ExceptionAddress, &memory, sizeof memory);
    const auto module = static_cast<HMODULE>(memory.AllocationBase);
    // The system probes pointers on purpose and handles the faults itself.
    if (module != GetModuleHandleA(nullptr) && module != GetModuleHandleA("Quilvo.dll")) {
        return EXCEPTION_CONTINUE_SEARCH;
    }
    const auto* test = doctest::getContextOptions()->currentTest;
    std::printf("CRASH: exception %08lX at %p (module at %p) in \"%s\"\n", record.ExceptionCode,
                record.ExceptionAddress, memory.AllocationBase, test ? test->m_name : "");
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

int main(int argc, char** argv) {
    AddVectoredExceptionHandler(1, FailOnCrash);
    const INITCOMMONCONTROLSEX classes{sizeof classes,
                                       ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_COOL_CLASSES | ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&classes);

    const int status = doctest::Context{argc, argv}.run();
    if (!HeapValidate(GetProcessHeap(), 0, nullptr)) {
        std::puts("The process heap is damaged.");
        return 4;
    }
    return status;
}
