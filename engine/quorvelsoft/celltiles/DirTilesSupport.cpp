/*
 * Helpers that turn image set data into what the tile groups need. The groups size themselves with
 * clipCountOf in their constructors and then copy rectangles with setClipsFrom; during load they
 * pick a format, build a path and create textures.
 */
#include "engine/quorvelsoft/celltiles/DirTilesSupport.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/graphics/ITiles.h"
#include "engine/quorvelsoft/io/SafePath.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/textures/SGTexture2D.h"

namespace qv {
namespace celltiles {

namespace {
bool beginsWith(const std::string& text, const char* prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not scanned.
    return text.rfind(prefix, 0) == 0;
}
}  // namespace

int pixelFormatFor(const std::string& imageInfo) {
    if (beginsWith(imageInfo, "png24")) return sg2d::kSGTexture2DPixelFormat_RGBA8888;
    if (beginsWith(imageInfo, "png8")) return sg2d::kSGTexture2DPixelFormat_RGBA4444;
    return sg2d::SGTexture2D::defaultAlphaPixelFormat();
}

unsigned int clipCountOf(const ImagesSet* set) {
    // Negative counts must leave here, since the cast to size_t below would turn them into huge
    // values.
    if (!set || set->clipCount <= 0) return 0;
    // The shortest list decides: a clipCount of 10 with only 7 entries in clipHeight gives 7.
    const size_t backed =
        std::min({set->clipX.size(), set->clipY.size(), set->clipWidth.size(), set->clipHeight.size()});
    const size_t wanted = static_cast<size_t>(set->clipCount);
    if (wanted > backed) {
        sg2d::SGLog("DirTiles: image set \"%s\" names %d clips but describes %d; the rest are left out",
                    set->name.c_str(), set->clipCount, static_cast<int>(backed));
        return static_cast<unsigned int>(backed);
    }
    return static_cast<unsigned int>(wanted);
}

void setClipFrom(ITiles& tiles, const ImagesSet& set, unsigned int i) {
    // The index is held against the group and all four lists, because the lists may differ in
    // length.
    if (i >= tiles.getCount() || i >= set.clipX.size() || i >= set.clipY.size() || i >= set.clipWidth.size() ||
        i >= set.clipHeight.size())
        return;
    tiles.setTile(i, static_cast<float>(set.clipX[i]), static_cast<float>(set.clipY[i]),
                  static_cast<float>(set.clipWidth[i]), static_cast<float>(set.clipHeight[i]));
}

void setClipsFrom(ITiles& tiles, const ImagesSet& set) {
    // The test comes before the decrement, so the unsigned counter visits index 0 and a count of 0
    // runs no pass.
    for (unsigned int i = tiles.getCount(); i-- > 0;) setClipFrom(tiles, set, i);
}

QVTexture2D* newTexture(int pixelFormat) { return new QVTexture2D(pixelFormat, true, GL_CLAMP_TO_EDGE); }

bool picturePath(const std::string& directory, const std::string& relative, std::string& out) {
    // The check precedes any joining, so out keeps its old value when the name is refused.
    if (!isSafeRelativeName(relative)) {
        sg2d::SGLog("DirTiles: refused picture name \"%s\" below \"%s\"", relative.c_str(), directory.c_str());
        return false;
    }
    out = directory + "/" + relative;
    return true;
}

}  // namespace celltiles
}  // namespace qv
