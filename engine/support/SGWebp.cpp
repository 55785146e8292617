/*
 * Decodes WebP bytes into a local result first and touches the image only once decoding has
 * succeeded.
 */
#include "engine/support/SGWebp.h"

#include "engine/platform/SGImage.h"
#include "engine/platform/SGImageDecoder.h"

namespace sg2d {

bool initWithWebpData(SGImage* image, const void* data, int length) {
    if (image == nullptr || data == nullptr || length <= 0) return false;
    SGImageDecoder::Result r;
    if (!SGImageDecoder::decodeWebp(static_cast<const unsigned char*>(data),
                                    static_cast<size_t>(length), &r)) {
        return false;
    }
    // WebP limits each side to 16383 pixels, so narrowing to 16 bits loses nothing.
    image->setPixels(r.pixels, static_cast<uint16_t>(r.width), static_cast<uint16_t>(r.height), 8,
                     true, image->m_bPreMulti);
    return true;
}

}  // namespace sg2d
