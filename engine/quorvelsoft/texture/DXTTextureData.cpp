/*
 * Keeps a DDS buffer and its reader together until the upload attempt, which releases both
 * whatever the result. The picture fields keep their base class defaults.
 */
#include "engine/quorvelsoft/texture/DXTTextureData.h"

#include <cstdlib>

#include "engine/quorvelsoft/texture/SGTextureDXT.h"

namespace qv {

DXTTextureData::DXTTextureData() = default;

DXTTextureData::~DXTTextureData() { releaseData(); }

void DXTTextureData::releaseData() {
    reader.reset();
    std::free(bytes);
    bytes = nullptr;
}

bool DXTTextureData::initWithData(unsigned char* data, int size) {
    releaseData();
    bytes = data;
    reader = std::make_unique<SGTextureDXT>();
    // A negative size becomes 0, since a plain cast would make it a huge size_t.
    return reader->initWithData(data, size > 0 ? static_cast<size_t>(size) : 0);
}

bool DXTTextureData::initGLData(unsigned int textureName) {
    bool ok = reader && reader->createGLTexture(textureName);
    releaseData();
    return ok;
}

}  // namespace qv
