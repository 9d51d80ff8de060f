/*
 * Quilvo: a skinning engine for 32-bit Windows applications. This header is its whole interface, for C and C++.
 *
 * Call everything on the thread that owns the skinned windows. Texts are in the active ANSI code page. Unless its
 * description says otherwise, a function returns 1 on success and 0 on failure.
 */
#ifndef QUILVO_H
#define QUILVO_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Loading a skin -------------------------------------------------------------------------------------------- */

/* ---- Reading a skin's resources -------------------------------------------------------------------------------- */

/* ---- Skinning windows ------------------------------------------------------------------------------------------ */

int WINAPI Quilvo_GetLastError(void);

void WINAPI UnstallQuilvo(void);

/* ---- Layout and background ------------------------------------------------------------------------------------- */

/* ---- Colour shift ---------------------------------------------------------------------------------------------- */

/* ---- Scroll bars ----------------------------------------------------------------------------------------------- */

/* ---- Menus ----------------------------------------------------------------------------------------------------- */

/* ---- Owner-draw items ------------------------------------------------------------------------------------------ */

/* ---- Buttons, check boxes and radio buttons -------------------------------------------------------------------- */

/* ---- Statics and group boxes ----------------------------------------------------------------------------------- */

/* ---- Edits and combo boxes ------------------------------------------------------------------------------------- */

/* ---- List boxes, list views, tree views and headers ------------------------------------------------------------ */

/* ---- Tab controls ---------------------------------------------------------------------------------------------- */

#ifdef __cplusplus
}
#endif

#endif /* QUILVO_H */
