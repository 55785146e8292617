/*
 * Carries an inheritance between a given mount and one picked from the player's others. A tap on a
 * row asks the server for a preview, whose reply fills `options`; `kind` is the index into them,
 * and showPreview draws the entry it points at. The confirm button starts a chain: confirmInherit
 * asks, actionPerformed takes the answer, confirmed checks the money, warnOrSend may ask once
 * more, and sendInherit sends. Pop-ups carry nothing but a command, so the steps look up the
 * choice afresh from `options`, `kind` and the list's selected index. That index is used on
 * otherMounts too, so its order must match the list's rows.
 */
#include "game/features/mounts/MountsInherit.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/QualityColours.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/mounts/CMounts.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/mounts/MountRules.h"
#include "game/features/mounts/MountsList.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CloseWithPopUps.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

namespace m = msg::mounts;

// The packet types this window listens for. Each has its case in onReceived; a type added here
// without one would be dropped by the default.
constexpr uint16_t kListened[] = {m::kInheritPreviewReply, m::kInheritReply, m::kUpdated};
// A success is told in words as well as by its effect.
constexpr int kTextInherited = 964;
constexpr int kTextEffect = 8;
constexpr int kLeft = 0;
const float kBlack[4] = {0, 0, 0, 1};
constexpr const char* kCancel = "cancel";
// The labels of the two sides and the attribute each shows.
constexpr const char* kOwnLabels[MountRecord::kAttributes] = {"s1", "s2", "s3", "s4"};
constexpr const char* kPreviewLabels[MountRecord::kAttributes] = {"s5", "s6", "s7", "s8"};
// Label i shows attribute kAttributeShown[i], so s2 shows attribute 2 and s3 shows attribute 1.
// Both sides read this table, which keeps s6 in step with s2.
constexpr size_t kAttributeShown[MountRecord::kAttributes] = {0, 2, 1, 3};

// Without user data these three read 0, which the checks below take as a player with no money and
// no VIP level.
int gold() { return g_userData != nullptr ? g_userData->getGold() : 0; }
int diamonds() { return g_userData != nullptr ? g_userData->getDiamond() : 0; }
int vipLevel() { return g_userData != nullptr ? g_userData->money().vipLevel : 0; }

// The colour is 0xRRGGBB, cut up from the top byte: 0xFF8000 gives red 255, green 128, blue 0. A
// label missing from the layout is passed over.
void colourLabel(ui::UESurfaceNode* surface, const char* name, uint32_t rgb) {
    ui::UEPLabel* label = surface->findLabel(name);
    sg2d::SGLabelNativeFont* l = label != nullptr ? label->getLabel() : nullptr;
    if (l != nullptr) l->setColor(sg2d::sgc3(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)));
}

}  // namespace

MountsInherit* MountsInherit::create(const MountRecord& own) {
    return ui::inited(new MountsInherit(own));
}

MountsInherit::MountsInherit(const MountRecord& own) : ownMount(own), listening(this, kListened) {}

MountsInherit::~MountsInherit() {
    // Pop-ups keep this window as their listener, so they must go with it, or a later button press
    // would reach a deleted object. The cast names the ActionListener base, whose address can
    // differ from that of the whole object under multiple inheritance.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

bool MountsInherit::init() {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "MountsInherit", 0, kSurfaceTag);
    // buildChoice uses the surface without a check of its own, so init must stop here when the
    // layout fails to load.
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    ui::passTouchesThrough(surface);
    showOwnMount();
    buildChoice();
    return true;
}

void MountsInherit::close() { ui::closeWithPopUps(*this); }

std::string MountsInherit::previewMarkup(int value, int change) {
    // The number format writes a minus by itself, so a sign is added for gains alone. Value 120
    // with change 15 gives 120(+15) in green, with -5 it gives 120(-5) in red, and with 0 it gives
    // 120(0) in white.
    const char* colour = change > 0 ? "ff00ff00" : change < 0 ? "ffff0000" : "ffffffff";
    return qv::formatPlaceholders("<a><a>{0%d}</a><a color=\"{1%s}\">({2%s}{3%d})</a></a>", value, colour,
                                  change > 0 ? "+" : "", change);
}

// ---- The two sides

void MountsInherit::showOwnMount() {
    if (surface == nullptr) return;
    for (size_t i = 0; i < MountRecord::kAttributes; ++i) {
        const size_t a = kAttributeShown[i];
        surface->setLabelText(kOwnLabels[i], qv::formatPlaceholders("{0%d}(+{1%d})", int(ownMount.attributes[a]),
                                                                    int(ownMount.attributeBonus[a])));
    }
    colourLabel(surface, "name", qualityColour(ownMount.quality));
    surface->setLabelText("name", ownMount.name);
    CMounts::setDigitLabel(surface->findComponent("level"), CMounts::kDigits,
                           qv::formatPlaceholders("{0%d}", int(ownMount.level)), 0, 0.5f);
}

void MountsInherit::buildChoice() {
    mountList = MountsList::create(surface);
    // The candidates come before the rows, so that row i shows otherMounts[i]. No row is marked at
    // first, and the preview stays empty until a tap asks for one.
    rebuildCandidates(ownMount, false);
    mountList->setMounts(otherMounts, false);
    if (sg2d::SGNode* host = getChildByTag(kSurfaceTag)) host->addChild(mountList);
    for (size_t i = 0; i < previewTexts.size(); ++i) {
        qv_uiedit::UEComponent* label = surface->findComponent(kPreviewLabels[i]);
        // A label missing from the layout leaves a null entry in previewTexts, which showPreview
        // skips.
        if (label == nullptr) continue;
        const sg2d::SGSize size = label->getContentSize();
        TextShow* t = TextShow::create(int(size.width), kTextEffect, kBlack);
        t->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
        t->setPosition(sg2d::SGPoint(0, size.height / 2));
        label->addChild(t);
        previewTexts[i] = t;
    }
    normalBox = surface->findToggleButton("checkbox5");
    perfectBox = surface->findToggleButton("checkbox4");
    setKind(vipLevel() >= kPerfectVip ? kPerfect : kNormal);
}

// In the calls here `own` is a reference to ownMount itself. Overwriting ownMount inside the loop
// does not upset the comparison, because the record copied in has the same id. Pointers from
// chosenMount do not outlive this call, since it refills the vector they point into.
void MountsInherit::rebuildCandidates(const MountRecord& own, bool updateOwn) {
    otherMounts.clear();
    CMountsUI* stable = CMountsUI::getInstance(true);
    if (stable == nullptr) return;  // the stable gone: nothing to choose from
    for (const MountRecord& r : stable->getMounts()) {
        if (r.id != own.id) {
            otherMounts.push_back(r);
        } else if (updateOwn) {
            ownMount = r;
        }
    }
}

// Keeps the two boxes exclusive. It draws nothing else, so a caller that wants the figures and the
// price to follow calls showPreview afterwards.
void MountsInherit::setKind(int k) {
    kind = k;
    if (normalBox != nullptr) normalBox->setChecked(k == kNormal);
    if (perfectBox != nullptr) perfectBox->setChecked(k == kPerfect);
}

// The list's index starts at 0, so before any tap this can already give the first of the other
// mounts. It is the empty `options` that keeps hasPreview false until a reply has come.
const MountRecord* MountsInherit::chosenMount() const {
    if (mountList == nullptr || !mountList->hasSelection()) return nullptr;
    const int i = mountList->getSelectedIndex();
    return i >= 0 && i < int(otherMounts.size()) ? &otherMounts[size_t(i)] : nullptr;
}

// A preview short of the kind's option counts as none.
bool MountsInherit::hasPreview() const { return size_t(kind) < options.size() && chosenMount() != nullptr; }

void MountsInherit::showPreview() {
    if (surface == nullptr) return;
    // Also wipes what an earlier preview drew, once its options are cleared or the choice is gone.
    if (!hasPreview()) {
        for (TextShow* t : previewTexts) {
            if (t == nullptr) continue;
            t->clear();
            t->setText("", ui::kWhite, kLeft, nullptr);
        }
        surface->setLabelText("name1", "");
        if (qv_uiedit::UEComponent* level = surface->findComponent("level1")) level->setVisible(false);
        surface->setLabelText("number", "");
        return;
    }
    const MountRecord& chosen = *chosenMount();
    const MountInheritOption& option = options[size_t(kind)];
    for (size_t i = 0; i < previewTexts.size(); ++i) {
        if (previewTexts[i] == nullptr) continue;
        const size_t a = kAttributeShown[i];
        previewTexts[i]->clear();
        // Markup that cannot be parsed gives null, and the line then stays blank, having been
        // cleared just above.
        if (qv::AttributedString* rich = TextShow::richTextFromXml(
                previewMarkup(int(chosen.attributes[a]), int(option.changes[a])).c_str())) {
            previewTexts[i]->appendRichText(rich, &kLeft, nullptr, 1);
        }
    }
    colourLabel(surface, "name1", qualityColour(chosen.quality));
    surface->setLabelText("name1", chosen.name);
    if (qv_uiedit::UEComponent* level = surface->findComponent("level1")) {
        level->setVisible(true);
        CMounts::setDigitLabel(level, CMounts::kDigits, qv::formatPlaceholders("{0%d}", int(chosen.level)), 0, 0.5f);
    }
    surface->setLabelText("number", std::to_string(option.goldCost));
}

// ---- Clicks

void MountsInherit::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing()) return;
    if (name == "close") {
        close();
    } else if (name == "leixing") {
        chooseMount(component);
    } else if (name == "checkbox4") {
        choosePerfect();
    } else if (name == "checkbox5") {
        chooseNormal();
    } else if (name == "bt1") {
        confirmInherit();
    }
}

void MountsInherit::chooseMount(qv_uiedit::UEComponent* row) {
    if (row == nullptr || mountList == nullptr) return;
    // Row canvases are tagged 100 plus their index, so tag 103 is index 3. A tag that falls
    // outside the current candidates is ignored.
    const int index = row->getTag() - kRowTagBase;
    if (index < 0 || index >= int(otherMounts.size())) return;
    // The index is set before the request goes out, because the reply is drawn against whatever
    // index the list holds when it arrives.
    mountList->setSelectedIndex(index);
    mountList->selectRow(row, index);
    SendHandler::sendMount6017(ownMount.id, otherMounts[size_t(index)].id);
    notice::startWaiting();
}

void MountsInherit::choosePerfect() {
    if (vipLevel() >= kPerfectVip) {
        setKind(kPerfect);
        showPreview();
        return;
    }
    // Sets both boxes again, so that perfect is not left checked for a player below VIP 5. The
    // pop-up's first button leads to openTopUp by way of actionPerformed.
    setKind(kNormal);
    if (PopUpUI* p =
            PopUpNode::addPopUp(items::popUpNode(), kOpenTopUp, kCancel, items::text(UITextLookup::kWarning, kVipText),
                                this, 0, 0, 0, 0, false, ui::kWhite)) {
        p->setOwnerKey(intptr_t(this));
    }
}

void MountsInherit::chooseNormal() {
    setKind(kNormal);
    showPreview();
}

// ---- Inheriting

void MountsInherit::error(const char* command, int text) {
    // No listener is given: this is a plain message, and its button brings nothing back to this
    // window.
    PopUpNode::addPopUp(items::popUpNode(), command, "", items::text(0, text), nullptr, 0, 0, 0, 0, false, ui::kWhite);
}

void MountsInherit::ask(const char* ok, const char* cancel, const std::string& text) {
    PopUpNode::addPopUp(items::popUpNode(), ok, cancel, text, this, 0, 0, 0, 0, false, ui::kWhite);
}

void MountsInherit::confirmInherit() {
    CMountsUI* stable = CMountsUI::getInstance(true);
    // The stable's list includes this window's own mount, so two is the least that leaves one to
    // choose.
    if (stable == nullptr || stable->getMounts().size() < 2) {
        error(kTooFew, kTooFewText);
    } else if (!hasPreview()) {
        error(kNoPreview, kNoPreviewText);
    } else if (kind == kPerfect) {
        // The text came with the server's preview; escaping makes an angle bracket in it show as
        // written instead of being read as markup.
        ask(kPerfectOk, kPerfectCancel, qv::escapeMarkup(options[size_t(kind)].confirmText));
    } else {
        ask(kNormalOk, kNormalCancel, qv::escapeMarkup(options[size_t(kind)].confirmText));
    }
}

void MountsInherit::confirmed(bool perfect) {
    if (!hasPreview()) return;  // the preview went while the question was up
    const MountInheritOption& option = options[size_t(kind)];
    // A perfect inheritance has to pass both checks: with enough diamonds it still goes on to the
    // gold. Short diamonds lead to a top-up question, short gold just to a message.
    if (perfect && diamonds() < int32_t(option.diamondCost)) {
        ask(kChargeOk, kChargeCancel, items::text(0, kNoDiamondText));
    } else if (gold() < int32_t(option.goldCost)) {
        error(kNoGold, kNoGoldText);
    } else {
        warnOrSend();
    }
}

void MountsInherit::warnOrSend() {
    if (isNoLoss()) {
        sendInherit();
    } else {
        ask(kLossOk, kLossCancel, items::text(0, kLossText));
    }
}

// One negative change is enough: {5, 0, -1, 3} is a loss, {5, 0, 0, 3} is not. With no option for
// the kind there is no change to weigh, and the answer is true.
bool MountsInherit::isNoLoss() const {
    if (size_t(kind) >= options.size()) return true;
    for (int16_t c : options[size_t(kind)].changes) {
        if (c < 0) return false;
    }
    return true;
}

void MountsInherit::sendInherit() {
    // Looked up again here because the candidates may have been rebuilt while a question was on
    // screen.
    const MountRecord* chosen = chosenMount();
    if (chosen == nullptr) return;
    // The request counts the kinds from 1: normal goes out as 1, perfect as 2.
    SendHandler::sendMount6015(uint8_t(kind + 1), ownMount.id, chosen->id);
    notice::startWaiting();
}

void MountsInherit::openTopUp() {
    MenuOpeners::open(items::hudStack(), MenuOpeners::kTopUp, MenuArgs{{0}, {}});
}

void MountsInherit::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    // Answers that arrive while the window is closing are dropped. The cancel commands match no
    // branch below, so they end the chain with nothing sent.
    if (action == nullptr || isClosing()) return;
    const std::string& command = action->getCommand();
    if (command == kNormalOk) {
        confirmed(false);
    } else if (command == kPerfectOk) {
        confirmed(true);
    } else if (command == kLossOk) {
        sendInherit();
    } else if (command == kChargeOk || command == kOpenTopUp) {
        openTopUp();
    }
}

// ---- Replies

void MountsInherit::onReceived(NetPackage* packet) {
    if (packet == nullptr || isClosing()) return;
    // Done before the packet is looked at, so that a refused or damaged reply does not leave the
    // player waiting.
    notice::stopWaiting();
    switch (packet->getType()) {
        case m::kInheritPreviewReply: onPreview(packet); return;
        case m::kInheritReply: onInherited(packet); return;
        case m::kUpdated: onMountUpdated(packet); return;
        default: return;
    }
}

void MountsInherit::onPreview(NetPackage* packet) {
    // Emptied before anything can fail: after an error or a damaged packet the window then shows a
    // blank preview, not the figures of an earlier choice.
    options.clear();
    if (Response::isErrorReply(packet)) {
        showPreview();
        notice::redServer(Response::readServerMessage(packet));
        return;
    }
    ReplyHolder<MountInheritPreview> preview =
        decodeReply<MountInheritPreview>(packet, MountInheritPreview::kTypeField);
    if (!preview) {
        sg2d::SGLogWarning("MountsInherit: a damaged preview, none is shown");
    } else {
        options = std::move(preview->options);
    }
    showPreview();
}

void MountsInherit::onInherited(NetPackage* packet) {
    // A refusal leaves `options` alone, so the preview stays up and the player can confirm again.
    if (notice::refused(packet)) return;
    if (GameMenu* hud = items::hud()) {
        if (EffectCartoon* effects = hud->getEffectCartoon()) effects->play(kInheritEffect);
    }
    notice::green(UITextLookup::kWarning, kTextInherited);
    // These figures were worked out before the inheritance took place. With them gone, confirming
    // brings the no-preview message until a tap fetches new ones.
    options.clear();
    showPreview();
}

void MountsInherit::onMountUpdated(NetPackage* packet) {
    if (packet->getFlag() != 0) return;
    MountUpdateNotice n;
    if (!n.decode(packet)) {
        sg2d::SGLogWarning("MountsInherit: a damaged mount update");
        return;
    }
    // The rebuild must come before the update is applied. The other way round, it would overwrite
    // the new values with the stable's records, which may still be the old ones.
    rebuildCandidates(ownMount, true);
    // The stable may hear the notice after this window: apply it here too.
    if (ownMount.id == n.id) mounts::applyUpdate(ownMount, n);
    for (MountRecord& r : otherMounts) {
        if (r.id == n.id) mounts::applyUpdate(r, n);
    }
    showOwnMount();
}

}  // namespace quorvel
