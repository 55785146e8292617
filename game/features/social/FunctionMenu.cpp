/*
 * Shows a column of player actions and carries out the one that is picked. Each row's button is
 * tagged with the index of its option, which leads a click back to it. A click goes to the
 * caller's listener if the option has a command and the listener still exists, else to
 * executeOption, which sends a request, asks through a confirmation popup or puts the work off to
 * onCloseChild. Confirmation buttons come back through actionPerformed and server answers through
 * onReceived. Set the limit before adding options, and add the options before initWithSource.
 */
#include "game/features/social/FunctionMenu.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/LegionNotifyCenter.h"
#include "game/core/LegionText.h"
#include "game/core/TeamModel.h"
#include "game/features/social/MailMenuUI.h"
#include "game/core/UserData.h"
#include "game/net/LegionMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/net/SocialMessages.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/CloseChild.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/CaravanEscort.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/net/UnitId.h"

namespace quorvel {

namespace {

// A social frame on the HUD shows a new mail window on its mail tab; else a
// new frame takes the popup's place. An open mail window is reused.
void writeMailFrom(FunctionMenu* menu, int mailTab) {
    MenuManage* hud = GameScene::currentWindows();
    auto* frameWindow = hud != nullptr ? dynamic_cast<ChildMenuUI*>(hud->findMenu(menu)) : nullptr;
    // A mail window is created for the tab only when none exists yet. openComposeTo runs in either
    // case, since it is the call that passes on the target name.
    if (frameWindow != nullptr && MailMenuUI::getInstance() == nullptr) {
        frameWindow->showTab(mailTab, MailMenuUI::create(MailMenuUI::kComposeTab));
    }
    MenuManage* stack = menu->getMenuManage();
    const bool onTop = stack != nullptr && stack->getCurrentMenu() == menu;
    MailMenuUI::openComposeTo(stack, menu->getTargetName(), onTop ? 1 : 0);
    menu->requestClose();
}


constexpr int kBlackListAsk = 346, kNoTeamForKick = 98, kLeaveAsk = 93, kFriendCalled = 101;
constexpr int kMarryProposed = 344;
// These ids go through getLegionText, not the warning table that the ids above belong to.
constexpr int kLegionKickAsk = 106, kLegionTransferAsk = 122, kLegionQuitAsk = 102;
// A popup id, not an option id: confirm() turns touch off for the popup that carries it. That
// kFriendListTab is also 20 has no bearing here.
constexpr int kBlackListPopUp = 20;
constexpr int kLeaveScene = 19;
// The least teamMates() count for a kick proposal: 2 gets a red notice, 3 lets it go ahead.
constexpr int kKickTeamSize = 3;
constexpr int kTeamTabTag = 27, kFriendTabTag = 28, kMailTabTag = 25;
constexpr int kFrameMargin = 10;
// A caption keeps its own size, centred on its row.
constexpr int kCaptionStyle = qv::UILayerRect::IMAGE_STYLE_BACK_4_CENTER;
// Despite the name, both closesAfterListener and actionPerformed close the popup on this value.
constexpr int kNoClose = -100;
constexpr int kLimitedOptions[] = {FunctionMenu::kInfo, FunctionMenu::kKickProposal, FunctionMenu::kPetView};

struct Caption {
    int id;
    int frame;
};
// Each option's caption picture in "dongtai".
constexpr Caption kCaptionFrames[] = {
    {0, 13},  {1, 63},  {2, 12},  {3, 9},   {4, 10},  {5, 14},  {6, 11},  {7, 64},   {8, 65},   {10, 67},
    {11, 68}, {12, 69}, {13, 70}, {14, 15}, {15, 36}, {16, 37}, {17, 38}, {18, 34},  {19, 39},  {20, 68},
    {21, 69}, {22, 4},  {23, 27}, {24, 97}, {25, 108}, {26, 112}, {27, 119}, {28, 125}, {29, 123}, {30, 121},
    {31, 122}, {32, 120}, {33, 124}, {34, 128}, {35, 129},
};

// Without user data the kind is 0, which differs from kLeaveScene, so "exit" then sends the plain
// instance leave.
uint8_t sceneKind() { return g_userData != nullptr ? g_userData->scene().sceneKind : 0; }

// Counts 0 when the user data, the team or the team model is absent, so callers need no null
// checks.
int teamMates() {
    sg2d::SGObject* team = g_userData != nullptr ? g_userData->getTeam() : nullptr;
    TeamModel* model = TeamModel::get();
    return team != nullptr && model != nullptr ? model->getMateCount(team) : 0;
}

// For legion requests that consist of their type alone, here resigning and quitting; those with a
// target have request classes of their own.
void sendLegion(uint16_t type) {
    Request request(type);
    SendHandler::sendRequest(&request);
}

}  // namespace

// Ids and pictures don't run in step, hence the search: option 6 has picture 11, while 9 has no
// entry and gives -1, which leaves its row without a caption. Two options may share a picture, as
// 11 and 20 share 68.
int FunctionMenu::captionFrame(int id) {
    for (const Caption& c : kCaptionFrames) {
        if (c.id == id) return c.frame;
    }
    return -1;
}

bool FunctionMenu::closesAfterListener(int id) {
    return id == kFriendDelete || id == kTeamKick || id == kTeamLeader || id == kBlackDelete || id == 32 ||
           id == 33 || id == kNoClose;
}

FunctionMenu::FunctionMenu() {
    using namespace msg::social;
    // These three replies are listened for whatever the source is, because their options can be
    // added by any caller.
    for (uint16_t type : {kCallFriendReply, kCaravanInviteReply, kMarryProposeReply}) SendHandler::addListener(type, this);
}

FunctionMenu* FunctionMenu::create() {
    auto* menu = new FunctionMenu();
    menu->autorelease();
    return menu;
}

FunctionMenu::~FunctionMenu() {
    // Open confirmation popups hold this object as their listener, so they are closed before it
    // goes. The cast selects the ActionListener base, whose address can differ from that of the
    // whole object.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    // Covers the constructor's subscriptions as well as the two that initWithSource may have
    // added.
    SendHandler::removeListenerFromAll(this);
}

void FunctionMenu::addOption(int id, const std::string& command) {
    if (id == kLegionInvite && !canManageLegionMembers()) return;
    // Options are filtered as they are added, so setLimited has no effect on those already in the
    // list.
    if (limited == 1 &&
        std::find(std::begin(kLimitedOptions), std::end(kLimitedOptions), id) == std::end(kLimitedOptions)) {
        return;
    }
    options.push_back({id, command});
}

bool FunctionMenu::initWithSource(uint8_t from, ui::ActionListener* caller) {
    source = from;
    // Held weakly: if the caller goes away first, get() gives null and a click falls back to
    // executeOption.
    listener.reset(caller);
    // Only a popup from the main screen hears the two leave replies, so only there does a
    // successful leave close it through onReceived.
    if (source == kFromMainScreen) {
        SendHandler::addListener(msg::social::kLeaveInstanceReply, this);
        SendHandler::addListener(msg::social::kLeaveUnderCityReply, this);
    } else if (source == kFromFoes) {
        setMenuType(kFoeMenuType);
    }
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "FunctionMenu");
    if (surface == nullptr) return false;
    frame = surface->findCanvas("kuang");
    pane = surface->findScrollPan("gun");
    // buildRows uses these parts without checking them, so the popup is refused here if one is
    // absent.
    if (frame == nullptr || pane == nullptr || pane->getScrollView() == nullptr || surface->findCanvas("kuang1") == nullptr) {
        sg2d::SGLogWarning("FunctionMenu: the layout lacks its frame, list or row");
        return false;
    }
    buildRows();
    return true;
}

void FunctionMenu::buildRows() {
    ui::UEPCanvas* templ = surface->findCanvas("kuang1");
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    const int x0 = int(templ->getPositionX());
    int y = int(templ->getPositionY());
    const int h = templ->getHeight();
    rows.clear();
    for (size_t i = 0; i < options.size(); ++i) {
        ui::UEPCanvas* row = templ;
        // Row 0 is the layout's own template, already in place; the others are clones stacked
        // below it. With a template at y 20 and rows 40 high, they land at 20, 60 and 100.
        if (i > 0) {
            row = decoder != nullptr ? dynamic_cast<ui::UEPCanvas*>(decoder->cloneComponent(surface, "kuang1", int(i)))
                                     : nullptr;
            // A failed clone ends the list early, which keeps rows and options matched by index.
            if (row == nullptr) break;
            y += row->getHeight();
            row->setPosition(sg2d::SGPoint(float(x0), float(y)));
            pane->getScrollView()->addContent(row);
        }
        rows.push_back(row);
        if (auto* button = dynamic_cast<qv_uiedit::UEComponent*>(row->findChildByName("pindao", true))) {
            // onComponentClicked reads this tag as the index into options, so the order of options
            // must not change once the rows are built.
            button->setTag(int(i));
        }
        float size[2] = {0, 0};
        const int picture = captionFrame(options[i].id);
        qv::UILayerRect* layer = decoder != nullptr && picture >= 0
                                     ? decoder->makeAtlasLayerRect(kAtlas, kCaptions, picture, kCaptionStyle, 1, size)
                                     : nullptr;
        ui::UIComponent* caption = ui::UIComponent::create(row->getWidth(), row->getHeight());
        if (layer != nullptr) caption->setBackground(layer);
        // The caption covers the whole row and would otherwise take the touches meant for the
        // button beneath it.
        caption->setTouchEnabled(false);
        row->addChild(caption);
    }
    // The last row has nothing below it to be divided from. With no options rows is empty, and
    // back() must not be called.
    if (!rows.empty()) {
        if (auto* line = dynamic_cast<sg2d::SGNode*>(rows.back()->findChildByName("xian", true))) line->setVisible(false);
    }
    // A short list shrinks the frame to fit: three rows of 40 make 120, so a frame 300 high
    // becomes 130, with a pane of 120 set 5 in from its edge. A taller list leaves the frame's
    // height alone and scrolls in the pane.
    const int total = int(options.size()) * h;
    if (total <= frame->getHeight()) {
        frame->setClipChildren(true);
        frame->setSize(unsigned(frame->getWidth()), unsigned(total + kFrameMargin));
    }
    pane->setClipChildren(true);
    pane->setSize(unsigned(frame->getWidth()), unsigned(std::max(0, frame->getHeight() - kFrameMargin)));
    pane->setPosition(sg2d::SGPoint(0, float(kFrameMargin / 2)));
}

void FunctionMenu::setFramePosition(const sg2d::SGPoint& p) {
    if (frame == nullptr) return;
    // The anchor decides which part of the frame lands on the point: half the width here, the
    // corner in setFrameOrigin.
    frame->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
    frame->setPosition(p);
}

void FunctionMenu::setFrameOrigin(const sg2d::SGPoint& p) {
    if (frame == nullptr) return;
    frame->setAnchorPoint(sg2d::SGPoint(0, 0));
    frame->setPosition(p);
}

sg2d::SGPoint FunctionMenu::framePoint(const sg2d::SGPoint& worldPoint) const {
    // The layout counts y down from the screen's top.
    const sg2d::SGPoint local = frame->getParent()->convertToNodeSpace(worldPoint);
    // On a screen 640 high, a local y of 600 becomes 40 from the top.
    return sg2d::SGPoint(local.x, ui::getVisibleSize().height - local.y);
}

void FunctionMenu::hangAtPoint(const sg2d::SGPoint& worldPoint) {
    if (frame == nullptr || frame->getParent() == nullptr) return;
    setFramePosition(framePoint(worldPoint));
}

// Leaves the anchor as it is, unlike hangAtPoint. A frame that would pass the right or lower edge
// is pushed back to it: 200 wide at x 800 on a 960 wide screen, it moves to 760.
void FunctionMenu::placeAtPoint(const sg2d::SGPoint& worldPoint) {
    if (frame == nullptr || frame->getParent() == nullptr) return;
    const sg2d::SGSize screen = ui::getVisibleSize();
    const sg2d::SGPoint at = framePoint(worldPoint);
    float px = at.x;
    float y = at.y;
    const float w = float(frame->getWidth()), h = float(frame->getHeight());
    if (px + w > screen.width) px = screen.width - w;
    if (y + h > screen.height) y = screen.height - h;
    frame->setPosition(sg2d::SGPoint(px, y));
}

void FunctionMenu::close() {
    // Sets result 1, so a path that needs another result, such as kFoeReload, must call
    // requestClose directly or its code is overwritten.
    setResultCode(1);
    requestClose();
}

// Matches a social tab window only after mail, the friend list or the team tab was chosen, so the
// answer depends on executeOption having set lastOption.
bool FunctionMenu::isSameMenu(MenuController* window) {
    auto* tabs = dynamic_cast<ChildMenuUI*>(window);
    return (lastOption == kMail || lastOption == kFriendListTab || lastOption == kTeamTab) && tabs != nullptr &&
           tabs->getGroup() == ChildMenuUI::kSocialGroup;
}

void FunctionMenu::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "totalcontainers") {
        close();
        return;
    }
    if (name != "pindao" || component == nullptr) return;
    const int i = component->getTag();
    if (i < 0 || size_t(i) >= options.size()) return;
    // Copied, so that the id and command stay valid whatever the listener does to the options.
    const Entry o = options[size_t(i)];
    ui::ActionListener* caller = listener.get();
    if (caller == nullptr || o.command.empty()) {
        executeOption(o.id);
        return;
    }
    auto* action = new ui::Action(o.command);
    action->setValue(o.id);
    ui::ActionEvent event(nullptr, action);
    caller->actionPerformed(nullptr, &event);
    // Gives up the reference from new; the action was needed only during the call.
    action->release();
    if (closesAfterListener(o.id)) requestClose();
}

// For options whose answer this popup doesn't handle itself: it leaves its stack and is marked as
// closing, while the wait notice starts.
void FunctionMenu::detach() {
    if (MenuManage* stack = getMenuManage()) stack->replaceCurrent(this, nullptr);
    setClosing(true);
    notice::startWaiting();
}

// The id comes back through onCloseChild, so an option deferred here needs a case there; an id
// without one does nothing.
void FunctionMenu::deferred(int id) { CloseChild::closeLater(this, id, this, false); }

// ok and cancel are the commands the two buttons send to actionPerformed, so a new pair needs a
// branch there.
void FunctionMenu::confirm(const std::string& ok, const std::string& cancel, const std::string& text, int priority,
                           int id) {
    PopUpUI* popUp =
        PopUpNode::addPopUp(GameScene::currentPopUps(), ok, cancel, text, this, priority, id, 0, 0, false, ui::kWhite);
    if (popUp != nullptr && id == kBlackListPopUp) popUp->disableTouch();
}

void FunctionMenu::executeOption(int id) {
    // Recorded before anything runs, because isSameMenu reads it when the deferred work looks for
    // an open window.
    lastOption = id;
    switch (id) {
        case kPrivateChat: case kMail: case kFriendListTab: case kTeamTab:
            deferred(id);
            return;
        case kInfo:
            SendHandler::sendPlayerInfoQuery(targetRoleId);
            detach();
            return;
        case kAddFriend:
            SendHandler::sendFriendOperationById(targetRoleId, msg::social::kFriends);
            // From other sources the popup stays open after the request, so a further action can
            // be picked.
            if (source == kFromFriends || source == kFromLegion) requestClose();
            return;
        case kBlackList:
            // From the friend list the request waits for "blackadd_ok"; from elsewhere it goes out
            // at once.
            if (source == kFromFriends) {
                confirm("blackadd_ok", "blackadd_no", UITextLookup::get(UITextLookup::kWarning, kBlackListAsk), 0,
                        kBlackListPopUp);
                return;
            }
            SendHandler::sendFriendOperationById(targetRoleId, msg::social::kBlackList);
            // Tells the foe page to reload once the popup has closed.
            if (source == kFromFoes) setResultCode(kFoeReload);
            requestClose();
            return;
        case kTeamInvite:
            SendHandler::sendGeneralD014(targetRoleId);
            return;
        case kCallFriend:
            deferred(id);
            return;
        case kKickProposal:
            if (teamMates() >= kKickTeamSize) {
                deferred(id);
            } else {
                notice::red(UITextLookup::kWarning, kNoTeamForKick);
            }
            return;
        case kLeave:
            confirm("exit", "back", UITextLookup::get(UITextLookup::kWarning, kLeaveAsk), 0, 0);
            return;
        case kLegionInvite: {
            // The invitation goes by name, whereas the promotion, demotion, kick and transfer
            // requests below need the role id.
            LInviteJoinRequest request(targetName);
            SendHandler::sendRequest(&request);
            return;
        }
        case kLegionPromote: {
            LPromotionRequest request(targetRoleId);
            SendHandler::sendRequest(&request);
            requestClose();
            return;
        }
        case kLegionDemote: {
            LDemotionRequest request(targetRoleId);
            SendHandler::sendRequest(&request);
            requestClose();
            return;
        }
        case kLegionKick:
            confirm("legionkickoutok", "cancel", getLegionText(kLegionKickAsk), 1, 0);
            return;
        case kLegionTransfer:
            confirm("legiontransfer", "cancel", getLegionText(kLegionTransferAsk), 1, 0);
            return;
        case kLegionQuit:
            confirm("legionquit", "cancel", getLegionText(kLegionQuitAsk), 1, 0);
            return;
        case kLegionResign:
            sendLegion(msg::legion::kResign);
            requestClose();
            return;
        case kFoeAdd:
            // A role id of 0 means that only the name is known, so the foe is added by name.
            if (targetRoleId != 0) {
                SendHandler::sendSocial2210ById(targetRoleId);
            } else {
                SendHandler::sendSocial2210ByName(targetName);
            }
            if (source != kFromMap && source != kFromNearby) requestClose();
            return;
        case kFoeDelete:
            SendHandler::sendSocial2212(targetRoleId);
            requestClose();
            return;
        case kPetView:
            SendHandler::sendSocial2214(targetRoleId, UnitId());
            detach();
            return;
        // Like the marriage proposal, this keeps the popup open until onReceived gets the reply,
        // which then closes it on success.
        case kCaravan:
            SendHandler::sendGeneralD085(targetName);
            notice::startWaiting();
            return;
        case kSparring:
            SendHandler::sendBattlefield5C30(targetRoleId);
            requestClose();
            return;
        case kMarry:
            SendHandler::sendMarriage7210(targetRoleId);
            notice::startWaiting();
            return;
        default:
            // The command rows and the ids without a behaviour of their own.
            close();
            return;
    }
}

// The second half of the options passed to deferred(). Targets are read only now, so they must
// still be set.
void FunctionMenu::onCloseChild(int id) {
    switch (id) {
        case kPrivateChat:
            openPrivateChat();
            return;
        case kMail:
            writeMailFrom(this, kMailTabTag);
            return;
        case kFriendListTab:
            openSocialTab(kFriendTabTag);
            return;
        case kTeamTab:
            openSocialTab(kTeamTabTag);
            return;
        case kCallFriend:
            SendHandler::sendDungeon4312(targetRoleId, targetName);
            notice::startWaiting();
            return;
        case kKickProposal:
            SendHandler::sendDungeon430D(targetRoleId);
            requestClose();
            return;
        default:
            return;
    }
}

void FunctionMenu::openPrivateChat() {
    // The chat window starts the private chat, on the open window if there
    // is one (it then makes no new one).
    MenuManage* stack = getMenuManage();
    if (stack != nullptr && stack->getCurrentMenu() == this) {
        // The last argument puts the chat in the popup's place, so a new window needs no further
        // close. A null result falls through to requestClose.
        if (MenuOpeners::open(stack, MenuOpeners::kChatRoom, MenuArgs{{1}, {targetName}}, 1) != nullptr) return;
    } else if (MenuManage* hud = GameScene::currentWindows()) {
        MenuOpeners::open(hud, MenuOpeners::kChatRoom, MenuArgs{{1}, {targetName}});
    }
    requestClose();
}

void FunctionMenu::openSocialTab(int tab) {
    MenuManage* hud = GameScene::currentWindows();
    // A social frame that is already open just switches tabs, and the popup closes over it.
    if (auto* frameWindow = hud != nullptr ? dynamic_cast<ChildMenuUI*>(hud->findMenu(this)) : nullptr) {
        frameWindow->showTab(tab, nullptr);
        requestClose();
        return;
    }
    MenuManage* stack = getMenuManage();
    const bool onTop = stack != nullptr && stack->getCurrentMenu() == this;
    // The popup closes itself unless the new frame took its place, which needs both a successful
    // open and the popup on top. The null test comes first because open() is given the stack.
    if (stack == nullptr ||
        MenuOpeners::open(stack, MenuOpeners::kTabbedFrame, MenuArgs{{ChildMenuUI::kSocialGroup, tab}, {}},
                          onTop ? 1 : 0) == nullptr ||
        !onTop) {
        requestClose();
    }
}

void FunctionMenu::actionPerformed(ui::UIComponent* from, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    const std::string& command = action->getCommand();
    if (command == "close") {
        close();
    } else if (command == "functionmenu") {
        executeOption(action->getValue());
    } else if (command == "exit") {
        // The scene is checked when the player confirms, not when the question was asked.
        if (sceneKind() == kLeaveScene) {
            SendHandler::sendLegionUnderCityLeave();
        } else {
            SendHandler::sendLeaveInstance();
        }
        notice::startWaiting();
    } else if (command == "back") {
    } else if (command == "legionkickoutok") {
        LKickOutRequest request(targetRoleId);
        SendHandler::sendRequest(&request);
        requestClose();
    } else if (command == "legiontransfer") {
        LTransferRequest request(targetRoleId);
        SendHandler::sendRequest(&request);
        requestClose();
    } else if (command == "legionquit") {
        sendLegion(msg::legion::kQuit);
        requestClose();
    } else if (command == "blackadd_ok") {
        SendHandler::sendFriendOperationById(targetRoleId, msg::social::kBlackList);
        requestClose();
    } else if (command == "blackadd_no") {
        requestClose();
    } else {
        // Commands not listed above go on to the caller, the legion popups' "cancel" included.
        // "back" has an empty branch of its own so that it stops here.
        if (ui::ActionListener* caller = listener.get()) caller->actionPerformed(from, event);
        const int v = action->getValue();
        // This list is shorter than the one in closesAfterListener: values 32 and 33 leave the
        // popup open on this path.
        if (v == kFriendDelete || v == kTeamKick || v == kTeamLeader || v == kBlackDelete || v == kNoClose) {
            requestClose();
        }
    }
}

void FunctionMenu::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    using namespace msg::social;
    const bool ok = packet->getFlag() == 0;
    switch (packet->getType()) {
        case kLeaveInstanceReply: case kLeaveUnderCityReply:
            notice::stopWaiting();
            // A refused leave ends the wait but keeps the popup, so the player can try again.
            if (ok) requestClose();
            return;
        case kCallFriendReply: {
            notice::stopWaiting();
            const std::string text = Response::readServerMessage(packet);
            if (ok) {
                notice::green(UITextLookup::kWarning, kFriendCalled);
                close();
            } else {
                notice::redServer(text);
            }
            return;
        }
        case kMarryProposeReply:
            // A refusal returns here, so the popup stays open and no green notice appears.
            if (notice::refused(packet)) return;
            notice::stopWaiting();
            sg2d::SGLog("FunctionMenu: the marriage invitation went out");
            notice::green(UITextLookup::kWarning, kMarryProposed);
            requestClose();
            return;
        case kCaravanInviteReply:
            if (notice::refused(packet)) return;
            notice::stopWaiting();
            // The open caravan route map takes the accepted escort.
            CaravanEscort::offer(targetName);
            requestClose();
            return;
        default:
            return;
    }
}

}  // namespace quorvel
