/*
 * Loads pictures and animations for the map views and places them in their layouts. putTitle()
 * gets its sprite through loadPicture(), and playerMarker() is loopingAnimation() with fixed
 * names. Missing files or layout parts are reported by a null or false result or by a hidden
 * marker, so callers must expect a view without them.
 */
#include "game/features/worldmap/WorldMapSupport.h"

#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel::worldmap {

namespace {

constexpr const char* kMarkerEffect = "uieffect/wm_user/irow.xml";
constexpr const char* kMarkerSprite = "gif";

}  // namespace

// A sprite without any area counts as missing too, so callers need to test only for null.
sg2d::SGSprite* loadPicture(const std::string& path) {
    sg2d::SGSprite* picture = sg2d::SGSprite::create(path.c_str());
    if (picture == nullptr || picture->getContentSize().width <= 0 || picture->getContentSize().height <= 0) {
        sg2d::SGLogWarning("WorldMap: no picture %s", path.c_str());
        return nullptr;
    }
    return picture;
}

ui::SimpleAnimat* loopingAnimation(const char* file, const char* sprite) {
    return ui::SimpleAnimat::createLooping(file, sprite, "WorldMap");
}

ui::SimpleAnimat* playerMarker() { return loopingAnimation(kMarkerEffect, kMarkerSprite); }

bool putTitle(ui::UESurfaceNode* surface, const std::string& labelName, const std::string& picturePath) {
    ui::UEPLabel* label = surface != nullptr ? surface->findLabel(labelName) : nullptr;
    if (label == nullptr) return false;
    // The old title goes before the new one is loaded, so a missing picture leaves the label empty
    // instead of showing the previous map's title.
    label->removeAllChildrenWithCleanup(true);
    sg2d::SGSprite* title = loadPicture(picturePath);
    if (title == nullptr) return false;
    // The middle of the label in its own space: a 200 x 40 label puts the title at (100, 20).
    title->setPosition(sg2d::SGPoint(float(label->getWidth()) / 2, float(label->getHeight()) / 2));
    title->setScaleY(-1);
    label->addChild(title);
    return true;
}

void placeOnCanvas(ui::SimpleAnimat* marker, ui::UESurfaceNode* surface, const std::string& canvasName) {
    if (marker == nullptr) return;
    ui::UEPCanvas* canvas = surface != nullptr && !canvasName.empty() ? surface->findCanvas(canvasName) : nullptr;
    sg2d::SGNode* parent = marker->getParent();
    if (canvas == nullptr || parent == nullptr) {
        marker->setVisible(false);
        return;
    }
    // The marker's parent need not be the canvas, so the centre goes through world space into the
    // parent's space. Setting the canvas coordinates directly would misplace the marker whenever
    // the two spaces differ.
    const sg2d::SGPoint centre =
        canvas->convertToWorldSpace(sg2d::SGPoint(float(canvas->getWidth()) / 2, float(canvas->getHeight()) / 2));
    marker->setPosition(parent->convertToNodeSpace(centre));
    marker->setVisible(true);
}

}  // namespace quorvel::worldmap
