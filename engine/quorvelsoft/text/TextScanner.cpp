#include "engine/quorvelsoft/text/TextScanner.h"

#include "engine/quorvelsoft/text/StringUtils.h"

namespace qv {

int TextScanner::remaining() const {
    int n = static_cast<int>(text.size()) - position;
    return n > 0 ? n : 0;
}

bool TextScanner::nextChar(std::string& out) {
    if (remaining() <= 0) return false;
    out.assign(1, text[static_cast<size_t>(position)]);
    ++position;
    return true;
}

bool TextScanner::readChars(int count, std::string& out) {
    int left = remaining();
    if (left <= 0) return false;
    if (count < 0) count = 0;
    int n = left > count ? count : left;
    out = text.substr(static_cast<size_t>(position), static_cast<size_t>(n));
    position += n;
    return true;
}

std::string TextScanner::readToken() {
    if (remaining() <= 0) return std::string();
    size_t start = static_cast<size_t>(position);
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) {
        position = static_cast<int>(text.size());
        return text.substr(start);
    }
    position = static_cast<int>(comma) + 1;
    return text.substr(start, comma - start);
}

int TextScanner::readInt() { return toInt(readToken()); }

std::string TextScanner::readString() {
    int n = readInt();
    std::string value;
    // A count that is not a number (or negative) reads an empty value; the
    // token it came from was consumed, so a caller's loop still ends.
    if (n < 0) return value;
    if (readChars(n, value)) {
        std::string sep;
        nextChar(sep);
    }
    return value;
}

}  // namespace qv
