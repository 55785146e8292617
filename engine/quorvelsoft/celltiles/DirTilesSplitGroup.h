// The tile group of an image set whose one large picture is stored as square
// pieces next to the project file: directory/name_C_R.outputFile, C the
// column and R the row of the piece (from 0). The group's size is the whole
// picture's size rounded up to powers of two; the piece edge is the set's
// `totalSplit`. Each clip is drawn from the piece holding its top-left corner.
//
//   auto* tiles = new qv::DirTilesSplitGroup(set, "res://maps", "res://maps/world");
//   tiles->load();   // world_0_0.png, world_0_1.png, world_1_0.png, ...
//
// A set whose grid would need more than 255 pieces along an axis keeps the
// first 255 (logged); clips in the pieces beyond draw nothing.
#pragma once

#include <string>

#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/graphics/TilesSplitGroup.h"

namespace qv {

class DirTilesSplitGroup : public TilesSplitGroup {
public:
    // Copies the set (null gives an empty group). No textures until load.
    DirTilesSplitGroup(const ImagesSet* set, const std::string& directory, const std::string& displayName);
    ~DirTilesSplitGroup() override;

    void unload() override;
    void restore() override;
    bool isFileBacked() override { return true; }
    // Reads every piece once; a missing piece leaves a hole in the grid.
    virtual void load();

    void reload() { restore(); }
    bool isLoaded() const { return loaded; }
    const ImagesSet& getSet() const { return set; }
    const std::string& getDirectory() const { return directory; }
    // The set's piece edge (0: the picture is one piece).
    int getPieceSize() const { return pieceSize; }

    // The smallest power of two not below v (0 for v <= 0; at most 2^30).
    static int nextPowerOfTwo(int v);

protected:
    ImagesSet set;
    std::string directory;
    bool loaded = false;

private:
    int pieceSize;
};

}  // namespace qv
