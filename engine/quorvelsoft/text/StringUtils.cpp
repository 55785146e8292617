/*
 * Turns values into text and text into values. Template filling works in two passes: the scan
 * collects the placeholders through the shared splitter, then each one is checked, printed or
 * copied back unchanged. The signed integer parsers and the whole part of a plain decimal go
 * through one right-to-left digit rule, while the hexadecimal and unsigned parsers have loops of
 * their own. Apart from the C library's random generator the functions share no state, so they can
 * be called in any order.
 */
#include "engine/quorvelsoft/text/StringUtils.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qv {

namespace {

// Widths and precisions above this are refused: no template needs them and a
// huge one from a data file would only allocate.
constexpr int kMaxConversionField = 1000;

// A checked printf conversion: flags, width, precision and one letter.
struct Conversion {
    std::string prefix;  // "%" + flags + width + precision, ready for snprintf
    char letter = 0;
};

// Rebuilds the format instead of passing it on: "%08lld" leaves prefix "%08" and letter 'd', and
// formatOne adds the length modifier of the value it really passes. A "*" width is refused, as it
// would take an extra argument. `out` is written only on success.
bool parseConversion(const std::string& conv, Conversion& out) {
    // conv starts with "%". A NUL would end the format snprintf sees (and
    // strchr below finds the NUL of its own set).
    if (conv.find('\0') != std::string::npos) return false;
    size_t i = 1, n = conv.size();
    std::string prefix = "%";
    while (i < n && std::strchr("-+ #0", conv[i])) prefix += conv[i++];
    int digits = 0;
    size_t start = i;
    while (i < n && conv[i] >= '0' && conv[i] <= '9') ++i, ++digits;
    // The digit count is tested first, so atoi sees four digits at most: 1000 passes, 1001 is
    // refused.
    if (digits > 4 || (digits && std::atoi(conv.substr(start, i - start).c_str()) > kMaxConversionField))
        return false;
    prefix.append(conv, start, i - start);
    if (i < n && conv[i] == '.') {
        prefix += conv[i++];
        start = i;
        digits = 0;
        while (i < n && conv[i] >= '0' && conv[i] <= '9') ++i, ++digits;
        // A "." without digits passes; printf reads it as precision zero.
        if (digits > 4 || (digits && std::atoi(conv.substr(start, i - start).c_str()) > kMaxConversionField))
            return false;
        prefix.append(conv, start, i - start);
    }
    // Length modifiers say nothing here: the argument's own type decides.
    while (i < n && std::strchr("hlLqjzt", conv[i])) ++i;
    // Refuses a bare "%" as well as trailing text such as "%d items", and guarantees that conv[i]
    // exists.
    if (i + 1 != n) return false;  // exactly one conversion letter, then the end
    char c = conv[i];
    if (!std::strchr("diuxXocfFeEgGaAs", c)) return false;
    out.prefix = prefix;
    out.letter = c;
    return true;
}

// Prints twice: once to measure, once into a buffer of that size. The format is no literal, so the
// compiler can't check it; the caller must pair it with the exact type of `v`.
template <typename... T>
void appendPrintf(std::string& out, const std::string& fmt, T... v) {
    int len = std::snprintf(nullptr, 0, fmt.c_str(), v...);
    // Covers both a printf error and an empty result, such as "%.0s".
    if (len <= 0) return;
    // The extra byte takes the NUL snprintf writes; it is not appended.
    std::string buf(static_cast<size_t>(len) + 1, '\0');
    std::snprintf(buf.data(), buf.size(), fmt.c_str(), v...);
    out.append(buf.data(), static_cast<size_t>(len));
}

// Formats one argument with a checked conversion; false when they do not fit.
bool formatOne(std::string& out, const Conversion& cv, const FormatArg& a) {
    const char c = cv.letter;
    const bool integerConv = std::strchr("diuxXoc", c) != nullptr;
    const bool realConv = std::strchr("fFeEgGaA", c) != nullptr;
    const bool isInteger = a.kind == FormatArg::Signed || a.kind == FormatArg::Unsigned;
    if (c == 's') {
        if (a.kind != FormatArg::Text) return false;
        // A plain "%s" is appended by length, so bytes after an embedded NUL survive.
        if (cv.prefix == "%") {
            out.append(a.s, a.len);
        } else {
            // The argument may be a view with no NUL at its end, so printf gets a terminated copy.
            // Width and precision count bytes, not characters.
            std::string value(a.s, a.len);
            appendPrintf(out, cv.prefix + "s", value.c_str());
        }
        return true;
    }
    if (integerConv) {
        if (!isInteger) return false;
        if (c == 'c') {
            int v = a.kind == FormatArg::Signed ? static_cast<int>(a.i) : static_cast<int>(a.u);
            appendPrintf(out, cv.prefix + "c", v);
        } else if (c == 'd' || c == 'i') {
            // Widened to long long to match "lld", whatever type int64_t is on the platform.
            long long v = a.kind == FormatArg::Signed ? static_cast<long long>(a.i)
                                                      : static_cast<long long>(a.u);
            appendPrintf(out, cv.prefix + "lld", v);
        } else {
            // An int shown as unsigned or hexadecimal keeps its 32-bit width.
            unsigned long long v;
            if (a.kind == FormatArg::Unsigned) {
                v = a.u;
            } else if (a.i >= INT32_MIN && a.i <= INT32_MAX) {
                // -1 prints as ffffffff with "%x"; -2147483649 is outside the range and prints all
                // 64 bits, ffffffff7fffffff.
                v = static_cast<uint32_t>(static_cast<int32_t>(a.i));
            } else {
                v = static_cast<unsigned long long>(a.i);
            }
            appendPrintf(out, cv.prefix + "ll" + c, v);
        }
        return true;
    }
    // Integers are welcome here, though the integer branch refuses reals: 3 with "%.1f" gives
    // "3.0".
    if (realConv) {
        double v;
        if (a.kind == FormatArg::Real) v = a.d;
        else if (a.kind == FormatArg::Signed) v = static_cast<double>(a.i);
        else if (a.kind == FormatArg::Unsigned) v = static_cast<double>(a.u);
        else return false;
        appendPrintf(out, cv.prefix + c, v);
        return true;
    }
    return false;
}

// `open` and `close` are the template offsets of the two braces, so the literal text is
// open..close inclusive.
struct Placeholder {
    size_t open, close;
    int number;
    std::string conversion;
};

// The decimal rule, in wrapping unsigned arithmetic (no overflow check).
bool decimalRule(std::string_view text, int& out) {
    uint32_t result = 0, place = 1;
    for (size_t k = text.size(); k-- > 0;) {
        char ch = text[k];
        if (ch >= '0' && ch <= '9') {
            result += static_cast<uint32_t>(ch - '0') * place;
            place *= 10u;
        } else if (ch == '-') {
            result = 0u - result;
        } else {
            return false;
        }
    }
    // Values past the int range wrap: "4294967295" comes out as -1.
    out = static_cast<int>(result);
    return true;
}

}  // namespace

// "{0%d}/{1%d}" with 3 and 10 gives "3/10". Argument text goes straight to the result and is not
// scanned again, so braces inside it stay literal. `args` may be null when `count` is 0, since the
// range check comes before the access.
std::string formatPlaceholdersArgs(const std::string& tmpl, const FormatArg* args, int count) {
    std::vector<Placeholder> found;
    size_t p = 0;
    while (p < tmpl.size()) {
        size_t o = tmpl.find('{', p);
        size_t c = tmpl.find('}', p);
        if (o == std::string::npos || c == std::string::npos || c <= 1) break;
        if (c < o) {  // a "}" that closes nothing: plain text
            p = o;
            continue;
        }
        std::vector<std::string> pieces;
        // Two cuts let a second "%" show up as a third piece, which disqualifies "{0%5%d}".
        // "{50%}" gives one piece and stays text; "{%d}" has an empty number, which reads as 0.
        splitInto(pieces, tmpl.substr(o + 1, c - o - 1), "%", 2);
        int number = 0;
        if (pieces.size() == 2 && decimalRule(pieces[0], number))
            found.push_back({o, c, number, "%" + pieces[1]});
        p = c + 1;
    }
    if (found.empty()) return tmpl;

    std::string out;
    size_t copied = 0;
    for (const Placeholder& ph : found) {
        out.append(tmpl, copied, ph.open - copied);
        copied = ph.close + 1;
        Conversion cv;
        if (ph.number < 0 || ph.number >= count) {
            sg2d::SGLog("qv::formatPlaceholders: placeholder %d has no argument in \"%s\"", ph.number,
                        tmpl.c_str());
        } else if (!parseConversion(ph.conversion, cv)) {
            sg2d::SGLog("qv::formatPlaceholders: conversion \"%s\" refused in \"%s\"",
                        ph.conversion.c_str(), tmpl.c_str());
        } else if (formatOne(out, cv, args[ph.number])) {
            // formatOne appends nothing when it returns false, so the literal copy below never
            // follows half a value.
            continue;
        } else {
            sg2d::SGLog("qv::formatPlaceholders: argument %d does not fit \"%s\" in \"%s\"", ph.number,
                        ph.conversion.c_str(), tmpl.c_str());
        }
        out.append(tmpl, ph.open, ph.close + 1 - ph.open);  // left as it stands
    }
    out.append(tmpl, copied, std::string::npos);
    return out;
}

void appendFormat(std::string& out, const char* format, ...) {
    char buf[1000];
    va_list ap;
    va_start(ap, format);
    int n = std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    if (n < 0) return;
    // `n` is the length the full output would have had and may exceed the buffer, so the length is
    // taken from what was written: 999 characters at most.
    out.append(buf, std::strlen(buf));
}

std::string intToString(int value) {
    // The longest value, "-2147483648", needs 12 bytes with its NUL.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", value);
    return buf;
}

std::string uintToString(unsigned value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%u", value);
    return buf;
}

// Lower case, with no "0x" and no padding: 255 gives "ff".
std::string hexToString(unsigned value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", value);
    return buf;
}

// Appends to `out` without clearing it and returns how many pieces it added. `maxCuts` counts
// cuts, not pieces: "a,b,c" with 1 gives "a" and "b,c". Empty pieces at the front or in the middle
// are kept, but a delimiter at the end adds none, so "a,b," gives two.
int splitInto(std::vector<std::string>& out, const std::string& text, const std::string& delimiter,
              int maxCuts) {
    if (text.empty()) return 0;
    // An empty delimiter would match at `pos` without moving it, adding empty pieces until the
    // cuts ran out.
    if (delimiter.empty()) {  // nothing to cut at
        out.push_back(text);
        return 1;
    }
    int pieces = 0, cuts = 0;
    size_t pos = 0;
    while (cuts < maxCuts) {
        size_t f = text.find(delimiter, pos);
        if (f == std::string::npos) {
            out.push_back(text.substr(pos));
            return pieces + 1;
        }
        out.push_back(text.substr(pos, f - pos));
        ++pieces;
        ++cuts;
        pos = f + delimiter.size();
        if (pos >= text.size()) return pieces;
    }
    if (pos < text.size()) {
        out.push_back(text.substr(pos));
        ++pieces;
    }
    return pieces;
}

std::vector<std::string> split(const std::string& text, const std::string& delimiter) {
    return split(text, delimiter, 2147483647);
}

std::vector<std::string> split(const std::string& text, const std::string& delimiter, int maxCuts) {
    std::vector<std::string> out;
    splitInto(out, text, delimiter, maxCuts);
    return out;
}

// `end` is exclusive and may lie past the text: "hello" with 1 and 3 gives "el". A negative begin
// counts as 0, which must happen before the cast to size_t.
std::string substring(const std::string& text, int begin, int end) {
    if (begin < 0) begin = 0;
    if (static_cast<size_t>(begin) >= text.size() || end <= begin) return std::string();
    return text.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
}

bool hasUtf8Mark(const unsigned char* bytes, size_t size) {
    return size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
}

const char* wideTextMark(const unsigned char* bytes, size_t size) {
    // Must come before the UTF-16LE test, because this mark begins with the same FF FE.
    if (size >= 4 && bytes[0] == 0xFF && bytes[1] == 0xFE && bytes[2] == 0 && bytes[3] == 0) return "UTF-32LE";
    if (size >= 4 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0xFE && bytes[3] == 0xFF) return "UTF-32BE";
    if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return "UTF-16LE";
    if (size >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return "UTF-16BE";
    return nullptr;
}

// Adds to the map, and a later line with the same key wins. The result counts the lines split off,
// skipped ones included, not the entries stored.
int parseKeyValueLines(std::map<std::string, std::string>& out, const std::string& text,
                       const std::string& separator) {
    std::vector<std::string> lines;
    const bool marked = hasUtf8Mark(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    // trim does not remove the mark, so left in place it would become part of the first key.
    splitInto(lines, marked ? text.substr(3) : text, "\n", 134217727);
    for (const std::string& line : lines) {
        std::vector<std::string> kv;
        splitInto(kv, line, separator, 2);
        // With "=", both "a=" (one piece) and "a=b=c" (three) are skipped, while "a= " stores an
        // empty value.
        if (kv.size() != 2) continue;
        std::string key = trim(kv[0]);
        if (key.empty()) continue;
        out[key] = trim(kv[1]);
    }
    return static_cast<int>(lines.size());
}

std::string trim(const std::string& text) {
    const char* ws = "\t\n\r ";
    size_t b = text.find_first_not_of(ws);
    if (b == std::string::npos) return std::string();
    size_t e = text.find_last_not_of(ws);
    return text.substr(b, e - b + 1);
}

// The search resumes after the matched text, so inserted text is not searched: replacing "a" with
// "aa" ends normally.
std::string replace(const std::string& text, const std::string& from, const std::string& to,
                    int maxReplacements) {
    if (text.find(from) == std::string::npos) return text;
    std::string out;
    size_t pos = 0;
    for (int n = 0; n < maxReplacements; ++n) {
        size_t f = text.find(from, pos);
        if (f == std::string::npos) break;
        out.append(text, pos, f - pos);
        out += to;
        pos = f + from.size();
    }
    out.append(text, pos, std::string::npos);
    return out;
}

std::string replaceAll(const std::string& text, const std::string& from, const std::string& to) {
    // Matches beyond the first 65535 stay as they are.
    return replace(text, from, to, 65535);
}

bool equals(const std::string& a, const std::string& b) { return a == b; }

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0 && text.size() >= prefix.size();
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // Keeps the unsigned subtraction below from wrapping.
    if (suffix.size() > text.size()) return false;
    return text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A count of zero or less is equal even for null pointers. Otherwise both blocks must hold `count`
// bytes.
bool bytesEqual(const char* a, const char* b, int count) {
    if (count <= 0) return true;
    if (!a || !b) return false;
    return std::memcmp(a, b, static_cast<size_t>(count)) == 0;
}

// Changes a-z only, whatever the locale, so multi-byte UTF-8 sequences pass through intact.
std::string toUpper(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string toLower(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A filter, not a parser: "HP: -1.5k" gives "-1.5", but "1-2.3.4" passes unchanged.
std::string numericChars(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c == '-' || c == '.' || (c >= '0' && c <= '9')) out += c;
    return out;
}

bool parseInt(const std::string& text, int& out) { return decimalRule(text, out); }

// Takes bare digits, so "0x" fails; empty text gives 0. Beyond 16 digits the leading ones are
// shifted out.
bool parseHex64(const std::string& text, uint64_t& out) {
    uint64_t v = 0;
    for (char c : text) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return false;
        v = (v << 4) | static_cast<uint64_t>(d);
    }
    out = v;
    return true;
}

bool parseHex32(const std::string& text, uint32_t& out) {
    uint64_t v;
    if (!parseHex64(text, v)) return false;
    // Keeps the low 32 bits: "1FFFFFFFF" gives FFFFFFFF.
    out = static_cast<uint32_t>(v);
    return true;
}

// Refuses any sign, gives 0 for empty text and wraps modulo 2^64.
bool parseUnsigned64(const std::string& text, uint64_t& out) {
    uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10u + static_cast<uint64_t>(c - '0');
    }
    out = v;
    return true;
}

bool parseUnsigned(const std::string& text, int& out) {
    uint64_t v;
    if (!parseUnsigned64(text, v)) return false;
    // Values above the int range keep their bit pattern, so "4294967295" is stored as -1.
    out = static_cast<int>(static_cast<uint32_t>(v));
    return true;
}

namespace {

// The plain rule below knows only "int" and "int.fraction".
bool parsePlainDouble(const std::string& text, double& out);

// "1.5e-06", "5e-05", "2.5E-4", "1e+20": what Python's str and C's %g write.
// The mantissa follows the plain rule; the exponent is a signed decimal.
bool parseExponentDouble(const std::string& text, size_t mark, double& out) {
    std::string mantissa = text.substr(0, mark);
    std::string exponent = text.substr(mark + 1);
    // The plain rule would read an empty mantissa as 0, so "e5" has to be refused here.
    if (mantissa.empty() || exponent.empty()) return false;
    size_t k = 0;
    bool negative = false;
    if (exponent[0] == '+' || exponent[0] == '-') {
        negative = exponent[0] == '-';
        k = 1;
    }
    if (k == exponent.size()) return false;
    int e = 0;
    for (; k < exponent.size(); ++k) {
        char c = exponent[k];
        if (c < '0' || c > '9') return false;
        // Stops growing at 999999 at the latest, so the int can't overflow, while later characters
        // are still checked.
        if (e < 100000) e = e * 10 + (c - '0');  // far past any finite double
    }
    double m = 0;
    if (!parsePlainDouble(mantissa, m)) return false;
    double v = m * std::pow(10.0, negative ? -e : e);
    // Refuses "1e400"; a hugely negative exponent just gives 0.
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

// On failure, text with neither an exponent nor a "." sets `out` to 0; other failures leave it
// alone.
bool parseDouble(const std::string& text, double& out) {
    size_t mark = text.find_first_of("eE");
    if (mark != std::string::npos) {
        double v = 0;
        if (!parseExponentDouble(text, mark, v)) return false;
        out = v;
        return true;
    }
    return parsePlainDouble(text, out);
}

namespace {

bool parsePlainDouble(const std::string& text, double& out) {
    if (text.find('.') == std::string::npos) {
        int v = 0;
        bool ok = decimalRule(text, v);
        out = ok ? v : 0;
        return ok;
    }
    std::vector<std::string> pieces;
    splitInto(pieces, text, ".", 2147483647);
    // "5." splits into one piece and is refused, while ".5" has an empty whole part and reads as
    // 0.5. Pieces after the second are ignored.
    if (pieces.size() < 2) return false;
    int i = 0;
    if (!decimalRule(pieces[0], i)) return false;
    double f = 0, place = 0.1;
    for (char c : pieces[1]) {
        if (c >= '0' && c <= '9') {
            f += (c - '0') * place;
            place *= 0.1;
        } else if (c == '-') {
            f = -f;
        } else {
            return false;
        }
    }
    // The fraction follows the sign of the whole part: "-1.5" is -1 - 0.5. In "-0.5" the whole
    // part is 0 and has lost its sign, so the first character decides.
    if (i > 0) out = i + f;
    else if (i < 0) out = i - f;
    else out = (!pieces[0].empty() && pieces[0][0] == '-') ? -f : f;
    return true;
}

}  // namespace

bool parseFloat(const std::string& text, float& out) {
    double d;
    if (!parseDouble(text, d)) return false;
    out = static_cast<float>(d);
    return true;
}

// The fallback equals a genuine "-1"; parseInt tells them apart. Empty text gives 0, not -1.
int toInt(const std::string& text) {
    int v;
    return decimalRule(text, v) ? v : -1;
}

int toIntView(std::string_view text) {
    int v;
    return decimalRule(text, v) ? v : -1;
}

uint32_t toHex(const std::string& text) {
    uint64_t v;
    return parseHex64(text, v) ? static_cast<uint32_t>(v) : 0u;
}

float toFloat(const std::string& text) {
    double d = 0;
    return parseDouble(text, d) ? static_cast<float>(d) : 0.0f;
}

// Looks at the first letter only, so "1" and "yes" are false.
bool isTrueText(const std::string& text) { return !text.empty() && (text[0] == 't' || text[0] == 'T'); }

// `max` is excluded: 0 and 3 give 0 to 2. The early return also avoids a modulo by zero, and the
// unsigned difference can't overflow on a wide range.
int randomInt(int min, int max) {
    if (max <= min) return min;
    return min + static_cast<int>(static_cast<unsigned>(std::rand()) %
                                  (static_cast<unsigned>(max) - static_cast<unsigned>(min)));
}

// Where rand reaches 2147483647, the float conversion rounds it up to 2147483648, so `max` itself
// can come out.
float randomFloat(float min, float max) {
    return min + (max - min) * static_cast<float>(std::rand()) * (1.0f / 2147483648.0f);
}

}  // namespace qv
