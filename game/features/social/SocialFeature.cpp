// The social feature's start-up part: the team models the world drives,
// what their changes do on the HUD and the map, the team heads the task
// panel makes, the nearby-players and team pages of the social frame; and
// the pushes it hears itself: another
// player's description and the microblog's share offer and confirmation.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/SGCommon.h"
#include "game/core/SdkChannel.h"

#include "game/core/TeamModel.h"
#include "game/features/Features.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/social/CNEAR.h"
#include "game/features/social/FriendListUI.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/social/IntimacyToolsUsed.h"
#include "game/features/social/MailMenuUI.h"
#include "game/features/social/MarryAppUI.h"
#include "game/features/social/MarryHallUI.h"
#include "game/features/social/MarryMessageUI.h"
#include "game/features/social/Team.h"
#include "game/features/social/TeamHooks.h"
#include "game/features/social/TeamListUI.h"
#include "game/features/social/SocialOffers.h"
#include "game/features/social/SocialNotices.h"
#include "game/features/social/TeamMessages.h"
#include "game/features/social/TeamShow.h"
#include "game/features/social/WeiboUI.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/MicroblogMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/PlayerInfoResponse.h"
#include "game/net/QuizMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/MicroblogHook.h"
#include "game/ui/Notices.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/TeamPanel.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "game/world/Player.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

// Lets the world handle teams as plain SGObjects while the real classes stay in this feature.
// Methods that take a team cast it first; a null or an object of another class turns the call into
// a no-op, or into 0, false or, for isBotTeamEmpty, true.
class SocialTeamModel : public TeamModel {
public:
    // The team is filled from the packet before it is returned. It is not autoreleased here, so
    // the reference from new passes to the caller.
    sg2d::SGObject* createTeam(NetPackage* packet) override {
        auto* team = new Team();
        team->createTeam(packet);
        return team;
    }
    void teamStored(sg2d::SGObject* team) override {
        // The team's own stored step runs before the panel is redrawn, so the rebuilt heads follow
        // whatever that step changed.
        if (Team* t = dynamic_cast<Team*>(team)) t->stored();
        // The panel's team tab shows the kept team (its heads rebuilt).
        if (TeamPanel* panel = TeamPanel::get(); panel != nullptr && panel->isTeamTabShown()) panel->showTeamTab();
    }
    void addTeamMate(sg2d::SGObject* team, NetPackage* packet) override {
        if (Team* t = dynamic_cast<Team*>(team)) t->addTeamMate(packet);
    }
    void removeTeamMate(sg2d::SGObject* team, uint32_t roleId) override {
        if (Team* t = dynamic_cast<Team*>(team)) t->removeTeamMate(roleId);
    }
    void removeTeam(sg2d::SGObject* team) override {
        if (Team* t = dynamic_cast<Team*>(team)) t->removeTeam();
    }
    void setLeader(sg2d::SGObject* team, uint32_t roleId) override {
        if (Team* t = dynamic_cast<Team*>(team)) t->setLeader(roleId);
    }
    void updateTeamMate(sg2d::SGObject* team, NetPackage* packet) override {
        if (Team* t = dynamic_cast<Team*>(team)) t->updateTeamMate(packet);
    }
    uint32_t getLeaderId(sg2d::SGObject* team) override {
        Team* t = dynamic_cast<Team*>(team);
        // 0 stands for no leader when there is no team, so callers must not take it for a role id.
        return t != nullptr ? t->getLeaderId() : 0;
    }
    int getMateCount(sg2d::SGObject* team) override {
        Team* t = dynamic_cast<Team*>(team);
        return t != nullptr ? t->getMateCount() : 0;
    }
    bool hasMate(sg2d::SGObject* team, uint32_t roleId) override {
        Team* t = dynamic_cast<Team*>(team);
        return t != nullptr && t->hasMate(roleId);
    }
    sg2d::SGObject* createBotTeam() override { return new BotTeam(); }
    void addBotMate(sg2d::SGObject* botTeam, NetPackage* packet) override {
        auto* mate = new BotTeamMate();
        BotTeam* bots = dynamic_cast<BotTeam*>(botTeam);
        // read stands first in the condition, so the mate's fields are taken from the packet even
        // when there is no bot team. On either failure the mate is deleted here; otherwise it is
        // handed to addMate and must not be deleted.
        if (!mate->read(packet) || bots == nullptr) {
            delete mate;
            return;
        }
        bots->addMate(mate);
    }
    void updateBotMate(sg2d::SGObject* botTeam, NetPackage* packet) override {
        if (BotTeam* b = dynamic_cast<BotTeam*>(botTeam)) b->updateMate(packet);
    }
    void removeBotMate(sg2d::SGObject* botTeam, const uint8_t unitId[8]) override {
        if (BotTeam* b = dynamic_cast<BotTeam*>(botTeam)) b->removeMate(unitId);
    }
    bool isBotTeamEmpty(sg2d::SGObject* botTeam) override {
        BotTeam* b = dynamic_cast<BotTeam*>(botTeam);
        // No bot team counts as an empty one, so a caller can drop or skip it without a separate
        // null check.
        return b == nullptr || b->isEmpty();
    }
};

// The HUD, the map and the heads as the team models change them.
class SocialTeamHooks : public TeamHooks {
public:
    // Gives 0 while there is no local player, so a comparison with a mate's id then finds no match
    // for a nonzero id.
    uint32_t ownRoleId() override {
        Player* own = Player::getLocalPlayer();
        return own != nullptr ? uint32_t(own->getRoleId()) : 0;
    }
    void markPlayer(uint32_t roleId, bool mate) override {
        // The mark is set on the player found in the world; a mate who is not found there is
        // skipped, and nothing is remembered for later.
        if (Player* p = TeamShow::findPlayerByRoleId(roleId)) p->setTeamMate(mate ? 1 : 0);
    }
    void showTeamButton() override {
        if (TeamPanel* panel = TeamPanel::get()) panel->showTeamButton();
    }
    void hideTeamButton() override {
        if (TeamPanel* panel = TeamPanel::get()) panel->hideTeamButton();
    }
    void setLeaderMark(bool shown) override {
        MainUI* hud = MainUI::getInstance();
        // The HUD and its hero icon are checked separately, because team messages can arrive while
        // either is absent.
        if (TouchHeroIcon* icon = hud != nullptr ? hud->getHeroIcon() : nullptr) icon->setLeaderMark(shown);
    }
    void mateAdded(const TeamMate& mate) override {
        // The heads are optional: without a TeamShow instance the change is dropped here, and the
        // team model remains the record of who is in the team.
        if (TeamShow* heads = TeamShow::getInstance()) heads->onMateAdded(mate);
    }
    void mateChanged(const TeamMate& mate) override {
        if (TeamShow* heads = TeamShow::getInstance()) heads->onMateChanged(mate);
    }
    // Carries no mate, unlike the two hooks above, and reaches the heads through their removal
    // handler.
    void matesChanged() override {
        if (TeamShow* heads = TeamShow::getInstance()) heads->onMateRemoved();
    }
    void teamCleared() override {
        if (TeamShow* heads = TeamShow::getInstance()) heads->clearAll();
    }
    void botMateAdded(const BotTeamMate& mate) override {
        if (TeamShow* heads = TeamShow::getInstance()) heads->drawBotMate(mate, true);
    }
    void botMateChanged(const BotTeamMate& mate) override {
        if (TeamShow* heads = TeamShow::getInstance()) heads->onBotMateChanged(mate);
    }
};

// Installed as the TeamHeads factory below, so the task panel can get its heads without knowing
// TeamShow.
TeamHeads* makeTeamHeads(ui::UESurfaceNode* surface) { return TeamShow::create(surface); }

MenuController* openNearby(const MenuArgs&) { return CNEAR::create(); }

// numbers: mode (the frame's -1 stands for 255).
MenuController* openTeamList(const MenuArgs& args) { return TeamListUI::create(uint8_t(args.number(0))); }

// numbers: source, then the options; texts: name, role id, x, y (a world
// point; none leaves the layout's place), "1" for a limited target and "1"
// when the point is the frame's top middle rather than its corner;
// listener: the caller that hears the command rows and the actions the
// popup does not handle itself.
MenuController* openFunctionMenu(const MenuArgs& args) {
    FunctionMenu* menu = FunctionMenu::create();
    // The limit and the options are set before initWithSource, which builds the menu; the name,
    // role id and place follow once it has succeeded.
    menu->setLimited(args.text(4) == "1" ? 1 : 0);
    // Options start at index 1 because number 0 is the source: numbers 2, 5, 8 give source 2 with
    // options 5 and 8.
    for (size_t i = 1; i < args.numbers.size(); ++i) menu->addOption(int(args.numbers[i]));
    if (!menu->initWithSource(uint8_t(args.number(0)), args.listener)) return nullptr;
    menu->setTargetName(args.text(0));
    // An empty or non-numeric text gives role id 0. The id travels as decimal text, so the full
    // unsigned range is kept.
    menu->setTargetRoleId(uint32_t(std::strtoul(args.text(1).c_str(), nullptr, 10)));
    // Both coordinates are needed; with just one given, the menu keeps the layout's place.
    if (!args.text(2).empty() && !args.text(3).empty()) {
        const sg2d::SGPoint at(std::strtof(args.text(2).c_str(), nullptr), std::strtof(args.text(3).c_str(), nullptr));
        if (args.text(5) == "1") {
            menu->hangAtPoint(at);
        } else {
            menu->placeAtPoint(at);
        }
    }
    return menu;
}

// numbers: list kind, source, 1 to open on the foe page.
MenuController* openFriendList(const MenuArgs& args) {
    // The casts keep the low eight bits, so a -1 passed as kind or source arrives as 255.
    return FriendListUI::create(uint8_t(args.number(0)), uint8_t(args.number(1)), args.number(2) != 0);
}

MenuController* openMarryApp(const MenuArgs&) { return MarryAppUI::create(); }
MenuController* openMarryHall(const MenuArgs&) { return MarryHallUI::create(); }
MenuController* openMarryMessage(const MenuArgs&) { return MarryMessageUI::create(); }

// reply: the item's IntimacyResponse.
MenuController* openIntimacyTools(const MenuArgs& args) {
    auto* item = args.replyAs<IntimacyResponse>("IntimacyToolsUsed");
    // The window is built from the item's reply, so without a reply of the expected type there is
    // nothing to open.
    return item != nullptr ? IntimacyToolsUsed::create(*item) : nullptr;
}

// numbers: services; texts: the text.
MenuController* openMicroblogShare(const MenuArgs& args) {
    WeiboUI* window = WeiboUI::create();
    if (window == nullptr) return nullptr;
    // The text and the services go in before updateButtons, so that the buttons are refreshed with
    // the values of this share. The services are cut to their low eight bits.
    window->setShareText(args.text(0), uint8_t(args.number(0)));
    window->updateButtons();
    return window;
}

void markMicroblogShared() {
    // The confirmation may come after the player has closed the window; then there is nothing to
    // mark.
    if (WeiboUI* window = WeiboUI::getInstance()) window->markShared();
}

// The other player's view, with the decoded reply.
constexpr const char* kOtherPlayerInfo = "OtherPlayerInfo";

// Another player's view, on the HUD's stack; a refusal tells the player why.
void onOtherPlayerInfo(NetPackage* packet) {
    ReplyHolder<PlayerInfoResponse> info =
        ui::waitedAnswer<PlayerInfoResponse>(packet, PlayerInfoResponse::kTypeField, "SocialFeature",
                                             "another player's description arrived damaged, no window");
    // An empty holder means there is no usable answer, so the view is not opened.
    if (!info) return;
    MenuArgs args;
    // release gives up the holder's claim and holdReply takes it over, so the reply outlives this
    // function's holder and is not dropped twice.
    args.reply = MenuArgs::holdReply(info.release());
    MenuOpeners::open(worldmessages::windows(), kOtherPlayerInfo, args, 0);
}

void onMicroblogConfirm(NetPackage* packet) {
    // The wait ends before the flag is looked at, so that a refusal does not leave the waiting
    // notice on screen.
    notice::stopWaiting();
    if (packet->getFlag() != 0) return;
    const std::string body = packet->readString();
    // The length is checked after the read, so a cut-off message shows no text and confirms
    // nothing.
    if (worldmessages::isShort(packet)) return;
    notice::redServer(body);
    sg2d::SGLogDebug("SocialFeature: microblog share confirmed: %s", body.c_str());
    // registerSocialFeature sets markMicroblogShared as this hook's confirmed callback, which
    // marks the share window if it is open.
    MicroblogHook::confirmed();
}

void onMicroblogShareOffer(NetPackage* packet) {
    // Without a microblog SDK on this channel the offer is dropped silently, as is one with a
    // nonzero flag.
    if (packet->getFlag() != 0 || SdkChannel::hasMicroblogSdk() == 0) return;
    MicroblogShareOffer offer;
    if (!offer.decode(packet)) return;
    // The order matters: openMicroblogShare reads the services as number 0 and the text as text 0.
    MenuOpeners::open(worldmessages::windows(), MicroblogHook::kWindow,
                      MenuArgs{{int64_t(offer.services)}, {offer.text}}, 0);
}

}  // namespace

// Connects the feature to the rest of the game: models and hooks first, then the window openers,
// then the message handlers. A window or message left out here cannot be reached through those
// tables from this feature.
void registerSocialFeature() {
    // The model and the hooks are function statics because their addresses are kept after this
    // call; a plain local would leave a dangling pointer.
    static SocialTeamModel model;
    TeamModel::install(&model);
    static SocialTeamHooks hooks;
    TeamHooks::install(&hooks);
    TeamHeads::setFactory(&makeTeamHeads);
    MenuOpeners::add(MenuOpeners::kTeamList, &openTeamList);
    MenuOpeners::add(MenuOpeners::kNearby, &openNearby);
    MenuOpeners::add(MenuOpeners::kFunctionMenu, &openFunctionMenu);
    MenuOpeners::add(MenuOpeners::kFriendList, &openFriendList);
    registerMailFeature();
    MenuOpeners::add(MarryAppUI::kOpenerName, &openMarryApp);
    MenuOpeners::add(MarryHallUI::kOpenerName, &openMarryHall);
    MenuOpeners::add(MarryMessageUI::kOpenerName, &openMarryMessage);
    // Opener names are the link between caller and window, so this one comes from the items code
    // that asks for it.
    MenuOpeners::add(items::kIntimacyWindow, &openIntimacyTools);
    MenuOpeners::add(MicroblogHook::kWindow, &openMicroblogShare);
    MicroblogHook::setConfirmed(&markMicroblogShared);
    // The handlers are registered under one owner name, which the notices and offers modules use
    // as well.
    MessageHandlers::add(msg::kOtherPlayerInfoReply, &onOtherPlayerInfo, "SocialFeature");
    MessageHandlers::add(msg::kMicroblogConfirm, &onMicroblogConfirm, "SocialFeature");
    MessageHandlers::add(msg::kMicroblogShareOffer, &onMicroblogShareOffer, "SocialFeature");
    // Team, notice and offer messages are registered by their own modules, so a new message of
    // those kinds belongs there and not in this list.
    team::registerMessages();
    socialnotices::registerMessages();
    socialoffers::registerMessages();
}

}  // namespace quorvel
