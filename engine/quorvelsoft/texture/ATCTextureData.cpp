/*
 * Holds an ATC file between parse and upload: initWithData takes the malloc'd buffer and info
 * points into it, so both are dropped together, on refusal or after the one upload attempt.
 */
#include "engine/quorvelsoft/texture/ATCTextureData.h"

#include <cstdlib>

#include "engine/base/SGPointExtension.h"

namespace qv {

ATCTextureData::ATCTextureData() = default;

ATCTextureData::~ATCTextureData() { releaseData(); }

void ATCTextureData::releaseData() {
    info = ATCTextureInfo();
    std::free(bytes);
    bytes = nullptr;
}

bool ATCTextureData::initWithData(unsigned char* data, int size) {
    releaseData();
    bytes = data;
    if (!data || size <= 0 || !info.parse(data, static_cast<size_t>(size))) {
        releaseData();
        return false;
    }
    width = static_cast<int>(info.width);
    height = static_cast<int>(info.height);
    pixelsWide = contentWidth = static_cast<int>(sg2d::sgNextPOT(info.width));
    pixelsHigh = contentHeight = static_cast<int>(sg2d::sgNextPOT(info.height));
    pixelFormat = 10;
    alpha = info.alpha;
    mask = false;
    return true;
}

bool ATCTextureData::initGLData(unsigned int textureName) {
    bool ok = info.upload(textureName);
    // Released even when the upload fails; a second call then returns false, because info.data is
    // null again.
    releaseData();
    return ok;
}

}  // namespace qv
