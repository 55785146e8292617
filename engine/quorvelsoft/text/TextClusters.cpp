/*
 * Tests code points against fixed ranges and, when a cluster starts at the index, replaces `out`
 * with its UTF-8. A false answer leaves `out` untouched, so getCluster can try both rules on the
 * same string.
 */
#include "engine/quorvelsoft/text/TextClusters.h"

namespace qv {

namespace {

bool isThaiMark(unsigned int c) {
    return c == 0x0E31 || (c >= 0x0E33 && c <= 0x0E39) || (c >= 0x0E47 && c <= 0x0E4E);
}

bool isThaiBase(unsigned int c) { return (c >= 0x0E01 && c <= 0x0E2E) || c == 0x0E32; }

bool isVietnameseMark(unsigned int c) {
    return c == 0x0300 || c == 0x0301 || c == 0x0303 || c == 0x0309 || c == 0x0323;
}

}  // namespace

bool getThaiCluster(const U32String& text, int index, std::string& out) {
    if (index < 0 || static_cast<size_t>(index) >= text.size()) return false;
    const unsigned int c = text[static_cast<size_t>(index)];
    if (c < 0x0E00 || c > 0x0E7F || isThaiMark(c)) return false;
    size_t end = static_cast<size_t>(index) + 1;
    // Only a base gathers marks; another Thai character, such as a digit, is a cluster of one.
    if (isThaiBase(c)) {
        while (end < text.size() && isThaiMark(text[end])) ++end;
    }
    out.clear();
    appendUtf8(text, static_cast<unsigned>(index), static_cast<unsigned>(end - index), out);
    return true;
}

bool getVietnameseCluster(const U32String& text, int index, std::string& out) {
    // The last character has no successor to test, so it is refused along with bad indexes.
    if (index < 0 || static_cast<size_t>(index) + 1 >= text.size()) return false;
    if (!isVietnameseMark(text[static_cast<size_t>(index) + 1])) return false;
    out.clear();
    appendUtf8(text, static_cast<unsigned>(index), 2, out);
    return true;
}

bool getCluster(const U32String& text, int index, std::string& out) {
    return getThaiCluster(text, index, out) || getVietnameseCluster(text, index, out);
}

}  // namespace qv
