// A pixel hit mask of an irregular control: only the alpha of each pixel of
// an RGBA picture counts. Points outside the picture are never inside.
#pragma once

#include <string>

namespace sg2d {
class SGImage;
}
namespace qv {
class XMLNode;
}

namespace ui {

class UEPHitMask {
public:
    UEPHitMask() = default;
    ~UEPHitMask();
    UEPHitMask(const UEPHitMask&) = delete;
    UEPHitMask& operator=(const UEPHitMask&) = delete;

    // Loads "ui_edit/res/" + the "img" of the element's "layout" child once;
    // true when the element has that child (the control then takes touches).
    bool loadFrom(qv::XMLNode* element);
    bool hasMask() const { return m_pImage != nullptr; }
    bool contains(float x, float y) const;
    void setImage(sg2d::SGImage* image);

private:
    sg2d::SGImage* m_pImage = nullptr;
};

}  // namespace ui
