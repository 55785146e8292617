/*
 * Pairs a KTX buffer with the reader that parses and uploads it. Both are released after a refusal
 * or the first upload attempt, so a later initGLData finds no reader and returns false.
 */
#include "engine/quorvelsoft/texture/ETCTextureData.h"

#include <cstdlib>

#include "engine/quorvelsoft/texture/SGTextureETC.h"

namespace qv {

ETCTextureData::ETCTextureData() = default;

ETCTextureData::~ETCTextureData() { releaseData(); }

void ETCTextureData::releaseData() {
    reader.reset();
    std::free(bytes);
    bytes = nullptr;
}

bool ETCTextureData::initWithData(unsigned char* data, int size) {
    releaseData();
    bytes = data;
    reader = std::make_unique<SGTextureETC>();
    if (!data || size <= 0 || !reader->initWithData(data, static_cast<size_t>(size))) {
        releaseData();
        return false;
    }
    // All three widths take the reader's value without power-of-two rounding: a 300-wide picture
    // reports 300 throughout.
    width = pixelsWide = contentWidth = static_cast<int>(reader->getWidth());
    height = pixelsHigh = contentHeight = static_cast<int>(reader->getHeight());
    pixelFormat = 11;
    alpha = true;
    mask = false;
    return true;
}

bool ETCTextureData::initGLData(unsigned int textureName) {
    bool ok = reader && reader->loadTexture(textureName);
    releaseData();
    return ok;
}

}  // namespace qv
