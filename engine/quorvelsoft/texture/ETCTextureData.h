// A KTX file with ETC data as a texture container (".ktx").
#pragma once

#include <memory>

#include "engine/quorvelsoft/texture/CompressedTextureData.h"

namespace qv {

class SGTextureETC;

class ETCTextureData : public CompressedTextureData {
public:
    ETCTextureData();
    ~ETCTextureData() override;

    bool initWithData(unsigned char* data, int size) override;
    bool initGLData(unsigned int textureName) override;

    SGTextureETC* getReader() { return reader.get(); }

private:
    void releaseData();

    unsigned char* bytes = nullptr;
    std::unique_ptr<SGTextureETC> reader;
};

}  // namespace qv
