// The play-through's chapters share this fixture: each chapter is a test
// `TEST_F(PlayThroughRunTest, ...)` in a file of its own (tests/run/chapters/)
// that starts its own session (the sample tree, the stand-ins on
// kernel-chosen ports, a fresh client), sets up the state it needs and
// compares a picture of every named step with its reference in
// tests/fixtures/screens/. ctest runs the chapters side by side; under a
// display that the run must use (.ci/run's Xvfb step) each plays in a real
// window against the same references. docs/play-through.md says how to add
// one.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/run/PlayDriver.h"

namespace sg2d {
class SGNode;
}
namespace quorvel {
class AvatarChange;
class ChildMenuUI;
class CMountsUI;
class FunctionMenu;
class GameWorld;
class ItemDetail;
class ItemObtain;
class LegionGetInfo;
class LBLegion;
class MarryAppUI;
class MenuController;
class MenuManage;
class MissionDetailPop;
class Npc;
class PetCardUI;
class PersonalAttribute;
class PKRobotRankingList;
class PopUpUI;
class SkillMenu;
class UndercityUI;
class Unit;
}  // namespace quorvel
namespace qv_uiedit {
class UEComponent;
}
namespace ui {
class UEPFileNode;
class UESurfaceNode;
}

namespace runtest {

// The world flags the road's world is started with: every stand-in answer
// a chapter of the road may ask for.
extern const char* const kRoadWorldFlags;

// The HUD's window stack, or null off the map.
quorvel::MenuManage* hudStack();
// The window on top of the HUD's stack, or null.
quorvel::MenuController* hudWindow();
// The HUD's top window as a frame (the character, bag and social frames), or
// null, and the page the frame shows.
quorvel::ChildMenuUI* frameWindow();
quorvel::MenuController* framePage();
// The character frame's attribute page once its attributes are in, or null.
quorvel::PersonalAttribute* attributePage();
// The window on top of the NPC dialog's own stack, or null.
quorvel::MenuController* npcStackTop();
// The item-obtained popup on the HUD's item layer, or null.
quorvel::ItemObtain* obtainedPopup();
// The hall of heroes' ranking row of that index (a shown row with its
// challenge button), or null.
ui::UEPFileNode* hallRankingRow(quorvel::PKRobotRankingList* page, size_t index);
// The marriage application's option row of that tag (a shown row's touch
// area), or null.
qv_uiedit::UEComponent* marriageOptionRow(quorvel::MarryAppUI* w, int tag);
// The open NPC dialog's entry of that label, scrolled into view, or null.
qv_uiedit::UEComponent* scrolledNpcEntry(const std::string& label);
// The button of a shown entry row of a list in the NPC frame, by the
// button's tag, or null.
qv_uiedit::UEComponent* npcFrameRowButton(ui::UESurfaceNode* surface, int tag);
// A task's detail pop-up over the HUD (the server's new task, the guide's
// task row), or null.
quorvel::MissionDetailPop* missionPopUp();
// The list that holds node scrolled (down or up) so that node is in view,
// as a player drags a list before tapping a row below its edge; node as given.
sg2d::SGNode* scrolledIntoView(sg2d::SGNode* node);
quorvel::GameWorld* world();
// Merchant Hale on the sample map, or null.
quorvel::Npc* merchantHale();
// Every unit of the sample map has arrived.
bool everyUnitArrived();
// A child of the running scene of class T, or null.
sg2d::SGNode* runningSceneChild(const std::function<bool(sg2d::SGNode*)>& is);
template <class T>
T* runningLayer() {
    return dynamic_cast<T*>(runningSceneChild([](sg2d::SGNode* n) { return dynamic_cast<T*>(n) != nullptr; }));
}
// The HUD's top window as an item popup whose detail is in, or null.
quorvel::ItemDetail* hudItemPopup();
// The action button of the top item popup whose action is userTag (its
// "tz1" panel's buttons), or null.
qv_uiedit::UEComponent* popupAction(int userTag);
// Under a display that the run must use (CI's Xvfb run) the chapters play
// in a real window.
bool playInWindow();

// What several chapters look for, kept here once.

// The HUD's top window as a W, or null.
template <class W>
W* top() {
    return dynamic_cast<W*>(hudWindow());
}
// The pop-up shown, whatever its state, or null.
quorvel::PopUpUI* shownPopUp();
// The pop-up shown, not closing and grown to its size, or null.
quorvel::PopUpUI* settledPopUp();
// The command of the shown pop-up's OK action, or "".
std::string popUpCommand();
// No request of the client waits on its answer.
bool idle();
// A node there and visible.
bool shown(sg2d::SGNode* n);
// The pixels of a frame inside a view box (y down) that `ink` picks, as
// the box they span; `found` false when none does.
struct InkBox {
    bool found = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    float middleY() const { return float(top + bottom) / 2.0f; }
};
InkBox inkIn(const Picture& frame, int x0, int y0, int x1, int y1, const std::function<bool(const uint8_t* rgba)>& ink);
// Light text pixels (every channel above 200).
bool whiteInk(const uint8_t* rgba);
// The kind of the scene the player is in (255 before the world), and the
// player on a map of that kind with the HUD and every unit there.
uint8_t sceneKind();
bool onMap(uint8_t kind);
// The actions a stand-in module (tools/standin/) prints for a push, sent
// one by one; a failure when it printed none or the server refused one.
::testing::AssertionResult push(PlaySession& play, const char* module, const std::string& which);
// The same actions (one JSON object each), to hand the game server later;
// none when the module printed none.
std::vector<std::string> pushActions(const char* module, const std::string& which);
// A player's pop-up menu: over the HUD, or as the frame's page.
quorvel::FunctionMenu* popup();
// A view point beside a player's action list, where a tap closes it: right
// of the list, or left of it where the right is off the window.
sg2d::SGPoint besideList(quorvel::FunctionMenu* menu, int viewWidth);
// The sample map's other player.
constexpr int kRowan = 2001;
// The skill tree under the HUD's frame, or null.
quorvel::SkillMenu* skillTree();
// The avatar's profession choice on top of the HUD, or null.
quorvel::AvatarChange* selection();
// The legion's window on top of the HUD, or null.
quorvel::LegionGetInfo* legionWindow();
// The dungeon window anywhere in the HUD's stack, or null.
quorvel::UndercityUI* dungeonWindow();
// A view point on a unit's figure: `down` of the way from the top of its
// picture's first frame to its feet, on its axis.
sg2d::SGPoint figurePoint(quorvel::Unit* u, float down);
// The pet hub (made when there is none).
quorvel::PetCardUI* hub();
// The stable once its surface is built, or null, and the activity that
// opens it.
quorvel::CMountsUI* stable();
constexpr uint32_t kStableActivity = 103;

class PlayThroughRunTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The session of the chapter: deterministic, in a window when the run
    // asks for one; `downloadRules` for the download service.
    PlaySession::Options options(const std::string& downloadRules = "") const;
    // A fresh session; false (with the reason as a failure) when the tree or
    // the download service could not be made.
    void startSession(const PlaySession::Options& o);
    // The state most chapters start from: a fresh session, the world
    // (still, `worldFlags` and --made-role), the client downloading its
    // packs, "newcomer" logged in on the first server with the role it made
    // ("Wren"), every unit of the sample map arrived and the arrival's
    // popups gone (the found potion's, the gift pack when the world hands
    // it over), then still frames.
    // In a window of width x height.
    void enterWorld(const std::string& worldFlags = kRoadWorldFlags, int width = 1024, int height = 768);

    // runUntil on the way into the world, where the stand-ins answer what
    // the client asks on arrival: whenever a frame sent a request, the clock
    // is held until the link has been quiet a while, so the answers are in
    // before the clock moves on, however busy the machine.
    bool runInStep(const std::function<bool()>& done, int maxFrames);

    // A named step: the screen now, against its reference. Every failure
    // after it names it.
    void shot(const std::string& step);
    void check(const std::string& step, const Picture& screen);
    // Names the step a failure belongs to, for the waits before its picture.
    void stepName(const std::string& step);
    // Clears the entry that has the keyboard and types into it.
    void retype(const std::string& name, const std::string& text);
    // From the login menu: the account's form filled in and sent, up to the
    // server list.
    void logInToTheServerList(const std::string& account, const std::string& password);
    // From the server list of an account without roles: the first server,
    // and role creation up.
    void openRoleCreation();
    // On role creation: the name typed into its field.
    void nameTheRole(const std::string& name);
    // Held frames for the answers, then a fixed time for the screen's own
    // animations.
    void still(int n = 30);
    // The world's pump runs on the clock: frames one by one until the
    // answer is drawn, then up to a fixed count, so that the screen has
    // lived the same time whenever the answer came.
    bool answered(const std::function<bool()>& done, int total = 60, int settleEvery = 10);
    // A target ring loops on the world's tick, whose sums the compilers
    // round apart, and a fight's waits run on real time: a picture that must
    // hang on neither is shot with the unit's ring hidden, then shown again.
    void shotWithoutRing(const std::string& step, quorvel::Unit* unit);
    // The main menu from the hero panel, then its entry.
    void openMenuEntry(const std::string& entry);
    // The main menu's first entry, the character frame, on its attribute
    // page with the stand-in's attributes in.
    void openTheAttributePage();
    // An NPC's dialog opened as a tap on him does, and answered: built, and
    // with that entry when one is named.
    ::testing::AssertionResult openNpcDialog(quorvel::Npc* npc, const std::string& entry = "");
    // Bryn's team invitation, then his friend request (--questions --team),
    // each waited for and accepted.
    void acceptBrynsTeamAndFriendship();
    // Closes the frame over the main menu, then the menu.
    void closeFrameAndMenu(const std::string& frame);
    // The stable's row of the activities' list (the HUD's EVENT) selected
    // and joined: the stable asked for.
    void openTheStableFromTheActivities();
    // The stable opened from the activities' list, the named mount ridden,
    // the stable and the list closed again; *horse is the ridden horse's id.
    void rideFromTheActivities(const std::string& mount, uint16_t* horse);
    // The HUD's DUNGEON window opened, its LEGION tab listing the legion's
    // dungeons with no refusal (*window the window), and, to see them, the
    // window closed again.
    void openTheLegionsDungeons(quorvel::UndercityUI** window);
    void seeTheLegionsDungeons();
    // The leaderboard's legion ranking asked of the trader of that template
    // (Trader Brisk's "Hall of champions"): the first ask is told the
    // ranking is being counted, the next lists it; *page is its page.
    void openTheLegionRanking(int traderTemplate, quorvel::LBLegion** page);
    // Tower floor 3 entered from the main menu's tower, up to its cards.
    void enterTowerFloorThree();
    // The floor's first card turned, LEAVE, and OK on the question to
    // leave: the leave asked of the server.
    void leaveTheFloorByItsFirstCard();
    // The HUD's windows closed one by one, top first, then the pet card hub
    // if it is still up, and the card notice leaving the hub brings gone.
    void closeWindowsAndTheHub();
    // SETUP from the hero panel's menu, its `button` ("tc" Log out, "qh" the
    // role selection), OK on the question.
    void leaveBySettings(const std::string& button);
    // SETUP from the hero panel's menu, Log out, OK: back at the login form.
    void logOutFromTheSettings();
    // Logged out from the settings, then `account` typed in and its first
    // role entered on the first server: in the world, every unit arrived.
    void logInAgainAs(const std::string& account, const std::string& password);
    // SET OUT on the open route map: the wait ends with the run's
    // countdown and nothing is settled; the road opened again from the
    // homeland hub shows the own cart travelling; the still world's run
    // clock moved on by the route's seconds, and the settlement on
    // arrival, over the road (the hub under it). With an escort, the
    // travelling cart's details name him.
    void setOutAndArrive(int routeSeconds, const std::string& escort = "");
    // The snow battle's invitation pushed and joined: its map, the skill
    // choice, the snowball pad and the sample scores.
    void joinTheSnowBattle();
    // For a step that must not hang on how late an answer comes, even past
    // answered()'s quiet: the bytes the client has received so far, and the
    // clock held until more than those came (at most 20 s) and the link has
    // been quiet a tenth of a second. Take the count before the frame or
    // tap that sends the request.
    static uint32_t bytesReceived();
    void holdUntilMoreThan(uint32_t bytesBefore);
    // The game server sends what `action` says (its act), and the clock is
    // held until the client has it: a push that came while frames moved the
    // clock would land as many frames later as the machine was slow. False
    // when the stand-in refused the action.
    bool pushAndHold(const std::string& action);

    // Held frames until nothing new has passed between the client and the
    // stand-ins for a tenth of a second and they have answered it all; a
    // failure when the link stays busy through the session's answer
    // allowance.
    void holdUntilQuiet();

    ScreenBook book;
    std::unique_ptr<PlaySession> play;
    // Run by enterWorld once the world's stand-ins are up, before the client
    // starts (a test that makes a stand-in slow at some request).
    std::function<void()> beforeTheClient;

private:
    // What the client has queued for the stand-ins so far, counted as it
    // sends (within the frame), not when a stand-in reads it.
    static uint64_t bytesSent();

    std::optional<::testing::ScopedTrace> m_step;
};

}  // namespace runtest
