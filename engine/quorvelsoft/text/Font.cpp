#include "engine/quorvelsoft/text/Font.h"

#include <vector>

#include "engine/quorvelsoft/text/StringUtils.h"

namespace qv {

Font::Font() : name("song"), size(12), style(0) {}

Font::Font(const std::string& text) : name("song"), size(16), style(0) {
    // At most two cuts: a fourth piece stays inside the third.
    const std::vector<std::string> pieces = split(text, ",", 2);
    if (pieces.size() != 3) return;
    name = pieces[0];
    size = toInt(pieces[1]);
    style = toInt(pieces[2]);
}

}  // namespace qv
