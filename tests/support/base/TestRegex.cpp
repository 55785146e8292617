#include "support/base/TestRegex.h"

#include <regex>

namespace qvtest {

struct Regex::Compiled {
    std::regex re;
};

namespace {

std::vector<std::string> groupsOf(const std::smatch& m) {
    std::vector<std::string> out;
    out.reserve(m.size());
    for (const auto& g : m) out.push_back(g.str());
    return out;
}

}  // namespace

Regex::Regex(const std::string& pattern) : compiled_(new Compiled{std::regex(pattern)}) {}

Regex::~Regex() = default;

bool Regex::matches(const std::string& text, std::vector<std::string>* groups) const {
    std::smatch m;
    if (!std::regex_match(text, m, compiled_->re)) return false;
    if (groups) *groups = groupsOf(m);
    return true;
}

bool Regex::search(const std::string& text) const { return std::regex_search(text, compiled_->re); }

std::string Regex::replaceAll(const std::string& text, const std::string& replacement) const {
    return std::regex_replace(text, compiled_->re, replacement);
}

std::vector<std::vector<std::string>> Regex::findAll(const std::string& text) const {
    std::vector<std::vector<std::string>> out;
    for (std::sregex_iterator it(text.begin(), text.end(), compiled_->re), end; it != end; ++it) {
        out.push_back(groupsOf(*it));
    }
    return out;
}

bool regexMatches(const std::string& text, const std::string& pattern) { return Regex(pattern).matches(text); }

std::string regexReplace(const std::string& text, const std::string& pattern, const std::string& replacement) {
    return Regex(pattern).replaceAll(text, replacement);
}

}  // namespace qvtest
