/*
 * Builds a bar out of nested pictures and drives it by resizing one of them. Kinds with a frame
 * hang the fill in the frame and the end picture in the fill, while the gauge kind uses a progress
 * timer beside a base picture. create sets the kind before build, because build, setProgress and
 * flash branch on it. setProgress stores the percentage that finish later reads to choose between
 * a plain fade and the flash. Each picture gets its own fade, and a 2 second sequence on the bar
 * itself ends in its removal.
 */
#include "game/ui/hud/ChargeUI.h"

#include <cmath>

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGFadeIn.h"
#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGFadeTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/GameFont.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/hud/HudControlRules.h"
#include "game/ui/hud/HudControls.h"
#include "game/ui/hud/UpwardGauge.h"
#include "game/world/CCellWorld.h"
#include "game/world/CCellWorldLayer.h"
#include "game/world/GameMap.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

// Indexed directly by kind, so the empty entry for kind 3 has to stay: without it kind 4 would
// read past the end of the table.
struct KindPictures {
    const char* fill;
    const char* end;
};
constexpr const char* kFramePicture = "fonts/13.png";
// Kinds 0, 1, 2 and 4 (3 has none).
constexpr KindPictures kPictures[] = {
    {"fonts/12.png", "fonts/14.png"}, {"fonts/16.png", "fonts/15.png"}, {"fonts/17.png", "fonts/18.png"},
    {nullptr, nullptr},               {"fonts/11.png", "fonts/10.png"},
};
constexpr int kGaugeKind = 3;
constexpr int kShrinkingKind = 2;
// Also the last index of kPictures: build and setProgress use it as the upper bound for a valid
// kind.
constexpr int kMonsterKind = 4;
constexpr float kMonsterScale = 0.7f;
constexpr float kGaugeLift = 30;

// A null path means the kind has no such picture and gives null silently; a path that fails to
// load gives null with a warning.
sg2d::SGSprite* load(const char* path) {
    sg2d::SGSprite* s = path != nullptr ? sg2d::SGSprite::create(path) : nullptr;
    if (s == nullptr && path != nullptr) sg2d::SGLogWarning("ChargeUI: no picture %s", path);
    return s;
}

// At 40 percent the fill is 163 x 40 / 100 = 65.2 wide; the shrinking kind shows the remainder,
// 97.8. The percentage is not clamped here, so callers keep it between 0 and 100.
float shownWidth(int kind, unsigned percent) {
    const float w = hud::chargeFillWidth(percent);
    return kind == kShrinkingKind ? ChargeUI::kFillWidth - w : w;
}

}  // namespace

// An unknown kind still gives a bar, only without pictures or caption; it can be finished and
// removes itself like the others.
ChargeUI* ChargeUI::create(int kind, const std::string& text) {
    auto* bar = new ChargeUI();
    bar->init();
    bar->kind = kind;
    bar->build(text);
    bar->autorelease();
    return bar;
}

// x and y count for all kinds but the gauge, which ignores them and stands where the own player is
// on the screen at this moment. It is placed once and does not follow the player afterwards.
// Without a world, player or cell layer it keeps the node's default position.
ChargeUI* ChargeUI::create(unsigned x, unsigned y, int kind, const std::string& text) {
    ChargeUI* bar = create(kind, text);
    if (kind != kGaugeKind) {
        bar->setPosition(sg2d::SGPoint(float(x), float(y)));
        return bar;
    }
    GameWorld* world = hud::world();
    User* user = world != nullptr ? world->getUser() : nullptr;
    GameMap* map = world != nullptr ? world->getGameMap() : nullptr;
    CCellWorld* cells = map != nullptr ? map->getCellWorld() : nullptr;
    if (user != nullptr && cells != nullptr && cells->getLayer() != nullptr) {
        const sg2d::SGPoint view = cells->getLayer()->getViewPosition();
        // Map position minus view position gives the screen position, cut to whole units before
        // the lift: a player at y 512.7 with the view at 100.2 puts the gauge at 412 + 30 = 442.
        bar->setPosition(sg2d::SGPoint(std::trunc(user->getPositionX() - view.x),
                                       std::trunc(user->getPositionY() - view.y) + kGaugeLift));
    }
    return bar;
}

ChargeUI::~ChargeUI() = default;

// Pictures come first because the caption is hung on whichever of gauge or frame exists and takes
// its position from that one's size.
void ChargeUI::build(const std::string& text) {
    if (kind == kGaugeKind) {
        if (sg2d::SGSprite* base = load("fonts/ss1.png")) {
            base->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
            base->setScaleY(-1);
            addChild(base, 0, kGaugeBaseTag);
        }
        if ((gauge = hud::makeUpwardGauge("fonts/ss2.png")) != nullptr) {
            gauge->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
            gauge->setScaleY(-1);
            addChild(gauge);
        }
    } else if (kind >= 0 && kind <= kMonsterKind) {
        frame = load(kFramePicture);
        if (frame != nullptr) {
            if (kind == kMonsterKind) frame->setScale(kMonsterScale);
            addChild(frame);
            frame->removeAllChildrenWithCleanup(true);
            fill = load(kPictures[kind].fill);
            end = load(kPictures[kind].end);
            if (fill != nullptr) {
                // Anchored at its left edge, so a narrower texture rectangle shortens the fill
                // from the right while the left edge stays put.
                fill->setAnchorPoint(sg2d::SGPoint(0, 0));
                fill->setPosition(sg2d::SGPoint(4, 3));
                frame->addChild(fill);
                // As a child of the fill, the end picture is placed in the fill's coordinates: its
                // x is simply the fill's width.
                if (end != nullptr) fill->addChild(end);
            }
        }
    }
    if (text.empty()) return;
    caption = sg2d::SGLabelTTF::createWithStringFontStyle(text.c_str(), ui::kGameFont, 16, 8, 0xFFFFFF, 0);
    if (caption == nullptr) return;
    caption->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
    if (gauge != nullptr) {
        caption->setPosition(sg2d::SGPoint(gauge->getContentSize().width * 0.5f, gauge->getContentSize().height));
        gauge->addChild(caption, 0, kCaptionTag);
    } else if (frame != nullptr) {
        caption->setPosition(sg2d::SGPoint(frame->getContentSize().width * 0.5f, 0));
        caption->setScaleY(-1);
        frame->addChild(caption, 0, kCaptionTag);
    } else {
        // No parent took the label, so the pointer is cleared and finish has no caption to fade.
        caption = nullptr;
    }
}

// Until the first call the fill keeps its picture's full width. The percentage is stored for every
// kind, even when no picture can show it, since finish depends on it.
void ChargeUI::setProgress(unsigned percent) {
    percentage = percent;
    finishing = false;
    if (kind == kGaugeKind) {
        if (gauge != nullptr) gauge->setPercentage(float(percent));
        return;
    }
    if (kind < 0 || kind > kMonsterKind || fill == nullptr || end == nullptr) return;
    const float w = shownWidth(kind, percent);
    fill->setTextureRect(sg2d::SGRect(0, 0, w, kFillHeight));
    // The growing kinds put the end picture on a whole number, x 65 at 40 percent for a fill of
    // 65.2; the shrinking kind uses the exact width, 97.8.
    const float endX = kind == kShrinkingKind ? w : float(hud::chargeEndX(percent));
    end->setPosition(sg2d::SGPoint(endX, kEndY));
}

// Runs as the last step of finish's sequence. Leaving the parent can release the bar, so nothing
// may touch its members after the second call.
void ChargeUI::removeSelf() {
    removeChildByTag(kGaugeBaseTag, true);
    removeFromParentAndCleanup(true);
}

void ChargeUI::finish() {
    finishing = true;
    // The sequence serves as the clock for the removal; the slowest fade below is over after 1.4
    // seconds, well within these 2.
    runAction(sg2d::SGSequence::create(sg2d::SGFadeOut::create(kRemoveSeconds),
                                       sg2d::SGCallFunc::create(this, callfunc_selector(ChargeUI::removeSelf)),
                                       nullptr));
    // Any percentage other than exactly 100 counts as broken off. The gauge has no frame, so it
    // never flashes, whatever its percentage.
    if (frame != nullptr && percentage != 100) {
        flash();
        return;
    }
    auto fadeOut = [](sg2d::SGNode* n, float seconds) {
        if (n != nullptr) n->runAction(sg2d::SGFadeOut::create(seconds));
    };
    if (frame != nullptr) {
        for (sg2d::SGNode* n : {static_cast<sg2d::SGNode*>(frame), static_cast<sg2d::SGNode*>(fill),
                                static_cast<sg2d::SGNode*>(end), static_cast<sg2d::SGNode*>(caption)}) {
            fadeOut(n, 1.0f);
        }
        return;
    }
    if (gauge == nullptr) return;
    fadeOut(getChildByTag(kGaugeBaseTag), 1.0f);
    fadeOut(gauge, 1.0f);
    fadeOut(caption, 1.0f);
}

// Called by finish only with a frame present, which is used here without a test. The flash bar
// covers the fill at the same place, and the old fill and end fade beneath it within 0.3 seconds.
void ChargeUI::flash() {
    flashBar = load("fonts/k2.png");
    sg2d::SGSprite* flashEnd = load("fonts/k3.png");
    if (flashBar != nullptr) {
        flashBar->setAnchorPoint(sg2d::SGPoint(0, 0));
        flashBar->setPosition(sg2d::SGPoint(4, 3));
        frame->addChild(flashBar);
        if (flashEnd != nullptr) flashBar->addChild(flashEnd);
        flashBar->setOpacity(0);
        // The flash bar is cut to the width the fill had when the bar broke off; on the small
        // monster bar it keeps its whole picture.
        if (kind != kMonsterKind) {
            const float w = shownWidth(kind, percentage);
            flashBar->setTextureRect(sg2d::SGRect(0, 0, w, kFillHeight));
            if (flashEnd != nullptr) {
                const float x = kind == kShrinkingKind ? w : float(hud::chargeEndX(percentage));
                flashEnd->setPosition(sg2d::SGPoint(x, kEndY));
            }
        }
        // Hidden for 0.1 seconds, fully visible until 0.4, then fading until 1.4. The zero-length
        // fades switch the opacity at once.
        flashBar->runAction(sg2d::SGSequence::create(
            sg2d::SGFadeOut::create(0), sg2d::SGDelayTime::create(0.1f), sg2d::SGFadeIn::create(0),
            sg2d::SGDelayTime::create(0.3f), sg2d::SGFadeOut::create(1.0f), nullptr));
    }
    if (sg2d::SGSprite* glow = load("fonts/k1.png")) {
        glow->setOpacity(128);
        const sg2d::SGSize s = frame->getContentSize();
        glow->setPosition(sg2d::SGPoint(s.width / 2, s.height / 2));
        frame->addChild(glow);
        glow->runAction(sg2d::SGSequence::create(sg2d::SGFadeTo::create(0.1f, 255), sg2d::SGFadeTo::create(0.1f, 128),
                                                 sg2d::SGFadeTo::create(0, 0), nullptr));
    }
    // The 0.4 second wait matches the flash bar's, so frame, flash bar and its end picture fade
    // out together.
    for (sg2d::SGNode* n : {static_cast<sg2d::SGNode*>(flashEnd), static_cast<sg2d::SGNode*>(frame)}) {
        if (n != nullptr) {
            n->runAction(sg2d::SGSequence::create(sg2d::SGDelayTime::create(0.4f), sg2d::SGFadeOut::create(1.0f),
                                                  nullptr));
        }
    }
    if (fill != nullptr) fill->runAction(sg2d::SGFadeOut::create(0.3f));
    if (end != nullptr) end->runAction(sg2d::SGFadeOut::create(0.3f));
    if (caption != nullptr) caption->runAction(sg2d::SGFadeOut::create(0.8f));
}

}  // namespace quorvel
