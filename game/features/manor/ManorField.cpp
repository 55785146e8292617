/*
 * Draws the parts common to all manor fields on widgets looked up by field number in the window's
 * layout. A redraw starts with resetView, after which showPlant or addAreaEffect can put tagged
 * children on the area canvas; those tags are how the next reset finds them again. A plant keeps
 * itself moving, as armIdlePlay and replayPlant schedule each other until its actions are stopped.
 * Floating texts are children of the field itself, so a redraw does not remove them.
 */
#include "game/features/manor/ManorField.h"

#include <algorithm>
#include <cstdlib>

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGMoveBy.h"
#include "engine/actions/SGSequence.h"
#include "engine/actions/SGShow.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGTime.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/MyResourceManager.h"
#include "game/ui/SGLabelDynamicSin.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

constexpr const char* kPlantFile = "uieffect/manor/zhiwu.xml";
constexpr const char* kPlantSprite = "zhiwu{0%d}";
constexpr const char* kFloatFont = "song";
constexpr float kFloatSpacing = 2.0f, kFloatAmplitude = 6.0f, kFloatSpeed = 7.0f;
constexpr float kFloatRise = -150.0f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kWhiteSeconds = 1.2f;
constexpr float kWhiteSize = 18.0f;
constexpr int kOutline = int(0xFF000000u);
// Idle plants play again after 5 to 14 seconds.
constexpr int kIdleLeast = 5, kIdleSpread = 10;

// Seeds the generator from the frame clock, as every replay does.
int drawIdleNumber() {
    sg2d::sg_timeval now{};
    sg2d::SGTime::gettimeofdaySG(&now);
    std::srand(unsigned(now.tv_usec));
    return qv::randomInt(0, 1 << 15);
}

}  // namespace

ManorField::ManorField(uint8_t n) : qv::UICompoment(0, 0), index(n) {
    // Fields draw on the layout's widgets; the component itself has no face.
    setBackground(nullptr);
}

ManorField::~ManorField() = default;

// The number is repeated as a whole, not digit by digit: field 10 has the area "10", the lock
// canvas "1010" and the countdown "w1010".
std::string ManorField::areaName(int n) { return qv::formatPlaceholders("{0%d}", n); }
std::string ManorField::lockCanvasName(int n) { return qv::formatPlaceholders("{0%d}{1%d}", n, n); }
std::string ManorField::lockName(int n) { return qv::formatPlaceholders("{0%d}{1%d}{2%d}", n, n, n); }
std::string ManorField::plantNameLabel(int n) { return qv::formatPlaceholders("w{0%d}{1%d}{2%d}", n, n, n); }
std::string ManorField::countdownName(int n) { return qv::formatPlaceholders("w{0%d}{1%d}", n, n); }
std::string ManorField::insectName(int n) { return qv::formatPlaceholders("cz{0%d}", n); }

// Qualities 0 and 1 are both white, 2 is 0x3D84DC; from 6 on the table ends and kWhite is used.
int ManorField::qualityColour(unsigned quality) {
    static constexpr int kColours[] = {0xFFFFFF, 0xFFFFFF, 0x3D84DC, 0xFF00FF, 0xF19C9F, 0xEB6100};
    return quality < sizeof kColours / sizeof kColours[0] ? kColours[quality] : ui::kWhite;
}

// Looked up by name on each call; null before attachToSurface or when the layout lacks the canvas,
// so callers test it.
ui::UEPCanvas* ManorField::area() const { return surface != nullptr ? surface->findCanvas(areaName(index)) : nullptr; }

void ManorField::setShown(const std::string& name, bool shown) const {
    if (surface == nullptr) return;
    if (qv_uiedit::UEComponent* c = surface->findComponent(name)) c->setVisible(shown);
}

// The surface is stored even if the area is missing, and it is not retained here.
void ManorField::attachToSurface(ui::UESurfaceNode* s) {
    surface = s;
    ui::UEPCanvas* canvas = area();
    if (canvas == nullptr) {
        sg2d::SGLogWarning("ManorField: the layout has no area for field %d", int(index));
        return;
    }
    setPosition(canvas->getPosition());
    const sg2d::SGSize size = canvas->getContentSize();
    // A negative size would turn huge in the cast to unsigned, hence the lower bound of 0.
    setSize(unsigned(std::max(0.0f, size.width)), unsigned(std::max(0.0f, size.height)));
}

void ManorField::refreshView() { resetView(); }

void ManorField::resetView() {
    if (ui::UEPCanvas* canvas = area()) {
        if (sg2d::SGNode* plant = canvas->getChildByTag(kPlantTag)) {
            // The plant's waiting sequence calls replayPlant on this field; stopping it first ends
            // that cycle before the plant goes.
            plant->stopAllActions();
            canvas->removeChild(plant, true);
        }
        // Plant, light and smoke are removed here; a child with kPloughTag is not touched.
        canvas->removeChildByTag(kLightTag, true);
        if (sg2d::SGNode* smoke = canvas->getChildByTag(kSmokeTag)) {
            smoke->stopAllActions();
            canvas->removeChild(smoke, true);
        }
    }
    setShown(lockName(index), false);
    setShown(plantNameLabel(index), false);
    setShown(countdownName(index), false);
    setShown(insectName(index), false);
}

sg2d::SGNode* ManorField::addAreaEffect(const char* file, const char* sprite, int animation, int tag) {
    ui::UEPCanvas* canvas = area();
    if (canvas == nullptr) return nullptr;
    ui::SimpleAnimat* a = ui::SimpleAnimat::create(MyResourceManager::getInstance(1), file, sprite);
    if (a == nullptr) {
        sg2d::SGLogWarning("ManorField: no animation %s in %s", sprite, file);
        return nullptr;
    }
    a->setAnimation(animation);
    const sg2d::SGSize size = canvas->getContentSize();
    a->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    a->setScale(kEffectScale);
    canvas->addChild(a, kEffectZ, tag);
    return a;
}

// look holds sprite and animation in one number: 123 selects sprite "zhiwu12" and animation 3 - 1
// = 2. Call it after resetView, as it does not remove an earlier plant with the same tag.
void ManorField::showPlant(uint32_t look) {
    const std::string sprite = qv::formatPlaceholders(kPlantSprite, int64_t(look / 10));
    sg2d::SGNode* node = addAreaEffect(kPlantFile, sprite.c_str(), 0, kPlantTag);
    // addAreaEffect returns either null or a SimpleAnimat, so the static cast holds.
    auto* plant = static_cast<ui::SimpleAnimat*>(node);
    if (plant == nullptr) return;
    // In unsigned arithmetic a code ending in 0 wraps to 0xFFFFFFFF, whose
    // absolute value as an int selects animation 1.
    plant->setAnimation(int(look % 10 - 1u));
    armIdlePlay(plant, drawIdleNumber());
}

// Waits once, then calls replayPlant: number 27 gives 27 % 10 + 5 = 12 seconds.
void ManorField::armIdlePlay(sg2d::SGNode* plant, int number) {
    plant->runAction(sg2d::SGSequence::create(sg2d::SGDelayTime::create(float(number % kIdleSpread + kIdleLeast)),
                                              sg2d::SGCallFuncN::create(this, callfuncN_selector(ManorField::replayPlant)),
                                              nullptr));
}

void ManorField::replayPlant(sg2d::SGNode* node) {
    auto* plant = dynamic_cast<ui::SimpleAnimat*>(node);
    if (plant == nullptr) return;
    // Must come before armIdlePlay below, or it would cancel the newly armed wait as well.
    plant->stopAllActions();
    plant->stop();
    const int number = drawIdleNumber();
    plant->play(true);
    armIdlePlay(plant, number);
}

void ManorField::floatWhiteText(float delay, const std::string& text) {
    floatText(delay, kWhiteSeconds, text, ui::kWhite, kWhiteSize, nullptr);
}

// Runs two sequences side by side on the label, one to show and move it, one to fade and end it.
// With delay 0.4 and duration 1.2 the fade starts at 0.4 + 1.2 - 0.5 = 1.1 s, so move and fade
// both finish at 1.6 s.
void ManorField::floatText(float delay, float duration, const std::string& text, int rgb, float size,
                           sg2d::SEL_CallFuncN end) {
    SGLabelDynamicSin* label =
        SGLabelDynamicSin::create(text, kFloatSpacing, kFloatAmplitude, kFloatSpeed, kFloatFont, size, true);
    if (label == nullptr) return;
    label->setScaleY(-1);
    ui::UEPCanvas* canvas = area();
    const sg2d::SGSize at = canvas != nullptr ? canvas->getContentSize() : getContentSize();
    label->setPosition(sg2d::SGPoint(at.width / 2, at.height));
    label->setTextColors(rgb, kOutline);
    label->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    label->setVisible(false);
    // The field number itself is stored in the pointer, so an end callback can tell the field; it
    // must not be dereferenced or freed.
    label->setUserData(reinterpret_cast<void*>(intptr_t(index)));
    addChild(label);
    // refreshView is virtual, so the derived field's version runs here: the field is redrawn at
    // the moment the text appears.
    label->runAction(sg2d::SGSequence::create(
        sg2d::SGDelayTime::create(delay), sg2d::SGCallFunc::create(this, callfunc_selector(ManorField::refreshView)),
        sg2d::SGShow::create(), sg2d::SGMoveBy::create(duration, sg2d::SGPoint(0, kFloatRise)), nullptr));
    // If delay and duration together are shorter than the fade, it starts at once instead of after
    // a negative wait.
    const float fadeAt = std::max(0.0f, delay + duration - kFadeSeconds);
    // A given end replaces removeLabel, so it has to remove the label itself.
    label->runAction(sg2d::SGSequence::create(
        sg2d::SGDelayTime::create(fadeAt), sg2d::SGFadeOut::create(kFadeSeconds),
        sg2d::SGCallFuncN::create(this, end != nullptr ? end : callfuncN_selector(ManorField::removeLabel)), nullptr));
}

void ManorField::removeLabel(sg2d::SGNode* label) {
    if (label != nullptr) label->removeFromParentAndCleanup(true);
}

}  // namespace quorvel
