/*
 * Converts between UTF-8 and 32-bit code points, and encodes bytes as Base64. The whole-string
 * functions pass their full range to the append and block functions, which do the work. No state
 * survives a call, so a sequence split between two appendUtf32 calls gives "?" in both.
 */
#include "engine/quorvelsoft/text/Encodings.h"

namespace qv {

U32String utf8ToUtf32(const std::string& text) {
    U32String out;
    appendUtf32(text, 0, static_cast<unsigned>(text.size()), out);
    return out;
}

void appendUtf32(const std::string& text, unsigned begin, unsigned count, U32String& out) {
    // Stay inside the string whatever range the caller names.
    if (begin >= text.size()) return;
    // Compares with what is left instead of testing begin + count, which could wrap around for a
    // huge count.
    if (count > text.size() - begin) count = static_cast<unsigned>(text.size() - begin);
    // Continuation bytes still due; value gathers six bits from each. E2 82 AC goes 0x2, 0x82,
    // 0x20AC, and is appended when this reaches 0.
    int expected = 0;
    unsigned value = 0;
    for (unsigned k = begin; k < begin + count; ++k) {
        unsigned b = static_cast<unsigned char>(text[k]);
        if (b < 0x80) {
            // An ASCII byte inside an unfinished sequence ends it: "?" stands for the broken part
            // and the byte itself is kept.
            if (expected) out += U'?';
            out += b;
            expected = 0;
        } else if (b < 0xC0) {
            if (!expected) {
                out += U'?';
            } else {
                value = (value << 6) | (b & 0x3F);
                if (--expected == 0) out += value;
            }
        } else if (b < 0xE0) {
            expected = 1, value = b & 0x1F;
        } else if (b < 0xF0) {
            expected = 2, value = b & 0x0F;
        } else if (b < 0xF8) {
            expected = 3, value = b & 0x07;
        } else if (b < 0xFD) {
            expected = 4, value = b & 0x03;
        } else {
            out += U'?';
            expected = 0;
        }
    }
    // The range ended in the middle of a sequence.
    if (expected) out += U'?';
}

std::string utf32ToUtf8(const U32String& text) {
    std::string out;
    appendUtf8(text, 0, static_cast<unsigned>(text.size()), out);
    return out;
}

void appendUtf8(const U32String& text, unsigned begin, unsigned count, std::string& out) {
    if (begin >= text.size()) return;
    if (count > text.size() - begin) count = static_cast<unsigned>(text.size() - begin);
    for (unsigned k = begin; k < begin + count; ++k) {
        unsigned c = text[k];
        int more;
        unsigned lead;
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        } else if (c < 0x800) {
            more = 1, lead = 0xC0;
        } else if (c < 0x10000) {
            more = 2, lead = 0xE0;
        } else if (c < 0x200000) {
            more = 3, lead = 0xF0;
        } else if (c < 0x4000000) {
            more = 4, lead = 0xF8;
        } else if (c < 0x80000000u) {
            more = 5, lead = 0xFC;
        } else {
            out += '?';
            continue;
        }
        // The lead byte takes the bits above the continuation groups, then each group follows,
        // highest first. For 0x20AC more is 2, giving E2, 82, AC.
        out += static_cast<char>(lead | (c >> (6 * more)));
        for (int i = more - 1; i >= 0; --i) out += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
    }
}

// Rounds up to whole groups of three: 4 bytes give 6 / 3 * 4 = 8 characters.
int base64EncodedLength(int length) { return length <= 0 ? 0 : (length + 2) / 3 * 4; }

int base64EncodeBlock(char* out, const void* data, int length) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const unsigned char* in = static_cast<const unsigned char*>(data);
    int o = 0;
    for (int i = 0; i < length; i += 3) {
        // Packs up to three bytes into 24 bits, absent ones staying zero, and cuts them into four
        // 6-bit indexes. A lone "M" (0x4D) gives 19 and 16, so "TQ==".
        unsigned v = static_cast<unsigned>(in[i]) << 16;
        int left = length - i;
        if (left > 1) v |= static_cast<unsigned>(in[i + 1]) << 8;
        if (left > 2) v |= in[i + 2];
        out[o++] = kAlphabet[(v >> 18) & 63];
        out[o++] = kAlphabet[(v >> 12) & 63];
        out[o++] = left > 1 ? kAlphabet[(v >> 6) & 63] : '=';
        out[o++] = left > 2 ? kAlphabet[v & 63] : '=';
    }
    out[o] = '\0';
    return o;
}

std::string base64Encode(const std::string& bytes) {
    // One byte more than the text, for the NUL the block function writes; the resize below drops
    // it.
    std::string out(static_cast<size_t>(base64EncodedLength(static_cast<int>(bytes.size()))) + 1, '\0');
    int n = base64EncodeBlock(out.data(), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

}  // namespace qv
