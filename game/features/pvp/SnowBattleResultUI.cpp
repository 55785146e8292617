/*
 * Fills the result window once from a single reply, then only handles taps. The reply is borrowed:
 * the response pointer is good while create runs init, so showOutcome, showFighters and
 * showRewards must not be called later. What a tap needs afterwards, the item's id, is kept as the
 * tag of the reward's canvas. When the window goes it sends event 7009 and resets the scores
 * SnowBattleInfoUI holds.
 */
#include "game/features/pvp/SnowBattleResultUI.h"

#include "engine/platform/SGCommon.h"
#include <algorithm>
#include <iterator>
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/MyResourceManager.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/pvp/SnowBattleInfoUI.h"
#include "game/net/SendHandler.h"
#include "game/net/SnowBattleMessages.h"
#include "game/ui/CountedName.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/RowParts.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

// The outcome pictures by result value.
constexpr const char* kOutcomes[] = {"zhankuang1", "zhankuang", "zhankuang2"};

// Where one reward goes: the frame shown, the icon canvas, the name label.
struct RewardPlace {
    const char* frame;
    const char* canvas;
    const char* label;
};
constexpr RewardPlace kOneReward = {"31", "32", "33"};
constexpr RewardPlace kTwoRewards[] = {{"11", "12", "13"}, {"21", "22", "23"}};

using ui::show;

}  // namespace

SnowBattleResultUI* SnowBattleResultUI::create(const SBResultResponse& response) {
    auto* window = new SnowBattleResultUI(response);
    const bool made = window->init();
    // Cleared whether or not init succeeded, because the reply belongs to the caller and may be
    // gone once create returns.
    window->response = nullptr;
    if (!made) {
        window->release();
        return nullptr;
    }
    window->autorelease();
    return window;
}

SnowBattleResultUI::~SnowBattleResultUI() {
    SendHandler::sendEvent7009();
    SnowBattleInfoUI::resetScores();
}

bool SnowBattleResultUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SnowBattleResultUI");
    if (surface == nullptr) return false;
    showOutcome();
    showFighters();
    showRewards();
    return true;
}

void SnowBattleResultUI::close() { requestClose(); }

void SnowBattleResultUI::showOutcome() {
    // All three pictures are hidden first, so at most one shows whatever the layout had visible.
    // Result 0 shows "zhankuang1", 1 "zhankuang" and 2 "zhankuang2"; a larger value fails the
    // bound test and shows none.
    for (const char* name : kOutcomes) show(surface->findComponent(name), false);
    if (response->result < std::size(kOutcomes)) show(surface->findComponent(kOutcomes[response->result]), true);
}

void SnowBattleResultUI::showFighters() {
    // Names go to labels from "1" and scores to labels from "6": the first fighter uses "1" and
    // "6", the fifth "5" and "10". A sixth name would land on the first score's label, so
    // kShownFighters must not exceed five with this numbering.
    const size_t n = std::min(response->fighters.size(), size_t(kShownFighters));
    for (size_t i = 0; i < n; ++i) {
        const SBResultResponse::Fighter& f = response->fighters[i];
        surface->setLabelText(qv::intToString(int(i) + 1), f.name + ":");
        const std::string scoreName = qv::intToString(int(i) + 6);
        surface->setLabelText(scoreName, qv::intToString(int(f.score)));
        if (f.mvp != 0) addMvpMark(surface->findLabel(scoreName));
    }
}

void SnowBattleResultUI::addMvpMark(qv_uiedit::UEComponent* scoreLabel) {
    // Also covers a score label the layout lacks: the cast of null gives null and no mark is made.
    auto* label = dynamic_cast<ui::UEPLabel*>(scoreLabel);
    if (label == nullptr) return;
    MyResourceManager* rm = MyResourceManager::getInstance(1);
    ui::SimpleAnimat* mark = ui::SimpleAnimat::create(rm, kMvpEffect, kMvpSprite);
    if (mark == nullptr) {
        sg2d::SGLogWarning("SnowBattleResultUI: no animation %s of %s", kMvpSprite, kMvpEffect);
        return;
    }
    if (mark->getResource() != nullptr) rm->keepResource(mark->getResource(), true, 100, 0);
    mark->setLoopForever(true);
    mark->play(true);
    const float textWidth = label->getLabel() != nullptr ? label->getLabel()->getContentSize().width : 0;
    // Placed from the width of the drawn text, not of the label's box, and cut to whole units:
    // text 30.6 wide in a label 25 high puts the mark at (60, 12). Without an inner text node x is
    // 0.
    mark->setPosition(sg2d::SGPoint(float(2 * int(textWidth)), float(int(label->getContentSize().height / 2))));
    label->addChild(mark, -1);
}

// Counts of 0 and 1 both give the bare name.
std::string SnowBattleResultUI::rewardLine(const std::string& name, uint32_t count) {
    return count > 1 ? ui::countedName(name, count) : name;
}

// One reward uses its own frame and two use the pair of frames; with none, or more than two,
// nothing is placed.
void SnowBattleResultUI::showRewards() {
    const std::vector<SBResultResponse::Reward>& rewards = response->rewards;
    auto place = [this](const RewardPlace& at, const SBResultResponse::Reward& r) {
        show(surface->findComponent(at.frame), true);
        qv_uiedit::UEComponent* canvas = surface->findComponent(at.canvas);
        if (canvas != nullptr) {
            show(canvas, true);
            // onComponentClicked reads this tag back as the item id. The casts to int and back to
            // uint32_t keep the same bits, so a large id survives being negative in between.
            canvas->setTag(int(r.itemId));
            ItemShow* icon = ItemShow::create(-1, 0, canvas->getContentSize(), true);
            icon->setItemData(int16_t(r.iconId), int16_t(r.count), int8_t(r.quality), 0);
            canvas->addChild(icon);
        }
        surface->setLabelText(at.label, rewardLine(r.name, r.count));
    };
    if (rewards.size() == 1) {
        place(kOneReward, rewards[0]);
    } else if (rewards.size() == 2) {
        place(kTwoRewards[0], rewards[0]);
        place(kTwoRewards[1], rewards[1]);
    }
}

void SnowBattleResultUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close" || name == "b4") {
        close();
        return;
    }
    if (component == nullptr) return;
    // Only "32", "12" and "22" open item details, the canvases that showRewards tags; taps on
    // other components fall through and do nothing.
    for (const char* canvas : {kOneReward.canvas, kTwoRewards[0].canvas, kTwoRewards[1].canvas}) {
        if (name != canvas) continue;
        GameScene* scene = GameScene::getInstance();
        ItemDetail* detail = ItemDetail::createWithGoodsDetail(uint32_t(component->getTag()));
        if (detail != nullptr && scene != nullptr && scene->getGameMenu() != nullptr) {
            scene->getGameMenu()->getMenuManage()->addMenu(detail, 0);
        }
        return;
    }
}

}  // namespace quorvel
