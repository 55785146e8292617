/*
 * Runs attribute training: a click sends a roll request, the reply is previewed on the bars, and
 * the accepted totals become targets that the bars walk to one unit per frame. The shared state is
 * the opening values, the last result and the targets; result.displayed is where the animation
 * stands and survives from roll to roll. setOpening must come before showBars, since widths and
 * numbers depend on the maximum. Kinds 1 and 2 wait for a keep reply before their totals count,
 * while kind 3 goes straight to the targets.
 */
#include "game/features/mounts/CMountsMore.h"

#include <algorithm>

#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGSequence.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/mounts/MountRules.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

constexpr int kTextEffect = 8;
constexpr int kLeft = 0, kCentred = 1;
constexpr int kZText = 1;
const float kBlack[4] = {0, 0, 0, 1};
constexpr const char* kCancel = "cancel";
// Notices move below the bars while the kept roll animates.
constexpr float kNoticeLift = 100.0f;

TextShow* numberText(int width) { return TextShow::create(width, kTextEffect, kBlack); }

// A text of width 0 centred in the box.
void centredText(qv_uiedit::UEComponent* box, const std::string& line) {
    if (box == nullptr) return;
    TextShow* t = numberText(0);
    const sg2d::SGSize size = box->getContentSize();
    t->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    t->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    t->setText(line, ui::kWhite, kCentred, nullptr);
    box->addChild(t);
}

using ui::show;

// The layout numbers these parts from 0, so "jia" and 2 give "jia2".
std::string indexed(const char* stem, int i) { return stem + std::to_string(i); }

}  // namespace

CMountsMore* CMountsMore::create() {
    return ui::inited(new CMountsMore());
}

// Stops the bar steps here too, for a page destroyed without being closed.
CMountsMore::~CMountsMore() {
    unscheduleAllSelectors();
    if (CMountsUI* stable = CMountsUI::getInstance(true)) stable->forgetPage(this);
}

bool CMountsMore::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "CMountsMore");
    if (surface == nullptr) return false;
    for (int i = 0; i < kBars; ++i) {
        // A part absent from the layout is stored as null; the drawing code checks for that and
        // skips it.
        bars[size_t(i)] = {findBarPart(i, "huang"), findBarPart(i, "lv"), findBarPart(i, "hong"), findBarPart(i, "max")};
    }
    // Must be read before any layer is resized, because the yellow layer itself is shortened
    // later. Bar 0's width serves as the full width of all bars.
    if (qv_uiedit::UEComponent* full = bars[0].yellow) fullWidth = int(full->getContentSize().width);
    keepButton = surface->findButton("b4");
    // There is nothing to keep until a roll of kind 1 or 2 has come back.
    setKeepButtonVisible(false);
    const int gold = g_userData != nullptr ? g_userData->getGold() : 0;
    const int diamonds = g_userData != nullptr ? g_userData->getDiamond() : 0;
    setCountLabel("shuliang", gold, kGoldTag);
    setCountLabel("shuangliang1", diamonds, kDiamondTag);
    return true;
}

void CMountsMore::close() {
    if (!beginClose()) return;
    unscheduleAllSelectors();
    if (CMountsUI* stable = CMountsUI::getInstance(true)) stable->forgetPage(this);
}

qv_uiedit::UEComponent* CMountsMore::findBarPart(int bar, const char* part) const {
    if (surface == nullptr) return nullptr;
    qv_uiedit::UEComponent* layout = surface->findComponent(qv::formatPlaceholders("jindu{0%d}", bar));
    return layout != nullptr ? layout->findChildByName(part, true) : nullptr;
}

// Looks in the parts cached by init, so it gives null before init has run, for a bar outside 0 to
// 3 and for an unknown name.
qv_uiedit::UEComponent* CMountsMore::barPart(int bar, const char* part) const {
    if (bar < 0 || bar >= kBars) return nullptr;
    const BarParts& b = bars[size_t(bar)];
    const std::string name = part;
    if (name == "huang") return b.yellow;
    if (name == "lv") return b.green;
    if (name == "hong") return b.red;
    if (name == "max") return b.numbers;
    return nullptr;
}

// The opening may carry fewer or more bars than the layout has; extra ones are stored but not
// drawn.
size_t CMountsMore::barsShown() const { return std::min<size_t>(opening.size(), kBars); }

// Negative values count as 0. The result depends on fullWidth and maximum, so init and setOpening
// must both have run.
int CMountsMore::width(int value) const {
    return int(mounts::progressLength(fullWidth, uint32_t(std::max(0, value)), maximum));
}

// Takes the layers directly so the per-frame steps need no lookup by name. The height comes from
// the yellow layer to keep all layers of a bar equally tall, and clipping cuts the children off at
// the shortened edge.
void CMountsMore::setLayerWidth(qv_uiedit::UEComponent* layer, qv_uiedit::UEComponent* yellow, int value) {
    if (layer == nullptr) return;
    layer->setClipChildren(true);
    layer->setSize(unsigned(width(value)), unsigned((yellow != nullptr ? yellow : layer)->getContentSize().height));
}

void CMountsMore::setBarLayer(int bar, const char* part, int value) {
    qv_uiedit::UEComponent* layer = barPart(bar, part);
    if (layer == nullptr) return;
    qv_uiedit::UEComponent* yellow = bars[size_t(bar)].yellow;
    const float height = (yellow != nullptr ? yellow : layer)->getContentSize().height;
    layer->setClipChildren(true);
    layer->setSize(unsigned(width(value)), unsigned(height));
}

// The old text is removed first, otherwise the numbers would pile up. A value of 45 against a
// maximum of 100 reads "45/100".
void CMountsMore::showBarNumbers(int bar, int value) {
    qv_uiedit::UEComponent* box = barPart(bar, "max");
    if (box == nullptr) return;
    box->removeAllChildrenWithCleanup(true);
    centredText(box, std::to_string(value) + "/" + std::to_string(maximum));
}

// ---- Opening

void CMountsMore::setOpening(const MountTrainOpening& o) {
    // Cleared first so that a second opening replaces the bars instead of appending to them.
    names.clear();
    opening.clear();
    for (const MountTrainOpening::Bar& bar : o.bars) {
        names.push_back(bar.name);
        opening.push_back(bar.value);
    }
    maximum = o.maximum;
    price1 = o.price1;
    price2 = o.price2;
    price3 = o.price3;
    unlock2 = o.unlock2;
    unlock3 = o.unlock3;
}

void CMountsMore::showBars() {
    // The animation starts from these values, so they must match the widths drawn just below.
    result.displayed.assign(opening.begin(), opening.end());
    for (size_t i = 0; i < barsShown(); ++i) {
        for (const char* layer : {"huang", "lv", "hong"}) setBarLayer(int(i), layer, opening[i]);
        showBarNumbers(int(i), opening[i]);
    }
    setPriceLabel("p1", price1);
    setPriceLabel("p2", price2);
    setPriceLabel("p3", price3);
    refreshUnlocks();
}

// Adds a new text on each call without removing an earlier one, unlike setCountLabel, so showBars
// is meant to run once per page.
void CMountsMore::setPriceLabel(const std::string& name, uint32_t price) {
    qv_uiedit::UEComponent* label = surface != nullptr ? surface->findComponent(name) : nullptr;
    if (label == nullptr) return;
    const sg2d::SGSize size = label->getContentSize();
    TextShow* t = numberText(int(size.width));
    t->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    t->setPosition(sg2d::SGPoint(5, size.height / 2));
    t->setText(qv::formatPlaceholders("{0%d}", int64_t(price)), ui::kWhite, kLeft, nullptr);
    label->addChild(t);
}

void CMountsMore::setCountLabel(const std::string& name, int value, int tag) {
    qv_uiedit::UEComponent* label = surface != nullptr ? surface->findComponent(name) : nullptr;
    if (label == nullptr) return;
    const std::string line = qv::formatPlaceholders("{0%d}", value);
    // The tag finds the text made by an earlier call, which is rewritten in place. The first call
    // falls through and creates it under that tag.
    if (auto* shown = dynamic_cast<TextShow*>(label->getChildByTag(tag))) {
        shown->clear();
        shown->setText(line, ui::kWhite, kLeft, nullptr);
        return;
    }
    const sg2d::SGSize size = label->getContentSize();
    TextShow* t = numberText(int(size.width));
    t->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    t->setPosition(sg2d::SGPoint(0, size.height / 2));
    t->setText(line, ui::kWhite, kLeft, nullptr);
    label->addChild(t, kZText, tag);
}

void CMountsMore::updateModeButtons() {
    if (surface == nullptr) return;
    qv_uiedit::UEComponent* parts[6];
    const char* partNames[6] = {"b2", "hui2", "tiaojian", "b3", "hui3", "tiaojian1"};
    for (int k = 0; k < 6; ++k) {
        parts[k] = surface->findComponent(partNames[k]);
        // All six parts are collected before any is changed, so a layout lacking one keeps its
        // buttons as they are instead of being half switched.
        if (parts[k] == nullptr) return;
    }
    // Shown per column: b2, hui2, tiaojian, b3, hui3, tiaojian1.
    const bool* row = nullptr;
    // Each row shows either the coloured button of a kind or its grey twin together with the
    // condition line.
    static const bool kAllOpen[6] = {true, false, false, true, false, false};
    static const bool kTwoOpen[6] = {true, false, false, false, true, true};
    static const bool kNoneOpen[6] = {false, true, true, false, true, true};
    // unlock3 at 1 opens both kinds whatever unlock2 says. With unlock3 at 0 and unlock2 at 1, b2
    // shows beside the grey hui3. Any other combination leaves row null and the buttons unchanged.
    if (unlock3 == 1) {
        row = kAllOpen;
    } else if (unlock3 == 0 && unlock2 == 1) {
        row = kTwoOpen;
    } else if (unlock3 == 0 && unlock2 == 0) {
        row = kNoneOpen;
    }
    if (row == nullptr) return;
    for (int k = 0; k < 6; ++k) parts[k]->setVisible(row[k]);
}

// Judged on the values from the opening reply, which later rolls do not update. An empty opening
// is not at the maximum.
bool CMountsMore::isAllMax() const {
    if (opening.empty()) return false;
    for (size_t i = 0; i < barsShown(); ++i) {
        if (opening[i] < maximum) return false;
    }
    return true;
}

bool CMountsMore::hasAnyValue() const {
    for (size_t i = 0; i < barsShown(); ++i) {
        if (opening[i] != 0) return true;
    }
    return false;
}

// ---- Training

void CMountsMore::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (isClosing()) return;
    if (name == "close") {
        close();
    } else if (name == "b1") {
        train(1);
    } else if (name == "b2" || name == "hui2") {
        // The grey button explains its condition only while the kind is locked and some bar can
        // still grow. With all bars full it goes on to train, which gives the maximum notice and
        // sends nothing.
        if (name == "hui2" && unlock2 == 0 && unlock3 == 0 && !isAllMax()) {
            tellLocked("tiaojian");
        } else {
            train(2);
        }
    } else if (name == "b3" || name == "hui3") {
        if (name == "hui3" && unlock3 == 0 && !isAllMax()) {
            tellLocked("tiaojian1");
        } else {
            train(3);
        }
    } else if (name == "b4") {
        keep();
    }
}

void CMountsMore::train(uint8_t kind) {
    if (isAllMax()) {
        notice::red(UITextLookup::kWarning, kAllMaxText);
        return;
    }
    CMountsUI* stable = CMountsUI::getInstance(true);
    const uint64_t id = stable != nullptr ? stable->getSelectedMount().id : 0;
    if (id == 0) return;  // no request, so nothing to wait for
    notice::startWaiting();
    SendHandler::sendMount6009(kind, id);
    // Remembered for the reply: the kind decides how a refusal is shown, whether the flash plays
    // and which currency count is refreshed.
    trainingKind = kind;
    // Kind 3 needs no keep step, so its reply starts the bars moving by itself.
    appliedAtOnce = kind == 3 ? 1 : 0;
}

// A grey kind is not open to this player yet: it says what opens it and
// sends nothing, so a locked training never goes through.
void CMountsMore::tellLocked(const char* conditionLabel) {
    auto* label = surface != nullptr ? dynamic_cast<ui::UEPLabel*>(surface->findComponent(conditionLabel)) : nullptr;
    const std::string condition = label != nullptr ? label->getText() : std::string();
    // The condition is the layout's own plain line; escaped all the same.
    notice::redServer(condition.empty() ? std::string("Not open yet.") : condition);
}

// Sends just the mount's id, not the totals. The bars stay as previewed until onKeepReply accepts
// the roll.
void CMountsMore::keep() {
    trainingKind = 0;
    CMountsUI* stable = CMountsUI::getInstance(true);
    const uint64_t id = stable != nullptr ? stable->getSelectedMount().id : 0;
    if (id != 0) SendHandler::sendMount600B(id);
}

void CMountsMore::onTrainReply(NetPackage* packet, ui::ActionListener* popUpListener) {
    if (Response::isErrorReply(packet)) {
        const std::string message = Response::readServerMessage(packet);
        // Refusals of kind 1 appear as a plain notice. The others open a pop-up whose command
        // depends on the flag: 13 gives kAtMax, anything else kNoVip.
        if (trainingKind == 1) {
            notice::redServer(message);
        } else {
            const char* command = packet->getFlag() == kRefusedAtMax ? kAtMax : kNoVip;
            // Escaped so that characters in the server's message are shown as text and not read as
            // markup.
            PopUpNode::addPopUp(items::popUpNode(), command, kCancel, qv::escapeMarkup(message), popUpListener, 0,
                                kPopUpId, 0, 0, false, ui::kWhite);
        }
        return;
    }
    ReplyHolder<MountTrainResult> roll = ui::loggedReply<MountTrainResult>(
        packet, MountTrainResult::kTypeField, "CMountsMore", "a damaged training roll, the bars stay");
    // Returning before result is touched leaves the previous roll and its bars intact.
    if (!roll) return;
    Result next;
    // Carried over because the bars may still be moving from an earlier roll; restarting from the
    // new bases would make them jump.
    next.displayed = result.displayed;
    for (const MountTrainResult::Entry& e : roll->entries) {
        next.names.push_back(e.name);
        next.bases.push_back(e.base);
        next.changes.push_back(e.change);
        // The change is signed and the total is taken as an unsigned 16-bit value: base 100 with
        // change -20 gives 80.
        next.totals.push_back(int(uint16_t(e.base + e.change)));
        // Adds a starting value only for a bar that has none yet, keeping displayed at least as
        // long as totals.
        if (next.displayed.size() < next.totals.size()) next.displayed.push_back(e.base);
        const size_t i = next.totals.size() - 1;
        // With a kept total of 120, a roll of base 100 and change 10 has total 110 and starts from
        // 120, so it is marked as a loss of 10, not a gain. Before anything was kept, targets is
        // empty and the displayed value is used.
        next.from.push_back(i < targets.size() ? int(uint16_t(targets[i])) : next.displayed[i]);
    }
    // Has to be in place before showTrainResult, which reads everything from result.
    result = std::move(next);
    showTrainResult();
    if (appliedAtOnce == 0) setKeepButtonVisible(true);
    playResultFlash();
    if (appliedAtOnce == 1) {
        // The targets must be set before the animation starts, since startBarAnimation schedules
        // steps only for bars that have one.
        takeNewTotals();
        startBarAnimation();
        notice::red(UITextLookup::kWarning, kAppliedText);
    }
    if (trainingKind == 2 || trainingKind == 3) {
        setCountLabel("shuangliang1", g_userData != nullptr ? g_userData->getDiamond() : 0, kDiamondTag);
    } else if (trainingKind == 1) {
        setCountLabel("shuliang", g_userData != nullptr ? g_userData->getGold() : 0, kGoldTag);
    }
}

void CMountsMore::clearChangeNumbers() {
    if (surface == nullptr) return;
    for (size_t i = 0; i < std::min<size_t>(result.changes.size(), kBars); ++i) {
        if (qv_uiedit::UEComponent* box = surface->findComponent(indexed("shuzi", int(i)))) {
            box->removeAllChildrenWithCleanup(true);
        }
    }
}

void CMountsMore::showTrainResult() {
    if (surface == nullptr) return;
    clearChangeNumbers();
    for (size_t i = 0; i < std::min<size_t>(result.changes.size(), kBars); ++i) {
        // Measured from where the bar stood, not taken from the reply's own change. At 0 both
        // arrows are hidden and the number reads 0.
        const int c = result.totals[i] - result.from[i];
        show(surface->findComponent(indexed("jia", int(i))), c > 0);
        show(surface->findComponent(indexed("jiang", int(i))), c < 0);
        if (qv_uiedit::UEComponent* box = surface->findComponent(indexed("shuzi", int(i)))) {
            centredText(box, qv::formatPlaceholders("{0%d}", c < 0 ? -c : c));
            box->setVisible(true);
        }
        showBarPreview(int(i));
    }
}

// Resizes the layers but leaves result.displayed alone, so the later animation still starts from
// the old value.
void CMountsMore::showBarPreview(int i) {
    const int base = result.from[size_t(i)];
    const int total = result.totals[size_t(i)];
    const int change = total - base;
    if (change > 0) {
        // From 40 to 50, yellow stays at 40 and green reaches 50, so the stretch between them is
        // the gain.
        setBarLayer(i, "huang", base);
        setBarLayer(i, "lv", total);
        show(barPart(i, "lv"), true);
        show(barPart(i, "hong"), false);
    } else if (change < 0) {
        // The red layer keeps the extent it had: the loss shows between it and the yellow.
        setBarLayer(i, "huang", total);
        show(barPart(i, "hong"), true);
        show(barPart(i, "lv"), false);
    } else {
        setBarLayer(i, "huang", total);
        show(barPart(i, "lv"), false);
        show(barPart(i, "hong"), false);
    }
    // Shows the rolled total at once, even for a roll that has not been kept yet.
    showBarNumbers(i, total);
}

void CMountsMore::setKeepButtonVisible(bool visible) {
    if (keepButton != nullptr) keepButton->setVisible(visible);
}

// Switches the keep button and the marks of all four bars together; onKeepReply uses it to clear
// the preview.
void CMountsMore::setResultMarksVisible(bool visible) {
    setKeepButtonVisible(visible);
    if (surface == nullptr) return;
    for (int i = 0; i < kBars; ++i) {
        for (const char* stem : {"jia", "jiang", "shuzi"}) show(surface->findComponent(indexed(stem, i)), visible);
    }
}

void CMountsMore::playResultFlash() {
    // Kind 3 has no flash.
    if (trainingKind > 2 || surface == nullptr) return;
    qv_uiedit::UEComponent* box = surface->findComponent("tsbc");
    if (box == nullptr) return;
    // Fading out does not remove the sprite, so the previous one is taken away here.
    box->removeAllChildrenWithCleanup(true);
    if (!hasAnyValue()) return;
    sg2d::SGSprite* flash = ui::UIResourcesManage::createSprite(kFlash);
    if (flash == nullptr) return;
    const sg2d::SGSize size = box->getContentSize();
    flash->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    flash->setPosition(sg2d::SGPoint(float(int(size.width) / 2), float(int(size.height) / 2)));
    // Mirrors the picture top to bottom about its centre.
    flash->setScaleY(-1);
    flash->runAction(sg2d::SGSequence::create(sg2d::SGFadeOut::create(kFlashSeconds), nullptr));
    box->addChild(flash);
}

// ---- Keeping and the bar steps

void CMountsMore::onKeepReply(NetPackage* packet) {
    // A non-zero flag means the roll was not kept: bars, marks and keep button stay as they are.
    if (packet == nullptr || packet->getFlag() != 0) return;
    takeNewTotals();
    startBarAnimation();
    setResultMarksVisible(false);
    if (TopMessage* top = TopMessage::getInstance()) {
        top->setMessageTop(int(ui::getVisibleOrigin().y * 0.5f + kNoticeLift));
    }
    notice::red(UITextLookup::kWarning, kAppliedText);
}

// The targets also serve as the starting point of the next roll's marks, so they change only when
// a roll counts.
void CMountsMore::takeNewTotals() { targets = result.totals; }

void CMountsMore::startBarAnimation() {
    // One selector per bar lets each bar stop on its own when it arrives, while the others go on.
    static const sg2d::SEL_SCHEDULE kSteps[kBars] = {
        schedule_selector(CMountsMore::updateBar0), schedule_selector(CMountsMore::updateBar1),
        schedule_selector(CMountsMore::updateBar2), schedule_selector(CMountsMore::updateBar3)};
    const size_t n = std::min({targets.size(), result.displayed.size(), size_t(kBars)});
    for (size_t i = 0; i < n; ++i) schedule(kSteps[i]);
}

void CMountsMore::stepBar(int i) {
    static const sg2d::SEL_SCHEDULE kSteps[kBars] = {
        schedule_selector(CMountsMore::updateBar0), schedule_selector(CMountsMore::updateBar1),
        schedule_selector(CMountsMore::updateBar2), schedule_selector(CMountsMore::updateBar3)};
    // Stops the step when there is no target or displayed value to work with, before either vector
    // is indexed.
    if (size_t(i) >= targets.size() || size_t(i) >= result.displayed.size()) {
        unschedule(kSteps[i]);
        return;
    }
    // A reference, so each step is written back into result and a new roll picks up from there.
    int& d = result.displayed[size_t(i)];
    const int t = int(uint16_t(targets[size_t(i)]));
    const BarParts& b = bars[size_t(i)];
    // On a loss the preview has already cut yellow to the total, so only red has to shrink towards
    // it.
    if (t < d) {
        --d;
        setLayerWidth(b.red, b.yellow, d);
    } else if (d < t) {
        ++d;
        // On a gain red follows yellow, so it already has the right extent if the next roll is a
        // loss.
        setLayerWidth(b.yellow, b.yellow, d);
        setLayerWidth(b.red, b.yellow, d);
    }
    // Checked after the step, so the bar stops in the same frame it arrives: from 40 to 43 takes
    // three calls. A bar already at its target stops on the first.
    if (d == t) unschedule(kSteps[i]);
}

void CMountsMore::updateBar0(float) { stepBar(0); }
void CMountsMore::updateBar1(float) { stepBar(1); }
void CMountsMore::updateBar2(float) { stepBar(2); }
void CMountsMore::updateBar3(float) { stepBar(3); }

}  // namespace quorvel
