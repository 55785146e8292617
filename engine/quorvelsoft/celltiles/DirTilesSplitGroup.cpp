/*
 * Works out a grid of square pieces from an image set's sizes and loads one texture per grid cell.
 * gridOf supplies the same numbers to the base class, the picture size and the piece edge, so all
 * of them must come from the same set. The loaded flag sends restore to load the first time and to
 * the base class afterwards.
 */
#include "engine/quorvelsoft/celltiles/DirTilesSplitGroup.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/celltiles/DirTilesSupport.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"

namespace qv {

namespace {

constexpr int kMaxPieces = 255;  // the piece counts are unsigned bytes

struct Grid {
    int width = 0;
    int height = 0;
    int piece = 0;    // the set's edge, 0 when the picture is one piece
    int square = 1;   // the edge the base locates clips with
    int columns = 1;
    int rows = 1;
};

int piecesAlong(int extent, int piece, const char* axis, const ImagesSet* set) {
    if (piece <= 0) return 1;
    // An extent smaller than the piece divides to 0 and is raised to 1, so the grid always has a
    // cell.
    int n = std::max(1, extent / piece);
    if (n > kMaxPieces) {
        sg2d::SGLog("DirTilesSplitGroup: image set \"%s\" needs %d pieces along %s; keeping %d",
                    set ? set->name.c_str() : "", n, axis, kMaxPieces);
        n = kMaxPieces;
    }
    return n;
}

// For example, allWidth 1500, allHeight 700 and totalSplit 512 give a size of 2048 by 1024 in 4
// columns and 2 rows. A null set keeps the defaults, an empty picture in a single cell.
Grid gridOf(const ImagesSet* set) {
    Grid g;
    if (!set) return g;
    g.width = DirTilesSplitGroup::nextPowerOfTwo(set->allWidth);
    g.height = DirTilesSplitGroup::nextPowerOfTwo(set->allHeight);
    g.piece = std::max(0, set->totalSplit);
    // Without a piece edge the one piece is the whole picture: locating clips
    // by the whole size keeps every clip in piece [0][0] and never divides by 0.
    g.square = g.piece > 0 ? g.piece : std::max({g.width, g.height, 1});
    g.columns = piecesAlong(g.width, g.piece, "x", set);
    g.rows = piecesAlong(g.height, g.piece, "y", set);
    return g;
}

}  // namespace

int DirTilesSplitGroup::nextPowerOfTwo(int v) {
    if (v <= 0) return 0;
    // Doubling stops at 2^30 because one more shift would not fit a signed int; 700 runs up to
    // 1024, and 512 stays 512.
    int p = 1;
    while (p < v && p < (1 << 30)) p <<= 1;
    return p;
}

// The base class is built before the member set, so the grid has to be read from the argument and
// not from the copy.
DirTilesSplitGroup::DirTilesSplitGroup(const ImagesSet* s, const std::string& dir, const std::string& displayName)
    : TilesSplitGroup(displayName, celltiles::clipCountOf(s), gridOf(s).columns, gridOf(s).rows, gridOf(s).square),
      set(s ? *s : ImagesSet()),
      directory(dir),
      pieceSize(gridOf(s).piece) {
    celltiles::setClipsFrom(*this, set);
    const Grid g = gridOf(s);
    setPictureSize(static_cast<unsigned int>(g.width), static_cast<unsigned int>(g.height));
}

DirTilesSplitGroup::~DirTilesSplitGroup() = default;

void DirTilesSplitGroup::unload() {
    if (loaded) TilesSplitGroup::unload();
}

void DirTilesSplitGroup::restore() {
    if (loaded)
        TilesSplitGroup::restore();
    else
        load();
}

void DirTilesSplitGroup::load() {
    if (loaded) return;
    loaded = true;
    const int format = celltiles::pixelFormatFor(set.imageInfo);
    for (int c = 0; c < getColumns(); ++c) {
        for (int r = 0; r < getRows(); ++r) {
            std::string path;
            const std::string relative =
                set.name + "_" + std::to_string(c) + "_" + std::to_string(r) + "." + set.outputFile;
            // A refused name skips only this cell; the other pieces still load.
            if (!celltiles::picturePath(directory, relative, path)) continue;
            QVTexture2D* t = celltiles::newTexture(format);
            setSquare(c, r, t);
            if (!t->initWithImageFile(path)) setSquare(c, r, nullptr);  // deletes it: a hole
        }
    }
    celltiles::setClipsFrom(*this, set);
    buildBuffer();
}

}  // namespace qv
