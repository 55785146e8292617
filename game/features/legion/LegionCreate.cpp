/*
 * Shows the founding cost beside the player's gold, sends the typed name with the NPC's id and
 * acts on the reply. create() stores its inputs and registers for kCreated before init() loads the
 * layout. sendCreate() leaves the window open; onCreated() then either shows the refusal or opens
 * the legion window and announces the success. Focus events of the name field control the hint
 * image and clear an old refusal.
 */
#include "game/features/legion/LegionCreate.h"
#include "game/ui/GameFont.h"
#include "game/ui/SetUpMaker.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/core/LegionNotifyCenter.h"
#include "game/core/LegionText.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionNpcMenu.h"
#include "game/net/LegionMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

using namespace msg::legion;

constexpr int kTextFounded = 118;
constexpr float kNameSize = 18;
constexpr int kCentred = 1;
constexpr float kInset = 5;

// Gives 0 while there is no user data, so the gold label can still be filled.
int gold() { return g_userData != nullptr ? g_userData->getGold() : 0; }

}  // namespace

LegionCreate* LegionCreate::create(const UnitId& npc, uint32_t cost, LegionNotifyCenter* center) {
    auto* w = new LegionCreate();
    w->npcId = npc;
    w->cost = cost;
    w->notifyCenter = center;
    SendHandler::addListener(kCreated, w);
    return ui::SetUpMaker::setUpOrDrop(w, &LegionCreate::init);
}

LegionCreate::~LegionCreate() {
    // The field holds this window as a listener, which must be taken back before the window's
    // memory goes. It is null when the layout has no "mingzi".
    if (nameInput != nullptr) nameInput->removeIMEListener(this);
    SendHandler::removeListener(kCreated, this);
    // Standing in the destructor, this also brings the panel back when init() fails and the window
    // is dropped.
    LegionNpcMenu::showCurrent();
}

bool LegionCreate::init() {
    if (!MenuController::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionCreate");
    if (surface == nullptr) return false;
    buildNameInput();
    setLabel("jine", qv::intToString(int64_t(cost)));
    setLabel("jine1", qv::intToString(gold()));
    hintImage = surface->findImageBox("tishi2");
    return true;
}

void LegionCreate::buildNameInput() {
    ui::UEPTextInput* frame = surface->findTextInput("mingzi");
    if (frame == nullptr) {
        sg2d::SGLogWarning("LegionCreate: %s has no name field", kLayout);
        return;
    }
    // The layout's own input stops taking touches, so they go to the TextInputUI laid over it.
    if (qv::SimpleTextInput* own = frame->getTextInput()) own->setTouchEnabled(false);
    nameInput = TextInputUI::create("", frame->getContentSize());
    if (nameInput == nullptr) return;
    nameInput->setPosition(sg2d::SGPoint(kInset, kInset));
    frame->addChild(nameInput);
    nameInput->setLabelStyle(sg2d::sgColor3B{255, 255, 255}, ui::kGameFont, kNameSize, kCentred, "");
    nameInput->setMaxLength(kNameLimit);
    nameInput->setTouchEnabled(true);
    nameInput->addIMEListener(this);
}

void LegionCreate::setLabel(const char* name, const std::string& text) {
    ui::UESurfaceNode::setLabelText(surface, name, text);
}

std::string LegionCreate::labelText(const char* name) const {
    ui::UEPLabel* l = surface != nullptr ? surface->findLabel(name) : nullptr;
    return l != nullptr ? l->getText() : std::string();
}

void LegionCreate::sendCreate() {
    LCreateRequest request(npcId, nameInput != nullptr ? nameInput->getText() : std::string());
    SendHandler::sendRequest(&request);
    // Reads the gold afresh, as it may have changed since init() filled the label.
    setLabel("jine1", qv::intToString(gold()));
}

void LegionCreate::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "qd") {
        sendCreate();
    } else if (name == "close") {
        close();
    }
}

void LegionCreate::onIMEAttached(qv::UICompoment*) {
    if (hintImage != nullptr) hintImage->setVisible(false);
    // Entering the field again wipes the last refusal, which otherwise stays in "tishi".
    setLabel("tishi", "");
}

void LegionCreate::onIMEDetached(qv::UICompoment*) {
    // The hint returns when the field is left empty; after typing "abc" it stays hidden.
    if (hintImage != nullptr) hintImage->setVisible(nameInput == nullptr || nameInput->getText().empty());
}

void LegionCreate::onReceived(NetPackage* packet) {
    if (packet != nullptr && packet->getType() == kCreated) onCreated(packet);
}

void LegionCreate::onCreated(NetPackage* packet) {
    ReplyHolder<LCreateResponse> r(new LCreateResponse());
    if (!r->decode(packet)) { // logged and told; the window stays as it is
        notice::unreadable();
        return;
    }
    if (!r->success) {
        setLabel("tishi", r->message);
        return;
    }
    // The level is updated before the handlers are notified, so they run with the new one in
    // place.
    LegionNotifyCenter::legionLevelChanged(r->level);
    if (notifyCenter != nullptr) notifyCenter->notify(LegionNotifyCenter::kStateReplaced, -1);
    MenuManage* stack = getMenuManage() != nullptr ? getMenuManage() : items::hudStack();
    // The new window is added with 1 to take this one's place, so this branch has no close().
    // Without a legion window, this one has to close itself.
    if (LegionGetInfo* info = LegionGetInfo::create(LegionGetInfo::kStandAlone, notifyCenter)) {
        if (stack != nullptr) stack->addMenu(info, 1);
    } else {
        close();
    }
    // Reached on both branches: the founding succeeded even if the legion window could not be
    // made.
    notice::own(getLegionText(kTextFounded), ui::kGreen);  // a success
    if (SoundController* sound = SoundController::getInstance(1)) sound->playEffect(kSound, false);
}

}  // namespace quorvel
