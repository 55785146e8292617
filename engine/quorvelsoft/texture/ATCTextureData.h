// An ATC file as a texture container (".atc").
#pragma once

#include "engine/quorvelsoft/texture/ATCTextureInfo.h"
#include "engine/quorvelsoft/texture/CompressedTextureData.h"

namespace qv {

class ATCTextureData : public CompressedTextureData {
public:
    ATCTextureData();
    ~ATCTextureData() override;

    bool initWithData(unsigned char* data, int size) override;
    bool initGLData(unsigned int textureName) override;

    // Reads as an empty default description once initGLData has run.
    const ATCTextureInfo& getInfo() const { return info; }

private:
    void releaseData();

    // Owned, and freed with std::free; info keeps pointers into this buffer, so the two are reset
    // together.
    unsigned char* bytes = nullptr;
    ATCTextureInfo info;
};

}  // namespace qv
