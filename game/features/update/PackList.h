// The version file's pack list and the file checks both resource
// downloaders share: parsing, the wanted-part rule, size checks of files in
// the save area and the clean-up of files the list no longer names.
//
//   std::vector<quorvel::PackRecord> packs;
//   bool whole = quorvel::PackList::parseLines(lines, "updates_png/", false, packs);
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/PackRecord.h"

namespace quorvel {

class PackList {
public:
    static constexpr const char* kBeginMarker = "......Begin......!";
    static constexpr const char* kEndMarker = "......End......!";
    static constexpr const char* kRoot = "res/";
    static constexpr const char* kLocalVersionFile = "res/update_version.txt";

    // Trims tabs, line feeds, carriage returns and spaces at both ends.
    static std::string trimLine(const std::string& line);
    // Splits at ":" keeping empty fields; a ":" at the very end adds none.
    static std::vector<std::string> splitFields(const std::string& line);
    // Leading-digit conversion to a 32-bit signed value ("" or "x" give 0).
    static int32_t parseSize(const std::string& field);
    // Backslashes become "/".
    static std::string forwardSlashes(std::string text);
    // Backslashes become "/", then trimmed.
    static std::string convertPath(const std::string& field);
    // Second "/"-component of a pack path, "" when there is none.
    static std::string partOf(const std::string& path);
    // "all" or three decimal digits.
    static bool isPartName(const std::string& part);
    // updateDir + part + "/" + one file name ending in `ending`, safe to
    // join under "res/".
    static bool isPackPath(const std::string& path, const std::string& updateDir, const std::string& ending);

    // At least three lines, trimmed first equal to the begin marker and
    // trimmed last equal to the end marker.
    static bool isComplete(const std::vector<std::string>& lines);

    // Builds `out` (emptied first) from the lines of a version file. With
    // `resourceCheck` the first and last line are the markers and dropped.
    // Pairs whose paths lack the pack form are skipped with a log line.
    // True when the walk read at least one pair and reached the last line:
    // only then may the clean-up trust the list.
    static bool parseLines(const std::vector<std::string>& lines, const std::string& updateDir, bool resourceCheck,
                           std::vector<PackRecord>& out);

    // "all" and "030" are always wanted; the others only with full resources.
    static bool isOptionalPart(const std::string& part, bool fullResources);

    // Whether "res/" + name is present with `expected` bytes (the save area
    // first, then the bundle, where any size counts). A longer file in the
    // save area is deleted and `*currentBytes` (when given) reset to 0.
    static bool checkFile(const std::string& name, int32_t expected, uint64_t* currentBytes);
    // The same over a downloader's byte counter, which its screen polls.
    static bool checkFile(const std::string& name, int32_t expected, std::atomic<uint64_t>& currentBytes);
    // Length of "res/" + name in the save area; -1 when absent or unreadable.
    static int64_t savedLength(const std::string& name);

    struct Sizes {
        uint64_t totalBytes = 0;
        uint64_t completedBytes = 0;
        bool needsWork = false;
    };
    // Sizes the work over the wanted records (every record when
    // `fullResources` is true or `allWanted` is set).
    static Sizes initSizes(const std::vector<PackRecord>& records, bool fullResources, bool allWanted,
                           uint64_t* currentBytes);
    static Sizes initSizes(const std::vector<PackRecord>& records, bool fullResources, bool allWanted,
                           std::atomic<uint64_t>& currentBytes);

    // Removes directories of "res" other than the update directory, and
    // entries of "res/" + update directory that no record names.
    static void cleanUnlisted(const std::string& updateDir, const std::vector<PackRecord>& records);
    // Removes entries of one part directory that no record of that part names.
    static void cleanPartDirectory(const std::string& updateDir, const std::string& part,
                                   const std::vector<PackRecord>& records, bool keepVersionFile);

    // One sound of "/sound/soundlist.txt": a relative path and its size.
    struct SoundEntry {
        std::string path;
        int32_t size = 0;
    };
    // Lines ending ".mp3" with three fields and a safe relative path.
    static std::vector<SoundEntry> parseSoundList(const std::vector<std::string>& lines);

    // Whether `text` is 64 hex digits.
    static bool isDigest(const std::string& text);
};

}  // namespace quorvel
