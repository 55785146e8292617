/*
 * Replaces or lists every match of an already compiled expression, found from left to right.
 */
#include "support/base/TestRegex.h"

#include "support/base/TestRegexCompiled.h"

namespace qvtest {

std::string Regex::replaceAll(const std::string& text, const std::string& replacement) const {
    return std::regex_replace(text, compiled_->re, replacement);
}

std::vector<std::vector<std::string>> Regex::findAll(const std::string& text) const {
    std::vector<std::vector<std::string>> out;
    // Empty matches are listed too, and the iterator steps past them: "a*" on "b" gives two
    // entries.
    for (std::sregex_iterator it(text.begin(), text.end(), compiled_->re), end; it != end; ++it) {
        std::vector<std::string> groups;
        for (const auto& g : *it) groups.push_back(g.str());
        out.push_back(std::move(groups));
    }
    return out;
}

}  // namespace qvtest
