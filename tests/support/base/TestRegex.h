// Regular expressions for the tests, compiled once here: std::regex's
// templates, instantiated in a test source under the sanitizers, cost it
// several CPU seconds of its build.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qvtest {

// An ECMAScript expression, as std::regex reads it by default.
class Regex {
public:
    explicit Regex(const std::string& pattern);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    // The whole text matches; groups, when given, receives the whole match
    // and then each group ("" for one that took part in no match).
    bool matches(const std::string& text, std::vector<std::string>* groups = nullptr) const;
    // Some part of the text matches.
    bool search(const std::string& text) const;
    // Every match replaced (with $1... for the groups).
    std::string replaceAll(const std::string& text, const std::string& replacement) const;
    // Every match in turn, each as its whole match and then its groups.
    std::vector<std::vector<std::string>> findAll(const std::string& text) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
};

// One-off forms of the above.
bool regexMatches(const std::string& text, const std::string& pattern);
std::string regexReplace(const std::string& text, const std::string& pattern, const std::string& replacement);

}  // namespace qvtest
