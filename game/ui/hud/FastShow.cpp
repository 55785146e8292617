/*
 * Shows six slot buttons and turns taps and drags on them into requests. initWithSource loads the
 * layout, gives each button its slot number as tag and fills in the icons; the drag handler later
 * reads those tags back as slots. A tap arrives by component name or as an action, and either way
 * goes through assign to the window below and then to close. Drags send messages straight to the
 * server, and the clear reply comes back through onReceived, for which the window listens from the
 * end of its set-up until its destruction.
 */
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/hud/FastShow.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/Fast.h"
#include "game/core/SGLayerColorScreen.h"
#include "game/core/UserData.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CloseChild.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr uint8_t kDimAlpha = 200;
constexpr const char* kOkPicture = "ui_edit/res/big_picture/bui/zjm60.png";
// "button" and a number: the slot plus kFirstButton.
constexpr const char* kButtonStem = "button";
constexpr size_t kStemLength = 6;

std::string buttonName(int slot) { return kButtonStem + std::to_string(slot + FastShow::kFirstButton); }

// The world's player answers when there is one, even with an empty slot; the stored user data is
// asked only when there is no such player.
Fast* quickSlot(int slot) {
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    if (User* user = world != nullptr ? world->getUser() : nullptr) {
        return user->getQuickSlot(slot);
    }
    return g_userData != nullptr ? g_userData->getQuickSlot(slot) : nullptr;
}

void placeCentred(sg2d::SGNode* child, qv::UICompoment* on) {
    child->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    child->setPosition(sg2d::SGPoint(static_cast<float>(on->getWidth() / 2), static_cast<float>(on->getHeight() / 2)));
}

}  // namespace

FastShow* FastShow::create(uint8_t from) {
    return ui::SetUpMaker::setUpOrDrop(new FastShow(), &FastShow::initWithSource, from);
}

// The layout is the one thing that can fail the set-up; a missing picture, button or canvas is
// skipped.
bool FastShow::initWithSource(uint8_t from) {
    source = from;
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    if (SGLayerColorScreen* dim = SGLayerColorScreen::create(sg2d::sgColor4B{0, 0, 0, kDimAlpha})) {
        addChild(dim);
    }
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "FastShow");
    if (surface == nullptr) return false;
    if (ui::UEPButton* ok = surface->findButton("queding")) {
        if (sg2d::SGSprite* face = ui::UIResourcesManage::createSprite(kOkPicture)) {
            face->setScaleY(-1);
            placeCentred(face, ok);
            ok->addChild(face);
        }
    }
    // The guide's pointer over the slots is the new-player guide's to play.
    for (int i = 0; i < kSlots; ++i) {
        ui::UEPButton* button = slotButton(i);
        if (button == nullptr) {
            continue;
        }
        button->setTag(i);
        // Set before the icon is looked up, so empty slots accept drops too; only a slot with an
        // icon can be dragged from.
        button->setAcceptDrop(true, i);
        Fast* entry = quickSlot(i);
        sg2d::SGSprite* icon = entry != nullptr ? entry->createIcon() : nullptr;
        if (icon == nullptr) {
            continue;
        }
        // The tag by which onReceived finds the icon again to remove it.
        icon->setTag(kIconTag);
        icon->setScaleY(-1);
        placeCentred(icon, button);
        button->addChild(icon);
        button->setDragEnabled(true);
    }
    if (ui::UEPCanvas* cover = surface->findCanvas("bukechumo")) {
        cover->setTouchEnabled(false);
    }
    SendHandler::addListener(kClearedReply, this);
    return true;
}

FastShow::~FastShow() { SendHandler::removeListener(kClearedReply, this); }

// Looks the button up by name on each call, slot 2 as "button12". The range test also covers slot
// numbers that come from the server.
ui::UEPButton* FastShow::slotButton(int slot) const {
    if (surface == nullptr || slot < 0 || slot >= kSlots) {
        return nullptr;
    }
    return surface->findButton(buttonName(slot));
}

// The reverse of buttonName: "button12" gives 12 - 10 = 2, while "button3" gives -7 and so -1. The
// bare stem or a character that is no digit gives -1 as well.
int FastShow::slotOfName(const std::string& name) {
    if (name.compare(0, kStemLength, kButtonStem) != 0 || name.size() <= kStemLength) {
        return -1;
    }
    int number = 0;
    for (size_t k = kStemLength; k < name.size(); ++k) {
        const char c = name[k];
        // Tested before the next digit is added, so the number stays at 10009 or below and a long
        // row of digits cannot overflow it.
        if (c < '0' || c > '9' || number > 1000) {
            return -1;
        }
        number = number * 10 + (c - '0');
    }
    const int slot = number - kFirstButton;
    return slot >= 0 && slot < kSlots ? slot : -1;
}

// The flag lets only the first call ask for the closing. The delayed call then comes back through
// onCloseChild, which does the real close request.
void FastShow::close() {
    if (closeAsked) {
        return;
    }
    closeAsked = true;
    CloseChild::closeLater(this, 0, this, false);
}

void FastShow::onCloseChild(int) { requestClose(); }

// Sends nothing itself. When the window below is no Assigner or is of another kind, the pick is
// dropped quietly, and the callers close this window all the same.
void FastShow::assign(int slot) {
    if (slot < 0 || slot >= kSlots) {
        return;
    }
    auto* below = dynamic_cast<Assigner*>(getPreviousMenu());
    if (below != nullptr && below->shortcutSource() == source) {
        below->requestShortcut(slot);
    }
}

void FastShow::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    // Every name with the stem is treated as a slot button; one outside the six is logged and
    // leaves the window open.
    if (name.compare(0, kStemLength, kButtonStem) == 0) {
        const int slot = slotOfName(name);
        if (slot < 0) {
            sg2d::SGLogWarning("FastShow: %s names no quick slot", name.c_str());
            return;
        }
        assign(slot);
        close();
    } else if (name == "queding") {
        close();
    }
}

void FastShow::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) {
        return;
    }
    if (action->getCommand() == "button") {
        // The action's value is the slot itself, 0 to 5, without the offset of 10 that the button
        // names carry.
        const int slot = action->getValue();
        if (slot < 0 || slot >= kSlots) {
            sg2d::SGLogWarning("FastShow: no quick slot %d", slot);
            return;
        }
        assign(slot);
        close();
    } else if (action->getCommand() == "ok") {
        close();
    }
}

// Dropped on nothing, the entry is to be cleared; dropped on its own button, nothing happens;
// dropped from slot 2 on slot 4, a move from 2 to 4 is sent. The icons stay as they are here.
void FastShow::onDragStop(qv::UICompoment* target, qv::UICompoment* from) {
    if (from == nullptr) {
        return;
    }
    const auto fromSlot = static_cast<uint8_t>(static_cast<int8_t>(from->getTag()));
    if (target == nullptr) {
        SendHandler::sendRole340C(fromSlot);
        return;
    }
    if (target->getTag() == from->getTag()) {
        return;
    }
    SendHandler::sendRole340E(fromSlot, static_cast<uint8_t>(static_cast<int8_t>(target->getTag())));
}

void FastShow::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != kClearedReply) {
        return;
    }
    // A flag other than 0 means refusal, and the body is then a message text instead of a slot
    // number.
    if (packet->getFlag() != 0) {
        const std::string message = packet->readString();
        notice::redServer(message);
        return;
    }
    const uint8_t slot = packet->readByte();
    // Checked after the read, because only reading shows that the packet was too short; the byte
    // must not be used before this.
    if (!packet->isValid()) {
        sg2d::SGLogWarning("FastShow: short clear reply");
        return;
    }
    ui::UEPButton* button = slotButton(slot);
    if (button == nullptr) {
        return;
    }
    button->removeChildByTag(kIconTag, true);
    // An empty slot has nothing to drag, the same state set-up leaves it in; it still accepts
    // drops.
    button->setDragEnabled(false);
}

}  // namespace quorvel
