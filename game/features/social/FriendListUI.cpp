/*
 * Shows either the friends or the black list, as listKind says, and source decides what touching a
 * row does: open the player popup or hand the name back and close. Replies flow through
 * onReceived: a list replaces `entries` and the rows, while an add or delete just requests the
 * list anew. The last touched row is kept in `selected`, which a delete command arriving later in
 * actionPerformed relies on. The foe page is a child node shown while this window's own surface is
 * hidden.
 */
#include "game/features/social/FriendListUI.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/features/social/FoeListUI.h"
#include "game/ui/FriendNameCallBack.h"
#include "game/features/social/Intimacy.h"
#include "game/features/social/FriendNameInput.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/social/PlayerRows.h"
#include "game/net/NetPackage.h"
#include "game/net/PlayerListResponse.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/net/SocialMessages.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/world/GameScene.h"
#include "game/world/Player.h"

namespace quorvel {

using social::inRow;
using social::rowTemplate;

namespace {

constexpr int kOnlineText = 214, kOfflineNow = 211, kHoursText = 212, kDaysText = 213, kLongAgoText = 1105;
constexpr int kDeleteAsk = 338;
constexpr int kDeletePopUp = 19;
constexpr int kPageAxis = 2;
constexpr qv::QVColor4F kWhite = {1, 1, 1, 1};
constexpr qv::QVColor4F kGrey = {0.5f, 0.5f, 0.5f, 1};
constexpr const char* kButtons[] = {"button1", "button2", "button3", "button4", "button5"};

bool hidesRecruiting() {
    return SdkChannel::isAppStore() != 0 || SdkChannel::isAppId23() != 0;
}

}  // namespace

// h counts hours. 24 still reads as 24 hours, 25 becomes 25 / 24 = 1 day, 720 becomes 30 days, and
// from 721 the fixed "long ago" text is used. Zero and negative values give the text for having
// just gone offline.
std::string FriendListUI::offlineText(int32_t h) {
    if (h < 1) return UITextLookup::get(UITextLookup::kMenu, kOfflineNow);
    if (h < 25) return qv::formatPlaceholders("{0%d}{1%s}", h, UITextLookup::get(UITextLookup::kMenu, kHoursText));
    if (h < 721) return qv::formatPlaceholders("{0%d}{1%s}", h / 24, UITextLookup::get(UITextLookup::kMenu, kDaysText));
    return qv::formatPlaceholders("{0%s}", UITextLookup::get(UITextLookup::kMenu, kLongAgoText));
}

// With w = 200, value = 30 and next = 120 the bar is 6000 / 120 = 50 wide.
int FriendListUI::barLength(int w, int32_t value, int32_t next) {
    if (value == 0) return 0;
    // Besides capping a full bar, this returns before the division when value is positive and next
    // is 0.
    if (value >= next) return w;
    // The product is taken unsigned because unsigned overflow wraps, where signed overflow would
    // be undefined. The division is in float, and the fraction is cut only at the end.
    return int(float(int32_t(uint32_t(w) * uint32_t(value))) / float(next));
}

// The order of the pushes is the order in the popup. An offline friend with extraLastByte 0 gets
// kFriendDelete, kMail and kBlackList; an offline black-list entry of the player's own nation gets
// kAddFriend and kBlackDelete.
std::vector<FriendListUI::MenuOption> FriendListUI::menuOptions(uint8_t kind, const PlayerEntry& e, uint8_t ownNation,
                                                                uint8_t scene, bool twGroupA) {
    using F = FunctionMenu;
    const bool online = e.secondByte != 0;
    std::vector<MenuOption> out;
    if (kind == msg::social::kFriends) {
        if (online) {
            out.push_back({F::kPrivateChat, ""});
            if (!twGroupA) out.push_back({F::kInfo, ""});
            out.push_back({F::kPetView, ""});
            out.push_back({F::kTeamInvite, ""});
        }
        // The string must match the one tested in actionPerformed; "friend_del" leads to a
        // question first, whereas "black_del" below deletes straight away.
        out.push_back({F::kFriendDelete, "friend_del"});
        if (online) {
            out.push_back({F::kLegionInvite, ""});
            if (scene == 1) out.push_back({F::kCallFriend, ""});
        }
        out.push_back({F::kMail, ""});
        out.push_back({F::kBlackList, ""});
        if (e.extraLastByte == 1) out.push_back({F::kMarry, ""});
    } else {
        if (online && !twGroupA) out.push_back({F::kInfo, ""});
        if (e.firstByte != ownNation) out.push_back({F::kFoeAdd, ""});
        out.push_back({F::kAddFriend, ""});
        out.push_back({F::kBlackDelete, "black_del"});
    }
    return out;
}

FriendListUI::FriendListUI(uint8_t kind, uint8_t from) : listKind(kind), source(from) {}

FriendListUI* FriendListUI::create(uint8_t listKind, uint8_t source, bool openFoePage) {
    return ui::SetUpMaker::setUpOrDrop(new FriendListUI(listKind, source), &FriendListUI::build, openFoePage);
}

FriendListUI::~FriendListUI() {
    using namespace msg::social;
    for (uint16_t type : {kFriendListReply, kFriendDeleteReply, kFriendAddReply}) SendHandler::removeListener(type, this);
    // A delete question may still be open with this window as its listener, and its answer must
    // not reach a destroyed object. The cast selects the ActionListener base, whose address can
    // differ from that of the whole object under multiple inheritance.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

// The visibility calls build on each other and the last one for a button wins, so their order
// matters: first by list kind, then by source, and finally by channel.
bool FriendListUI::build(bool openFoePage) {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "FriendListUI");
    if (surface == nullptr) return false;
    ui::passTouchesThrough(surface);
    if (ui::UEPFileNode* templ = rowTemplate(surface)) templ->setVisible(false);
    listView = ui::scrollViewOf(surface, "nrk");
    const bool friends = listKind == msg::social::kFriends;
    ui::UESurfaceNode::setShown(surface, "button3", friends);
    ui::UESurfaceNode::setShown(surface, "button5", friends);
    ui::UESurfaceNode::setShown(surface, "button4", friends && !hidesRecruiting());
    ui::UESurfaceNode::setShown(surface, "button1", !friends);
    ui::UESurfaceNode::setShown(surface, "button2", !friends);
    // Has to follow the calls above, which would otherwise show some of these buttons again.
    if (source == kFromInvite || source == kFromInviteAlt) {
        for (const char* b : kButtons) ui::UESurfaceNode::setShown(surface, b, false);
    }
    // Opened to pick a friend it stands alone, without the frame's close: an
    // empty list, or no friend the player wants, must still let them back.
    ui::UESurfaceNode::setShown(surface, "close", picks());
    // When it opens on the foe page the window doesn't ask for its own list; showFriendList does
    // that on the way back.
    if (openFoePage) {
        showFoeList();
    } else {
        requestList();
    }
    using namespace msg::social;
    for (uint16_t type : {kFriendListReply, kFriendDeleteReply, kFriendAddReply}) SendHandler::addListener(type, this);
    notice::startWaiting();
    // Adds further channels to those hidesRecruiting already covers, and can only hide the button,
    // never show it.
    if (SdkChannel::isAppStore() != 0 || SdkChannel::isChannel1614() != 0 || SdkChannel::isTw() != 0 ||
        SdkChannel::isAltTitleChannel() != 0) {
        ui::UESurfaceNode::setShown(surface, "button4", false);
    }
    return true;
}

void FriendListUI::requestList() { SendHandler::sendGeneralD004(listKind, 1); }

// One test governs both the "close" button's visibility and whether close() has any effect, so a
// new picking source must be added here as well as in onRowTouched.
bool FriendListUI::picks() const {
    return source == kPickForChat || source == kPickForMail || source == kPickForGift || source == kPickWithId;
}

void FriendListUI::close() {
    // For the frame and invite sources a call to close does nothing.
    if (picks()) requestClose();
}

void FriendListUI::onChildClosed(int childType, int resultCode) {
    // The foe page's popups sit on this window's stack.
    if (childType == FunctionMenu::kFoeMenuType && foePage != nullptr) foePage->onChildClosed(childType, resultCode);
}

void FriendListUI::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::social::kFriendListReply:
            onList(packet);
            return;
        case msg::social::kFriendAddReply: case msg::social::kFriendDeleteReply:
            onChanged(packet);
            return;
        default:
            return;
    }
}

void FriendListUI::onList(NetPackage* packet) {
    // A refusal keeps the rows it had.
    ReplyHolder<PlayerListResponse> reply = ui::waitedAnswer<PlayerListResponse>(
        packet, PlayerListResponse::kTypeField, "FriendListUI", "a damaged list reply, the rows stay");
    if (!reply) return;
    entries = std::move(reply->players);
    rebuildRows();
    // The old index belonged to the previous entries. Kept, it could make a delete confirmed after
    // a reload hit another player; at -1 deleteSelected does nothing.
    selected = -1;
}

// The list is asked for anew rather than patched. requestList starts no wait of its own, unlike
// FoeListUI::reload, so the wait ends here.
void FriendListUI::onChanged(NetPackage* packet) {
    if (notice::refused(packet)) return;
    notice::stopWaiting();
    packet->readByte();
    requestList();
}

std::vector<ui::UEPFileNode*> FriendListUI::getRows() const {
    return social::listedRows(listView);
}

void FriendListUI::rebuildRows() {
    social::buildPlayerRows(listView, surface, entries,
                            [this](ui::UEPFileNode* row, const PlayerEntry& e) { fillRow(row, e); });
}

// Exactly one of three canvases applies to a row: "13" on the black list, "expimage" for a friend
// with extraByte 1, and "9" for other friends.
void FriendListUI::fillRow(ui::UEPFileNode* row, const PlayerEntry& e) {
    const bool online = e.secondByte != 0;
    const qv::QVColor4F colour = online ? kWhite : kGrey;
    const std::string texts[] = {
        e.name, PublicConst::getInstance()->getProfessionName(e.thirdByte),
        qv::formatPlaceholders("{0%d}", int(e.number)), e.thirdText,
        online ? UITextLookup::get(UITextLookup::kMenu, kOnlineText) : offlineText(int32_t(e.secondNumber))};
    const char* labels[] = {"1", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i) {
        if (auto* label = inRow<ui::UEPLabel>(row, labels[i])) {
            label->setText(texts[i]);
            label->setTextColor(colour);
        }
    }
    const bool friends = listKind == msg::social::kFriends;
    const bool intimate = friends && e.extraByte == 1;
    if (auto* c = inRow<ui::UEPCanvas>(row, "13")) c->setVisible(!friends);
    if (auto* c = inRow<ui::UEPCanvas>(row, "9")) c->setVisible(friends && e.extraByte != 1);
    if (auto* c = inRow<ui::UEPCanvas>(row, "expimage")) c->setVisible(intimate);
    // What follows fills the parts of "expimage" rows only.
    if (!intimate) return;
    if (auto* bar = inRow<ui::UEPCanvas>(row, "jingyan")) {
        // The layout's width is read before the resize and serves as the full length. Filling the
        // same row twice would take the shortened bar as full, so rows must be fresh clones.
        const int w = bar->getWidth();
        const int h = bar->getHeight();
        // Narrowing the canvas hides part of the bar only if its children are cut off at its edge.
        bar->setClipChildren(true);
        bar->setSize(0, unsigned(h));
        bar->setSize(unsigned(barLength(w, int32_t(e.extraFirst), int32_t(e.extraSecond))), unsigned(h));
    }
    if (auto* label = inRow<ui::UEPLabel>(row, "7")) label->setText(qv::formatPlaceholders("LV.{0%d}", int(e.extraShort)));
    if (auto* label = inRow<ui::UEPLabel>(row, "8")) {
        label->setText(qv::formatPlaceholders("{0%d}/{1%d}", int32_t(e.extraFirst), int32_t(e.extraSecond)));
        label->setTextColor(colour);
    }
}

void FriendListUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "bt1") {
        if (listView != nullptr) listView->prevPage(kPageAxis, true);
    } else if (name == "bt2") {
        if (listView != nullptr) listView->nextPage(kPageAxis, true);
    } else if (name == "button3" || name == "button1") {
        openNameInput();
    } else if (name == "button4") {
        MenuOpeners::open(getMenuManage(), MenuOpeners::kRecruit);
    } else if (name == "button5") {
        if (Intimacy* help = Intimacy::create(); help != nullptr && getMenuManage() != nullptr) {
            getMenuManage()->addMenu(help, 0);
        }
    } else if (name == "button2") {
        showFoeList();
    } else if (name == "close") {
        close();
    } else if (name == "xuanzhong" && component != nullptr) {
        onRowTouched(component->getTag(),
                     component->convertToWorldSpace(sg2d::SGPoint(component->getTouchX(), component->getTouchY())));
    }
}

void FriendListUI::onRowTouched(int index, const sg2d::SGPoint& worldPoint) {
    // Stored before the range check, so `selected` can hold an invalid index; deleteSelected
    // checks it again for that reason.
    selected = index;
    if (index < 0 || size_t(index) >= entries.size()) return;
    const PlayerEntry& e = entries[size_t(index)];
    switch (source) {
        case kFromFrame: case kFromInvite: case kFromInviteAlt:
            openPlayerMenu(e, worldPoint);
            return;
        case kPickForChat: case kPickForMail: case kPickForGift:
            // `e` refers into `entries`, so the name is handed over before the window is asked to
            // close.
            FriendNameCallBack::deliver(e.name);
            close();
            return;
        // This source hands back the player's id along with the name.
        case kPickWithId:
            FriendNameCallBack::deliverWithValue(e.name, int(e.playerId));
            close();
            return;
        default:
            return;
    }
}

void FriendListUI::openPlayerMenu(const PlayerEntry& e, const sg2d::SGPoint& worldPoint) {
    Player* own = Player::getLocalPlayer();
    // With no local player the nation is 0, so black-list entries of other nation numbers are
    // offered kFoeAdd; without user data the scene is 0 and kCallFriend is left out.
    const uint8_t nation = own != nullptr ? own->getNation() : 0;
    const uint8_t scene = g_userData != nullptr ? g_userData->scene().sceneKind : 0;
    FunctionMenu* menu = FunctionMenu::create();
    for (const MenuOption& o : menuOptions(listKind, e, nation, scene, SdkChannel::isTwGroupA() != 0)) {
        menu->addOption(o.id, o.command);
    }
    // Passing this window as the listener is what brings the options' command strings to
    // actionPerformed.
    if (!menu->initWithSource(FunctionMenu::kFromFriends, this)) return;
    menu->setTargetName(e.name);
    menu->setTargetRoleId(e.playerId);
    if (MenuManage* stack = getMenuManage()) {
        // Placed before it joins the stack: the stack's layer counts y down,
        // and the frame's point is worked out from the screen's foot.
        menu->placeAtPoint(worldPoint);
        stack->addMenu(menu, 0);
    }
}

void FriendListUI::openNameInput() {
    if (MenuManage* stack = getMenuManage()) stack->addMenu(FriendNameInput::create(listKind), 0);
}

// Works on the row touched last, which opening the popup and the question doesn't change. listKind
// tells the server which of the lists to delete from.
void FriendListUI::deleteSelected() {
    if (selected < 0 || size_t(selected) >= entries.size()) return;
    SendHandler::sendSocial2202(entries[size_t(selected)].playerId, listKind);
}

// Deleting a friend takes two rounds: "friend_del" opens the question, and its "delete_ok" comes
// back here to send the request. "delete_no" matches no branch, so nothing is sent.
void FriendListUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    const std::string& command = action->getCommand();
    if (command == "friend_del") {
        PopUpUI* ask = PopUpNode::addPopUp(GameScene::currentPopUps(), "delete_ok", "delete_no",
                                           UITextLookup::get(UITextLookup::kWarning, kDeleteAsk), this, 0, kDeletePopUp,
                                           0, 0, false, ui::kWhite);
        if (ask != nullptr) ask->disableTouch();
    } else if (command == "black_del" || command == "delete_ok") {
        deleteSelected();
    } else if (command == "button3") {
        openNameInput();
    }
}

// A foe page that already exists is shown again and reloaded; a new one needs no reload because
// its own build sends the request.
void FriendListUI::showFoeList() {
    if (surface != nullptr) surface->setVisible(false);
    if (foePage != nullptr) {
        foePage->setVisible(true);
        foePage->reload();
        return;
    }
    foePage = FoeListUI::create(this);
    if (foePage != nullptr) addChild(foePage);
}

// Requests the list every time, since a window opened straight on the foe page has never loaded
// it.
void FriendListUI::showFriendList() {
    requestList();
    if (surface != nullptr) surface->setVisible(true);
    if (foePage == nullptr) return;
    foePage->setVisible(false);
    // This runs from the foe page's own click handler, so removing the page at once could destroy
    // it while its method is still running. It is hidden first so that it vanishes immediately.
    foePage->removeFromParentLater(true);
    // Cleared so that the next showFoeList creates a new page and onChildClosed doesn't reach the
    // one being dropped.
    foePage = nullptr;
}

}  // namespace quorvel
