// String helpers shared by the engine layer and the game: the placeholder
// formatter for message templates such as "{0%d}/{1%d}", splitting, trimming,
// replacing, number parsing with fixed fallbacks, case mapping, prefix and
// suffix tests and random numbers. All strings are byte strings; nothing here
// knows about characters beyond ASCII.
//
// The formatter takes typed arguments: each placeholder's conversion is
// checked against the type of its argument, and argument text is only ever a
// value, never a format. A placeholder that cannot be filled safely stays in
// the result as literal text and a line is logged.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/SGCommon.h"

namespace qv {

// One formatter argument, tagged with its kind.
struct FormatArg {
    enum Kind { Signed, Unsigned, Real, Text } kind;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    const char* s = nullptr;
    size_t len = 0;

    template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0>
    FormatArg(T v) : kind(Signed), i(v) {}
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_signed_v<T>, int> = 0>
    FormatArg(T v) : kind(Unsigned), u(v) {}
    template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    FormatArg(T v) : kind(Real), d(static_cast<double>(v)) {}
    FormatArg(const char* v) : kind(Text), s(v ? v : ""), len(v ? std::char_traits<char>::length(v) : 0) {}
    FormatArg(const std::string& v) : kind(Text), s(v.data()), len(v.size()) {}
    FormatArg(std::string_view v) : kind(Text), s(v.data()), len(v.size()) {}
};

std::string formatPlaceholdersArgs(const std::string& tmpl, const FormatArg* args, int count);

// Fills the numbered placeholders of `tmpl`; argument k goes to placeholder k.
template <typename... Args>
std::string formatPlaceholders(const std::string& tmpl, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return formatPlaceholdersArgs(tmpl, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return formatPlaceholdersArgs(tmpl, list, static_cast<int>(sizeof...(Args)));
    }
}

// printf into at most 1000 bytes, appended to `out` (longer output is cut).
void appendFormat(std::string& out, const char* format, ...) SG_FORMAT_PRINTF(2, 3);

std::string intToString(int value);
std::string uintToString(unsigned value);
std::string hexToString(unsigned value);

int splitInto(std::vector<std::string>& out, const std::string& text, const std::string& delimiter,
              int maxCuts);
std::vector<std::string> split(const std::string& text, const std::string& delimiter);
std::vector<std::string> split(const std::string& text, const std::string& delimiter, int maxCuts);
std::string substring(const std::string& text, int begin, int end);
// True when the bytes start with the UTF-8 byte-order mark EF BB BF.
bool hasUtf8Mark(const unsigned char* bytes, size_t size);
// The byte-order mark of UTF-16 ("UTF-16LE", "UTF-16BE") or UTF-32 the bytes
// start with, else null.
const char* wideTextMark(const unsigned char* bytes, size_t size);
int parseKeyValueLines(std::map<std::string, std::string>& out, const std::string& text,
                       const std::string& separator);
std::string trim(const std::string& text);
std::string replace(const std::string& text, const std::string& from, const std::string& to,
                    int maxReplacements);
std::string replaceAll(const std::string& text, const std::string& from, const std::string& to);

bool equals(const std::string& a, const std::string& b);
bool startsWith(const std::string& text, const std::string& prefix);
bool endsWith(const std::string& text, const std::string& suffix);
bool bytesEqual(const char* a, const char* b, int count);
std::string toUpper(const std::string& text);
std::string toLower(const std::string& text);
std::string numericChars(const std::string& text);

bool parseInt(const std::string& text, int& out);
bool parseHex64(const std::string& text, uint64_t& out);
bool parseHex32(const std::string& text, uint32_t& out);
bool parseUnsigned(const std::string& text, int& out);
bool parseUnsigned64(const std::string& text, uint64_t& out);
bool parseDouble(const std::string& text, double& out);
bool parseFloat(const std::string& text, float& out);
int toInt(const std::string& text);
// toInt of a piece of a longer text, without copying it out.
int toIntView(std::string_view text);
uint32_t toHex(const std::string& text);
float toFloat(const std::string& text);
bool isTrueText(const std::string& text);

int randomInt(int min, int max);
float randomFloat(float min, float max);

}  // namespace qv
