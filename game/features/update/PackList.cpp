/*
 * Turns the lines of a pack list into records and brings the save directory into line with them.
 * parseLines comes first, since the other steps work on its records: initSizes compares them with
 * the files on disk to find how much is fetched and whether work remains, and the clean functions
 * delete what no record names. Names are relative to kRoot and are checked before they reach a
 * delete that uses them as given in the list. parseSoundList reads a separate list of sounds with
 * the same field layout.
 */
#include "game/features/update/PackList.h"

#include <sys/stat.h>

#include <set>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/io/SafePath.h"

namespace quorvel {

namespace {

bool endsWith(const std::string& text, const char* ending) {
    const std::string e(ending);
    // The length test comes first, because the unsigned subtraction would wrap for a text shorter
    // than the ending.
    return text.size() >= e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0;
}

// Deletes "res/" + candidate as a file, else as a directory tree, provided
// the name cannot leave "res/".
void removeEntry(const std::string& candidate) {
    std::string full;
    if (!qv::safeJoinPath(PackList::kRoot, PackList::forwardSlashes(candidate), full)) {
        sg2d::SGLog("PackList: entry \"%s\" left alone", candidate.c_str());
        return;
    }
    // removeFile fails on a directory, and that failure selects the recursive removal.
    if (!qv::FileControl::removeFile(full)) qv::FileControl::removeDirectory(full);
}

}  // namespace

std::string PackList::trimLine(const std::string& line) {
    const char* ws = "\t\n\r ";
    const size_t first = line.find_first_not_of(ws);
    // A line of nothing but whitespace gives an empty string; going on with npos would make substr
    // throw.
    if (first == std::string::npos) return std::string();
    const size_t last = line.find_last_not_of(ws);
    return line.substr(first, last - first + 1);
}

// Empty fields in the middle are kept, so positions stay fixed: "a::b" gives "a", "", "b", while
// "a:b:" gives only "a", "b".
std::vector<std::string> PackList::splitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (start < line.size()) {
        size_t cut = line.find(':', start);
        if (cut == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, cut - start));
        start = cut + 1;
    }
    // Empty line, or a ":" that ended the line: no field after it.
    if (line.empty()) fields.push_back(std::string());
    return fields;
}

// Reads blanks, one sign and then digits up to the first other character: "12k" gives 12 and an
// empty field 0. Values outside 32 bits are clamped, so "3000000000" gives 2147483647.
int32_t PackList::parseSize(const std::string& field) {
    size_t k = 0;
    while (k < field.size() && (field[k] == ' ' || field[k] == '\t')) ++k;
    bool negative = false;
    if (k < field.size() && (field[k] == '-' || field[k] == '+')) negative = field[k++] == '-';
    int64_t value = 0;
    for (; k < field.size() && field[k] >= '0' && field[k] <= '9'; ++k) {
        value = value * 10 + (field[k] - '0');
        // Capping after each digit keeps the next multiplication by ten inside 64 bits, however
        // long the number is. The cap is one above INT32_MAX, so that the negative limit can still
        // be reached.
        if (value > 0x80000000LL) value = 0x80000000LL;  // saturate, as a C conversion would
    }
    if (negative) value = -value;
    if (value > INT32_MAX) value = INT32_MAX;
    if (value < INT32_MIN) value = INT32_MIN;
    return static_cast<int32_t>(value);
}

std::string PackList::forwardSlashes(std::string text) {
    for (char& c : text)
        if (c == '\\') c = '/';
    return text;
}

std::string PackList::convertPath(const std::string& field) { return trimLine(forwardSlashes(field)); }

// Returns the text between the first and second slash: "update/030/a.mpq" gives "030". This fits
// only an update directory one level deep. A path without a slash gives an empty part.
std::string PackList::partOf(const std::string& path) {
    const size_t first = path.find('/');
    if (first == std::string::npos) return std::string();
    const size_t second = path.find('/', first + 1);
    return path.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

bool PackList::isPartName(const std::string& part) {
    if (part == "all") return true;
    if (part.size() != 3) return false;
    for (char c : part)
        if (c < '0' || c > '9') return false;
    return true;
}

// Accepts exactly updateDir, a part name, a slash and a file name, as in "update/030/a.mpq".
// updateDir must end with its slash; with "update" the rest would begin with "/", the part would
// be empty and the path refused.
bool PackList::isPackPath(const std::string& path, const std::string& updateDir, const std::string& ending) {
    if (updateDir.empty() || path.compare(0, updateDir.size(), updateDir) != 0) return false;
    const std::string rest = path.substr(updateDir.size());
    const size_t slash = rest.find('/');
    if (slash == std::string::npos || !isPartName(rest.substr(0, slash))) return false;
    const std::string name = rest.substr(slash + 1);
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return false;
    // The name must be longer than the ending, so a bare ".mpq" is refused.
    if (name.size() <= ending.size() || !endsWith(name, ending.c_str())) return false;
    return qv::isSafeRelativeName(path);
}

bool PackList::isComplete(const std::vector<std::string>& lines) {
    // Two markers and at least one line between them. The test also keeps front and back off an
    // empty vector.
    if (lines.size() < 3) return false;
    return trimLine(lines.front()) == kBeginMarker && trimLine(lines.back()) == kEndMarker;
}

bool PackList::isDigest(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    return true;
}

// Returns true once one pair with enough fields has been read, even if its paths are then refused,
// so true can come with an empty out. On false, out may already hold the pairs read before the
// broken one.
bool PackList::parseLines(const std::vector<std::string>& source, const std::string& updateDir, bool resourceCheck,
                          std::vector<PackRecord>& out) {
    out.clear();
    std::vector<std::string> lines = source;
    if (resourceCheck) {
        if (lines.size() < 2) return false;
        // The first and last lines are dropped without being compared with the markers; isComplete
        // does that comparison.
        lines.erase(lines.begin());
        lines.pop_back();
    }
    bool readPair = false;
    std::set<std::string> madeParts;  // one mkdir per part, not per pack
    size_t i = 0;
    while (i < lines.size()) {
        if (i + 1 >= lines.size()) {
            ++i;
            continue;
        }
        lines[i] = trimLine(lines[i]);
        lines[i + 1] = trimLine(lines[i + 1]);
        // A pair is a ".mpq" line directly followed by its ".mpq.zip" line. Otherwise the window
        // moves on by one line, so a stray line does not shift later pairs: with a stray at 0 and
        // a pair at 1 and 2, the pair is found at i = 1.
        if (!endsWith(lines[i], ".mpq") || !endsWith(lines[i + 1], ".mpq.zip")) {
            ++i;
            continue;
        }
        const std::vector<std::string> packFields = splitFields(lines[i]);
        // Fields are digest, size and path. A pair with too few fields ends the whole parse,
        // unlike a refused path, which costs only that pair.
        if (packFields.size() < 3) return false;
        const std::vector<std::string> zipFields = splitFields(lines[i + 1]);
        if (zipFields.size() < 3) return false;
        readPair = true;
        PackRecord record;
        record.mpqName = convertPath(packFields[2]);
        record.zipName = convertPath(zipFields[2]);
        record.part = partOf(record.mpqName);
        // Sizes are sign-extended from 32 bits, as the list has always meant.
        record.mpqSize = static_cast<uint64_t>(static_cast<int64_t>(parseSize(packFields[1])));
        record.zipSize = static_cast<uint64_t>(static_cast<int64_t>(parseSize(zipFields[1])));
        const std::string digest = trimLine(zipFields[0]);
        // Other text leaves the digest unset but keeps the pair. Letters are lowered so that the
        // stored form does not depend on the list's case.
        if (isDigest(digest)) {
            record.zipDigest = digest;
            for (char& c : record.zipDigest)
                if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        }
        // Both files must lie in the same part, since the record holds a single part for the two.
        if (!isPackPath(record.mpqName, updateDir, ".mpq") || !isPackPath(record.zipName, updateDir, ".mpq.zip") ||
            partOf(record.zipName) != record.part) {
            sg2d::SGLog("PackList: skipped pair \"%s\" / \"%s\": not a pack path of %s", record.mpqName.c_str(),
                        record.zipName.c_str(), updateDir.c_str());
            i += 2;
            continue;
        }
        // Comes after the path check, so the directory made here is named "all" or by three
        // digits.
        if (madeParts.insert(record.part).second)
            qv::FileControl::createDirectories(std::string(kRoot) + updateDir + record.part + "/");
        out.push_back(record);
        i += 2;
    }
    return readPair;
}

// "all" and "030" are needed in every case; other parts become needed only with full resources.
bool PackList::isOptionalPart(const std::string& part, bool fullResources) {
    if (part == "all" || part == "030") return false;
    return !fullResources;
}

// Looks only at the save area, not the bundle. An unusable name, a missing file and a failed open
// all give -1, which keeps them apart from an empty file's 0.
int64_t PackList::savedLength(const std::string& name) {
    std::string path;
    if (!qv::safeJoinPath(kRoot, name, path)) return -1;
    if (!qv::FileControl::exists(path, qv::FileControl::kSave)) return -1;
    qv::FileControl* file = qv::FileControl::create(path, "rb", qv::FileControl::kSave, 0);
    if (file == nullptr) return -1;
    const int64_t length = file->size();
    delete file;
    return length;
}

// A saved file decides by its length. With 100 expected, 100 is present, 60 is not and stays on
// disk, and 140 is deleted and the byte count set to 0, after which a bundled copy may still
// count. Without a saved file, a bundled one counts whatever its size.
bool PackList::checkFile(const std::string& name, int32_t expected, uint64_t* currentBytes) {
    std::string path;
    if (!qv::safeJoinPath(kRoot, name, path)) return false;
    if (!qv::FileControl::exists(path, qv::FileControl::kSave)) return qv::FileControl::exists(path, qv::FileControl::kBundle);
    const int64_t length = savedLength(name);
    if (length < 0) return false;
    if (length == expected) return true;
    if (length < expected) return false;
    qv::FileControl::removeFile(path);
    if (currentBytes != nullptr) *currentBytes = 0;
    return qv::FileControl::exists(path, qv::FileControl::kBundle);
}

bool PackList::checkFile(const std::string& name, int32_t expected, std::atomic<uint64_t>& currentBytes) {
    // The load and the store are separate steps, so nothing else may change the counter during the
    // call.
    uint64_t current = currentBytes.load();
    const bool present = checkFile(name, expected, &current);
    currentBytes.store(current);
    return present;
}

PackList::Sizes PackList::initSizes(const std::vector<PackRecord>& records, bool fullResources, bool allWanted,
                                    std::atomic<uint64_t>& currentBytes) {
    uint64_t current = currentBytes.load();
    const Sizes sizes = initSizes(records, fullResources, allWanted, &current);
    currentBytes.store(current);
    return sizes;
}

// Everything is counted in zip bytes. With zips of 100, 50 and 80, the first already unpacked, the
// second stopped at 20 and the third absent, the total is 230, completed is 120 and needsWork is
// true.
PackList::Sizes PackList::initSizes(const std::vector<PackRecord>& records, bool fullResources, bool allWanted,
                                    uint64_t* currentBytes) {
    sg2d::SGLogDebug("PackList: do init");
    Sizes sizes;
    for (const PackRecord& record : records) {
        if (!allWanted && isOptionalPart(record.part, fullResources)) continue;
        sizes.totalBytes += record.zipSize;
        const std::string zipPath = std::string(kRoot) + record.zipName;
        sg2d::SGLogDebug("PackList: checking file %s", zipPath.c_str());
        // The cast undoes the widening to 64 bits in parseLines.
        if (checkFile(record.mpqName, static_cast<int32_t>(record.mpqSize), currentBytes)) {
            sizes.completedBytes += record.zipSize;
            // Once the pack is unpacked, its zip only takes up space.
            qv::FileControl::removeFile(zipPath);
            continue;
        }
        if (qv::FileControl::exists(zipPath, qv::FileControl::kSave)) {
            // Set before the length is known, because even a complete zip still has to be
            // unpacked.
            sizes.needsWork = true;
            const int64_t length = savedLength(record.zipName);
            if (length < 0) continue;
            sg2d::SGLog("PackList: %s file size is %d", zipPath.c_str(), static_cast<int>(length));
            const uint64_t have = static_cast<uint64_t>(length);
            if (have == record.zipSize) {
                sizes.completedBytes += record.zipSize;
            } else if (have < record.zipSize) {
                sizes.completedBytes += have;
            } else {
                // A zip that is too long cannot be continued; deleting it without adding bytes
                // makes the pack count as not fetched.
                qv::FileControl::removeFile(zipPath);
            }
        } else if (qv::FileControl::exists(zipPath + ".part", qv::FileControl::kSave)) {
            // A transfer that stopped part way: its length is where it resumes.
            sizes.needsWork = true;
            const int64_t length = savedLength(record.zipName + ".part");
            if (length < 0) continue;
            sg2d::SGLog("PackList: %s file size is %d", (zipPath + ".part").c_str(), static_cast<int>(length));
            const uint64_t have = static_cast<uint64_t>(length);
            // A full-length part file only missed its rename. If the rename fails now, the last
            // branch deletes it, as it does one that is too long.
            if (have == record.zipSize && qv::FileControl::renameFile(zipPath + ".part", zipPath)) {
                sizes.completedBytes += record.zipSize;
            } else if (have < record.zipSize) {
                sizes.completedBytes += have;
            } else {
                qv::FileControl::removeFile(zipPath + ".part");
            }
        } else if (qv::FileControl::exists(zipPath, qv::FileControl::kBundle)) {
            sizes.completedBytes += record.zipSize;
        } else {
            sizes.needsWork = true;
        }
    }
    return sizes;
}

void PackList::cleanPartDirectory(const std::string& updateDir, const std::string& part,
                                  const std::vector<PackRecord>& records, bool keepVersionFile) {
    // The part becomes a piece of a path whose entries are deleted, so other names are turned away
    // here.
    if (!isPartName(part)) return;
    std::vector<std::string> entries;
    qv::FileControl::listDirectory(std::string(kRoot) + updateDir + part, entries);
    std::set<std::string> listed;
    for (const PackRecord& r : records) {
        if (r.part != part) continue;
        listed.insert(r.zipName);
        listed.insert(r.mpqName);
        listed.insert(r.zipName + ".part");  // a transfer to resume
    }
    for (const std::string& e : entries) {
        if (keepVersionFile && e == "update_version.txt") continue;
        // Built in the same form as the record names, "update/030/a.mpq"; any difference in form
        // would make listed files look unlisted.
        const std::string candidate = updateDir + part + "/" + e;
        if (listed.count(candidate) == 0) removeEntry(candidate);
    }
}

// Works from the outside in: other directories under "res", then the files inside each listed
// part, then whatever else lies in the update directory. With no records, everything in the update
// directory is removed, so call it only with a list that was read successfully.
void PackList::cleanUnlisted(const std::string& updateDir, const std::vector<PackRecord>& records) {
    sg2d::SGLogDebug("PackList: do clean");
    // Directory listings give bare names, so "update/" has to become "update" for the comparison
    // that spares it.
    std::string bare;
    for (char c : updateDir)
        if (c != '/') bare.push_back(c);
    std::vector<std::string> top;
    std::vector<std::string> inUpdate;
    qv::FileControl::listDirectory("res", top);
    qv::FileControl::listDirectory(std::string(kRoot) + bare, inUpdate);
    for (const std::string& e : top) {
        if (e == bare) continue;
        std::string full;
        if (!qv::safeJoinPath(kRoot, e, full)) continue;
        std::string absolute;
        qv::FileControl::getSavePath(absolute, full.c_str());
        // Only directories go: the version file and other plain files stay.
        struct stat st;
        // lstat does not follow links, so a link to a directory is not taken for a directory and
        // stays.
        if (lstat(absolute.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        qv::FileControl::removeDirectory(full);
    }
    if (inUpdate.empty()) return;
    std::set<std::string> cleaned;
    // Each part is cleaned once, however many packs it has. The version file is not spared here.
    for (const PackRecord& r : records)
        if (cleaned.insert(r.part).second) cleanPartDirectory(updateDir, r.part, records, false);
    std::set<std::string> listed;
    for (const PackRecord& r : records) {
        // Listing the part directories keeps them; a directory of a part that no record uses is
        // removed whole.
        listed.insert(updateDir + r.part);
        listed.insert(r.zipName);
        listed.insert(r.mpqName);
    }
    for (const std::string& e : inUpdate) {
        const std::string candidate = updateDir + e;
        if (listed.count(candidate) == 0) removeEntry(candidate);
    }
}

// A bad line is skipped and the rest still read, unlike a broken pair in parseLines. A line with
// size 12 and path "\sound\a.mp3" gives "sound/a.mp3" and 12.
std::vector<PackList::SoundEntry> PackList::parseSoundList(const std::vector<std::string>& lines) {
    std::vector<SoundEntry> sounds;
    for (const std::string& raw : lines) {
        const std::string line = trimLine(raw);
        if (!endsWith(line, ".mp3")) continue;
        const std::vector<std::string> fields = splitFields(line);
        if (fields.size() < 3) continue;
        SoundEntry entry;
        entry.path = convertPath(fields[2]);
        entry.size = parseSize(fields[1]);
        while (!entry.path.empty() && entry.path[0] == '/') entry.path.erase(0, 1);
        const size_t slash = entry.path.rfind('/');
        const std::string name = slash == std::string::npos ? entry.path : entry.path.substr(slash + 1);
        // Runs after the leading slashes are gone. Four characters are just ".mp3" without a name,
        // and "//" would mean an empty directory name.
        if (name.size() <= 4 || !qv::isSafeRelativeName(entry.path) || entry.path.find("//") != std::string::npos) {
            sg2d::SGLog("PackList: skipped sound \"%s\"", entry.path.c_str());
            continue;
        }
        sounds.push_back(entry);
    }
    return sounds;
}

}  // namespace quorvel
