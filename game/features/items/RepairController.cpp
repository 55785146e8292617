/*
 * Runs a repair as a chain of requests and replies: the query brings a cost, the cost brings a
 * question, and the confirmed question sends the repair. A query answered with kNotAtRepairer
 * branches off to a second box, a request for the repairer's place and the walk there. The mode
 * and the copied unit id are kept between the steps, so the repair names the same target as its
 * query. Several handlers end in "delete this", so callers must not touch the object after them.
 */
#include "game/features/items/RepairController.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/SoundController.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/ItemServiceReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextColours.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr int kCostQuestion = 83;
constexpr int kRepaired = 82;
constexpr int kNotAtRepairer = 184;
constexpr int kGoLabel = 227;
constexpr int kRepairSound = 4;

constexpr uint16_t kReplies[] = {msg::itemservices::kRepairCost, msg::itemservices::kRepaired,
                                 msg::itemservices::kRepairerPlace};

// Owning raw pointer. The destructor clears it, so after a purge or a "delete this" the next
// getInstance makes a fresh object.
RepairController* g_instance = nullptr;

}  // namespace

RepairController::RepairController() : listening(this, kReplies) {}

RepairController::~RepairController() {
    // The boxes hold this object as their listener, so they close before it is gone; otherwise a
    // button could call a deleted object. The cast picks the ActionListener base, whose address
    // may differ from the object's own.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    if (g_instance == this) g_instance = nullptr;
}

RepairController* RepairController::getInstance() {
    if (g_instance == nullptr) g_instance = new RepairController();
    return g_instance;
}

RepairController* RepairController::peekInstance() { return g_instance; }

// Deleting null does nothing, so a purge without an instance is harmless.
void RepairController::purgeInstance() { delete g_instance; }

void RepairController::repairItem(int m, const UnitId* id) {
    mode = m;
    // The new copy is made before the old one is released, so even the pointer from getNpcId may
    // be passed in. A null id leaves npcId empty: repairItem(1, nullptr) sends the same query as
    // repairAll(1).
    npcId = id != nullptr ? std::make_unique<UnitId>(*id) : nullptr;
    sendRepair();
}

void RepairController::repairAll(int m) {
    mode = m;
    npcId.reset();
    sendRepair();
}

UnitId RepairController::target() const { return npcId ? *npcId : UnitId(uint32_t(0)); }

void RepairController::sendRepair() {
    notice::startWaiting();
    SendHandler::sendRepairQuery(uint8_t(mode), target());
}

void RepairController::onReceived(NetPackage* packet) {
    notice::stopWaiting();
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::itemservices::kRepairCost: onCost(packet); break;
        case msg::itemservices::kRepaired: onRepaired(packet); break;
        case msg::itemservices::kRepairerPlace: onRepairerPlace(packet); break;
        default: break;
    }
}

void RepairController::onCost(NetPackage* packet) {
    RepairCostReply reply;
    if (!reply.read(packet)) {
        // An unreadable answer ends the conversation without a notice. The return must follow, as
        // no member may be used after the delete.
        delete this;
        return;
    }
    // The two branches that open a box keep the object alive, because the pressed button comes
    // back to actionPerformed. Any other flag shows the server's message and ends the
    // conversation.
    if (reply.flag == 0) {
        const std::string text = qv::formatPlaceholders(items::text(UITextLookup::kWarning, kCostQuestion), reply.cost);
        PopUpNode::addPopUp(items::popUpNode(), kRepairOk, kBack, text, this, 1, 0, reply.value, 0, false, ui::kWhite);
    } else if (reply.flag == msg::itemservices::kNotAtRepairer) {
        PopUpUI* box = PopUpNode::addPopUp(items::popUpNode(), kFindRepairer, kBack,
                                           items::text(UITextLookup::kWarning, kNotAtRepairer), this, 0, 0, 0, 0, false,
                                           ui::kWhite);
        if (box != nullptr) box->setButtonTexts(items::text(UITextLookup::kMenu, kGoLabel), std::string());
    } else {
        notice::redServer(reply.message);
        delete this;
    }
}

void RepairController::onRepaired(NetPackage* packet) {
    PlainResultReply reply;
    if (reply.read(packet) && reply.flag == 0) {
        if (TopMessage* top = TopMessage::getInstance()) {
            top->showCenterMessage(items::text(UITextLookup::kWarning, kRepaired));
        }
        if (SoundController* sound = SoundController::getInstance(0)) sound->playEffectByKind(kRepairSound);
    } else {
        notice::redServer(reply.message);
    }
    delete this;
}

void RepairController::onRepairerPlace(NetPackage* packet) {
    WalkPlaceReply reply;
    if (reply.read(packet) && reply.flag == 0) {
        GameScene* scene = GameScene::getInstance();
        GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
        if (world != nullptr) {
            // The target is set on the user before goTo starts the walk. Without a world there is
            // no walk, but the object still ends below.
            if (User* me = world->getUser()) me->setAutoRunListener(world, int(reply.targetId));
            // The uint16_t step gives a map id from 0 to 65535; a stored -1 would become 65535.
            world->goTo(int(uint16_t(reply.mapId)), reply.x, reply.y);
        }
    } else {
        notice::redServer(reply.message);
    }
    delete this;
}

void RepairController::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    const std::string& command = action->getCommand();
    if (command == kRepairOk) {
        notice::startWaiting();
        // Reuses the stored mode and target, so starting another repair while the box is open
        // changes what this button sends.
        SendHandler::sendRepair(uint8_t(mode), target());
    } else if (command == kBack) {
        delete this;
    } else if (command == kFindRepairer) {
        notice::startWaiting();
        SendHandler::sendFindRepairNpc();
    }
}

}  // namespace quorvel
