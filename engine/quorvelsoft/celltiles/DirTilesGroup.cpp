/*
 * Ties one picture file to the clip table of a copied image set. The constructor settles the path
 * and the clips, and load creates the texture; the loaded flag decides whether unload and restore
 * reach the base class or, for restore, start that first load.
 */
#include "engine/quorvelsoft/celltiles/DirTilesGroup.h"

#include "engine/quorvelsoft/celltiles/DirTilesSupport.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"

namespace qv {

DirTilesGroup::DirTilesGroup(const ImagesSet* s, const std::string& directory, const std::string& displayName)
    : TilesGroup(displayName, celltiles::clipCountOf(s)), set(s ? *s : ImagesSet()) {
    // An empty filePath marks a refused name, which load tests before it reads anything.
    if (!celltiles::picturePath(directory, set.name + "." + set.outputFile, filePath)) filePath.clear();
    celltiles::setClipsFrom(*this, set);
}

DirTilesGroup::~DirTilesGroup() = default;

void DirTilesGroup::unload() {
    if (loaded) TilesGroup::unload();
}

void DirTilesGroup::restore() {
    if (loaded)
        TilesGroup::restore();
    else
        load();
}

void DirTilesGroup::load() {
    if (loaded) return;
    // Stays set even when reading fails, so the file is tried once.
    loaded = true;
    QVTexture2D* t = celltiles::newTexture(celltiles::pixelFormatFor(set.imageInfo));
    setTexture(t);
    // A refused name leaves the texture without a picture, as a missing file does.
    if (filePath.empty() || !t->initWithImageFile(filePath)) return;
    celltiles::setClipsFrom(*this, set);
    setPictureSize(t->getPixelsWide(), t->getPixelsHigh());
    buildBuffer();
}

}  // namespace qv
