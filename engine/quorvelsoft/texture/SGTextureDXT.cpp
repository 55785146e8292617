/*
 * Accepts any bytes without reading them and refuses every upload with a log line, so failure
 * shows only at createGLTexture.
 */
#include "engine/quorvelsoft/texture/SGTextureDXT.h"

#include "engine/platform/SGCommon.h"

namespace qv {

SGTextureDXT::SGTextureDXT() = default;

SGTextureDXT::~SGTextureDXT() = default;

bool SGTextureDXT::initWithData(const unsigned char* /*data*/, size_t /*size*/) { return true; }

bool SGTextureDXT::createGLTexture(unsigned int /*textureName*/) {
    sg2d::SGLog("qv DXT: S3TC data are not uploaded; the texture stays without an image");
    return false;
}

}  // namespace qv
