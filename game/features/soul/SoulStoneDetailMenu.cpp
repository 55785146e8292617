/*
 * Builds the stone detail window, keeps the last good detail and draws it. initWithStone() looks
 * up the controls, hides what has no data yet and asks for the detail; onEnter() registers for the
 * replies, and the handlers in SoulStoneDetailActions.cpp call the show methods here. The
 * visibility of frames and boxes doubles as data: updateLockBoxes() reads what showAttribute() has
 * set, so attributes are drawn first. update() runs the refresh cooldown and follows the diamond
 * count.
 */
#include "game/features/soul/SoulStoneDetailMenu.h"

#include "engine/actions/SGFadeIn.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGNotificationCenter.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/soul/SoulStoneDraw.h"
#include "game/features/soul/SoulStoneMenu.h"
#include "game/features/soul/SoulSupport.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SendHandler.h"
#include "game/ui/CloseWithPopUps.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

constexpr int kPictureStyle = 10, kPictureCorner = 8;
constexpr int kMaterialFrameStyle = 1;
const qv::QVColor4F kShort = {1, 0, 0, 1};
const qv::QVColor4F kEnough = {0, 1, 0, 1};

// Builds layout names that end in a number: numbered("tx", 4) gives "tx4".
std::string numbered(const char* name, int n) { return qv::formatPlaceholders(std::string(name) + "{0%d}", n); }

}  // namespace

SoulStoneDetailMenu* SoulStoneDetailMenu::create(int stoneIndex) {
    return ui::SetUpMaker::setUpOrDrop(new SoulStoneDetailMenu(), &SoulStoneDetailMenu::initWithStone, stoneIndex);
}

SoulStoneDetailMenu::~SoulStoneDetailMenu() {
    // Pop-ups that popUp() opened with this window as listener would otherwise call a destroyed
    // object.
    if (PopUpNode::getInstance() != nullptr) {
        PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    }
    // onExit() clears listening, so this runs only for a window destroyed while still registered.
    // The type lists here, in onEnter() and in onExit() must stay the same: a type added but not
    // removed would leave a dead listener registered.
    if (listening) {
        for (uint16_t type : {msg::soulstone::kDetailReply, msg::soulstone::kAttrReply, msg::soulstone::kRefreshReply,
                              msg::soulstone::kSaveReply, msg::soulstone::kLockReply, msg::soulstone::kCloseReply}) {
            SendHandler::removeListener(type, this);
        }
    }
}

bool SoulStoneDetailMenu::initWithStone(int stoneIndex) {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SoulStoneDetailMenu");
    if (surface == nullptr) return false;
    unsealButtons = {surface->findButton("jf"), surface->findButton("jf1")};
    refreshButton = surface->findButton("sx");
    saveButton = surface->findButton("hc");
    saveButtonOff = surface->findButton("hc1");
    // These five buttons are required. Frames and lock boxes may be absent from the layout and are
    // tested for null where they are used.
    if (unsealButtons[0] == nullptr || unsealButtons[1] == nullptr || refreshButton == nullptr ||
        saveButton == nullptr || saveButtonOff == nullptr) {
        sg2d::SGLogWarning("SoulStoneDetailMenu: the layout lacks an unseal, refresh or save button");
        return false;
    }
    saveButton->setVisible(false);
    saveButtonOff->setVisible(true);
    for (int i = 0; i < soulstone::kSlots; ++i) {
        // Both columns share one name series: slot 1 takes "sxszk1" for the current attribute and
        // "sxszk4" for the refreshed one.
        refreshedFrames[i] = surface->findCanvas(numbered("sxszk", i + 4));
        currentFrames[i] = surface->findCanvas(numbered("sxszk", i + 1));
        lockBoxes[i] = surface->findToggleButton(numbered("checkbox", i));
        // Frames and boxes start hidden, and boxes unchecked, so that updateLockBoxes() works from
        // the server's data and not from the layout's own state.
        if (refreshedFrames[i] != nullptr) refreshedFrames[i]->setVisible(false);
        if (currentFrames[i] != nullptr) currentFrames[i]->setVisible(false);
        if (lockBoxes[i] != nullptr) {
            lockBoxes[i]->setVisible(false);
            lockBoxes[i]->setChecked(false);
        }
    }
    notice::startWaiting();
    // The reply is heard only once onEnter() has registered the listeners, so the window has to
    // enter the scene before that reply is handed out.
    SendHandler::sendSoulStone6702(uint16_t(stoneIndex));
    scheduleUpdate();
    return true;
}

void SoulStoneDetailMenu::onEnter() {
    MenuController::onEnter();
    if (listening) return;
    listening = true;
    for (uint16_t type : {msg::soulstone::kDetailReply, msg::soulstone::kAttrReply, msg::soulstone::kRefreshReply,
                          msg::soulstone::kSaveReply, msg::soulstone::kLockReply, msg::soulstone::kCloseReply}) {
        SendHandler::addListener(type, this);
    }
}

void SoulStoneDetailMenu::onExit() {
    if (listening) {
        listening = false;
        for (uint16_t type : {msg::soulstone::kDetailReply, msg::soulstone::kAttrReply, msg::soulstone::kRefreshReply,
                              msg::soulstone::kSaveReply, msg::soulstone::kLockReply, msg::soulstone::kCloseReply}) {
            SendHandler::removeListener(type, this);
        }
    }
    unscheduleUpdate();
    MenuController::onExit();
}

void SoulStoneDetailMenu::close() {
    // Once: the closing is announced to whoever waits for the stone window.
    if (!ui::closeWithPopUps(*this)) return;
    sg2d::SGNotificationCenter::sharedNotificationCenter()->postNotification(kClosedNotification, nullptr);
}

void SoulStoneDetailMenu::update(float dt) {
    // -1 stands for no cooldown. The exact compare works because a cooldown that reaches zero or
    // less is written back as -1: with 0.01 left, a dt of 0.03 gives -0.02, which becomes -1 and
    // turns the button on.
    if (refreshCooldown != -1.0f) {
        refreshCooldown -= dt;
        if (refreshCooldown <= 0) {
            refreshCooldown = -1.0f;
            setButtonState(kRefreshButton, true);
        }
    }
    updateDiamonds();
}

// Runs on each update, so the label is written only when the count has changed. Without user data
// the count is 0.
void SoulStoneDetailMenu::updateDiamonds() {
    const int diamonds = g_userData != nullptr ? g_userData->getDiamond() : 0;
    if (diamonds == shownDiamonds) return;
    shownDiamonds = diamonds;
    if (surface != nullptr) surface->setLabelText("diamondshowed", qv::formatPlaceholders("{0%d}", diamonds));
}

// The save state swaps two buttons, of which one is shown at a time; the refresh button changes
// its picture and its touch. If the picture cannot be made, the old one stays but the touch state
// still changes.
void SoulStoneDetailMenu::setButtonState(int which, bool on) {
    if (which == kSaveButton) {
        if (saveButton != nullptr) saveButton->setVisible(on);
        if (saveButtonOff != nullptr) saveButtonOff->setVisible(!on);
        return;
    }
    if (which != kRefreshButton || refreshButton == nullptr) return;
    if (qv::UILayerRect* face =
            ui::UEEditDecode::shared()->makeImageLayerRect(on ? kRefreshOn : kRefreshOff, kPictureStyle, kPictureCorner)) {
        refreshButton->setBackground(face);
    }
    refreshButton->setTouchEnabled(on);
}

void SoulStoneDetailMenu::readDetail(NetPackage* packet) {
    std::string refusal;
    ReplyHolder<SoulStoneDetailResponse> next =
        decodeReply<SoulStoneDetailResponse>(packet, msg::soulstone::kDetailReply, &refusal);
    // A reply that decodes but has no inner detail counts as damaged too. The old detail then
    // stays, and onDetail() sees the same pointer and draws nothing.
    if (!next || !next->detail) {
        if (Response::isErrorReply(packet)) {
            notice::redServer(refusal);
        } else {
            sg2d::SGLogWarning("SoulStoneDetailMenu: a damaged stone detail, the stone stays as it was");
        }
        return;
    }
    detail = std::move(next);
}

void SoulStoneDetailMenu::showAttribute(const SoulStoneAttr& attr, int column, bool animate) {
    const uint16_t s = attr.value1;
    // A slot the window has no frame for is the server's mistake.
    if (!soulstone::isSlot(s) || surface == nullptr) return;
    ui::UEPCanvas* frame = nullptr;
    int labelNumber = s;
    if (column == kCurrent) {
        if (lockBoxes[s - 1] != nullptr) lockBoxes[s - 1]->setChecked(attr.value3 == soulstone::kLocked);
        // Slot 1 has no unseal button: slot 2 is index 0 ("jf") and slot 3 is index 1 ("jf1"), the
        // same slots that requestUnseal() is given for those names.
        if (s >= 2 && unsealButtons[s - 2] != nullptr) unsealButtons[s - 2]->setVisible(attr.value3 == soulstone::kSealed);
        frame = currentFrames[s - 1];
    } else {
        frame = refreshedFrames[s - 1];
        // The refreshed labels follow the current ones in the same number series;
        // clearRefreshedAttributes() relies on this numbering.
        labelNumber = s + soulstone::kSlots;
        soulstone::playFlash(surface->findCanvas(soulstone::kSqueezedFlashCanvas));
    }
    if (frame != nullptr) frame->setVisible(attr.value3 != soulstone::kSealed);
    const soulstone::AttrLabels labels = soulstone::labelsOf(surface, numbered("tx", labelNumber),
                                                             numbered("jh", labelNumber), numbered("sz", labelNumber));
    const std::vector<sg2d::SGNode*> made = soulstone::drawAttribute(labels, attr);
    if (!animate) return;
    for (sg2d::SGNode* n : made) {
        // Made invisible first, so that the fade starts from nothing; a node without the opacity
        // interface just gets the action.
        if (auto* rgba = dynamic_cast<sg2d::SGRGBAProtocol*>(n)) rgba->setOpacity(0);
        n->runAction(sg2d::SGFadeIn::create(kFadeSeconds));
    }
    soulstone::playFlash(frame);
}

void SoulStoneDetailMenu::showCurrentAttributes() {
    if (!detail || !detail->detail) return;
    for (const auto& attr : detail->detail->firstAttrs) showAttribute(*attr, kCurrent, false);
}

void SoulStoneDetailMenu::showRefreshedAttributes() {
    // Frames are hidden first, so a slot absent from the new list does not keep its old frame. An
    // empty list ends the work there and leaves refreshPending as the reply handlers set it.
    for (ui::UEPCanvas* frame : refreshedFrames) {
        if (frame != nullptr) frame->setVisible(false);
    }
    if (!detail || !detail->detail || detail->detail->secondAttrs.empty()) return;
    refreshPending = true;
    setButtonState(kSaveButton, true);
    for (const auto& attr : detail->detail->secondAttrs) showAttribute(*attr, kRefreshed, false);
}

void SoulStoneDetailMenu::clearRefreshedAttributes() {
    for (int n = soulstone::kSlots + 1; n <= 2 * soulstone::kSlots; ++n) {
        soulstone::clearLabels(soulstone::labelsOf(surface, numbered("tx", n), numbered("jh", n), numbered("sz", n)));
    }
}

// Open slots are counted by their visible frames, so call this after a change to a frame or a
// check mark. The states are gathered before a box is changed, because lockBoxesShown() decides
// from the whole set.
void SoulStoneDetailMenu::updateLockBoxes() {
    int open = 0;
    std::array<bool, soulstone::kSlots> selected{}, shown{};
    for (int i = 0; i < soulstone::kSlots; ++i) {
        if (currentFrames[i] != nullptr && currentFrames[i]->isVisible()) ++open;
        selected[i] = lockBoxes[i] != nullptr && lockBoxes[i]->isChecked();
        shown[i] = lockBoxes[i] != nullptr && lockBoxes[i]->isVisible();
    }
    const bool secondOpen = currentFrames[1] != nullptr && currentFrames[1]->isVisible();
    const std::array<bool, soulstone::kSlots> out = soulstone::lockBoxesShown(open, selected, secondOpen, shown);
    for (int i = 0; i < soulstone::kSlots; ++i) {
        if (lockBoxes[i] != nullptr) lockBoxes[i]->setVisible(out[i]);
    }
}

void SoulStoneDetailMenu::showMaterials() {
    // Zeroed first, so that an absent detail or an empty material list does not keep an earlier
    // need.
    materialNeedSum = 0;
    if (!detail || !detail->detail) return;
    const auto& materials = detail->detail->materials;
    for (size_t i = 0; i < materials.size(); ++i) showMaterial(*materials[i], int(i));
    // "itemname" and "itemnum" speak of one material, the first: its name,
    // its owned count against its own need (another material's need is not
    // paid in it).
    if (!materials.empty()) {
        materialNeedSum = materials.front()->value1;
        if (surface != nullptr && materials.front()->item != nullptr) {
            surface->setLabelText("itemname", materials.front()->item->name);
        }
    }
    updateMaterialCount();
}

void SoulStoneDetailMenu::showMaterial(const SoulStoneMaterial& material, int i) {
    if (surface == nullptr || material.item == nullptr) return;
    // Made without a need: the need is counted in "itemnum", not on the icon.
    MaterialItemShow* icon = MaterialItemShow::create(-1, 0, kMaterialFrameStyle, sg2d::SGSize(0, 0), true);
    if (icon == nullptr) return;
    const PropItemDisplay& item = *material.item;
    icon->setItemData(int16_t(item.iconId), int16_t(material.value2), int8_t(item.quality), 0);
    icon->setAction(int(item.templateId), this, kMaterialShow);
    if (ui::UEPCanvas* canvas = surface->findCanvas(numbered("itemshow", i + 1))) {
        // The canvas is emptied first, since a later detail draws into it again and the icons
        // would stack.
        canvas->removeAllChildrenWithCleanup(true);
        canvas->addChild(icon);
    }
}

ui::UEPToggleButton* SoulStoneDetailMenu::optionToggle() {
    return surface != nullptr ? surface->findToggleButton("button1") : nullptr;
}

// Adds the first material's need, the lock cost in value2 and, with the option on, value4: 10 + 5
// + 3 gives 18, or 15 with the option off. The sum is taken in 64 bits and capped at INT32_MAX, so
// large values stop at the cap instead of wrapping.
int SoulStoneDetailMenu::materialNeed() {
    if (!detail || !detail->detail) return materialNeedSum;
    const SoulStoneDetail& d = *detail->detail;
    int64_t need = int64_t(d.value2) + materialNeedSum;
    ui::UEPToggleButton* option = optionToggle();
    if (option != nullptr && option->isChecked()) need += d.value4;
    return int(std::min<int64_t>(need, INT32_MAX));
}

void SoulStoneDetailMenu::updateMaterialCount() {
    if (!detail || !detail->detail || detail->detail->materials.empty() || surface == nullptr) return;
    const int owned = detail->detail->materials.front()->value2;
    const int need = materialNeed();
    ui::UEPLabel* label = surface->findLabel("itemnum");
    if (label == nullptr) return;
    ui::UESurfaceNode::setLabelText(label, qv::formatPlaceholders("{0%d}/{1%d}", owned, need));
    // Equal counts are enough: 5/5 is green, 4/5 red.
    label->setTextColor(owned < need ? kShort : kEnough);
}

}  // namespace quorvel
