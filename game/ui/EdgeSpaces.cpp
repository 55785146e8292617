#include "game/ui/EdgeSpaces.h"

#include <algorithm>

namespace ui {

std::string keepEdgeSpaces(const std::string& markup, const char* runOpen, const char* runClose) {
    std::string out;
    out.reserve(markup.size() + 16);
    size_t at = 0;
    while (at < markup.size()) {
        if (markup[at] == '<') {
            const size_t close = markup.find('>', at);
            const size_t end = close == std::string::npos ? markup.size() : close + 1;
            out.append(markup, at, end - at);
            at = end;
            continue;
        }
        const size_t next = std::min(markup.find('<', at), markup.size());
        // Only the spaces at the run's edges would be dropped; inside it
        // they stay plain, so lines still break between words.
        size_t first = at, last = next;
        while (first < next && markup[first] == ' ') ++first;
        while (last > first && markup[last - 1] == ' ') --last;
        out += runOpen;
        for (size_t i = at; i < first; ++i) out += "\xC2\xA0";
        out.append(markup, first, last - first);
        for (size_t i = last; i < next; ++i) out += "\xC2\xA0";
        out += runClose;
        at = next;
    }
    return out;
}

}  // namespace ui
