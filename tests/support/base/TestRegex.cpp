// The expression is compiled here, matched in TestRegexMatch.cpp and
// replaced or listed in TestRegexFind.cpp: each part of std::regex costs
// several CPU seconds to instantiate, so they build side by side.
#include "support/base/TestRegex.h"

#include "support/base/TestRegexCompiled.h"

namespace qvtest {

Regex::Regex(const std::string& pattern) : compiled_(new Compiled{std::regex(pattern)}) {}

Regex::~Regex() = default;

bool regexMatches(const std::string& text, const std::string& pattern) { return Regex(pattern).matches(text); }

std::string regexReplace(const std::string& text, const std::string& pattern, const std::string& replacement) {
    return Regex(pattern).replaceAll(text, replacement);
}

}  // namespace qvtest
