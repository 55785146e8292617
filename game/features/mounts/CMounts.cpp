/*
 * Fills the mount window's canvases from one MountRecord: the rider preview, level digits, name,
 * experience bar and attribute texts. init takes the surface from CMountsUI and puts empty texts
 * into the canvases it finds; showMount then picks the ridden or the selected mount, and show
 * writes its values. A canvas missing from the layout is passed over rather than treated as an
 * error. turn, showExpGain and the button methods work on what init found and need no new record.
 */
#include "game/features/mounts/CMounts.h"

#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGMoveTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/ParticleManage.h"
#include "game/core/QualityColours.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/mounts/MountRules.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/Player.h"
#include "game/world/RoleShow.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr int kTextEffect = 8;
constexpr int kLeft = 0, kCentred = 1;
constexpr int kPreviewFacing = 1;
constexpr float kLevelLift = 5.0f;
constexpr int kLevelFontSize = 20, kNameFontSize = 22, kGainFontSize = 20;
const float kBlack[4] = {0, 0, 0, 1};
// The canvases of the four attributes and the attribute each shows.
constexpr const char* kAttributeCanvases[MountRecord::kAttributes] = {"s1", "s2", "s3", "s4"};
// The middle two are swapped: canvas s2 shows attribute 2 and s3 shows attribute 1, while s1 and
// s4 show 0 and 3.
constexpr size_t kAttributeShown[MountRecord::kAttributes] = {0, 2, 1, 3};

// A text at the left of a component, vertically centred.
TextShow* textIn(sg2d::SGNode* host, int width) {
    if (host == nullptr) return nullptr;
    TextShow* text = TextShow::create(width, kTextEffect, kBlack);
    text->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    text->setPosition(sg2d::SGPoint(0, host->getContentSize().height / 2));
    host->addChild(text);
    return text;
}

void showText(TextShow* text, const std::string& line, int rgb, int alignment) {
    if (text == nullptr) return;
    // setText appends, so the old line has to go first.
    text->clear();
    text->setText(line, rgb, alignment, nullptr);
}

// Takes a floating text off its canvas once it has risen; lives for the process.
class FloatRemover : public sg2d::SGObject {
public:
    void remove(sg2d::SGNode* node) {
        if (node != nullptr) node->removeFromParentAndCleanup(true);
    }
    // One remover serves all labels, so the action's target stays valid even if the CMounts that
    // started the float is gone.
    static FloatRemover* shared() {
        static FloatRemover* remover = new FloatRemover();
        return remover;
    }
};

// A green "+n" rising from the middle of the right edge to the top, then gone.
void floatText(sg2d::SGNode* canvas, const std::string& text) {
    if (canvas == nullptr) return;
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(text.c_str(), "Arial", float(kGainFontSize));
    if (label == nullptr) return;
    const sg2d::SGSize size = canvas->getContentSize();
    label->setAnchorPoint(sg2d::SGPoint(1, 0.5f));
    label->setScaleY(-1);
    label->setColor(sg2d::sgc3(0, 255, 0));
    // y grows downwards here: half the height is the middle, and the move to 0 ends at the top
    // edge. The integer division drops the half, so a height of 25 starts at 12.
    label->setPosition(sg2d::SGPoint(size.width, float(int(size.height) / 2)));
    canvas->addChild(label);
    label->runAction(sg2d::SGSequence::createWithTwoActions(
        sg2d::SGMoveTo::create(CMounts::kGainSeconds, sg2d::SGPoint(size.width, 0)),
        sg2d::SGCallFuncN::create(FloatRemover::shared(), callfuncN_selector(FloatRemover::remove))));
}

}  // namespace

CMounts* CMounts::create() { return ui::SetUpMaker::setUpKept(new CMounts(), &CMounts::init); }

bool CMounts::init() {
    CMountsUI* window = CMountsUI::getInstance(true);
    surface = window != nullptr ? window->getSurface() : nullptr;
    // Reports success even without a window, so the object is kept and its methods find nothing to
    // draw on.
    if (surface == nullptr) return true;
    expBar = surface->findCanvas("jingyan");
    if (expBar != nullptr) {
        // The width from the layout is the bar's full length and must be read before the bar is
        // shrunk to 0 just below.
        expBarWidth = int(expBar->getContentSize().width);
        expBar->setClipChildren(true);
        expBar->setContentSize(sg2d::SGSize(0, expBar->getContentSize().height));
    }
    if (ui::UEPCanvas* frame = surface->findCanvas("zuoqikuang")) {
        preview = RoleShow::create(worldscene::ownPlayer());
        const sg2d::SGSize size = frame->getContentSize();
        preview->setContentSize(size);
        preview->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        preview->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        preview->refreshRole();
        if (Player* player = preview->getPreviewPlayer()) player->setDirection(kPreviewFacing);
        frame->addChild(preview);
    }
    // This text stays empty here; the first show with a valid record replaces it with digit
    // pictures.
    if (ui::UEPCanvas* level = surface->findCanvas("level")) {
        levelText = TextShow::create(int(level->getContentSize().width), kTextEffect, kBlack);
        levelText->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
        levelText->setPosition(sg2d::SGPoint(0, level->getContentSize().height / 2 + kLevelLift));
        levelText->setFont(kLevelFontSize, "song");
        level->addChild(levelText);
    }
    if (ui::UEPCanvas* exp = surface->findCanvas("exp")) expText = textIn(exp, int(exp->getContentSize().width));
    if (ui::UEPCanvas* name = surface->findCanvas("name")) {
        nameText = TextShow::create(0, kTextEffect, kBlack);
        nameText->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        nameText->setPosition(sg2d::SGPoint(name->getContentSize().width / 2, name->getContentSize().height / 2));
        nameText->setFont(kNameFontSize, "song");
        name->addChild(nameText);
    }
    for (size_t i = 0; i < attributeTexts.size(); ++i) {
        if (ui::UEPCanvas* c = surface->findCanvas(kAttributeCanvases[i])) {
            attributeTexts[i] = textIn(c, int(c->getContentSize().width));
        }
    }
    if (ui::UEPLabel* power = surface->findLabel("shili1")) powerText = textIn(power, int(power->getContentSize().width));
    return true;
}

void CMounts::showMount(int which) {
    CMountsUI* window = CMountsUI::getInstance(true);
    if (window == nullptr) return;
    // Any value other than kRidden means the selected mount.
    show(which == kRidden ? window->getRiddenMount() : window->getSelectedMount());
}

void CMounts::show(const MountRecord& m) {
    // Id 0 marks an empty record; whatever was shown before then stays on screen.
    if (m.id == 0 || surface == nullptr) return;
    showHorse(m.horseId, m.rideOffset, m.riding == 1);
    // setDigitLabel removes the canvas's children, levelText among them, so the pointer has to be
    // dropped right after or it would dangle.
    setDigitLabel(surface->findCanvas("level"), kDigits, qv::formatPlaceholders("{0%d}", int(m.level)), 0, 0.5f);
    levelText = nullptr;  // the digits took its place
    // Widened to 64 bits because experience is unsigned 32-bit in setExpBar: 3000000000 squeezed
    // into an int would print as a negative number.
    showText(expText, qv::formatPlaceholders("{0%d}/{1%d}", int64_t(m.exp), int64_t(m.expMax)), ui::kWhite, kCentred);
    sg2d::SGLog("CMounts: %s", m.name.c_str());
    showText(nameText, m.name, int(qualityColour(m.quality)), kCentred);
    for (size_t i = 0; i < attributeTexts.size(); ++i) {
        const size_t a = kAttributeShown[i];
        // An attribute of 120 with a bonus of 15 reads "120(+15)".
        showText(attributeTexts[i],
                 qv::formatPlaceholders("{0%d}(+{1%d})", int(m.attributes[a]), int(m.attributeBonus[a])), ui::kWhite,
                 kLeft);
    }
    showText(powerText, qv::formatPlaceholders("{0%d}", int64_t(m.power)), ui::kWhite, kLeft);
    setExpBar(m.exp, m.expMax);
    CMountsUI* window = CMountsUI::getInstance(true);
    updateEvolveButton(m.level, window != nullptr ? window->getMountCount() : 0, m.quality, m.maxQuality);
    showInheritButton();
}

void CMounts::setDigitLabel(sg2d::SGNode* canvas, const char* image, const std::string& text, float anchorX,
                            float anchorY) {
    if (canvas == nullptr) return;
    // The image's first picture stands for '0' and the others follow in character order, so the
    // text should hold only characters the image has.
    sg2d::SGLabelAtlas* label = sg2d::SGLabelAtlas::create(text.c_str(), image, kDigitWidth, kDigitHeight, '0');
    // The old digits go before the null check, so a failed label leaves the canvas empty instead
    // of showing the previous number.
    canvas->removeAllChildrenWithCleanup(true);
    if (label == nullptr) return;
    label->setAnchorPoint(sg2d::SGPoint(anchorX, anchorY));
    label->setPosition(sg2d::SGPoint(0, canvas->getContentSize().height / 2));
    label->setScaleY(-1);
    canvas->addChild(label);
}

void CMounts::setExpBar(uint32_t exp, uint32_t expMax) {
    if (expBar == nullptr) return;
    expBar->setClipChildren(true);
    // Works from the width saved in init, since the bar's current width is already shortened by
    // earlier calls. Clipping cuts the fill at the new length instead of squeezing it.
    expBar->setContentSize(
        sg2d::SGSize(mounts::progressLength(expBarWidth, exp, expMax), expBar->getContentSize().height));
}

void CMounts::showHorse(uint16_t horseId, int16_t rideOffset, bool riding) {
    Player* player = preview != nullptr ? preview->getPreviewPlayer() : nullptr;
    if (player == nullptr) return;
    player->setHorse(horseId, rideOffset);
    if (riding) {
        player->showLayers();
    } else {
        player->hideLayers();
    }
    // The particle effects are switched with the layers, so a mount that is not ridden shows
    // neither; a player without effects is allowed.
    if (ParticleManage* effects = player->getParticleEffects()) effects->setChildrenVisible(riding);
}

void CMounts::turn(int step) {
    // direction carries over from call to call, so step is relative to the last turn, and it
    // advances even when there is no preview player.
    direction = mounts::turnedDirection(direction, step);
    if (Player* player = preview != nullptr ? preview->getPreviewPlayer() : nullptr) player->moveByAngle(direction, 0, 0);
}

// Both buttons must exist, or neither is touched. b8 follows canEvolve, while but5 is hidden
// whatever the mount's values are.
void CMounts::updateEvolveButton(int level, int mountCount, int quality, int maxQuality) {
    ui::UEPButton* evolve = surface != nullptr ? surface->findButton("b8") : nullptr;
    ui::UEPButton* spare = surface != nullptr ? surface->findButton("but5") : nullptr;
    if (evolve == nullptr || spare == nullptr) return;
    evolve->setVisible(mounts::canEvolve(level, mountCount, quality, maxQuality));
    spare->setVisible(false);
}

void CMounts::showInheritButton() {
    if (ui::UEPButton* inherit = surface != nullptr ? surface->findButton("b5") : nullptr) inherit->setVisible(true);
}

void CMounts::showExpGain(int amount) {
    // An amount of 50 rises as "+50". The plus is fixed text, so the amount is expected to be
    // positive; without a surface or canvas floatText returns at once.
    floatText(surface != nullptr ? surface->findCanvas("expimage") : nullptr,
              qv::formatPlaceholders("+{0%d}", amount));
}

}  // namespace quorvel
