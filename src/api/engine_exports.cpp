#include "quilvo.h"

int WINAPI Quilvo_GetLastError() {
    return 0;
}

void WINAPI UnstallQuilvo() {}
