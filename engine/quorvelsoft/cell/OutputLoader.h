// Common base of the two cell resource readers (BINOutputLoader for the
// "CEFS" binary encoding, XMLOutputLoader for the XML one). A reader fills the
// four record maps and the document defaults once, in its constructor, and
// owns every record it filed; destroying the loader deletes them.
//
//   qv::BINOutputLoader loader(&stream, "res://hero/output/actor.bin");
//   if (!loader.isValid()) { /* refused: the maps are empty */ }
//   qv::ImagesSet* set = loader.images["hero"];
//
// A reader that meets data it cannot trust (a truncated file, a count that
// the data cannot hold, an index outside its list) logs why, deletes what it
// had filed and reports isValid() false, so no caller ever sees a half-read
// record. Records from a valid loader keep the record invariants (list
// lengths agree with their counts; part, box and frame references lie inside
// their lists).
#pragma once

#include <map>
#include <string>

namespace qv {

class ImagesSet;
class SpriteSet;
class MapSet;
class WorldSet;
class ITiles;

class OutputLoader {
public:
    OutputLoader();
    OutputLoader(const OutputLoader&) = delete;
    OutputLoader& operator=(const OutputLoader&) = delete;
    virtual ~OutputLoader();

    virtual std::string getPath() const = 0;
    // Directory of the file that was read; picture files are found from it.
    virtual std::string getDirectory() const = 0;
    virtual bool getDefaultTile() const;
    virtual bool getDefaultGroup() const;
    virtual std::string getDefaultOutputFile() const;
    // The tile group for one image set, chosen by its layout (one picture
    // per clip, one whole picture, or square pieces); loaded at once unless
    // deferLoad. The caller owns the result. `tag` is passed through unused.
    virtual ITiles* createImages(ImagesSet* set, int tag, bool deferLoad);

    // False when the reader refused its input; the maps are then empty.
    [[nodiscard]] bool isValid() const { return valid; }

    std::string defaultOutputFile;
    bool defaultTile = false;
    bool defaultGroup = false;
    std::map<std::string, ImagesSet*> images;
    std::map<std::string, std::map<std::string, SpriteSet*>> sprites;
    std::map<std::string, std::map<std::string, MapSet*>> maps;
    std::map<std::string, WorldSet*> worlds;

protected:
    // Files a record the loader now owns; a record already filed under the
    // same key is deleted.
    void fileImages(ImagesSet* set);
    void fileSprite(SpriteSet* set);
    void fileMap(MapSet* set);
    void fileWorld(WorldSet* set);
    // Whether a record keeps the invariants its users rely on (list lengths
    // agree with the counts; part, box and frame references lie in their
    // lists; a step's collision frame is -1 for none or lies in its list).
    // False with the first broken rule in `why`.
    static bool checkRecord(const ImagesSet& set, std::string& why);
    static bool checkRecord(const SpriteSet& set, std::string& why);
    static bool checkRecord(const MapSet& set, std::string& why);
    static bool checkRecord(const WorldSet& set, std::string& why);

    // Deletes every filed record and empties the maps.
    void clearRecords();
    // Refuses the whole input: logs the reason with the path, clears the
    // records and the defaults and marks the loader invalid.
    void refuse(const char* reader, const std::string& reason);

    bool valid = true;
};

}  // namespace qv
