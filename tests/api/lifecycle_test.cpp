#include <doctest/doctest.h>

#include "quilvo.h"

TEST_CASE("the DLL exports its functions undecorated") {
    CHECK(Quilvo_GetLastError() == 0);
    CHECK(!!GetProcAddress(GetModuleHandleA("Quilvo.dll"), "Quilvo_GetLastError"));
}
