/*
 * Counts, decodes and trims text for line layout, working first on UTF-8 bytes and then on 16-bit
 * units. The byte side rests on one walk: advance picks each step from the lead byte, and both the
 * counting in sg_utf8_strlen and the filling in sg_utf8_to_utf16 use it, so the array sized by the
 * first pass is filled exactly by the second. The unit helpers work on the results and need no
 * knowledge of UTF-8.
 */
#include "engine/support/SGUtf8.h"

namespace sg2d {

namespace {

// Sequence length by lead byte: 0x00-0xBF 1, 0xC0-0xDF 2, 0xE0-0xEF 3,
// 0xF0-0xF7 4, 0xF8-0xFB 5, 0xFC-0xFD 6, 0xFE-0xFF 1.
int utf8Skip(unsigned char b) {
    if (b < 0xC0) return 1;
    if (b < 0xE0) return 2;
    if (b < 0xF0) return 3;
    if (b < 0xF8) return 4;
    if (b < 0xFC) return 5;
    if (b < 0xFE) return 6;
    return 1;
}

// Advances over one sequence without stepping over the terminator or past
// the byte limit, so a sequence cut short at the end of the text cannot make
// the walk run off the buffer.
const unsigned char* advance(const unsigned char* p, const unsigned char* end) {
    // The step depends on the lead byte alone, not on whether the following bytes are valid
    // continuations; a stray continuation byte is a step of one.
    int n = utf8Skip(*p);
    const unsigned char* q = p + 1;
    for (int i = 1; i < n && *q != 0 && (end == nullptr || q < end); ++i) {
        ++q;
    }
    return q;
}

// Decodes without moving the pointer; the caller steps with advance, also after a 0xFFFF. For the
// bytes C3 A9, the mask leaves 3, and 3 shifted by 6 plus 0x29 gives 0xE9.
unsigned short decodeOne(const unsigned char* p, const unsigned char* end) {
    unsigned char b = *p;
    if (b < 0x80) return b;
    int len;
    unsigned int mask;
    if ((b & 0xE0) == 0xC0) { len = 2; mask = 0x1F; }
    else if ((b & 0xF0) == 0xE0) { len = 3; mask = 0x0F; }
    else if ((b & 0xF8) == 0xF0) { len = 4; mask = 0x07; }
    else if ((b & 0xFC) == 0xF8) { len = 5; mask = 0x03; }
    else if ((b & 0xFE) == 0xFC) { len = 6; mask = 0x01; }
    else return 0xFFFF;
    unsigned int value = b & mask;
    for (int i = 1; i < len; ++i) {
        // A character cut by the byte limit still counts as one: "a" followed by C3 A9 with a
        // limit of 2 bytes gives two units, 0x61 and 0xFFFF.
        if (end != nullptr && p + i >= end) return 0xFFFF;
        unsigned char c = p[i];
        if ((c & 0xC0) != 0x80) return 0xFFFF;  // also stops at the terminator
        value = (value << 6) | (c & 0x3F);
    }
    return static_cast<unsigned short>(value & 0xFFFF);
}

}  // namespace

long sg_utf8_strlen(const char* text, long max) {
    if (text == nullptr) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = max >= 0 ? p + max : nullptr;
    long count = 0;
    while (*p != 0 && (end == nullptr || p < end)) {
        p = advance(p, end);
        ++count;
    }
    return count;
}

unsigned short* sg_utf8_to_utf16(const char* text, int max, int* outCount) {
    long count = sg_utf8_strlen(text, max);
    // A null text counts as 0, so the loop is skipped and the result is still a valid array
    // holding just the final 0.
    unsigned short* out = new unsigned short[static_cast<size_t>(count) + 1];
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = (max >= 0 && p != nullptr) ? p + max : nullptr;
    for (long i = 0; i < count; ++i) {
        out[i] = decodeOne(p, end);
        p = advance(p, end);
    }
    out[count] = 0;
    if (outCount != nullptr) *outCount = static_cast<int>(count);
    return out;
}

int sg_wcslen(const unsigned short* units) {
    if (units == nullptr) return 0;
    int n = 0;
    while (units[n] != 0) ++n;
    return n;
}

std::vector<unsigned short> sg_utf16_vec_from_utf16_str(const unsigned short* units) {
    int n = sg_wcslen(units);
    return std::vector<unsigned short>(units, units + n);
}

bool isspace_unicode(unsigned short c) {
    return (c >= 9 && c <= 13) || c == 32 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

int sg_utf8_find_last_not_char(const std::vector<unsigned short>& units, unsigned short unit) {
    for (int i = static_cast<int>(units.size()) - 1; i >= 0; --i) {
        if (units[static_cast<size_t>(i)] != unit) return i;
    }
    return -1;
}

void sg_utf8_trim_ws(std::vector<unsigned short>* units) {
    if (units == nullptr || units->empty() || !isspace_unicode(units->back())) return;
    // The index moves back to the start of the trailing run, so one erase removes it: five units
    // "a b" plus two spaces are cut from index 3. Text that is all white space ends up empty.
    size_t first = units->size() - 1;
    while (first > 0 && isspace_unicode((*units)[first - 1])) --first;
    units->erase(units->begin() + static_cast<long>(first), units->end());
}

}  // namespace sg2d
