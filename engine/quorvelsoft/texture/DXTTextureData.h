// A DDS file with S3TC data (".dds"): parsed as a placeholder; its upload
// fails, since no image is ever given to the texture.
#pragma once

#include <memory>

#include "engine/quorvelsoft/texture/CompressedTextureData.h"

namespace qv {

class SGTextureDXT;

class DXTTextureData : public CompressedTextureData {
public:
    DXTTextureData();
    ~DXTTextureData() override;

    bool initWithData(unsigned char* data, int size) override;
    bool initGLData(unsigned int textureName) override;

private:
    void releaseData();

    unsigned char* bytes = nullptr;
    std::unique_ptr<SGTextureDXT> reader;
};

}  // namespace qv
