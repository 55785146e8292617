// Placeholder reader of DDS files with S3TC data: recognised by their ending
// but never uploaded, so a texture made from one reports failure.
#pragma once

#include <cstddef>

namespace qv {

class SGTextureDXT {
public:
    SGTextureDXT();
    virtual ~SGTextureDXT();

    virtual unsigned int getWidth() { return 1; }
    virtual unsigned int getHeight() { return 1; }
    virtual int getFormat() { return 0; }
    virtual bool hasAlpha() { return false; }

    bool initWithData(const unsigned char* data, size_t size);
    // Always false: there is no image to give the texture.
    bool createGLTexture(unsigned int textureName);
};

}  // namespace qv
