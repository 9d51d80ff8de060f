// Reads the compressed pixels of a GIF frame: LZW codes of growing width, packed into length-prefixed sub-blocks.
#pragma once

#include <windows.h>

#include <array>

#include "resources/bytes.h"

namespace quilvo {

// Takes up to `count` bytes off the front.
ByteSpan Take(ByteSpan& bytes, size_t count);

// Takes one sub-block off the front and gives its contents; empty for the terminator and at the end of the bytes.
ByteSpan TakeSubBlock(ByteSpan& bytes);

class GifLzwReader {
public:
    // The bytes begin with the minimum code size.
    explicit GifLzwReader(ByteSpan bytes);

    // The colour indexes of the next code, good until the next call. Empty at the end of the frame and at damage.
    ByteSpan Next();

    // What follows the frame's terminator; nothing once damage was met.
    ByteSpan Finish();

private:
    static constexpr int kMaxCodeWidth = 12;
    static constexpr int kDictionarySize = 1 << kMaxCodeWidth;
    static constexpr int kNoCode = -1;

    struct Entry {
        WORD prefix;
        BYTE suffix;
    };

    int ClearCode() const { return 1 << rootWidth_; }
    int EndCode() const { return ClearCode() + 1; }
    void ResetDictionary();
    int ReadCode();
    ByteSpan Expand(int code);

    ByteSpan unread_;
    ByteSpan block_;
    bool terminated_ = false;
    DWORD bits_ = 0;
    int bitCount_ = 0;

    int rootWidth_ = 0;
    int codeWidth_ = 0;
    int nextCode_ = 0;
    int previousCode_ = kNoCode;
    BYTE previousFirst_ = 0;  // the first index of the previous code's string
    std::array<Entry, kDictionarySize> dictionary_{};
    std::array<BYTE, kDictionarySize> string_{};
};

}  // namespace quilvo
