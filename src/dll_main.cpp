// Loading and unloading the library create and destroy nothing: that is the first export's and UnstallQuilvo's job.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
