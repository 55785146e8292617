/*
 * Holds a PVR file's bytes and the reader that parses them until the upload to GL, after which
 * both are released and just the sizes and format remain.
 */
#include "engine/quorvelsoft/texture/PVRTextureData.h"

#include <cstdlib>

#include "engine/quorvelsoft/texture/SGTexturePVR.h"

namespace qv {

PVRTextureData::PVRTextureData() = default;

PVRTextureData::~PVRTextureData() { releaseData(); }

void PVRTextureData::releaseData() {
    reader.reset();
    std::free(bytes);
    bytes = nullptr;
}

// Takes over data, which must come from malloc: a failed parse frees it here too, so the caller
// must not.
bool PVRTextureData::initWithData(unsigned char* data, int size) {
    releaseData();
    bytes = data;
    reader = std::make_unique<SGTexturePVR>();
    if (!data || size <= 0 || !reader->initWithData(data, static_cast<size_t>(size))) {
        releaseData();
        return false;
    }
    width = pixelsWide = contentWidth = static_cast<int>(reader->getWidth());
    height = pixelsHigh = contentHeight = static_cast<int>(reader->getHeight());
    pixelFormat = reader->getFormat();
    alpha = reader->hasAlpha();
    mask = false;
    return true;
}

bool PVRTextureData::initGLData(unsigned int textureName) {
    bool ok = reader && reader->createGLTexture(textureName);
    releaseData();
    return ok;
}

}  // namespace qv
