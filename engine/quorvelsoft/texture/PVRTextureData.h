// A PVR version 2 file as a texture container (".pvr").
#pragma once

#include <memory>

#include "engine/quorvelsoft/texture/CompressedTextureData.h"

namespace qv {

class SGTexturePVR;

class PVRTextureData : public CompressedTextureData {
public:
    PVRTextureData();
    ~PVRTextureData() override;

    bool initWithData(unsigned char* data, int size) override;
    bool initGLData(unsigned int textureName) override;

    SGTexturePVR* getReader() { return reader.get(); }

private:
    void releaseData();

    unsigned char* bytes = nullptr;
    std::unique_ptr<SGTexturePVR> reader;
};

}  // namespace qv
