// The maker's M3Z container (".m3z") and its zlib-wrapped form G3Z
// (".g3z"): a header and entries, each an embedded PVR, ATC, KTX or DDS
// file used where it lies in the container bytes.
#pragma once

#include <memory>

#include "engine/quorvelsoft/texture/CompressedTextureData.h"
#include "engine/quorvelsoft/texture/M3ZHeader.h"

namespace qv {

class SGTexturePVR;
class SGTextureETC;
class SGTextureDXT;
struct ATCTextureInfo;

class M3ZTextureData : public CompressedTextureData {
public:
    static constexpr int kMinSize = 33;
    // A stated G3Z size above this is refused before anything is allocated.
    static constexpr uint32_t kMaxInflatedSize = 256u * 1024u * 1024u;

    M3ZTextureData();
    ~M3ZTextureData() override;

    bool initWithData(unsigned char* data, int size) override;
    bool initGLData(unsigned int textureName) override;
    bool initMaskGLData(unsigned int textureName) override;
    virtual void releaseAll();
    [[nodiscard]] virtual bool initWithZData(unsigned char* data, int size);

    const M3ZHeader& getHeader() const { return header; }
    bool hasMainPVR() const { return mainPVR != nullptr; }
    bool hasMaskPVR() const { return maskPVR != nullptr; }
    bool hasATC() const { return atc != nullptr; }
    bool hasMainETC() const { return mainETC != nullptr; }
    bool hasMaskETC() const { return maskETC != nullptr; }
    bool hasDXT() const { return dxt != nullptr; }

private:
    unsigned char* bytes = nullptr;
    int size = 0;
    M3ZHeader header;
    std::unique_ptr<SGTexturePVR> mainPVR;
    std::unique_ptr<SGTexturePVR> maskPVR;
    std::unique_ptr<ATCTextureInfo> atc;
    std::unique_ptr<SGTextureETC> mainETC;
    std::unique_ptr<SGTextureETC> maskETC;
    std::unique_ptr<SGTextureDXT> dxt;
};

}  // namespace qv
