/*
 * Turns markup into a flat list of runs in one recursive pass. Plain characters gather in pending;
 * a bracketed element is split into attributes and content, and the content is read again one
 * level deeper. Before the style changes, close must turn the pending text into a run with the
 * style in force until then, or that text would take the wrong colour or link. An element's style
 * is built from its attribute text alone.
 */
#include "game/features/missions/LinkMarkup.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/platform/SGCommon.h"

namespace quorvel {

namespace {

constexpr char kLineBreak[] = "<br>";
constexpr size_t kLineBreakSize = 4;
// Nesting deeper than this is read as plain text: the reader recurses.
constexpr int kMaxDepth = 64;

std::string trimmedLower(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) out += char(std::tolower(static_cast<unsigned char>(c)));
    const char* ws = " \t\r\n";
    const size_t first = out.find_first_not_of(ws);
    if (first == std::string::npos) return std::string();
    const size_t last = out.find_last_not_of(ws);
    return out.substr(first, last - first + 1);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value after `key` and the further fields, each closed by a "|".
struct KeyFields {
    bool found = false;
    std::string value;
    std::vector<std::string> further;
};

// Takes the first place where key occurs anywhere in attrs. Text after the last bar is dropped,
// since no bar closes it: "id=5|1042|" gives the value "5" and one further field "1042", while
// "id=7|" gives "7" and none. A key without "=" before its bar is found with an empty value, which
// reads as 0.
KeyFields fieldsOf(const std::string& attrs, const char* key) {
    KeyFields f;
    const size_t at = attrs.find(key);
    if (at == std::string::npos) return f;
    f.found = true;
    const size_t eq = attrs.find('=', at);
    size_t bar = attrs.find('|', at);
    if (eq != std::string::npos && (bar == std::string::npos || eq < bar)) {
        f.value = attrs.substr(eq + 1, bar == std::string::npos ? std::string::npos : bar - eq - 1);
    }
    while (bar != std::string::npos) {
        const size_t next = attrs.find('|', bar + 1);
        if (next == std::string::npos) break;
        f.further.push_back(attrs.substr(bar + 1, next - bar - 1));
        bar = next;
    }
    return f;
}

// The keys are tried in this fixed order, not in the order written, so a later block overrides
// fields set by an earlier one.
MarkupRun styleOf(const std::string& rawAttrs, uint32_t defaultColour) {
    MarkupRun s;
    s.colour = defaultColour;
    const std::string attrs = trimmedLower(rawAttrs);
    sg2d::SGLogDebug("LinkMarkup: moduleText=%s", attrs.c_str());
    if (KeyFields f = fieldsOf(attrs, "color"); f.found) s.colour = uint32_t(readMarkupNumber(f.value));
    if (KeyFields f = fieldsOf(attrs, "id"); f.found) {
        // A single field is the link id. With two, the second is both the id and the quality that
        // picks the colour, replacing one from "color": "id=3|5|" gives type 3, id 5 and colour
        // 0x0033FF.
        if (f.further.empty()) {
            s.id = readMarkupNumber(f.value);
        } else {
            s.type = readMarkupNumber(f.value);
            s.id = readMarkupNumber(f.further[0]);
            s.colour = markupQualityColour(s.id);
        }
    }
    if (KeyFields f = fieldsOf(attrs, "itemicon"); f.found) s.icon = readMarkupNumber(f.value);
    if (KeyFields f = fieldsOf(attrs, "money"); f.found) {
        s.value = readMarkupNumber(f.value);
        s.lt = MarkupRun::kMoney;
    }
    if (KeyFields f = fieldsOf(attrs, "coupons"); f.found) {
        s.value = readMarkupNumber(f.value);
        s.lt = MarkupRun::kCoupons;
    }
    if (KeyFields f = fieldsOf(attrs, "exp"); f.found) {
        s.value = readMarkupNumber(f.value);
        s.lt = MarkupRun::kExperience;
    }
    if (KeyFields f = fieldsOf(attrs, "items"); f.found) {
        s.lt = MarkupRun::kItems;
        s.id = readMarkupNumber(f.value);
        const size_t n = f.further.size();
        if (n > 0) s.icon = readMarkupNumber(f.further[0]);
        if (n > 1) s.colour = uint32_t(readMarkupNumber(f.further[1]));
        if (n > 2) s.value = readMarkupNumber(f.further[2]);
        if (n > 3) s.type = readMarkupNumber(f.further[3]);
    }
    return s;
}

class Reader {
public:
    Reader(const std::string& m, uint32_t colour) : markup(m), defaultColour(colour) {}

    // Reads [begin, end) and leaves its last text in pending, so the caller has to close with the
    // same style afterwards.
    void read(size_t begin, size_t end, const MarkupRun& style, int depth) {
        size_t i = begin;
        while (i < end) {
            const uint8_t b = uint8_t(markup[i]);
            if (b >= 0x80) {
                // The length is cut to what remains, so a character broken off at the end cannot
                // carry i past end.
                const size_t n = std::min<size_t>(size_t(utf8Length(b)), end - i);
                pending.append(markup, i, n);
                i += n;
                continue;
            }
            // Tested before the general element, which would take "<br>" for one without
            // attributes and show "br" as text.
            if (b == '<' && end - i >= kLineBreakSize && markup.compare(i, kLineBreakSize, kLineBreak) == 0) {
                close(style);
                MarkupRun br;
                br.text = "\n";
                br.colour = defaultColour;
                runs.push_back(br);
                i += kLineBreakSize;
                continue;
            }
            if (b == '<' && depth < kMaxDepth) {
                const size_t match = matching(i, end);
                if (match != std::string::npos) {
                    element(i + 1, match, style, depth);
                    i = match + 1;
                    continue;
                }
            }
            pending += char(b);
            ++i;
        }
    }

    void finish(const MarkupRun& style) { close(style); }

    std::vector<MarkupRun> runs;

private:
    // The ">" that closes the "<" at `open`, counting nested pairs.
    size_t matching(size_t open, size_t end) const {
        int depth = 0;
        for (size_t j = open; j < end; ++j) {
            if (markup[j] == '<') ++depth;
            else if (markup[j] == '>' && --depth == 0) return j;
        }
        return std::string::npos;
    }

    void element(size_t begin, size_t end, const MarkupRun& outer, int depth) {
        size_t stop = end;
        // A bar inside a nested element must not end this one's attributes. In
        // "<color=0xff|a<id=7|b>>" the search stops at the second "<", so the attributes are
        // "color=0xff|" and the content is "a<id=7|b>".
        for (size_t j = begin; j < end; ++j) {
            if (markup[j] == '<' || markup[j] == '>') {
                stop = j;
                break;
            }
        }
        size_t contentBegin = begin;
        for (size_t j = stop; j > begin; --j) {
            if (markup[j - 1] == '|') {
                contentBegin = j;
                break;
            }
        }
        const MarkupRun own = contentBegin > begin ? styleOf(markup.substr(begin, contentBegin - begin), defaultColour)
                                                   : styleOf(std::string(), defaultColour);
        close(outer);
        read(contentBegin, end, own, depth + 1);
        close(own);
    }

    void close(const MarkupRun& style) {
        // No run is made without text, so an element with empty content leaves nothing in the
        // list.
        if (pending.empty()) return;
        MarkupRun r = style;
        r.text = pending;
        runs.push_back(r);
        pending.clear();
    }

    const std::string& markup;
    uint32_t defaultColour;
    std::string pending;
};

}  // namespace

int32_t readMarkupNumber(const std::string& text) {
    const size_t hex = text.find("0x");
    if (hex != std::string::npos) {
        uint32_t v = 0;
        for (size_t i = hex + 2; i < text.size(); ++i) {
            const int d = hexDigit(text[i]);
            if (d < 0) return 0;
            // More than eight digits push the first ones out. 0xffffffff becomes -1 here and turns
            // back into the same bits when a colour casts it to unsigned.
            v = (v << 4) | uint32_t(d);
        }
        return int32_t(v);
    }
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // The cap keeps long digit strings from overflowing. It lies one above INT32_MAX so that
        // "-2147483648" comes out exact, while "2147483648" is clamped to 2147483647 below.
        v = std::min<int64_t>(v * 10 + (text[i] - '0'), int64_t(INT32_MAX) + 1);
    }
    if (negative) v = -v;
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

uint32_t markupQualityColour(int32_t quality) {
    switch (quality) {
        case 2: case 3: case 4: return 0x97ED00;
        case 5: return 0x0033FF;
        case 6: return 0xCC0000;
        case 7: return 0xFFCC66;
        default: return 0x00DE00;
    }
}

std::vector<MarkupRun> parseLinkMarkup(const std::string& markup, uint32_t defaultColour) {
    Reader reader(markup, defaultColour);
    MarkupRun base;
    base.colour = defaultColour;
    reader.read(0, markup.size(), base, 0);
    reader.finish(base);
    // A member of a local object is not moved on return by itself; without std::move the whole
    // list would be copied.
    return std::move(reader.runs);
}

}  // namespace quorvel
