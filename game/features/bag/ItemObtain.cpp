/*
 * Shows a short popup for something obtained: background, icon, title banner and a coloured line
 * of text. initPopup puts them all under one content node, so one action sequence fades the whole
 * picture and the destructor has one node to stop. The kind selects art and sound, while values
 * needed for a tap are set by the caller after create. A tap hands the popup to its target once;
 * closing is left to the end of the sequence, except for a popup held for the guide, whose
 * sequence ends without a closing step.
 */
#include "game/features/bag/ItemObtain.h"

#include <array>

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGFadeIn.h"
#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGSequence.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/GameUtils.h"
#include "game/core/SdkChannel.h"
#include "game/core/SoundController.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/CloseChild.h"
#include "game/ui/SGNodeRGB.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/net/UnitId.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

// One switch for the whole process, on from the start. create does not look at it, so callers ask
// isEnabled first, as the bag's notice hook does.
uint8_t s_enabled = 1;

struct KindArt {
    const char* background;
    const char* title;
    int sound;
};

// Indexed by kind minus 1, so the order has to follow the kind numbers: kind 2 takes wpk1.png, its
// title wpk1_zuoji.png and sound 14.
constexpr std::array<KindArt, 7> kKinds = {{
    {"ui_edit/res/big_picture/wpk.png", "ui_edit/res/big_picture/wpk_wupin.png", 13},
    {"ui_edit/res/big_picture/wpk1.png", "ui_edit/res/big_picture/wpk1_zuoji.png", 14},
    {"ui_edit/res/big_picture/wpk2.png", "ui_edit/res/big_picture/wpk2_xuehun.png", 15},
    {"ui_edit/res/big_picture/wpk3.png", "ui_edit/res/big_picture/wpk2_chenghao.png", 13},
    {"ui_edit/res/big_picture/wpk4.png", "ui_edit/res/big_picture/wpk2_dacheng.png", 13},
    {"ui_edit/res/big_picture/wpk5.png", "ui_edit/res/big_picture/wpk_huanshou.png", 13},
    {"ui_edit/res/big_picture/wpk6.png", "ui_edit/res/big_picture/wpk6_tiaozhan.png", 13},
}};

constexpr float kRaise = 60;
constexpr int kIconZ = 2, kCountZ = 3;
constexpr int kTitleUserData = 3;
constexpr int kRewardFrameKind = 3, kBagFrameKind = 4;

// Centre of a layout control, in the popup's y-down space.
sg2d::SGPoint centreOf(qv_uiedit::UEComponent* c) {
    // A missing control gives the origin, so its picture is misplaced but the popup still opens.
    // Otherwise x 40 with a width of 60 gives a centre at 70.
    if (c == nullptr) return sg2d::SGPoint(0, 0);
    return sg2d::SGPoint(c->getPositionX() + float(c->getWidth()) / 2, c->getPositionY() + float(c->getHeight()) / 2);
}

// In a y-down space sprites and labels would stand on their heads; the negative scale turns them
// upright. It also mirrors the vertical direction in which a node extends from its anchor, which
// the anchors chosen in initPopup rely on.
void flipped(sg2d::SGNode* n) { n->setScaleY(-1); }

}  // namespace

void ItemObtain::setEnabled(uint8_t on) { s_enabled = on; }

bool ItemObtain::isEnabled() { return s_enabled != 0; }

// Kinds 1 to 7 succeed; 0 or 8 returns false and leaves the outputs untouched. Each output pointer
// may be null when the caller does not want that value.
bool ItemObtain::kindArt(int kind, std::string* background, std::string* title, int* sound) {
    if (kind < 1 || kind > int(kKinds.size())) return false;
    const KindArt& a = kKinds[size_t(kind - 1)];
    if (background != nullptr) *background = a.background;
    if (title != nullptr) *title = a.title;
    if (sound != nullptr) *sound = a.sound;
    return true;
}

ItemObtain* ItemObtain::create(const std::string& iconPath, int count, int kind, const std::string& text, int quality,
                               ItemObtainTapTarget* tapTarget) {
    return ui::SetUpMaker::setUpOrDrop(new ItemObtain(), &ItemObtain::initPopup, iconPath, count, kind, text, quality,
                                       tapTarget);
}

ItemObtain::~ItemObtain() {
    // The sequence can still hold a callback into this popup, so it is stopped before the object
    // goes away.
    if (content != nullptr) content->stopAllActions();
}

void ItemObtain::setItemUid(std::unique_ptr<UnitId> id) { uid = std::move(id); }

bool ItemObtain::initPopup(const std::string& iconPath, int count, int kind, const std::string& text, int quality,
                           ItemObtainTapTarget* target) {
    tapTarget.reset(target);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "ItemObtain");
    if (surface == nullptr) return false;
    surface->setSwallowTouches(false);
    qv_uiedit::UEComponent* frame = surface->findComponent("totalcontainers");
    if (frame == nullptr) {
        sg2d::SGLogError("ItemObtain: no \"totalcontainers\" in %s", kLayout);
        return false;
    }
    // Sized as its frame: a component without a size draws nothing of
    // what it holds. Taps outside the frame pass on.
    setupWindow(false, sg2d::SGSize(float(frame->getWidth()), float(frame->getHeight())));
    const sg2d::SGSize visible = ui::getVisibleSize();
    // Centred across the screen: 800 visible and a frame of 300 give x 250. Vertically the popup's
    // position lies kRaise above the middle of the screen.
    setPosition(sg2d::SGPoint((visible.width - float(frame->getWidth())) / 2, visible.height / 2 + kRaise));
    content = SGNodeRGB::create();
    frame->addChild(content);
    // A kind without art draws no picture and plays nothing.
    std::string background, title;
    int sound = 0;
    const bool known = kindArt(kind, &background, &title, &sound);
    if (known) {
        if (SoundController* player = SoundController::getInstance(0)) player->playEffectByKind(sound);
        if (sg2d::SGSprite* bg = ui::UIResourcesManage::createSprite(background.c_str())) {
            flipped(bg);
            // With the flipped scale, anchor (0, 1) puts the picture's top left corner at the
            // origin and lets it extend downwards.
            bg->setAnchorPoint(sg2d::SGPoint(0, 1));
            content->addChild(bg);
        }
    }
    const sg2d::SGPoint iconAt = centreOf(surface->findComponent("tb"));
    // The title kind ignores the caller's path and uses its own icon. For other kinds an empty
    // path, or a picture that does not load, falls back to the unknown-item icon. iconShown ends
    // up as the path really drawn, or empty when there is no icon.
    iconShown = kind == kKindTitle ? kTitleIcon : iconPath;
    sg2d::SGSprite* icon = iconShown.empty() ? nullptr : ui::UIResourcesManage::createSprite(iconShown.c_str());
    if (icon == nullptr && kind != kKindTitle) {
        iconShown = ItemShow::kUnknownIcon;
        icon = ui::UIResourcesManage::createSprite(iconShown.c_str());
    }
    if (icon == nullptr) iconShown.clear();
    if (icon != nullptr) {
        icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        flipped(icon);
        icon->setPosition(iconAt);
        content->addChild(icon, kIconZ);
        if (count > 1) {
            if (auto* number = sg2d::SGLabelTTF::create(std::to_string(count).c_str(), "song", 14)) {
                flipped(number);
                number->setAnchorPoint(sg2d::SGPoint(1, 0));
                const sg2d::SGSize is = icon->getContentSize();
                // The number's right edge ends half its own width inside the icon's right edge: a
                // centre at 100, an icon 60 wide and a number 14 wide give 123. Its bottom rests
                // on the icon's lower edge, because the flip makes it extend upwards from there.
                number->setPosition(sg2d::SGPoint(iconAt.x + is.width / 2 - number->getContentSize().width / 2,
                                                  iconAt.y + is.height / 2));
                content->addChild(number, kCountZ);
            }
        }
    }
    if (known) {
        if (sg2d::SGSprite* banner = ui::UIResourcesManage::createSprite(title.c_str())) {
            flipped(banner);
            banner->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            banner->setPosition(centreOf(surface->findComponent("ms1")));
            content->addChild(banner);
        }
    }
    if (auto* line = sg2d::SGLabelTTF::create(text.c_str(), "song", SdkChannel::isTw() ? 18 : 20)) {
        flipped(line);
        line->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        line->setPosition(centreOf(surface->findComponent("ms2")));
        line->setColor(colorFromRGB(items::qualityRgb(quality)));
        content->addChild(line);
    }
    if (ui::SimpleAnimat* sparkle = ui::SimpleAnimat::createFromFile(kSparkle, "gif")) {
        sparkle->setAnimation(0);
        sparkle->setPosition(sg2d::SGPoint(0, 0));
        sparkle->setLoopCount(1);
        sparkle->setRemoveOnFinish(true);
        content->addChild(sparkle);
        sparkle->play(true);
    }
    content->setOpacity(0);
    // The one-shot guide flag keeps the popup up for the guide to point at.
    stays = NewPlayerHelper::takeItemPopupHold();
    if (stays) {
        // The held variant has no fade-out and no callback, so onShown does not run from it and
        // the popup remains after the delay.
        content->runAction(sg2d::SGSequence::create(sg2d::SGFadeIn::create(kFadeIn), sg2d::SGDelayTime::create(kStay),
                                                    nullptr));
    } else {
        // The steps run in order, so the callback comes after the fade-out. The closing nullptr
        // ends the argument list, and a new step has to go before it.
        content->runAction(sg2d::SGSequence::create(sg2d::SGFadeIn::create(kFadeIn), sg2d::SGDelayTime::create(kStay),
                                                    sg2d::SGFadeOut::create(kFadeOut),
                                                    sg2d::SGCallFunc::create(this, callfunc_selector(ItemObtain::onShown)),
                                                    nullptr));
    }
    return true;
}

// Runs from inside the content's own sequence, so the popup has to survive this call; its removal
// is handed to closeLater.
void ItemObtain::onShown() {
    close();
    CloseChild::closeLater(this, 0, nullptr, true);
}

void ItemObtain::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    sg2d::SGLogDebug("ItemObtain: name = %s", name.c_str());
    if (name != "totalcontainers") return;
    // The target is called while the popup is still intact, because it reads the uid and the
    // values from it.
    if (ItemObtainTapTarget* target = tapTarget.get()) {
        target->onItemObtainTapped(this);
        // The window the tap opened shows in its place: the popup's layer
        // lies over the windows. Its sequence still removes it.
        setVisible(false);
    }
    // A tap is taken once; the sequence still removes the popup.
    tapTarget.reset(nullptr);
    // A popup without a target is not hidden by the tap and stays on screen; with touch off, its
    // frame stops taking further taps.
    if (component != nullptr) component->setTouchEnabled(false);
}

// Matches this popup against a framed window by the window's group, using the value from
// setKindValue rather than the art kind. A kindValue of 3 matches group 3, kItemUserData matches
// group 4, and other values match nothing.
bool ItemObtain::isSameMenu(MenuController* other) {
    auto* frame = dynamic_cast<ChildMenuUI*>(other);
    if (frame == nullptr) return false;
    if (kindValue == kTitleUserData) return frame->getGroup() == kRewardFrameKind;
    if (kindValue == kItemUserData) return frame->getGroup() == kBagFrameKind;
    return false;
}

}  // namespace quorvel
