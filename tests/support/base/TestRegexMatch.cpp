/*
 * Tests a text against the compiled expression, as a whole or in some part.
 */
#include "support/base/TestRegex.h"

#include "support/base/TestRegexCompiled.h"

namespace qvtest {

bool Regex::matches(const std::string& text, std::vector<std::string>* groups) const {
    std::smatch m;
    // On a failed match groups keeps its old contents; read it only after true.
    if (!std::regex_match(text, m, compiled_->re)) return false;
    if (groups) {
        groups->clear();
        for (const auto& g : m) groups->push_back(g.str());
    }
    return true;
}

bool Regex::search(const std::string& text) const { return std::regex_search(text, compiled_->re); }

}  // namespace qvtest
