// What the texture needs of a compressed-texture container reader (the
// maker's layer supplies the readers; the engine only calls them).
//
//   SGTexture2D::setCompressedTextureFactory(&makeReader);  // from the layer above
//
// A factory returns a reader for a path it recognises, or null; the texture
// deletes the reader after use.
#pragma once

namespace sg2d {

class SGCompressedTextureSource {
public:
    virtual ~SGCompressedTextureSource() = default;

    // Picture size (the texture's content size).
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    // Size of the uploaded level 0.
    virtual int getPixelsWide() const = 0;
    virtual int getPixelsHigh() const = 0;
    // A pixel format 8 to 13 of SGTexture2D.
    virtual int getPixelFormat() const = 0;
    // A separate alpha texture exists.
    virtual bool hasMask() const = 0;
    // Uploads every level into the texture bound under that name.
    virtual bool upload(unsigned int textureName) = 0;
    // Uploads the alpha mask into that texture.
    virtual void initMaskGLData(unsigned int maskName) { (void)maskName; }
};

using SGCompressedTextureFactory = SGCompressedTextureSource* (*)(const char* path);

}  // namespace sg2d
