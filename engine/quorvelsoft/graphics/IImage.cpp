/*
 * Pairs a texture with a flag that says whether the image deletes it. The two factories set that
 * flag: a wrapped texture is left to its owner and must outlive the image, while one loaded from a
 * file goes with it. An atomic counter follows constructions and destructions.
 */
#include "engine/quorvelsoft/graphics/IImage.h"

#include <GLES2/gl2.h>

#include <atomic>

#include "engine/quorvelsoft/graphics/BufferedGraphis2D.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/textures/SGTexture2D.h"

namespace qv {

namespace {
std::atomic<int> g_liveImages{0};
}

IImage::IImage(QVTexture2D* t, bool own) : texture(t), owned(own) { ++g_liveImages; }

IImage::~IImage() {
    if (owned) delete texture;
    --g_liveImages;
}

int IImage::getLiveCount() { return g_liveImages.load(); }

IImage* IImage::createWithTexture(QVTexture2D* t) { return t ? new IImage(t, false) : nullptr; }

IImage* IImage::createFromFile(const std::string& path) {
    auto* t = new QVTexture2D(static_cast<int>(sg2d::SGTexture2D::defaultAlphaPixelFormat()), true,
                              GL_CLAMP_TO_EDGE);
    if (!t->initWithImageFile(path)) {
        // No image holds the texture yet, so it has to be freed here.
        delete t;
        return nullptr;
    }
    return new IImage(t, true);
}

BufferedGraphis2D* IImage::createGraphics() { return new BufferedGraphis2D(this); }

void IImage::unload() {
    // Ownership is not checked: unloading a wrapped texture affects its other users too.
    if (texture) texture->unload();
}

void IImage::restore() {
    if (texture) texture->restore();
}

}  // namespace qv
