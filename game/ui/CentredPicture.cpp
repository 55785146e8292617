/*
 * Makes a sprite from a file, flips it upright and centres it in a box.
 */
#include "game/ui/CentredPicture.h"

#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/UIResourcesManage.h"

namespace ui {

sg2d::SGSprite* centredPicture(const char* path, const sg2d::SGSize& size, const char* who) {
    sg2d::SGSprite* s = UIResourcesManage::createSprite(path);
    if (s == nullptr) {
        sg2d::SGLogWarning("%s: no picture %s", who, path);
        return nullptr;
    }
    s->setScaleY(-1);
    // With the anchor in the middle the picture flips about its own centre, so the flip does not
    // shift it.
    s->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    s->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    return s;
}

}  // namespace ui
