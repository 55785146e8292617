/*
 * Escapes in a single pass without recognising existing entities, so text escaped twice changes
 * twice: "&lt;" becomes "&amp;lt;".
 */
#include "engine/quorvelsoft/text/EscapeMarkup.h"

namespace qv {

std::string escapeMarkup(const std::string& text) {
    std::string out;
    // Room for a few entities; with more, the string grows as usual.
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c; break;
        }
    }
    return out;
}

}  // namespace qv
