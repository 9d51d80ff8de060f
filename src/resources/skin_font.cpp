#include "resources/skin_font.h"

namespace quilvo {

void CSkinFont::Create(const char* face, int size, bool bold, bool underline) {
    if (!face || size <= 0) return;
    LOGFONTA font{};
    font.lfHeight = size;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = underline;
    font.lfCharSet = ANSI_CHARSET;
    font.lfQuality = PROOF_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    font_.Reset(CreateFontIndirectA(&font));
}

}  // namespace quilvo
