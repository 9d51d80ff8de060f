// Everything that a test of real windows needs, in one include.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <doctest/doctest.h>

#include <string>

#include "quilvo.h"
#include "support/input.h"
#include "support/picture.h"
#include "support/test_skin.h"
#include "support/test_window.h"

template <>
struct doctest::StringMaker<quilvo::Rect> {
    static String convert(const quilvo::Rect& rect) {
        return "(" + toString(rect.left) + ", " + toString(rect.top) + ", " + toString(rect.right) + ", " +
               toString(rect.bottom) + ")";
    }
};
