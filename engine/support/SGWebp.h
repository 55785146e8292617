// The WebP branch of image decoding (image format 3): decodes WebP bytes
// with libwebp into the image's RGBA buffer.
#pragma once

namespace sg2d {

class SGImage;

// On success the image holds 8-bit RGBA pixels with has-alpha true (also for
// files without an alpha channel); its premultiplied flag is left as it was.
// On failure the image is left unchanged.
[[nodiscard]] bool initWithWebpData(SGImage* image, const void* data, int length);

}  // namespace sg2d
