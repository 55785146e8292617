/*
 * Loads a mask picture named in the layout and tells whether a point falls on a pixel with any
 * alpha. The mask takes over one reference to its picture and releases it on replacement or
 * destruction.
 */
#include "game/ui/UEPHitMask.h"

#include <string>

#include "engine/platform/SGImage.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/ui/UITextureCache.h"
#include "engine/quorvelsoft/io/SafePath.h"

namespace ui {

UEPHitMask::~UEPHitMask() { setImage(nullptr); }

void UEPHitMask::setImage(sg2d::SGImage* image) {
    if (m_pImage) m_pImage->release();
    m_pImage = image;
}

bool UEPHitMask::loadFrom(qv::XMLNode* element) {
    qv::XMLNode* layout = element ? element->findChild("layout") : nullptr;
    if (!layout) return false;
    if (!m_pImage) {
        const std::string img = layout->getAttribute("img");
        std::string path;
        // The name comes from the layout file: keep it under the base.
        if (!img.empty() && qv::safeJoinPath("ui_edit/res/", img, path)) {
            setImage(qv::UITextureCache::loadImage(path.c_str()));
        }
    }
    return true;
}

bool UEPHitMask::contains(float x, float y) const {
    // Without a picture the mask blocks nothing, and the control's own hit test decides alone.
    if (!m_pImage) return true;
    const int w = m_pImage->getWidth(), h = m_pImage->getHeight();
    // The upper bounds are exclusive, which keeps the index inside the picture; the negated form
    // also turns NaN away.
    if (!(x >= 0 && y >= 0 && x < static_cast<float>(w) && y < static_cast<float>(h))) return false;
    const unsigned char* data = m_pImage->getData();
    if (!data) return false;
    // Four bytes a pixel, alpha last: point (2, 1) in a picture 10 wide gives 4 * (2 + 1 * 10) + 3
    // = 51.
    const size_t index = 4 * (static_cast<size_t>(static_cast<int>(x)) +
                              static_cast<size_t>(static_cast<int>(y)) * static_cast<size_t>(w)) +
                         3;
    return data[index] != 0;
}

}  // namespace ui
