// GPU-compressed texture containers chosen by file ending: PVR version 2,
// DDS-structured ATC, KTX 1.1 with ETC data, DDS with S3TC data (recognised
// only: it gives no usable texture), and the maker's M3Z container and its
// zlib-wrapped form G3Z. A container describes the picture (sizes, pixel
// format, whether an alpha mask follows) and uploads itself into GL textures
// the caller has made; the data are never decoded on the CPU.
//
//   CompressedTextureData* d = CompressedTextureData::create("res://a.pvr.m3z");
//   if (d) { ... bind a texture; d->initGLData(name); delete d; }
//
// Every header field is checked against the file: a malformed or truncated
// file is refused with a log line and `create` answers null.
#pragma once

namespace qv {

class CompressedTextureData {
public:
    CompressedTextureData();
    virtual ~CompressedTextureData();
    CompressedTextureData(const CompressedTextureData&) = delete;
    CompressedTextureData& operator=(const CompressedTextureData&) = delete;

    // The container for the path's ending (case-sensitive), parsed, or null
    // for an unknown ending, an unreadable file or a refused file. The caller
    // owns the result.
    static CompressedTextureData* create(const char* path);

    // Takes ownership of the malloc'd bytes in every case.
    [[nodiscard]] virtual bool initWithData(unsigned char* data, int size);
    // Fills the texture of that name (bound here on the active unit).
    [[nodiscard]] virtual bool initGLData(unsigned int textureName);
    // Fills the mask texture; false when there is no mask.
    [[nodiscard]] virtual bool initMaskGLData(unsigned int textureName);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getPixelsWide() const { return pixelsWide; }
    int getPixelsHigh() const { return pixelsHigh; }
    int getContentWidth() const { return contentWidth; }
    int getContentHeight() const { return contentHeight; }
    bool hasAlpha() const { return alpha; }
    bool hasMask() const { return mask; }
    int getPixelFormat() const { return pixelFormat; }

protected:
    int width = 1;
    int height = 1;
    int pixelsWide = 1;
    int pixelsHigh = 1;
    int contentWidth = 1;
    int contentHeight = 1;
    bool alpha = false;
    bool mask = false;
    int pixelFormat = 0;
};

}  // namespace qv
