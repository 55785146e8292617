/*
 * Copies an image set, fills the clip table from it at construction and attaches textures at the
 * first load. The loaded flag steers everything after that: until it is set, unload does nothing
 * and restore turns into the first load, and from then on both go to the base class.
 */
#include "engine/quorvelsoft/celltiles/DirTilesClips.h"

#include <algorithm>

#include "engine/quorvelsoft/celltiles/DirTilesSupport.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"

namespace qv {

DirTilesClips::DirTilesClips(const ImagesSet* s, const std::string& dir, const std::string& displayName)
    : TilesClips(displayName, celltiles::clipCountOf(s)), set(s ? *s : ImagesSet()), directory(dir) {
    celltiles::setClipsFrom(*this, set);
}

DirTilesClips::~DirTilesClips() = default;

void DirTilesClips::unload() {
    if (loaded) TilesClips::unload();
}

void DirTilesClips::restore() {
    if (loaded)
        TilesClips::restore();
    else
        load();
}

void DirTilesClips::load() {
    if (loaded) return;
    unsigned int width = 1, height = 1;
    // Set before any file is read, so missing pictures are not tried again by a later load.
    loaded = true;
    const int format = celltiles::pixelFormatFor(set.imageInfo);
    for (unsigned int i = getCount(); i-- > 0;) {
        const int cx = set.clipX[i], cy = set.clipY[i], cw = set.clipWidth[i], ch = set.clipHeight[i];
        if (cw <= 0 || ch <= 0) continue;
        std::string path;
        if (celltiles::picturePath(directory, set.name + "/" + std::to_string(i) + "." + set.outputFile, path)) {
            QVTexture2D* t = celltiles::newTexture(format);
            // Attached before reading, so a failed read still leaves the clip a texture object.
            setTexture(i, t);
            if (t->initWithImageFile(path)) celltiles::setClipFrom(*this, set, i);
        }
        // The extent counts every clip that has a size, loaded or not.
        const long long right = static_cast<long long>(cx) + cw, bottom = static_cast<long long>(cy) + ch;
        // A clip at x 100 that is 50 wide raises the width to at least 150.
        width = static_cast<unsigned int>(std::max<long long>(width, right));
        height = static_cast<unsigned int>(std::max<long long>(height, bottom));
    }
    setPictureSize(width, height);
    buildBuffer();
}

}  // namespace qv
