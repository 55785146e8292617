/*
 * Answers text lookups from "id=text" files that are loaded on demand. getString checks the table
 * number, fills an empty slot through parse and parseBytes, then searches the map. A slot is
 * created before its file is read, so a file that is missing or refused is not read again until
 * clearAll. The slots and the debug flag are static and have no lock.
 */
#include "game/ui/TextTable.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/text/StringUtils.h"

namespace quorvel {

namespace {

// The position is the table number: getString(6, id) reads txt/warning.txt. Keep the order and
// change the list together with kTableCount, since a shorter list would leave null paths at the
// end.
const char* const kTablePaths[TextTable::kTableCount] = {
    "txt/menu.txt",          "txt/utilext.txt",   "txt/npcmenu.txt",
    "txt/attribute.txt",     "txt/shop.txt",      "txt/tasklist.txt",
    "txt/warning.txt",       "txt/social.txt",    "txt/roleintro.txt",
    "res://download.txt",    "txt/single.txt",    "txt/vip.txt",
    "txt/manor.txt",         "txt/face.txt",      "txt/cdkey-exchange.txt",
    "res://txt/loadingres.txt", "txt/contact.txt", "txt/test.txt",
    "txt/loadingString.txt", "txt/square.txt",    "txt/wakeup.txt",
    "txt/petcard.txt",
};

using Table = std::map<int32_t, std::string>;

bool s_debugLogging = false;

// A null slot means the table has not been loaded. The list is sized on first use and keeps its
// size, because clearAll empties slots without removing them.
std::vector<std::unique_ptr<Table>>& slots() {
    static std::vector<std::unique_ptr<Table>> s_slots;
    if (s_slots.empty()) {
        s_slots.resize(TextTable::kTableCount);
    }
    return s_slots;
}

// The C library's decimal conversion of the bytes [begin, end): leading
// blanks, a sign, digits; 0 when no number starts there. Saturates like strtol
// then narrows to 32 bits.
int32_t leadingInt(const unsigned char* begin, const unsigned char* end) {
    const unsigned char* p = begin;
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\v' || *p == '\f' || *p == '\r' || *p == '\n')) {
        ++p;
    }
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    int64_t value = 0;
    while (p < end && *p >= '0' && *p <= '9') {
        // Digits stop adding up once the value reaches 2^40, which keeps the 64-bit sum from
        // overflowing however long the number is. Such a value is already far outside 32 bits, so
        // the clamp below gives the same answer: 4294967296 becomes 2147483647.
        if (value < (int64_t(1) << 40)) {
            value = value * 10 + (*p - '0');
        }
        ++p;
    }
    if (negative) {
        value = -value;
    }
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace

const char* TextTable::getTablePath(int table) {
    if (table < 0 || table >= kTableCount) {
        return nullptr;
    }
    return kTablePaths[table];
}

void TextTable::setDebugLogging(bool on) {
    s_debugLogging = on;
}

bool TextTable::isDebugLogging() {
    return s_debugLogging;
}

void TextTable::clearAll() {
    for (auto& slot : slots()) {
        slot.reset();
    }
}

void TextTable::parseBytes(const unsigned char* bytes, size_t size, Table& map) {
    if (bytes == nullptr || size == 0) {
        return;
    }
    size_t start = 0;
    // Skips the UTF-8 byte-order mark; left in, it would stand before the first line's digits and
    // make that id 0.
    if (size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        start = 3;
    }
    // The start of the line being scanned: every "=" takes the id of its own
    // line, so an "=" inside a text finds an id that already has its text.
    size_t lineStart = start;
    for (size_t k = start; k < size; ++k) {
        const unsigned char c = bytes[k];
        if (c == '\n') {
            lineStart = k + 1;
            continue;
        }
        if (c != '=') {
            continue;
        }
        // For "12=a=b" the first "=" stores "a=b" under 12; the second reads "12=a", gets 12 again
        // and is skipped. A line with no leading number goes under id 0.
        const int32_t id = leadingInt(bytes + lineStart, bytes + k);
        std::string& text = map[id];
        // The first text that is not empty wins among duplicate ids. An id with an empty text
        // stays in the map, and a later line may still fill it.
        if (!text.empty()) {
            continue;
        }
        size_t stop = k + 1;
        // Stopping at a carriage return as well keeps it out of the text in files with CRLF line
        // ends.
        while (stop < size && bytes[stop] != '\n' && bytes[stop] != '\r') {
            ++stop;
        }
        text.assign(reinterpret_cast<const char*>(bytes + k + 1), stop - (k + 1));
    }
}

void TextTable::parse(const std::string& path, Table& map) {
    int size = 0;
    unsigned char* bytes = qv::loadFileData(path.c_str(), &size);
    if (bytes != nullptr && size > 0) {
        // Read as single bytes, a wide table becomes one entry of garbage
        // with a NUL after every byte: refuse it whole.
        const size_t n = static_cast<size_t>(size);
        const char* wide = qv::wideTextMark(bytes, n);
        // UTF-8 text has no reason to hold a NUL, so one in the first 64 bytes marks a wide file
        // that lacks a mark.
        if (wide == nullptr && std::memchr(bytes, 0, n < 64 ? n : 64) != nullptr) wide = "UTF-16 without a byte-order mark";
        if (wide != nullptr) {
            sg2d::SGLogWarning("TextTable: %s is %s; string tables are read as UTF-8 only", path.c_str(), wide);
        } else {
            parseBytes(bytes, n, map);
        }
    }
    // Runs for refused and empty files too; free accepts null.
    std::free(bytes);
}

std::string TextTable::getString(int table, int32_t id) {
    if (table < 0 || table >= kTableCount) {
        sg2d::SGLog("TextTable: no table %d", table);
        return qv::formatPlaceholders("not found string index={0%d} , pos={1%d}", table, id);
    }
    auto& list = slots();
    if (s_debugLogging) {
        sg2d::SGLog("TextTable: index = %d", table);
    }
    if (!list[table]) {
        if (s_debugLogging) {
            sg2d::SGLog("TextTable: string parse %d", table);
        }
        // Filling the slot before parsing makes a failed load count as loaded: the empty map then
        // answers each id with the "not found" text.
        list[table].reset(new Table());
        parse(kTablePaths[table], *list[table]);
        if (s_debugLogging) {
            sg2d::SGLog("TextTable: string parse %d end", table);
        }
    }
    if (s_debugLogging) {
        sg2d::SGLog("TextTable: id = %d", id);
    }
    const Table& map = *list[table];
    auto it = map.find(id);
    // An id that is present with an empty text returns the empty string, not the "not found" text.
    if (it != map.end()) {
        return it->second;
    }
    return qv::formatPlaceholders("not found string index={0%d} , pos={1%d}", table, id);
}

}  // namespace quorvel
