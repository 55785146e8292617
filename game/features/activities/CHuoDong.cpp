/*
 * Runs the activity window: it asks the server for the available or the full list, shows the reply
 * as rows, and lets the reply to a join decide what happens next. Requests leave through ask or a
 * silent refresh and return in onList, which replaces the records and builds a new row list. A
 * join keeps a copy of its record in pendingJoin until onJoin merges the reply and performJoin
 * acts on it. Battlefield and arena joins need a second round trip, guarded by their own flags.
 */
#include "game/features/activities/CHuoDong.h"

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGTime.h"
#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/UserData.h"
#include "game/features/activities/CHuoDongLIST.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/ArenaMessages.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/Response.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameFont.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/hud/HudMarks.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"

namespace quorvel {

namespace {

namespace am = msg::activities;

// One table serves both registration and removal, so a type added here is also released by the
// destructor.
constexpr uint16_t kListened[] = {am::kAvailableListReply, am::kAllListReply,         am::kJoinReply,
                                  am::kEventReply,          am::kBattlefieldListReply, am::kArenaMenuReply};
constexpr int kTextEmpty = 157;
constexpr int kActivityButton = 1;
constexpr int kMapKindNoMounts = 1;
constexpr const char* kPopUpOk = "huoding_ok";
constexpr float kBlack[4] = {0, 0, 0, 1};
constexpr int kCentre = 1;

CHuoDong* g_current = nullptr;
// Far in the past so that the first throttled refresh passes. It is shared by successive windows,
// so reopening does not restart the one-second limit.
double g_lastTickRefresh = -1e9;

// The windows a kind-2 join opens, by the code of its reply; those that are
// not built answer as absent when asked for by name.
struct WindowEntry {
    int code;
    const char* name;
};
// Codes 10, 11 and 13 have no row because openActivityWindow handles them before searching this
// table.
constexpr WindowEntry kWindows[] = {
    {1, "LeaderBoardContainer"}, {2, MenuOpeners::kShop},  {3, "ActivityAnswer"},
    {4, MenuOpeners::kManor},    {5, "CMountsUI"},         {6, MenuOpeners::kUndercity},
    {7, MenuOpeners::kVip},      {8, MenuOpeners::kDivine}, {9, MenuOpeners::kTopUp},
    {12, "SignIn"},              {14, "TreviFountain"},
};

void open(const char* name, const MenuArgs& args = {}) {
    items::openWindow(items::hudStack(), name, args);
}

}  // namespace

CHuoDong* CHuoDong::getCurrent() { return g_current; }

CHuoDong* CHuoDong::create() {
    return ui::SetUpMaker::setUpOrDrop(new CHuoDong(), &CHuoDong::init);
}

CHuoDong* CHuoDong::createWithTarget(int mode, const std::string& target) {
    return ui::SetUpMaker::setUpOrDrop(new CHuoDong(), &CHuoDong::initWithTarget, mode, target);
}

// The latest window built becomes the one the static refreshes act on, even before its set-up has
// run.
CHuoDong::CHuoDong() { g_current = this; }

CHuoDong::~CHuoDong() {
    // A newer window may already have taken the pointer: if B is built while A still exists,
    // deleting A must leave B current.
    if (g_current == this) g_current = nullptr;
    for (uint16_t type : kListened) SendHandler::removeListener(type, this);
    // Reads records, which are still alive here because members are destroyed after the
    // destructor's body.
    releaseHudNotice();
}

void CHuoDong::listen() {
    // Guards against registering twice for the same types.
    if (listening) return;
    listening = true;
    for (uint16_t type : kListened) SendHandler::addListener(type, this);
}

bool CHuoDong::build() {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "CHuoDong");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    availableToggle = surface->findToggleButton("keyong");
    allToggle = surface->findToggleButton("quanbu");
    // Hidden until a row is chosen, as there is nothing to join before the first list arrives.
    if (ui::UEPButton* join = surface->findButton("but1")) join->setVisible(false);
    return true;
}

bool CHuoDong::init() {
    if (!build()) return false;
    listen();
    ask(kAvailableView, true);
    return true;
}

// Opens the window looking for an activity by name. onList does the search when the reply comes,
// so mode and target must be stored before the request. A mode other than the three tested here
// sends no request, but the window still opens.
bool CHuoDong::initWithTarget(int mode, const std::string& target) {
    if (!build()) return false;
    openMode = mode;
    targetName = target;
    listen();
    if (mode == kModeAvailable || mode == kModeFind) {
        ask(kAvailableView, true);
    } else if (mode == kModeAll) {
        ask(kAllView, true);
    }
    return true;
}

void CHuoDong::close() {
    requestClose();
}

// Switches the view, sets both toggles to match and requests that list. The view changes at once,
// before the reply, so code that tests it in between already sees the new one. With waiting set,
// the next list reply lifts the notice.
void CHuoDong::ask(int newView, bool waiting) {
    view = newView;
    if (availableToggle != nullptr) availableToggle->setChecked(view == kAvailableView);
    if (allToggle != nullptr) allToggle->setChecked(view == kAllView);
    if (waiting) {
        listWaited = true;
        notice::startWaiting();
    }
    SendHandler::sendEmptyMessage(view == kAllView ? am::kAllList : am::kAvailableList);
}

void CHuoDong::refreshCurrentView() {
    CHuoDong* w = g_current;
    if (w == nullptr || w->isClosing()) return;
    // The same view again: the player's row stays selected.
    w->resetSelection = false;
    SendHandler::sendEmptyMessage(w->view == kAllView ? am::kAllList : am::kAvailableList);
}

// Limits refreshes to one a second. With calls at 10.0, 10.4 and 11.0 seconds, the first and third
// send and the second is dropped without being queued.
void CHuoDong::refreshCurrentViewThrottled() {
    const double now = sg2d::SGTime::nowSeconds();
    if (now - g_lastTickRefresh < 1.0) return;
    g_lastTickRefresh = now;
    refreshCurrentView();
}

ActivityRecord CHuoDong::getSelectedRecord() const {
    // selectedIndex can outlive the list it was chosen from, so a shorter new list may leave it
    // out of range; the caller then gets a default record.
    if (selectedIndex < 0 || size_t(selectedIndex) >= records.size()) return ActivityRecord();
    return records[size_t(selectedIndex)];
}

// Can only hide the button, never show it: in the all view, or when there are no records.
void CHuoDong::updateJoinButton() {
    ui::UEPButton* join = surface != nullptr ? surface->findButton("but1") : nullptr;
    if (join != nullptr && (view == kAllView || records.empty())) join->setVisible(false);
}

// ---- Replies

void CHuoDong::onReceived(NetPackage* packet) {
    if (packet == nullptr || isClosing()) return;
    switch (packet->getType()) {
        case am::kAvailableListReply: case am::kAllListReply: onList(packet); return;
        case am::kJoinReply: onJoin(packet); return;
        case am::kBattlefieldListReply: onPvpList(packet, battlefieldsAsked, MenuOpeners::kBattlefieldList); return;
        case am::kArenaMenuReply: onPvpList(packet, arenaAsked, MenuOpeners::kArenaMenu); return;
        case am::kEventReply: {
            // The wait ends before the text is read, so a damaged reply cannot leave the notice
            // up.
            notice::stopWaiting();
            const std::string text = packet->readString();
            if (packet->isValid()) notice::redServer(text);
            return;
        }
        default: return;
    }
}

void CHuoDong::onList(NetPackage* packet) {
    // Silent refreshes do not raise the notice, so it is lowered only if a waiting request raised
    // it.
    if (listWaited) {
        listWaited = false;
        notice::stopWaiting();
    }
    // A refused list leaves the records and rows on screen as they were.
    if (packet->getFlag() != 0) return;
    // Decoded into a local object first, so damaged data never replaces the records being shown.
    ActivityListResponse list(packet->getType());
    if (!list.decode(packet)) {
        sg2d::SGLogWarning("CHuoDong: a damaged activity list is not shown");
        return;
    }
    records = std::move(list.records);
    bool effectBadge = false;
    for (size_t i = 0; i < records.size(); ++i) {
        // While a target is being looked for, a name match selects its row. Clearing openMode ends
        // the search, so later refreshes don't pull the selection back, and with duplicate names
        // the first one wins.
        if (openMode != 0 && records[i].name == targetName) {
            selectedIndex = int(i);
            openMode = 0;
            resetSelection = false;
        }
        effectBadge = effectBadge || records[i].badge == 1;
    }
    // Still set means the target was not in this list. In find mode a miss in the available list
    // leads to one more request, for the all view; a miss there falls through, ends the search and
    // shows the list normally.
    if (openMode != 0) {
        if (openMode == kModeFind && packet->getType() == am::kAvailableListReply) {
            // The named activity may be one not open now: look in the all view.
            ask(kAllView, true);
            return;
        }
        openMode = 0;
    }
    // The HUD highlight and mark go only when no record in the new list has badge 1; one such
    // record is enough to keep them.
    if (!effectBadge) {
        if (GameMenu* hud = items::hud(); hud != nullptr && hud->getMainUI() != nullptr) {
            hud->getMainUI()->removeFunctionButtonHighlight(kActivityButton);
        }
        HudMarks::clear(HudMarks::kActivities);
    }
    ui::UEPCanvas* holder = surface->findCanvas("waikuang");
    if (entryList != nullptr) {
        // Its rows live in the surface's pan, not under the list.
        entryList->clearRows();
        entryList->removeFromParentAndCleanup(true);
    }
    entryList = CHuoDongLIST::create(surface);
    if (holder != nullptr) holder->addChild(entryList); else addChild(entryList);
    // Must follow the creation of the new list, since an empty result also clears that list's
    // detail area.
    showEmptyNotice(records.empty());
    entryList->clearRows();
    entryList->buildList(!targetName.empty() && selectedIndex != 0);
    if (view == kAvailableView) entryList->startTick();
}

void CHuoDong::showEmptyNotice(bool empty) {
    ui::UEPScrollPan* pan = surface->findScrollPan("xiangmu");
    if (pan == nullptr) return;
    // Removed by tag first, so repeated empty replies do not stack notices and a filled list loses
    // the old one.
    if (pan->getChildByTag(kEmptyNoticeTag) != nullptr) pan->removeChildByTag(kEmptyNoticeTag, true);
    if (!empty) return;
    const float width = pan->getContentSize().width;
    TextShow* t = TextShow::create(int(width), 8, kBlack);
    t->setFont(24, ui::kGameFont);
    t->setText(items::text(UITextLookup::kWarning, kTextEmpty), ui::kRed, kCentre, nullptr);
    t->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    // With the anchor at the middle of its left edge, half the pan's height centres the text
    // vertically.
    t->setPosition(sg2d::SGPoint(0, pan->getContentSize().height / 2));
    pan->addChild(t, 1, kEmptyNoticeTag);
    if (entryList != nullptr) entryList->clearDetail();
}

void CHuoDong::onJoin(NetPackage* packet) {
    notice::stopWaiting();
    // A reply carries no record here to act on without a stored join, so an unexpected one is
    // dropped.
    if (!pendingJoin) {
        sg2d::SGLogWarning("CHuoDong: a join reply without a join, ignored");
        return;
    }
    // Copied out before the reset, so each join is used once, even when decoding fails below.
    ActivityRecord r = *pendingJoin;
    pendingJoin.reset();
    ActivityJoinReply reply;
    if (!reply.decode(packet, r.joinKind)) return;
    // The record as the list now holds it gets what the reply set.
    ActivityRecord* kept = nullptr;
    for (ActivityRecord& each : records) {
        if (each.id == r.id) kept = &each;
    }
    // Only a successful walk or window reply overwrites fields; for other kinds the values copied
    // back below are those from the time of the click.
    if (reply.kind == kJoinWalk && reply.flag == 0) {
        r.mapId = reply.mapId;
        r.targetX = reply.x;
        r.targetY = reply.y;
    } else if (reply.kind == kJoinWindow && reply.flag == 0) {
        r.windowCode = reply.windowCode;
        r.windowPage = reply.windowPage;
    }
    if (kept != nullptr) {
        kept->mapId = r.mapId;
        kept->targetX = r.targetX;
        kept->targetY = r.targetY;
        kept->windowCode = r.windowCode;
        kept->windowPage = r.windowPage;
    }
    performJoin(r, reply);
}

// Acts on a join reply by its kind. The record must already hold the merged map position or window
// code, as these are read from it and not from the reply.
void CHuoDong::performJoin(const ActivityRecord& r, const ActivityJoinReply& reply) {
    switch (reply.kind) {
        case kJoinWalk:
            // Any text counts as a refusal here, even with flag 0, so the walk starts only on a
            // silent success.
            if (!reply.text.empty() || reply.flag != 0) {
                notice::redServer(reply.text);
                return;
            }
            if (GameWorld* world = worldscene::currentWorld()) world->goTo(r.mapId, int(r.targetX), int(r.targetY));
            close();
            return;
        case kJoinWindow:
            if (!reply.text.empty() || reply.flag != 0) {
                notice::redServer(reply.text);
                return;
            }
            openActivityWindow(r);
            return;
        case kJoinText: case kJoinTextToo:
            // A successful join may change the list, so it is asked for again without a waiting
            // notice.
            if (reply.flag == 0) refreshCurrentView();
            resetSelection = false;
            if (reply.asPopUp == 1) {
                // Escaped so that markup characters in the server's text show as plain text in the
                // pop-up.
                PopUpNode::addPopUp(items::popUpNode(), kPopUpOk, "", qv::escapeMarkup(reply.text), nullptr, 0, 0, 0,
                                    0, false, ui::kWhite);
            } else {
                notice::redServer(reply.text);
            }
            return;
        case kJoinEvent6500: case kJoinWorldBoss: case kJoinEndlessTrial: case kJoinEvent7000:
        case kJoinWishingWell:
            if (reply.flag != 0) {
                notice::redServer(reply.text);
                return;
            }
            if (reply.kind == kJoinEvent6500) SendHandler::sendEvent6500();
            if (reply.kind == kJoinWorldBoss) SendHandler::sendWorldBoss6900();
            if (reply.kind == kJoinEndlessTrial) SendHandler::sendEndlessTrial6C50();
            if (reply.kind == kJoinEvent7000) {
                notice::startWaiting();
                SendHandler::sendEvent7000();
            }
            if (reply.kind == kJoinWishingWell) open("TreviFountain");
            return;
        default:
            if (!reply.text.empty()) notice::redServer(reply.text);
            return;
    }
}

// Opens the window for the record's code. Codes 10, 11 and 13 send a query instead and return; for
// 10 and 11 the window follows in onPvpList. Code 5 does nothing in a scene of the no-mounts kind.
void CHuoDong::openActivityWindow(const ActivityRecord& r) {
    openPage = r.windowPage;
    switch (r.windowCode) {
        case 5:
            if (g_userData != nullptr && g_userData->scene().sceneKind == kMapKindNoMounts) return;
            break;
        case 10:
            battlefieldsAsked = true;
            notice::startWaiting();
            SendHandler::sendBattlefieldListQuery();
            return;
        case 11:
            arenaAsked = true;
            notice::startWaiting();
            SendHandler::sendBattlefield5C27();
            return;
        case 13:
            notice::startWaiting();
            SendHandler::sendLegionBattleInfoQuery();
            return;
        default:
            break;
    }
    for (const WindowEntry& w : kWindows) {
        if (w.code != int(r.windowCode)) continue;
        MenuArgs args;
        // Code 2 gets the page from the record, so page 3 passes {3}; codes 3 and 6 get fixed
        // numbers, and the rest open without arguments.
        if (w.code == 2) args.numbers = {int64_t(openPage)};
        if (w.code == 3) args.numbers = {1};
        if (w.code == 6) args.numbers = {0};
        open(w.name, args);
        return;
    }
    sg2d::SGLog("CHuoDong: window code %d opens nothing", int(r.windowCode));
}

// Shared by the battlefield and arena replies. The flag is taken by reference, so clearing it here
// resets the member itself, and a second reply to the same question is ignored.
void CHuoDong::onPvpList(NetPackage* packet, bool& asked, const char* opener) {
    // The VIP panel, which this list opens, asks for the same list: only a
    // reply to this window's own question opens one here.
    if (!asked) return;
    asked = false;
    notice::stopWaiting();
    const uint8_t flag = packet->getFlag();
    if (!PvpMenuRecord::isSuccessFlag(flag)) {
        notice::redServer(Response::readServerMessage(packet));
        return;
    }
    // Compared as text, not by pointer. The result picks both the record type to decode and the
    // arguments passed on.
    const bool battlefields = std::string(opener) == MenuOpeners::kBattlefieldList;
    ReplyHolder<PvpMenuRecord> record(battlefields ? static_cast<PvpMenuRecord*>(new BattlefieldListResponse())
                                                   : new PvpResponseToMenuInfo());
    if (!record->decode(packet)) {
        sg2d::SGLogWarning("CHuoDong: a damaged %s record dropped", opener);
        return;
    }
    // The record travels whole to the window opened by name.
    MenuArgs args(battlefields ? std::vector<int64_t>{0, MenuOpeners::kListFromActivities} : std::vector<int64_t>{0});
    args.reply = record->toArgs();
    open(opener, args);
}

// Clears the HUD highlight and mark when the window goes, unless a record still has badge 2. With
// no records at all, both are cleared.
void CHuoDong::releaseHudNotice() {
    for (const ActivityRecord& r : records) {
        if (r.badge == 2) return;
    }
    if (GameMenu* hud = items::hud(); hud != nullptr && hud->getMainUI() != nullptr) {
        hud->getMainUI()->removeFunctionButtonHighlight(kActivityButton);
    }
    HudMarks::clear(HudMarks::kActivities);
}

// ---- Clicks

void CHuoDong::selectRow(int index) {
    // Clicks can come from a row whose record is gone or before the first list exists; both are
    // ignored.
    if (index < 0 || size_t(index) >= records.size() || entryList == nullptr) return;
    selectedIndex = index;
    entryList->selectRow(index);
    entryList->setSelectedRow(index);
    const ActivityRecord& r = records[size_t(index)];
    entryList->showDetail(r.description, r.rewardText, r.extraText, r.rewards);
    entryList->setJoinButtonStyle(r.joinButtonStyle);
    // Comes after the style is set, so the all view's hiding has the last word.
    updateJoinButton();
}

void CHuoDong::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing()) return;
    if (name == "close") {
        close();
    } else if (name == "keyong") {
        resetSelection = true;
        ask(kAvailableView, true);
    } else if (name == "quanbu") {
        resetSelection = true;
        ask(kAllView, true);
        // The view has already changed in ask, so the button disappears at once instead of waiting
        // for the reply.
        updateJoinButton();
    } else if (name == "but1") {
        if (selectedIndex < 0 || size_t(selectedIndex) >= records.size()) return;
        // A copy, not a reference: a list reply may replace the records before the join is
        // answered.
        pendingJoin = records[size_t(selectedIndex)];
        notice::startWaiting();
        SendHandler::sendActivity3C06(pendingJoin->id);
    } else if (name == "huodongban" && component != nullptr) {
        // Rows carry their index in the tag, offset by kToggleTag: a tag of kToggleTag + 2 selects
        // records[2]. selectRow rejects tags outside the range.
        selectRow(component->getTag() - CHuoDongLIST::kToggleTag);
    }
}

}  // namespace quorvel
