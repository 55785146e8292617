// Reader of Khronos KTX 1.1 files (64-byte header) holding ETC or plain
// pixel data: checks the header and every level's size against the file,
// then uploads the 2D levels from a reused buffer.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

class SGTextureETC {
public:
    static constexpr int kHeaderSize = 64;

    struct Header {
        uint8_t identifier[12];
        uint32_t endianness;
        uint32_t glType;
        uint32_t glTypeSize;
        uint32_t glFormat;
        uint32_t glInternalFormat;
        uint32_t glBaseInternalFormat;
        uint32_t pixelWidth;
        uint32_t pixelHeight;
        uint32_t pixelDepth;
        uint32_t numberOfArrayElements;
        uint32_t numberOfFaces;
        uint32_t numberOfMipmapLevels;
        uint32_t bytesOfKeyValueData;
    };

    SGTextureETC();
    virtual ~SGTextureETC();

    virtual unsigned int getWidth() { return width; }
    virtual unsigned int getHeight() { return height; }
    virtual int getFormat() { return 11; }
    virtual bool hasAlpha() { return true; }

    // The bytes are not owned and must outlive the reader.
    [[nodiscard]] bool initWithData(const unsigned char* data, size_t size);
    // Uploads into the bound texture of that name; false when nothing (or
    // not every level) could be uploaded.
    [[nodiscard]] bool loadTexture(unsigned int textureName);

    const Header& getHeader() const { return header; }
    int getDimensions() const { return dimensions; }
    unsigned int getTarget() const { return target; }
    bool isCompressed() const { return compressed; }
    bool getGenerateMipmaps() const { return generateMipmaps; }
    unsigned int getLevelCount() const { return levelCount; }

private:
    const unsigned char* bytes = nullptr;
    size_t size = 0;
    size_t position = 0;
    Header header{};
    int dimensions = 0;
    unsigned int target = 0;
    bool compressed = false;
    bool generateMipmaps = false;
    unsigned int levelCount = 0;
    unsigned int width = 0;
    unsigned int height = 0;
};

}  // namespace qv
