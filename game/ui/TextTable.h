// The game's string tables: 22 text files that map a number to a text
// ("id=text" lines). A table is read and indexed the first time one of its
// texts is asked for and kept for the rest of the run; a missing file is
// tried once and then answers every id with the "not found" text.
//
//   std::string warning = quorvel::TextTable::getString(6, 99);
//
// Table 9 ("res://download.txt") and 15 ("res://txt/loadingres.txt") live in
// the application's resource tree; the others come from the packs. Texts are
// the game's own content and keep their markup. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace quorvel {

class TextTable {
public:
    static constexpr int kTableCount = 22;

    // The text of id in table (0-21); a copy. An unknown table or id gives
    // "not found string index=<table> , pos=<id>".
    static std::string getString(int table, int32_t id);
    // Fills map from the file at path (missing file: nothing added).
    static void parse(const std::string& path, std::map<int32_t, std::string>& map);
    // The same over bytes already in memory.
    static void parseBytes(const unsigned char* bytes, size_t size, std::map<int32_t, std::string>& map);

    static const char* getTablePath(int table);

    // The per-lookup lines ("index = ", "id = ", "string parse ") are debug
    // output: off unless asked for.
    static void setDebugLogging(bool on);
    static bool isDebugLogging();

    // Forgets every parsed table, so the next lookup reads its file again.
    static void clearAll();
};

}  // namespace quorvel
