/*
 * Runs one field of the insect mini-game: an insect's picture appears in the field's image box,
 * and either its lifetime or a touch ends it. Whether an insect is present is read from the box's
 * visibility, so hiding the box is what ends it for the tick and the touch alike. A touch reports
 * the kill to the listener at once, while the score label flies on its own and reports its arrival
 * later. Pictures come from a cache shared by all game fields, which owns them; the layer that
 * shows one belongs to the box.
 */
#include "game/features/manor/ManorFieldGame.h"

#include <map>

#include "engine/actions/SGBezierBy.h"
#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGSequence.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/manor/TouchFieldListener.h"
#include "game/ui/SGLabelDynamicSin.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

constexpr const char* kInsectPicture = "ui_edit/res/big_picture/chongzi_{0%d}.png";
constexpr int kOutline = int(0xFF000000u);

struct InsectPictures {
    std::map<uint32_t, qv::IImage*> images;
    size_t loads = 0;
};

InsectPictures& pictures() {
    static InsectPictures p;
    return p;
}

}  // namespace

qv::IImage* ManorFieldGame::insectImage(uint32_t imageId) {
    InsectPictures& p = pictures();
    auto found = p.images.find(imageId);
    // A stored null counts as found, so a picture that failed once is not looked for again until
    // the cache is emptied.
    if (found != p.images.end()) return found->second;
    ++p.loads;
    const std::string path = qv::formatPlaceholders(kInsectPicture, int64_t(imageId));
    qv::IImage* image = qv::IImage::createFromFile(path);
    if (image == nullptr) image = qv::IImage::createFromFile("res://" + path);
    if (image == nullptr) sg2d::SGLogWarning("ManorFieldGame: no picture for insect %u", imageId);
    p.images[imageId] = image;
    return image;
}

void ManorFieldGame::clearInsectImages() {
    InsectPictures& p = pictures();
    // The images are deleted here, so fields still showing one have to call dropInsectPicture
    // first; otherwise their layers keep a pointer to a deleted image. Null entries are harmless
    // to delete.
    for (auto& entry : p.images) delete entry.second;
    p.images.clear();
    p.loads = 0;
}

size_t ManorFieldGame::insectImageLoads() { return pictures().loads; }

ManorFieldGame::ManorFieldGame(uint8_t n) : ManorField(n) {
    schedule(schedule_selector(ManorFieldGame::onInsectTick));
}

ManorFieldGame* ManorFieldGame::create(uint8_t n) {
    auto* f = new ManorFieldGame(n);
    f->autorelease();
    return f;
}

ManorFieldGame::~ManorFieldGame() { unschedule(schedule_selector(ManorFieldGame::onInsectTick)); }

void ManorFieldGame::attachToSurface(ui::UESurfaceNode* s) {
    ManorField::attachToSurface(s);
    auto* layer = new qv::UILayerRect(qv::UILayerRect::IMAGE_STYLE_BACK_4_CENTER);
    qv_uiedit::UEComponent* box = surface != nullptr ? surface->findComponent(insectName(index)) : nullptr;
    // Without a box nobody takes the layer over, so it is deleted here and the member is cleared.
    if (box == nullptr) {
        delete layer;
        insectLayer = nullptr;
        return;
    }
    box->setBackground(layer);
    insectLayer = layer;
}

void ManorFieldGame::dropInsectPicture() {
    // Off the layout (its canvas went with it): the boxes are gone too.
    if (getParent() == nullptr) return;
    qv_uiedit::UEComponent* box = surface != nullptr ? surface->findComponent(insectName(index)) : nullptr;
    // The box owns its background and may have been given another one. The comparison makes sure
    // insectLayer is still that background before it is used.
    if (box != nullptr && insectLayer != nullptr && box->getBackground() == insectLayer) {
        insectLayer->setImage(nullptr);
        box->setVisible(false);
    }
}

void ManorFieldGame::refreshView() {
    resetView();
    setShown(lockCanvasName(index), false);
    showPlant(plantLook);
}

void ManorFieldGame::showInsect(const ManorGameSprite& record, float seconds) {
    insect = record;
    // The clock restarts with each insect, so time left over from the one before does not shorten
    // this one's stay.
    elapsed = 0;
    lifetime = seconds;
    qv_uiedit::UEComponent* box = surface != nullptr ? surface->findComponent(insectName(index)) : nullptr;
    if (lifetime <= 0 || box == nullptr) return;
    qv::IImage* image = insectImage(insect.imageId);
    if (image == nullptr) return;
    // The box's layer may have been replaced since the field attached.
    if (insectLayer == nullptr || box->getBackground() != insectLayer) {
        insectLayer = new qv::UILayerRect(qv::UILayerRect::IMAGE_STYLE_BACK_4_CENTER);
        box->setBackground(insectLayer);
    }
    insectLayer->setImage(image);
    box->setVisible(true);
}

void ManorFieldGame::clearInsect() { setShown(insectName(index), false); }

bool ManorFieldGame::hasInsect() const {
    qv_uiedit::UEComponent* box = surface != nullptr ? surface->findComponent(insectName(index)) : nullptr;
    return box != nullptr && box->isVisible();
}

void ManorFieldGame::onInsectTick(float dt) {
    if (!hasInsect()) return;
    // Time runs only while an insect is visible. With a lifetime of 2.0 and ticks of 0.5, the
    // fourth tick brings elapsed to 2.0 and hides it; the listener is not told of an insect that
    // simply ran out.
    elapsed += dt;
    if (elapsed >= lifetime) clearInsect();
}

void ManorFieldGame::onClick() {
    if (!hasInsect()) return;
    // Hidden before anything else, so a second touch finds no insect and cannot score it twice.
    clearInsect();
    // A copy, because the listener may call showInsect on this field, which overwrites the member.
    const ManorGameSprite killed = insect;
    if (killed.score != 0) {
        flyScoreText(qv::formatPlaceholders("+{0%d}", int64_t(killed.score)), kScoreColour, kScoreSize);
    }
    if (touchListener != nullptr) touchListener->onKillInsect(killed);
}

void ManorFieldGame::flyScoreText(const std::string& text, int rgb, float size) {
    ui::UEPCanvas* canvas = area();
    qv_uiedit::UEComponent* target = surface != nullptr ? surface->findComponent(kScoreLabel) : nullptr;
    SGLabelDynamicSin* label = SGLabelDynamicSin::create(text, 2.0f, 6.0f, 7.0f, "song", size, true);
    if (label == nullptr) return;
    const sg2d::SGSize cs = canvas != nullptr ? canvas->getContentSize() : getContentSize();
    // Flipped because y grows downwards in the layout, which would otherwise turn the text upside
    // down.
    label->setScaleY(-1);
    label->setPosition(sg2d::SGPoint(float(int(cs.width) / 2), float(int(cs.height) / 2)));
    label->setTextColors(rgb, kOutline);
    label->setAnchorPoint(sg2d::SGPoint(0.5f, 1.0f));
    label->setUserData(reinterpret_cast<void*>(intptr_t(index)));
    addChild(label);
    // With no canvas, target or root the offset stays zero: the label stays in place for the
    // flight time, and onScoreArrived still follows.
    sg2d::SGPoint delta(0, 0);
    if (canvas != nullptr && target != nullptr && surface->getRoot() != nullptr) {
        // Both widgets in the layout root's coordinates (y grows downwards).
        sg2d::SGNode* root = surface->getRoot();
        auto inRoot = [root](sg2d::SGNode* n) {
            sg2d::SGNode* parent = n->getParent();
            return parent != nullptr ? root->convertToNodeSpace(parent->convertToWorldSpace(n->getPosition()))
                                     : n->getPosition();
        };
        const sg2d::SGPoint c = inRoot(canvas), x = inRoot(target);
        const sg2d::SGSize xs = target->getContentSize();
        // The offset runs from the canvas's middle to a point 20 right of the target's left edge
        // and 10 below its bottom. Canvas at (100, 200) sized 80 x 60, target at (300, 20) with
        // height 20: dx = 320 - 140 = 180, dy = 50 - 230 = -180.
        const int dx = int(x.x + 20) - int(c.x + float(int(cs.width) / 2));
        const int dy = int(x.y + float(int(xs.height)) + 10) - int(c.y + float(int(cs.height) / 2));
        delta = sg2d::SGPoint(float(dx), float(dy));
    }
    sg2d::sgBezierConfig path;
    path.endPosition = delta;
    // The points are offsets from the start. The first control point lies straight across and the
    // second on the end, so the label leaves sideways and arrives vertically.
    path.controlPoint_1 = sg2d::SGPoint(delta.x, 0);
    path.controlPoint_2 = delta;
    label->runAction(sg2d::SGSequence::create(
        sg2d::SGBezierBy::create(kFlightSeconds, path),
        sg2d::SGCallFuncN::create(this, callfuncN_selector(ManorFieldGame::onScoreArrived)), nullptr));
}

void ManorFieldGame::onScoreArrived(sg2d::SGNode* label) {
    if (label != nullptr) label->removeFromParentAndCleanup(true);
    if (touchListener != nullptr) touchListener->onScoreShown();
}

}  // namespace quorvel
