// Reader of the editor's comma-separated text values: tokens up to the next
// ",", integers, and length-prefixed strings ("3,abc,2,de," holds "abc" and
// "de"; a value may itself contain commas).
#pragma once

#include <string>

namespace qv {

class TextScanner {
public:
    explicit TextScanner(const std::string& text) : text(text) {}

    bool nextChar(std::string& out);
    bool readChars(int count, std::string& out);
    int remaining() const;
    std::string readToken();
    int readInt();
    std::string readString();

    std::string text;
    int position = 0;
};

}  // namespace qv
