// Loading and unloading the library create and destroy nothing of its own: that is the first export's and
// UnstallQuilvo's job.
#include <windows.h>

// The statically linked C++ runtime keeps a reserve for throwing exceptions when memory runs out, and frees it only
// here. Without this every unload would leave it on the heap.
namespace __gnu_cxx {
void __freeres() noexcept;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
    // At the end of the process the heap goes anyway, and other threads may still be running.
    if (reason == DLL_PROCESS_DETACH && !reserved) __gnu_cxx::__freeres();
    return TRUE;
}
