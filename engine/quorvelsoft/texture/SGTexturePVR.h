// Reader of PVR version 2 files (52-byte little-endian header, then the
// levels): checks the header against the file, splits the data into at most
// 16 levels and uploads them as they lie in the file bytes.
#pragma once

#include <cstddef>

namespace qv {

class SGTexturePVR {
public:
    static constexpr int kMaxLevels = 16;
    static constexpr int kHeaderSize = 52;

    struct Level {
        const unsigned char* address = nullptr;
        unsigned int length = 0;
    };

    SGTexturePVR();
    virtual ~SGTexturePVR();

    virtual unsigned int getWidth() { return width; }
    virtual unsigned int getHeight() { return height; }
    virtual int getFormat() { return pixelFormat; }
    virtual bool hasAlpha() { return alpha; }

    // The bytes are not owned and must outlive the reader.
    [[nodiscard]] bool initWithData(const unsigned char* data, size_t size);
    // Uploads every level into the texture of that name; compressed levels
    // need the device's PVRTC support.
    [[nodiscard]] bool createGLTexture(unsigned int textureName);

    int getLevelCount() const { return numberOfLevels; }
    const Level& getLevel(int i) const { return levels[i]; }
    bool isCompressed() const;

private:
    unsigned int width = 0;
    unsigned int height = 0;
    int pixelFormat = 0;
    bool alpha = false;
    const unsigned char* bytes = nullptr;
    int tableIndex = -1;
    int numberOfLevels = 0;
    Level levels[kMaxLevels];
};

}  // namespace qv
