/*
 * Keeps one field of the player's manor in step with the server while counting its plant down
 * locally. lockText, planted and seed together decide the state: a lock text means locked, neither
 * lock nor plant means open, and the seed's remaining time separates growing from ripe. Records
 * and sown plants set these members, refreshView draws them, and onGrowTick shortens the time
 * between replies. Two flags limit the tick to one query at half growth and one at ripeness per
 * plant. Touches only send requests or open the seed chooser; the field itself changes when a
 * reply is applied.
 */
#include "game/features/manor/ManorFieldSelf.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/MyResourceManager.h"
#include "game/features/manor/ManorClock.h"
#include "game/features/manor/ManorSeed.h"
#include "game/features/manor/ManorSeedSelect.h"
#include "game/net/ManorFieldRecords.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

constexpr int kRipeCaption = 2;
constexpr int kReductionCaption = 15;
constexpr const char* kLightFile = "txtimg/light/output/effect.xml";
constexpr const char* kLightSprite = "light";
constexpr const char* kPloughFile = "uieffect/manor/zhuangyuan.xml";
constexpr const char* kPloughSprite = "gengtian";
// The harvest action of a touch on a ripe field.
constexpr uint8_t kHarvestOne = 1;

}  // namespace

ManorFieldSelf::ManorFieldSelf() : ManorField(0) {}

ManorFieldSelf* ManorFieldSelf::create() {
    auto* f = new ManorFieldSelf();
    f->autorelease();
    return f;
}

ManorFieldSelf::~ManorFieldSelf() {
    // Gives back the reference that setSeed took.
    setSeed(nullptr);
    unschedule(schedule_selector(ManorFieldSelf::onGrowTick));
}

void ManorFieldSelf::setSeed(ManorSeed* s) {
    // The same pointer returns early, and a new one is retained before the old is released, so the
    // field never holds a seed it has no reference to.
    if (s == seed) return;
    if (s != nullptr) s->retain();
    if (seed != nullptr) seed->release();
    seed = s;
}

bool ManorFieldSelf::readFromPackage(ui::UESurfaceNode* s, NetPackage* packet) {
    ManorOwnFieldRecord record;
    record.read(packet);
    if (!packet->isValid()) return false;
    return applyRecord(s, record);
}

bool ManorFieldSelf::applyRecord(ui::UESurfaceNode* s, const ManorOwnFieldRecord& record) {
    if (!ManorFieldRecords::isFieldIndex(record.index)) {
        sg2d::SGLogWarning("ManorFieldSelf: field %d is none of the layout's, skipped", int(record.index));
        return false;
    }
    index = record.index;
    planted = record.planted;
    if (planted) {
        lockText.clear();
        ManorSeed* s2 = ManorSeed::create();
        s2->setRecord(record.seed);
        setSeed(s2);
        startGrowTick();
        // A record may arrive for a plant already past half or ripe; marking those queries as done
        // keeps the tick from asking for what the record has just told.
        updateQueryFlags();
    } else {
        lockText = record.lockText;
    }
    attachToSurface(s);
    return true;
}

void ManorFieldSelf::startGrowTick() {
    // One schedule serves the field for its lifetime; replanting comes through here again and must
    // not add a second.
    if (ticking) return;
    ticking = true;
    schedule(schedule_selector(ManorFieldSelf::onGrowTick), kTickSeconds);
}

void ManorFieldSelf::updateQueryFlags() {
    if (seed == nullptr) return;
    const float remaining = seed->getRemaining();
    if (remaining == 0) {
        halfQueried = true;
        ripeQueried = true;
    } else if (float(seed->getTotalTime()) - 2.0f * remaining > 0) {
        halfQueried = true;
    }
}

void ManorFieldSelf::plant(ManorSeed* s) {
    if (s == nullptr) return;
    startGrowTick();
    setSeed(s);
    planted = true;
    lockText.clear();
    // A field harvested and sown again keeps its object: the new plant's
    // queries must go out again.
    halfQueried = false;
    ripeQueried = false;
    // Run after the reset, so a plant that arrives already past half does not trigger a query for
    // it.
    updateQueryFlags();
    refreshView();
}

void ManorFieldSelf::refreshView() {
    resetView();
    // The lock text outranks the plant: while it is set, no plant, name or countdown is drawn.
    if (!lockText.empty()) {
        setShown(lockCanvasName(index), true);
        // Only fields up to kLastLockText get the text written; for the later ones the lock widget
        // is shown as it is.
        if (index <= kLastLockText) {
            ui::UESurfaceNode::setLabelText(surface, lockName(index), lockText);
        }
        setShown(lockName(index), true);
        return;
    }
    setShown(lockCanvasName(index), false);
    if (!planted || seed == nullptr) return;
    showPlant(seed->getPlantLook());
    showCountdown();
    showRipeLight();
    if (surface != nullptr) {
        if (ui::UEPLabel* name = surface->findLabel(plantNameLabel(index))) {
            name->setText(seed->getName());
            name->setTextColor(ui::rgbColour(uint32_t(qualityColour(seed->getQuality()))));
            name->setVisible(true);
        }
    }
}

void ManorFieldSelf::showCountdown() {
    if (surface == nullptr || !planted || seed == nullptr) return;
    ui::UEPLabel* label = surface->findLabel(countdownName(index));
    if (label == nullptr) return;
    const float remaining = seed->getRemaining();
    label->setText(remaining != 0 ? ManorClock::clock(remaining)
                                  : UITextLookup::get(UITextLookup::kManor, kRipeCaption));
    label->setVisible(true);
}

void ManorFieldSelf::showRipeLight() {
    if (!planted || seed == nullptr || seed->getRemaining() != 0) return;
    ui::UEPCanvas* canvas = area();
    if (canvas == nullptr) return;
    ui::SimpleAnimat* light = ui::SimpleAnimat::create(MyResourceManager::getInstance(1), kLightFile, kLightSprite);
    if (light == nullptr) {
        sg2d::SGLogWarning("ManorFieldSelf: no animation %s in %s", kLightSprite, kLightFile);
        return;
    }
    light->setAnimation(0);
    light->setPosition(sg2d::SGPoint(canvas->getContentSize().width / 2, 0));
    light->setScale(kEffectScale);
    light->setLoopForever(true);
    light->play(true);
    canvas->addChild(light, kEffectZ, kLightTag);
}

void ManorFieldSelf::onGrowTick(float dt) {
    if (!planted || seed == nullptr) return;
    // Hidden first and shown again by showCountdown at the end, once the new time is known.
    setShown(countdownName(index), false);
    float remaining = seed->getRemaining();
    if (remaining > 0) {
        remaining -= dt;
        if (remaining < 0) remaining = 0;
        seed->setRemaining(remaining);
    } else if (!ripeQueried && remaining == 0) {
        SendHandler::sendManor6309(index);
        ripeQueried = true;
    }
    // Uses the time just shortened: with a total of 100, a tick of 0.5 takes 50.2 to 49.7, and 100
    // - 99.4 = 0.6 sends the query. A ripe plant is left out, as the ripe query covers it.
    if (!halfQueried && remaining != 0 && float(seed->getTotalTime()) - 2.0f * remaining > 0) {
        SendHandler::sendManor6309(index);
        halfQueried = true;
    }
    showCountdown();
}

void ManorFieldSelf::applyUpdate(uint8_t kind, uint32_t plantLook, uint32_t auxValue) {
    if (seed == nullptr) {
        sg2d::SGLogWarning("ManorFieldSelf: an update for field %d, which holds no plant, ignored", int(index));
        return;
    }
    seed->setPlantLook(plantLook);
    seed->setAuxValue(auxValue);
    // Look and auxiliary value are stored for every kind, but only these two kinds redraw. Ripe
    // also zeroes the time and marks both queries as done, since the server has just given the
    // answer.
    if (kind == kUpdateRipe) {
        if (planted) {
            seed->setRemaining(0);
            updateQueryFlags();
        }
        refreshView();
    } else if (kind == kUpdateRedraw) {
        refreshView();
    }
}

void ManorFieldSelf::onClick() {
    // An open field sends nothing, so it returns before the waiting notice, which would have no
    // reply to end it.
    if (lockText.empty() && !planted) {
        openSeedChooser();
        return;
    }
    if (!lockText.empty()) {
        SendHandler::sendManor6310(index);
    } else if (seed != nullptr && seed->getRemaining() > 0) {
        SendHandler::sendManor630F(index);
    } else {
        SendHandler::sendManorHarvestNow(kHarvestOne, index);
    }
    notice::startWaiting();
}

void ManorFieldSelf::openSeedChooser() {
    // One chooser at a time: a further touch while it is open is ignored.
    if (ManorSeedSelect::getCurrent() != nullptr) return;
    MenuManage* stack = GameScene::currentWindows();
    if (stack == nullptr) return;
    ManorSeedSelect* chooser = ManorSeedSelect::create();
    if (chooser == nullptr) return;
    chooser->setFieldIndex(index);
    stack->addMenu(chooser, 0);
}

void ManorFieldSelf::plough() {
    lockText.clear();
    refreshView();
    // Added after the redraw, so it plays over the field without its lock, and removes itself when
    // finished.
    if (sg2d::SGNode* node = addAreaEffect(kPloughFile, kPloughSprite, 0, kPloughTag)) {
        auto* effect = static_cast<ui::SimpleAnimat*>(node);
        effect->setRemoveOnFinish(true);
        effect->play(true);
    }
}

void ManorFieldSelf::showTimeReduction(uint32_t seconds) {
    // Kept until the text has floated away, because the callback receives only the label.
    pendingReduction = seconds;
    const std::string text = qv::formatPlaceholders(
        "{0%s}{1%s}", UITextLookup::get(UITextLookup::kManor, kReductionCaption), ManorClock::duration(float(seconds)));
    floatText(0, kReductionSeconds, text, kReductionColour, kReductionSize,
              callfuncN_selector(ManorFieldSelf::onReductionDone));
}

void ManorFieldSelf::onReductionDone(sg2d::SGNode* label) {
    removeLabel(label);
    if (seed == nullptr) return;
    // Stops at zero: 300 left less 120 gives 180, while 60 left less 120 gives 0. The query flags
    // are left alone, so if this jump crosses half growth or reaches ripeness, the next tick sends
    // the query.
    const float left = seed->getRemaining() - float(pendingReduction);
    seed->setRemaining(left > 0 ? left : 0);
    setShown(countdownName(index), false);
    showCountdown();
}

}  // namespace quorvel
