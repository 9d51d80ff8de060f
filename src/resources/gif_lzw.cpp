#include "resources/gif_lzw.h"

#include <algorithm>

namespace quilvo {

ByteSpan Take(ByteSpan& bytes, size_t count) {
    const ByteSpan taken = bytes.first(std::min(count, bytes.size()));
    bytes = bytes.subspan(taken.size());
    return taken;
}

ByteSpan TakeSubBlock(ByteSpan& bytes) {
    const ByteSpan length = Take(bytes, 1);
    return Take(bytes, length.empty() ? 0 : length[0]);
}

GifLzwReader::GifLzwReader(ByteSpan bytes) {
    if (!bytes.empty() && bytes[0] >= 1 && bytes[0] < kMaxCodeWidth) {
        rootWidth_ = bytes[0];
        unread_ = bytes.subspan(1);
    }
    ResetDictionary();
}

void GifLzwReader::ResetDictionary() {
    codeWidth_ = rootWidth_ + 1;
    nextCode_ = EndCode() + 1;
    previousCode_ = kNoCode;
}

int GifLzwReader::ReadCode() {
    while (bitCount_ < codeWidth_) {
        if (block_.empty() && !terminated_) block_ = TakeSubBlock(unread_);
        terminated_ = block_.empty();
        if (terminated_) return EndCode();
        bits_ |= DWORD{Take(block_, 1)[0]} << bitCount_;
        bitCount_ += 8;
    }
    const int code = static_cast<int>(bits_ & ((1U << codeWidth_) - 1));
    bits_ >>= codeWidth_;
    bitCount_ -= codeWidth_;
    return code;
}

ByteSpan GifLzwReader::Next() {
    int code = ReadCode();
    for (; code == ClearCode(); code = ReadCode()) ResetDictionary();
    if (code == EndCode()) return {};

    const bool addsEntry = previousCode_ != kNoCode && nextCode_ < kDictionarySize;
    if (code >= nextCode_ + addsEntry) {
        unread_ = {};
        return {};
    }

    // The new entry is the previous string and the first index of this one. A code may name the very entry that it
    // adds, and then both strings begin alike.
    if (addsEntry) dictionary_[nextCode_] = {static_cast<WORD>(previousCode_), previousFirst_};
    const ByteSpan string = Expand(code);
    if (addsEntry) dictionary_[nextCode_++].suffix = string.front();
    if (nextCode_ >= 1 << codeWidth_ && codeWidth_ < kMaxCodeWidth) ++codeWidth_;
    previousCode_ = code;
    previousFirst_ = string.front();
    return string;
}

// A prefix is always a lower code, so the chain ends, and is shorter than the dictionary.
ByteSpan GifLzwReader::Expand(int code) {
    size_t start = string_.size();
    for (; code > EndCode(); code = dictionary_[code].prefix) string_[--start] = dictionary_[code].suffix;
    string_[--start] = static_cast<BYTE>(code);
    return ByteSpan{string_}.subspan(start);
}

ByteSpan GifLzwReader::Finish() {
    while (!terminated_) terminated_ = TakeSubBlock(unread_).empty();
    return unread_;
}

}  // namespace quilvo
