/*
 * Runs the awakening page from request to confirmation. The constructor registers for two replies,
 * initPage asks for the state, and each decoded state reply replaces the held materials and
 * redraws the page, building the layout the first time. Touches set selectedDirection, which the
 * preview, the material check and the final request all read. awaken makes the checks and then
 * sends at once at level 0, or opens a box whose answer comes back through actionPerformed. The
 * awaken reply itself only plays the effect or reports a refusal.
 */
#include "game/features/enhancement/ItemWake.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemRefining.h"
#include "game/features/enhancement/ItemWakeDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/WakeMaterialsResponse.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/net/UnitId.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr uint16_t kStateReply = WakeMaterialsResponse::kTypeField;
constexpr uint16_t kAwakenReply = msg::wake::kAwakenReply;
constexpr float kEffectFrameSeconds = 0.035f;
constexpr float kEffectLift = 30;
constexpr const char* kConfirm = "wake_ok";
constexpr const char* kBack = "back";
constexpr const char* kNoDirection = "wakeupnodirec";
constexpr const char* kNoMaterials = "wakeupnomatials";

// Directions 1 to 4 give "nk22" to "nk25"; onComponentClicked turns these names back into
// directions, so the two must change together.
std::string toggleName(int direction) { return qv::formatPlaceholders("nk{0%d}", direction + 21); }
// Directions 1 to 4 give "nk211", "nk221", "nk231" and "nk241", the marks of the current
// direction.
std::string markName(int direction) { return qv::formatPlaceholders("nk2{0%d}1", direction); }

}  // namespace

ItemWake* ItemWake::create() {
    return ui::SetUpMaker::setUpOrDrop(new ItemWake(), &ItemWake::initPage);
}

// Registration comes before initPage sends its request, so the reply finds its listener.
ItemWake::ItemWake() {
    SendHandler::addListener(kStateReply, this);
    SendHandler::addListener(kAwakenReply, this);
}

ItemWake::~ItemWake() {
    // Boxes hold this page as their listener and must go before it does. The cast matters: the
    // ActionListener base can lie at another address than the page, and the boxes were given the
    // base pointer. The second call uses the plain page address, the same value awaken sets as
    // owner key.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    PopUpNode::closePopUpsByUserData(reinterpret_cast<intptr_t>(this));
    if (materials != nullptr) materials->release();
    SendHandler::removeListener(kStateReply, this);
    SendHandler::removeListener(kAwakenReply, this);
}

// Sends the request without building any controls, so surface stays null until a state reply
// decodes. Without a frame it still asks, with location 1 and the empty id.
bool ItemWake::initPage() {
    ItemMenuUI* frame = ItemMenuUI::getInstance();
    equipment = frame != nullptr ? frame->getEquipment() : nullptr;
    notice::startWaiting();
    location = frame != nullptr ? frame->getLocation() : 1;
    static const UnitId none;
    SendHandler::sendItemWake(location, equipment != nullptr && equipment->unitId ? *equipment->unitId : none);
    return true;
}

void ItemWake::close() { requestClose(); }

bool ItemWake::loadLayout() {
    // Called for each good state reply; only the first success builds. After a failed load surface
    // is still null, so the next state reply tries again.
    if (surface != nullptr) return true;
    surface = enhance::loadLayout(this, this, kLayout, "ItemWake");
    if (surface == nullptr) return false;
    // One choice at a time among the direction buttons; the chosen stays.
    if (ui::UEPCanvas* holder = surface->findCanvas("nk2")) {
        ui::UEPToggleButton::makeRadioGroupFromArray(holder->getChildren());
    }
    return true;
}

void ItemWake::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    notice::stopWaiting();
    if (packet->getType() == kStateReply) {
        std::string reason;
        ReplyHolder<WakeMaterialsResponse> next =
            decodeReply<WakeMaterialsResponse>(packet, WakeMaterialsResponse::kTypeField, &reason);
        if (!next) {
            if (!Response::isErrorReply(packet)) return;  // malformed: keep what is shown
            notice::redServer(reason);
            close();
            return;
        }
        // Reached only with a decoded reply, so the old one is kept until its replacement exists.
        // The new one must be stored before the two calls below, which draw from it.
        if (materials != nullptr) materials->release();
        materials = next.release();
        if (!loadLayout()) return;
        showEquipState();
        buildAttributePanel("nk42", 0);
    } else if (packet->getType() == kAwakenReply) {
        if (notice::refused(packet)) return;
        // An awaken reply can come before any layout exists; then there is nothing to play the
        // effect on.
        ui::SimpleAnimat* effect = surface != nullptr ? ui::SimpleAnimat::createFromFile(kEffect, kEffectSprite) : nullptr;
        if (effect == nullptr) return;
        sg2d::SGNode* root = surface->getRoot() != nullptr ? static_cast<sg2d::SGNode*>(surface->getRoot()) : surface;
        effect->setFrameInterval(kEffectFrameSeconds);
        effect->play(false);
        const sg2d::SGSize& size = root->getContentSize();
        // Places the effect at the centre with 30 taken off y: a root of 800 by 480 gives (400,
        // 210). The effect removes itself when finished, so no pointer to it is kept.
        effect->setPosition(sg2d::SGPoint(size.width * 0.5f, size.height * 0.5f - kEffectLift));
        effect->setRemoveOnFinish(true);
        root->addChild(effect, 1);
    }
}

// Looks up any wake-up text, not just level names: the messages and the direction names come
// through here too.
std::string ItemWake::levelName(int id) const { return enhance::text(UITextLookup::kWakeUp, id); }

void ItemWake::showEquipState() {
    ItemMenuUI* frame = ItemMenuUI::getInstance();
    equipment = frame != nullptr ? frame->getEquipment() : nullptr;
    // Writes the server's name into the frame's own item, and does so before the header is drawn,
    // since showEquipmentHeader reads the frame's copy.
    if (equipment != nullptr) equipment->name = materials->header.name;
    ItemRefining::showEquipmentHeader(surface->findCanvas("zb"), surface->findLabel("zbname1"),
                                      materials->header.refineLevel);
    currentDirection = materials->header.currentDirection;
    level = materials->header.level;
    // Level names are stored one id up: level 0 is text 1 and level 4 is text 5.
    ui::setText(surface, "jxzt", levelName(level + 1));
    // At level 0 there is no direction to choose, so the toggles are hidden and selectedDirection
    // can stay 0.
    if (level == 0) {
        ui::UESurfaceNode::setShown(surface, "cwts1", false);
        for (int d = 1; d <= WakeMaterialsResponse::kDirections; ++d) {
            ui::UESurfaceNode::setShown(surface, toggleName(d), false);
        }
        ui::UESurfaceNode::setShown(surface, "cwts0", true);
    } else {
        for (int d = 1; d <= WakeMaterialsResponse::kDirections; ++d) {
            ui::UESurfaceNode::setShown(surface, toggleName(d), true);
        }
        ui::UESurfaceNode::setShown(surface, "cwts0", false);
        if (selectedDirection == 0) ui::UESurfaceNode::setShown(surface, "cwts1", true);
    }
    // At the top level the current direction cannot be picked again. With currentDirection 2,
    // "nk23" stops taking touches and "nk221" is shown; with 5, all four stay touchable and no
    // mark appears. All toggles are unchecked, so selectedDirection must return to 0 as well, or
    // awaken would use a choice the page no longer shows.
    if (level == kTopLevel) {
        for (int d = 1; d <= WakeMaterialsResponse::kDirections; ++d) {
            const bool current = d == currentDirection;
            ui::UEPToggleButton* toggle = surface->findToggleButton(toggleName(d));
            if (toggle != nullptr) {
                toggle->setTouchEnabled(!current);
                toggle->setChecked(false);
            }
            ui::UESurfaceNode::setShown(surface, markName(d), current);
        }
        selectedDirection = 0;
    }
    showMaterials(selectedDirection);
}

void ItemWake::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
        return;
    }
    if (materials == nullptr) return;  // nothing shown yet
    if (name == "jxbut") {
        awaken();
    } else if (name.size() == 4 && name.compare(0, 3, "nk2") == 0 && name[3] >= '2' && name[3] <= '5') {
        selectedDirection = name[3] - '1';
        showMaterials(selectedDirection);
    } else if (name == "nk43") {
        openSetTip(0);
    } else if (name == "nk53") {
        if (selectedDirection == 0) {
            enhance::box(kNoDirection, "", levelName(kTextNoDirection), static_cast<ui::ActionListener*>(this));
        } else {
            openSetTip(selectedDirection);
        }
    } else if (name == "zb") {
        notice::startWaiting();
        if (ItemMenuUI* frame = ItemMenuUI::getInstance()) frame->showItemDetail();
    } else if (name == "dj0" || name == "dj1") {
        // The lists start at 0 and directions at 1, so direction 3 reads list 2. Direction 0,
        // nothing chosen, shares list 0 with direction 1. A missing list or cell returns before
        // the waiting starts.
        const size_t list = size_t(selectedDirection == 0 ? 0 : selectedDirection - 1);
        const size_t i = name == "dj0" ? 0 : 1;
        if (list >= materials->materials.size() || i >= materials->materials[list].size()) return;
        notice::startWaiting();
        if (ItemMenuUI* frame = ItemMenuUI::getInstance()) frame->showGoodsDetail(materials->materials[list][i].templateId);
    }
}

void ItemWake::openSetTip(int kind) {
    MenuManage* stack = items::hudStack();
    if (stack == nullptr) return;
    if (ItemWakeDetail* tip = ItemWakeDetail::create(materials, kind)) stack->addMenu(tip, 0);
}

// One short material is enough to fail: owned 3 of 5 needed gives false, while an empty list
// passes. Directions 0 and 1 both check list 0, as in the touch handler; a direction above 4 has
// no list and counts as enough.
bool ItemWake::hasEnoughMaterials(int direction) const {
    if (materials == nullptr) return false;
    if (direction > WakeMaterialsResponse::kDirections) return true;
    const size_t list = size_t(direction <= 1 ? 0 : direction - 1);
    for (const WakeMaterial& m : materials->materials[list]) {
        if (m.owned < m.needed) return false;
    }
    return true;
}

void ItemWake::awaken() {
    auto* listener = static_cast<ui::ActionListener*>(this);
    // The checks run in a fixed order: a direction first, since the refusal and the materials are
    // looked up by it, then the server's own refusal text, then the counts. Level 0 passes without
    // a direction.
    if (selectedDirection == 0 && level != 0) {
        enhance::box(kNoDirection, "", levelName(kTextNoDirection), listener);
        return;
    }
    const std::string& refusal = materials->refusals[size_t(selectedDirection == 0 ? 0 : selectedDirection - 1)];
    if (!refusal.empty()) {
        notice::redServer(refusal);
        return;
    }
    if (!hasEnoughMaterials(selectedDirection)) {
        enhance::box(kNoMaterials, "", levelName(kTextNoMaterials), listener);
        return;
    }
    // The first awakening has no direction to confirm, so it goes out without a box and sends
    // direction 0.
    if (level == 0) {
        sendConfirm();
        return;
    }
    // Directions 1 to 4 use texts 15 to 18.
    const std::string direction = levelName(kTextDirectionBase + selectedDirection);
    const std::string text =
        selectedDirection == currentDirection || currentDirection == kAnyDirection
            ? qv::formatPlaceholders(levelName(kTextAlongCurrent), direction, levelName(level + 1), levelName(level + 2))
            : qv::formatPlaceholders(levelName(kTextChangeDirection), direction, levelName(level + 1));
    // The owner key lets the destructor find this box by the page's address.
    if (PopUpUI* box = enhance::box(kConfirm, kBack, text, listener)) box->setOwnerKey(reinterpret_cast<intptr_t>(this));
}

// Reads selectedDirection when sending, not when the box was opened. Both the level 0 path and the
// confirmed box end here.
void ItemWake::sendConfirm() {
    static const UnitId none;
    notice::startWaiting();
    SendHandler::sendItemWakeConfirm(location, equipment != nullptr && equipment->unitId ? *equipment->unitId : none,
                                     uint8_t(selectedDirection));
}

void ItemWake::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    // The boxes about a missing direction or missing materials report to this listener too; their
    // commands differ from kConfirm, so closing them sends nothing.
    if (action != nullptr && action->getCommand() == kConfirm) sendConfirm();
}

}  // namespace quorvel
