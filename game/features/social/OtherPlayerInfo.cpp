/*
 * Shows another player's profile from one kept PlayerInfoResponse: level and scores, worn
 * equipment on two tabs, a dressed figure, and buttons for chat, mail and the friend and black
 * lists. showInfo has to come first: it keeps the reply and calls showTab, which loads the layout
 * on first use and redraws the content for the chosen tab; a tap before that can only close the
 * window. Both tabs draw into the same twelve canvases, so showCells empties and refills them on a
 * change of tab. A worn icon carries its index in the reply's equipment, from which openWornItem
 * opens the item popup.
 */
#include "game/features/social/OtherPlayerInfo.h"

#include <algorithm>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "game/core/ParticleManage.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/social/MailMenuUI.h"
#include "game/net/MailMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/PlayerInfoResponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Player.h"

namespace quorvel {

namespace {

constexpr int kLevelText = 32;
// Added to the y of the stage's centre when the figure is placed.
constexpr int kFigureLift = 50;
constexpr uint8_t kFriendList = 0, kBlackList = 1;
// The buttons showActions hides as a group; "pinbi" is handled apart from them.
constexpr const char* kActions[] = {"zudui", "haoyou", "xiexin", "siliao"};

// Each tab's twelve positions: the cell and the empty text (0: the lock).
struct CellSpec {
    int position;
    const char* cell;
    int emptyText;
};
// cellOf indexes this by (position - 1) % 12, so each row must stay in position order without
// gaps. Position 15 gives row 1, index 2, which is "itemshow3".
constexpr CellSpec kCells[2][OtherPlayerInfo::kCellsPerTab] = {
    {{1, "itemshow6", 124}, {2, "itemshow7", 125}, {3, "itemshow1", 126}, {4, "itemshow2", 127},
     {5, "itemshow3", 128}, {6, "itemshow4", 129}, {7, "itemshow5", 130}, {8, "itemshow12", 131},
     {9, "itemshow11", 132}, {10, "itemshow10", 133}, {11, "itemshow9", 134}, {12, "itemshow8", 191}},
    {{13, "itemshow1", 150}, {14, "itemshow2", 6}, {15, "itemshow3", 151}, {16, "itemshow4", 152},
     {17, "itemshow5", 7}, {18, "itemshow12", 79}, {19, "itemshow11", 248}, {20, "itemshow10", 252},
     {21, "itemshow9", 0}, {22, "itemshow8", 0}, {23, "itemshow7", 0}, {24, "itemshow6", 0}},
};

// Emptying the cell first keeps it to one icon, so a worn item's icon takes the place of the empty
// one made before it. Returns null, with the cell left empty, when no icon can be made.
ItemShow* newCellIcon(ui::UEPCanvas* cell) {
    cell->removeAllChildrenWithCleanup(true);
    ItemShow* icon = ItemShow::create(-1, 0, cell->getContentSize(), true);
    if (icon != nullptr) cell->addChild(icon);
    return icon;
}

}  // namespace

// Turns an equipment position into its tab and canvas name. Either output may be null; a negative
// position returns false and leaves both untouched.
bool OtherPlayerInfo::cellOf(int position, int* outTab, std::string* cell) {
    // Position 0 and those past the last go to the first cell of their tab.
    if (position < 0) return false;
    int t = 0;
    const char* name = "itemshow1";
    if (position > kLastPosition) {
        t = 1;
    } else if (position > 0) {
        t = position > kCellsPerTab ? 1 : 0;
        name = kCells[t][(position - 1) % kCellsPerTab].cell;
    }
    if (outTab != nullptr) *outTab = t;
    if (cell != nullptr) *cell = name;
    return true;
}

// The listener added here is taken away in the destructor, so the two must name the same type.
OtherPlayerInfo::OtherPlayerInfo() {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    SendHandler::addListener(msg::mail::kPlayerLineReply, this);
}

OtherPlayerInfo* OtherPlayerInfo::create() {
    auto* window = new OtherPlayerInfo();
    window->autorelease();
    return window;
}

OtherPlayerInfo::~OtherPlayerInfo() {
    SendHandler::removeListener(msg::mail::kPlayerLineReply, this);
    if (info != nullptr) info->release();
}

void OtherPlayerInfo::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != msg::mail::kPlayerLineReply) return;
    // A non-zero flag counts as no line. Validity is asked after the string has been read, so it
    // covers that read too, and the label keeps its text when the line is empty or the layout is
    // not loaded yet.
    const std::string line = packet->getFlag() == 0 ? packet->readString() : std::string();
    if (!line.empty() && packet->isValid() && surface != nullptr) surface->setLabelText("joblv1", line);
}

void OtherPlayerInfo::showInfo(PlayerInfoResponse* reply) {
    if (reply == nullptr) return;
    // Retained before the old reply is released: if the same reply is passed again, releasing
    // first could destroy it.
    reply->retain();
    if (info != nullptr) info->release();
    info = reply;
    SendHandler::sendGeneralD066(info->playerId);
    showTab(0);
}

// Does nothing until showInfo has stored a reply. Any number other than 1 means the first tab. A
// failed load returns with surface still null, so the next call tries again.
void OtherPlayerInfo::showTab(int t) {
    if (info == nullptr) return;
    if (surface == nullptr) {
        surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "OtherPlayerInfo");
        if (surface == nullptr) return;
    }
    tab = t == 1 ? 1 : 0;
    surface->setLabelText("joblv", UITextLookup::get(UITextLookup::kAttribute, info->profession) + " " +
                                       UITextLookup::get(UITextLookup::kUtil, kLevelText) +
                                       std::to_string(info->level));
    if (ui::UEPToggleButton* first = surface->findToggleButton("uitabview")) first->setChecked(tab == 0);
    if (ui::UEPToggleButton* second = surface->findToggleButton("uitabview1")) second->setChecked(tab == 1);
    surface->setLabelText("shili", std::to_string(int32_t(info->power)));
    surface->setLabelText("chengjiu", std::to_string(info->achievementPoints));
    showCells();
    showFigure();
    surface->setLabelText("mingzi", info->name);
    showActions();
}

// Works in two passes: the first gives the tab's cells their empty text or lock, the second puts
// worn items over them. If two entries lead to the same cell, the later one is shown, as
// newCellIcon clears the earlier. Relies on showTab having checked info and surface.
void OtherPlayerInfo::showCells() {
    for (const CellSpec& spec : kCells[tab]) {
        ui::UEPCanvas* cell = surface->findCanvas(spec.cell);
        ItemShow* icon = cell != nullptr ? newCellIcon(cell) : nullptr;
        if (icon == nullptr) continue;
        if (spec.emptyText == 0) {
            icon->setLock(true, true, ItemShow::kLockImage);
        } else {
            icon->setEmptyText(UITextLookup::get(UITextLookup::kUtil, spec.emptyText), int(kEmptyTextRgb));
        }
    }
    for (size_t i = 0; i < info->equipment.size(); ++i) {
        const OtherPlayerEquipment& worn = info->equipment[i];
        int wornTab = 0;
        std::string name;
        if (worn.item == nullptr || !cellOf(worn.position, &wornTab, &name) || wornTab != tab) continue;
        ui::UEPCanvas* cell = surface->findCanvas(name);
        ItemShow* icon = cell != nullptr ? newCellIcon(cell) : nullptr;
        if (icon == nullptr) continue;
        // The index counts through the whole equipment list, not just this tab's items, so
        // openWornItem can use it directly. The tag tells worn icons from empty ones, which a tap
        // ignores.
        icon->setItem(worn.item);
        // The icon names its entry of the kept reply, which holds the ids.
        icon->setUserValue(int(i));
        icon->setUserValue2(int(worn.item->templateId));
        icon->setUserIndex(worn.position);
        icon->setTag(kWornTag);
    }
}

void OtherPlayerInfo::showFigure() {
    ui::UEPCanvas* stage = surface->findCanvas("roleshow");
    if (stage == nullptr) return;
    stage->removeAllChildrenWithCleanup(true);
    // The old figure has just left the stage, so the member is replaced at once, with null if
    // creation fails.
    figure = Player::create();
    if (figure == nullptr) return;
    figure->setNation(info->nation);
    figure->setGender(info->gender);
    figure->setProfession(info->profession);
    figure->setName(info->name);
    figure->resetAppearance();
    for (const OtherPlayerEquipment& worn : info->equipment) {
        // Only a position that names a part of the figure dresses it.
        if (worn.item == nullptr || worn.position >= Player::kPartCount) continue;
        figure->setAppearancePart(worn.position, worn.item->carried11, 0, 0);
    }
    // The horse is the low half of its field.
    figure->setHorse(int(uint16_t(info->horse)), 0);
    figure->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    const sg2d::SGSize size = stage->getContentSize();
    figure->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2 + kFigureLift));
    stage->addChild(figure);
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    // The particle effects are not taken from the reply but from the player's unit in the current
    // world. If that player is not there, or the unit found is no Player, the figure is shown
    // without them.
    auto* there = world != nullptr ? dynamic_cast<Player*>(world->findUnitById(int(info->playerId))) : nullptr;
    ParticleManage* effects = there != nullptr ? there->getParticleEffects() : nullptr;
    if (effects != nullptr && effects->isEmpty() == 0) {
        const int n = effects->getCount();
        // listEffects writes through bare pointers, so both arrays are sized by the count taken
        // just before; nothing that changes the effects may come between.
        std::vector<int32_t> ids(static_cast<size_t>(n)), layers(static_cast<size_t>(n));
        effects->listEffects(ids.data(), layers.data());
        figure->addParticleEffects(n, ids.data(), layers.data());
    }
}

void OtherPlayerInfo::showActions() {
    // Without user data the shown player's own nation stands in, so the comparison below finds no
    // difference and hides nothing.
    const uint8_t ownNation = g_userData != nullptr ? g_userData->role().nation : info->nation;
    if (info->nation != ownNation) {
        for (const char* a : kActions) ui::UESurfaceNode::setShown(surface, a, false);
        ui::UESurfaceNode::setShown(surface, "pinbi", true);
    }
    // Comes second so that it wins: for a player of another nation with actionsHidden set, "pinbi"
    // is first shown and then hidden again.
    if (info->actionsHidden == 1) {
        for (const char* a : kActions) ui::UESurfaceNode::setShown(surface, a, false);
        ui::UESurfaceNode::setShown(surface, "pinbi", false);
    }
}

void OtherPlayerInfo::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    // The branches further down read info, so without a reply only closing is handled.
    if (info == nullptr) {
        if (name == "close") requestClose();
        return;
    }
    if (name == "close") {
        requestClose();
    } else if (name == "siliao") {
        MenuOpeners::open(getMenuManage(), MenuOpeners::kChatRoom, MenuArgs({1}, {info->name}));
    } else if (name == "xiexin") {
        writeMail();
    } else if (name == "haoyou") {
        SendHandler::sendFriendOperationById(info->playerId, kFriendList);
    } else if (name == "zudui") {
        SendHandler::sendGeneralD014(info->playerId);
    } else if (name == "pinbi" || name == "pinbi1") {
        // The same request as for "haoyou", told apart only by the list it names.
        SendHandler::sendFriendOperationById(info->playerId, kBlackList);
    } else if (name.rfind("itemshow", 0) == 0) {
        openWornItem(name);
    } else if (name == "uitabview") {
        showTab(0);
    } else if (name == "uitabview1") {
        showTab(1);
    }
}

// Mail is addressed by name, while the friend and black list requests use playerId.
void OtherPlayerInfo::writeMail() { MailMenuUI::openComposeTo(getMenuManage(), info->name); }

// Opens the popup for the worn item in the tapped cell. The search stops at the first icon with
// kWornTag; an empty or locked cell has none and the tap does nothing. The index is checked
// against the reply before use, and an item without a unit id is passed on with a default UnitId.
void OtherPlayerInfo::openWornItem(const std::string& name) {
    ui::UEPCanvas* cell = surface->findCanvas(name);
    sg2d::SGArray* kids = cell != nullptr ? cell->getChildren() : nullptr;
    ItemShow* icon = nullptr;
    for (uint32_t i = 0; kids != nullptr && i < kids->count() && icon == nullptr; ++i) {
        auto* k = dynamic_cast<ItemShow*>(kids->objectAtIndex(i));
        if (k != nullptr && k->getTag() == kWornTag) icon = k;
    }
    if (icon == nullptr) return;
    const int index = icon->getUserValue();
    if (index < 0 || size_t(index) >= info->equipment.size()) return;
    const PropItemDisplay* item = info->equipment[size_t(index)].item;
    if (item == nullptr || getMenuManage() == nullptr) return;
    ItemDetail* popup = ItemDetail::createForOtherPlayerItem(info->playerId, item->unitId ? *item->unitId : UnitId(), 0,
                                                            uint32_t(icon->getUserValue2()), icon->getUserIndex());
    if (popup == nullptr) return;
    getMenuManage()->addMenu(popup, 0);
    ui::UEPRoot* root = surface->getRoot();
    qv_uiedit::UEComponent* panel = surface->findComponent("equipshow");
    // Puts the popup at the right edge of the equipment panel: root at 100, panel at 40 and 300
    // wide give 440. A missing root or panel counts as 0. The clamp comes before the unsigned
    // cast, as -20 would otherwise turn into 4294967276.
    const float left = (root != nullptr ? root->getPositionX() : 0) +
                       (panel != nullptr ? panel->getPositionX() + float(panel->getWidth()) : 0);
    popup->setAnchorX(uint32_t(std::max(0, int(left))));
}

}  // namespace quorvel
