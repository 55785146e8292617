/*
 * Turns chat text between its typed, sent and shown forms with string scans that keep no state
 * between calls. Incoming text is first escaped character by character, with only well-formed
 * links rebuilt from their checked parts; face codes then become pictures and the text between
 * them is wrapped around its links. That order matters, since the pictures are themselves markup
 * and would be escaped if the two steps were swapped. The remaining helpers map channel bits to
 * store groups, tags and colours, and build and read the voice and link payloads.
 */
#include "game/features/chat/ChatMarkup.h"

#include <array>
#include <cstdio>

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/GameUtils.h"
#include "game/core/PublicConst.h"
#include "game/features/chat/ChatMessage.h"
#include "game/ui/EdgeSpaces.h"
#include "game/ui/UITextLookup.h"

namespace quorvel::chat {

namespace {

constexpr int kTextFaceCharacter = 76;
// A link's shown text is short; a longer one is no link the game sent.
constexpr size_t kMaxLinkInner = 256;
// Twenty digits hold the largest 64-bit id, 18446744073709551615.
constexpr size_t kMaxLinkDigits = 20;

// Asterisks fence the values: file a1 with seconds 7 gives FileName=*_va1* and TimeSeconds=*_17*.
// The reader ends the file name at the first asterisk, so the name cannot hold one.
const char* const kVoiceStart = "<voice FileName=*_v";
const char* const kVoiceSeconds = "TimeSeconds=*_1";
const char* const kVoiceEnd = "*/>";

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Moves `at` only on a match, so after a mismatch the caller can still try another form from the
// same place.
bool takeLiteral(const std::string& s, size_t& at, const char* literal) {
    const size_t n = std::char_traits<char>::length(literal);
    if (s.compare(at, n, literal) != 0) return false;
    at += n;
    return true;
}

// One link element of the exact form at raw[at]; on a match `out` gets it
// built again from its checked parts and `at` moves past it.
size_t utf8At(const std::string& s, size_t at);
void appendPlain(const std::string& raw, std::string& out);

// Works on its own position p and leaves `at` and `out` alone until the whole element has been
// checked. A failure part-way therefore leaves no half-written link, and safeText can go on from
// the same character.
bool takeLink(const std::string& raw, size_t& at, bool pet, std::string& out) {
    size_t p = at;
    if (!takeLiteral(raw, p, pet ? "<pet color=\"" : "<l color=\"")) return false;
    const size_t colourAt = p;
    for (int i = 0; i < 8; ++i, ++p) {
        if (p >= raw.size() || !isHex(raw[p])) return false;
    }
    const std::string colour = raw.substr(colourAt, 8);
    if (!takeLiteral(raw, p, "\" link=\"")) return false;
    std::string key;
    // A pet link takes only the prd= key, an l link takes all three. Each key is four characters
    // long, which the compare relies on.
    for (const char* k : {"ird=", "prd=", "trd="}) {
        if (raw.compare(p, 4, k) == 0 && (!pet || k[0] == 'p')) key = k;
    }
    if (key.empty()) return false;
    p += key.size();
    const size_t digitsAt = p;
    while (p < raw.size() && isDigit(raw[p]) && p - digitsAt <= kMaxLinkDigits) ++p;
    // The scan above goes on to a twenty-first digit, so a run that is too long is refused here
    // instead of being cut short.
    if (p == digitsAt || p - digitsAt > kMaxLinkDigits) return false;
    const std::string digits = raw.substr(digitsAt, p - digitsAt);
    if (!takeLiteral(raw, p, "|\">")) return false;
    const char* close = pet ? "</pet>" : "</l>";
    const size_t end = raw.find(close, p);
    if (end == std::string::npos || end - p > kMaxLinkInner) return false;
    std::string inner = raw.substr(p, end - p);
    // The shown text's own grouping element is dropped; nothing else opens.
    inner = qv::replaceAll(qv::replaceAll(inner, "<f>", ""), "</f>", "");
    const char* name = pet ? "pet" : "l";
    out += "<" + std::string(name) + " color=\"" + colour + "\" link=\"" + key + digits + "|\">";
    // Escaping comes after the f element is taken out, because once escaped it could no longer be
    // found. Other tags inside the shown text come out as visible text.
    appendPlain(inner, out);
    out += close;
    at = end + std::char_traits<char>::length(close);
    return true;
}

// The length of the well-formed UTF-8 character at s[at], 0 when there is none.
size_t utf8At(const std::string& s, size_t at) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    size_t n = 0;
    uint32_t cp = 0;
    if (c < 0x80) return 1;
    // C0, C1 and F5 upwards begin no valid character and fall through to 0, as does a stray
    // continuation byte.
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; }
    else return 0;
    if (at + n > s.size()) return 0;
    for (size_t i = 1; i < n; ++i) {
        const unsigned char d = static_cast<unsigned char>(s[at + i]);
        if ((d & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong two-byte forms need no test here, as C2 is the lowest lead byte accepted above.
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return overlong || surrogate || cp > 0x10FFFF ? 0 : n;
}

// One character of outside text as markup text: escaped, a broken UTF-8
// byte as "?", control characters (which no markup reader takes) dropped
// but for tab and line breaks. Returns the bytes taken.
size_t appendPlainAt(const std::string& raw, size_t at, std::string& out) {
    const size_t n = utf8At(raw, at);
    // Only one byte is given up, so reading picks up again at the very next one. Every path here
    // takes at least one byte, which is what ends the callers' loops.
    if (n == 0) {
        out += '?';
        return 1;
    }
    const unsigned char c = static_cast<unsigned char>(raw[at]);
    if (n == 1 && (c < 0x20 || c == 0x7f) && c != '\t' && c != '\n' && c != '\r') return 1;
    // The bytes of a longer character are all 0x80 or above and cannot be markup signs, so only
    // single bytes need escaping.
    out += n == 1 ? qv::escapeMarkup(std::string(1, raw[at])) : raw.substr(at, n);
    return n;
}

void appendPlain(const std::string& raw, std::string& out) {
    for (size_t at = 0; at < raw.size();) at += appendPlainAt(raw, at, out);
}

}  // namespace

// The first matching bit wins. 0xFFFFFFFF has every bit set and so gives 1, here and in tagIndex;
// a caller that must tell such lines apart has to compare the whole word first.
int storeIndex(uint32_t type) {
    if (type & kChannel1) return 1;
    if (type & kPrivate) return 4;
    if (type & kTeam) return 3;
    if (type & kLegion) return 2;
    if (type & kSystem) return 5;
    return 0;
}

int tagIndex(uint32_t type) {
    if (type & kChannel1) return 1;
    if (type & kChannel0) return 0;
    if (type & kPrivate) return 2;
    if (type & kTeam) return 4;
    if (type & kLegion) return 3;
    if (type & kChannel5) return 5;
    if (type & kSystem) return 6;
    return 7;
}

uint32_t channelWord(int sendChannel) {
    // The order is the send channel numbering, which tagIndex shares for 0-5 (legion 3, team 4).
    // The groups of storeIndex are numbered differently.
    static constexpr std::array<uint32_t, kSendChannels> kWords = {kChannel0, kChannel1, kPrivate,
                                                                   kLegion,   kTeam,     kChannel5};
    return sendChannel >= 0 && sendChannel < kSendChannels ? kWords[size_t(sendChannel)] : 0;
}

uint32_t tagColour(int tag) {
    static constexpr std::array<uint32_t, 8> kColours = {0xE7E7E7, 0xD27900, 0xFF00FF, 0x06D01E,
                                                         0x00CCFF, 0xFF3366, 0xFF0000, 0xEFE76E};
    return tag >= 0 && tag < 8 ? kColours[size_t(tag)] : kColours[7];
}

std::string colourHex(uint32_t rgb) {
    char buffer[12];
    // The subtraction wraps round in 32 bits and so sets the alpha byte to FF: 0xFF0000 becomes
    // 0xFFFF0000 and 0 becomes 0xFF000000. It holds for values up to 0xFFFFFF, and gives the eight
    // digits takeLink asks for.
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(rgb - 0x1000000u));
    return buffer;
}

int codeAt(const std::string& text, size_t i) {
    if (i + 2 >= text.size() || text[i] != '/') return -1;
    return PublicConst::getInstance()->findFaceIndex(text[i + 1], text[i + 2]);
}

// Code 3 names the picture face/mu213.png; the menu text becomes the element's content.
std::string faceElement(int code) {
    return qv::formatPlaceholders("<h img=\"face/mu{0%d}.png\" color=\"ffffffff\">{1%s}</h>",
                                  code + kFacePictureBase, UITextLookup::get(UITextLookup::kMenu, kTextFaceCharacter));
}

std::string safeText(const std::string& raw) {
    std::string out;
    out.reserve(raw.size() + raw.size() / 8);
    size_t at = 0;
    while (at < raw.size()) {
        // A failed takeLink changes nothing, so both forms can be tried in turn. If neither fits,
        // the bracket is escaped as a single character and the text behind it is read on as plain
        // text.
        if (raw[at] == '<' && (takeLink(raw, at, false, out) || takeLink(raw, at, true, out))) continue;
        at += appendPlainAt(raw, at, out);
    }
    return out;
}

std::string keepSpaces(const std::string& markup) { return ui::keepEdgeSpaces(markup); }

// k marks the start of the text not yet written, i the place being read. Text without a slash is
// returned as it is, with no wrapping element; item, pet and unknown codes stay in the text.
std::string convertFaces(const std::string& text) {
    if (text.find('/') == std::string::npos) return text;
    std::string out;
    size_t k = 0;
    size_t i = 0;
    while (i < text.size()) {
        const int n = text[i] == '/' ? codeAt(text, i) : -1;
        if (n >= 0 && n < kFaceCount) {
            if (k < i) out += wrapSegments(text.substr(k, i - k));
            out += faceElement(n);
            k = i + 3;
            i += 3;
        } else {
            ++i;
        }
    }
    if (k < text.size()) out += wrapSegments(text.substr(k));
    return out;
}

// Text before the element goes into an e element, text after it into a b element, and the element
// itself is copied bare. With 20 characters, start 5, close 12 and closeLength 4, the parts are
// 0-4, 5-15 and 16-19. Both positions are clamped to the text, and empty parts are left out.
std::string wrapAroundElement(const std::string& s, size_t start, size_t close, size_t closeLength) {
    std::string out;
    const size_t end = std::min(s.size(), close + closeLength);
    start = std::min(start, end);
    if (start > 0) out += "<e>" + s.substr(0, start) + "</e>";
    out += s.substr(start, end - start);
    if (end < s.size()) out += "<b>" + s.substr(end) + "</b>";
    return out;
}

std::string wrapSegments(const std::string& s) {
    const size_t a = s.find("<l");
    const size_t a2 = s.find("</l>");
    const size_t p = s.find("<pet");
    const size_t p2 = s.find("</pet>");
    const bool link = a != std::string::npos && a2 != std::string::npos && a < a2;
    const bool pet = p != std::string::npos && p2 != std::string::npos && p < p2;
    if (!link && !pet) return "<c>" + s + "</c>";
    if (!pet) return wrapAroundElement(s, a, a2, 4);
    if (!link) return wrapAroundElement(s, p, p2, 6);
    const bool petFirst = p < a;
    // f, f2 and l1 are the opening, the closing tag and that tag's length for whichever element
    // comes first; g, g2 and l2 are the same for the second.
    const size_t f = petFirst ? p : a, f2 = petFirst ? p2 : a2, l1 = petFirst ? 6 : 4;
    const size_t g = petFirst ? a : p, g2 = petFirst ? a2 : p2, l2 = petFirst ? 4 : 6;
    const size_t e1 = f2 + l1;
    // Overlapping elements are not of the form the game sends: one run.
    if (e1 > g || g2 < g) return wrapAroundElement(s, f, f2, l1);
    // The text is cut at e1, so this call writes no trailing part, and the last call starts at its
    // element and writes no leading one. What lies between the two goes into the d element.
    std::string out = wrapAroundElement(s.substr(0, e1), f, f2, l1);
    if (e1 != g) out += "<d>" + s.substr(e1, g - e1) + "</d>";
    out += wrapAroundElement(s.substr(g), 0, g2 - g, l2);
    return out;
}

// Text is copied whenever a tag opens, and k moves past the tag when it closes at depth 1. Escaped
// characters stay escaped in the result.
std::string stripTags(const std::string& markup) {
    std::string out;
    int depth = 0;
    size_t k = 0;
    for (size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] == '<') {
            ++depth;
            if (i != 0 && i > k) out += markup.substr(k, i - k);
            k = i;
        } else if (markup[i] == '>') {
            if (depth == 1) k = i + 1;
            --depth;
        }
    }
    if (k < markup.size()) out += markup.substr(k);
    return out;
}

std::string buildVoiceContent(const std::string& file, const std::string& seconds) {
    return std::string(kVoiceStart) + file + "* " + kVoiceSeconds + seconds + kVoiceEnd;
}

bool parseVoiceContent(const std::string& text, std::string* file, std::string* seconds) {
    file->clear();
    seconds->clear();
    const size_t start = text.find(kVoiceStart);
    if (start == std::string::npos) return false;
    const size_t nameAt = start + std::char_traits<char>::length(kVoiceStart);
    const size_t star = text.find('*', nameAt);
    if (star == std::string::npos) return false;
    // The search starts two characters on, past the closing asterisk and the space that
    // buildVoiceContent puts behind it.
    const size_t key = text.find(kVoiceSeconds, star + 2 <= text.size() ? star + 2 : text.size());
    if (key == std::string::npos) return false;
    const size_t secondsAt = key + std::char_traits<char>::length(kVoiceSeconds);
    const size_t end = text.find(kVoiceEnd, secondsAt);
    if (end == std::string::npos) return false;
    std::string f = text.substr(nameAt, star - nameAt);
    std::string s = text.substr(secondsAt, end - secondsAt);
    if (f.empty() || s.empty()) return false;
    *file = std::move(f);
    *seconds = std::move(s);
    return true;
}

std::string playerLink(const ChatMessage& m) {
    if (m.name.empty() || m.name.find_first_of("|=") != std::string::npos) return std::string();
    // The closing bar is needed because linkValue reads a value up to the next one. Keep r= ahead
    // of server=, which ends in the same two characters.
    return qv::formatPlaceholders("name={0%s}|r={1%d}|f={2%d}|server={3%d}|", m.name, int(m.roleId), int(m.nation),
                                  int(m.server));
}

std::string linkValue(const std::string& payload, const std::string& key) { return valueAfterKey(payload, key); }

uint64_t linkUnitId(const std::string& payload, const std::string& key) {
    const std::string v = linkValue(payload, key);
    if (v.empty() || v.size() > kMaxLinkDigits) return 0;
    uint64_t out = 0;
    for (char c : v) {
        if (!isDigit(c)) return 0;
        const uint64_t digit = uint64_t(c - '0');
        // Tested before multiplying, so the sum cannot wrap: after 1844674407370955161 a last
        // digit 5 still fits, while 6 is refused with 0.
        if (out > (UINT64_MAX - digit) / 10) return 0;
        out = out * 10 + digit;
    }
    return out;
}

}  // namespace quorvel::chat
