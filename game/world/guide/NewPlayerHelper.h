// The new-player guide: one running guide script leading the player step by
// step over the running game. It is a full-screen component above the world
// and the HUD (z 10 on the game scene's root layer). Each step runs its
// action lists phase by phase (init, normal, touch, ended; fail when its
// targets vanish; a condition action for a taken "if"), darkens the screen
// around the targets it creates, shows an arrow and a text box by them,
// passes only the touches the step allows while it forces, and waits for
// windows, replies and game events reported to it.
//
//   if (NewPlayerHelper* g = NewPlayerHelper::getInstance())    // null: none runs
//       g->notifyEvent(nullptr, NewPlayerHelper::kEventMissionChange, missionId);
//   NewPlayerHelper::triggerSecondGuide(n);                     // 0x351b
//
// At most one guide runs; requests for another are dropped or queued and
// start when the running one ends with chaining (finish(1)). The guide is
// off without "[Switch] NewPlayerHelper" in res://system.ini and in scene
// kind 16. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/SGGeometry.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "game/net/DataProcess.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UEDecodeListener.h"
#include "game/ui/UiForward.h"
#include "game/world/AutoRunListener.h"
#include "game/world/guide/GuideScript.h"

namespace sg2d {
class SGTexture2D;
}  // namespace sg2d

namespace ui {
class UIButtonControl;
}

namespace quorvel {

class NetPackage;
class Pack;
class PropItemDetailInfoReponse;
class PropItemDisplay;
class TaskListNotifyMission;
class Unit;

// What the guide needs of the HUD's task tracker, filled by the missions
// feature (the tracker lives above the world).
struct GuideTaskTracker {
    // -1 without a task panel; else 0 hidden, 1 shown, 2 sliding.
    int (*slideState)() = nullptr;
    // Shows the task tab and slides the panel in.
    void (*bringIn)() = nullptr;
    // Puts the panel at once in its hidden (true) or shown position.
    void (*setHidden)(bool hidden) = nullptr;
    // The tracker row of a mission and its index in the list (null: none).
    sg2d::SGNode* (*findRow)(uint32_t missionId, int* index) = nullptr;
    void (*scrollToRow)(sg2d::SGNode* row) = nullptr;
    // Whether the whole row shows inside the tracker's list (a row the list
    // clips cannot be tapped where the guide lights it).
    bool (*rowInView)(sg2d::SGNode* row) = nullptr;
    bool (*isRow)(sg2d::SGNode* node) = nullptr;
    // Whether the mission pop-up's surface and the last detail both hold
    // the mission.
    bool (*popUpHolds)(ui::UESurfaceNode* surface, uint32_t missionId) = nullptr;
};

// What the guide needs of the windows above the world: each feature fills
// its own part when it registers (the guide cannot include them). An
// unfilled hook answers "no such window".
struct GuideWindows {
    // The bag panel on show: its items (null: no bag panel), its mode, the
    // page it shows, scrolling it to an item's page, the cell of a slot.
    Pack* (*bagItems)() = nullptr;
    int (*bagMode)() = nullptr;
    int (*bagPage)() = nullptr;
    void (*bagShowItem)(const PropItemDisplay* item) = nullptr;
    sg2d::SGNode* (*bagCell)(int slot) = nullptr;
    // Whether the bag window is open and its remote shop cools down.
    bool (*bagShopCooling)() = nullptr;
    // The role window's equipment cell of a position (null: no such window).
    sg2d::SGNode* (*equipCell)(int position) = nullptr;
    // The NPC shop: switch to a page (false without a shop), and the cell
    // of the current page's goods of a name with their template id.
    bool (*shopShowPage)(int page) = nullptr;
    sg2d::SGNode* (*shopGoodsCell)(const std::string& name, uint32_t* templateId) = nullptr;
    // The open NPC menu's component of a name in its function panel.
    sg2d::SGNode* (*npcMenuEntry)(const std::string& name) = nullptr;
    // The open daily task board's answer for a component (-1 no tasks,
    // 0 acceptable, 1 not; -2 no board).
    int (*dailyCanAccept)(const std::string& component) = nullptr;
    // The item pop-up that owns a surface: false when the owner is no item
    // pop-up; else the template id it shows and its button n (null in its
    // other display mode).
    bool (*itemPopupButton)(ui::UESurfaceNode* surface, int n, uint32_t* templateId, sg2d::SGNode** button) = nullptr;
    // Whether the revive window is open.
    bool (*killPopupOpen)() = nullptr;
    // The open pet-card hub's icon canvas of entry n (null: no hub, or no
    // such entry in its list).
    sg2d::SGNode* (*petCardCell)(int index) = nullptr;
    // The open card selection window's tick box of entry n (null: no such
    // window, or no such entry in its list).
    sg2d::SGNode* (*petCardSelectToggle)(int index) = nullptr;
    // The open caravan window's run state (-1 before its first reply, 0 no
    // own run, 1 a run under way); -2 without the window.
    int (*runBusinessState)() = nullptr;
    // The divining window's card pack: its first visible, draggable card
    // icon (null: none, or no window); `built` turns true once the pack's
    // cells were rebuilt.
    sg2d::SGNode* (*bloodSoulFirstCard)(bool* built) = nullptr;
    // Whether a node is an item icon.
    bool (*isItemIcon)(sg2d::SGNode* node) = nullptr;
    // The hall of heroes' challenge page that owns a surface: its group
    // panel's button n (null: no such page or button).
    sg2d::SGNode* (*robotButton)(ui::UESurfaceNode* surface, int group, int n) = nullptr;
    // The open manor window's answer for a field text ("t3": own field 3):
    // 1 planted, 0 not (or another view), -1 no field data yet; -2 without
    // the window.
    int (*manorCrop)(const std::string& field) = nullptr;
    // The open, visible world map's row of the NPC of an id (null: none).
    sg2d::SGNode* (*worldMapNpc)(int npcId) = nullptr;
    // The fashion composition chooser that owns a surface: its cell of the
    // bag item of a template id (null: no such chooser or cell).
    sg2d::SGNode* (*fashionChoice)(ui::UESurfaceNode* surface, uint32_t templateId) = nullptr;
};

class NewPlayerHelper : public qv::UICompoment,
                        public ui::UEDecodeListener,
                        public ui::ActionListener,
                        public ui::UECompTouchListener,
                        public AutoRunListener,
                        public NetPackageListener,
                        public DataProcess::Guide {
public:
    enum Phase { kIdle = 0, kInit = 1, kNormal = 2, kTouch = 3, kFail = 4, kEnded = 5, kCondition = 6 };
    enum Event {
        kEventFind = 13,
        kEventMissionChange = 14,
        kEventSoulSkill = 15,
        kEventCloseGui = 16,
        kEventCreateGui = 17,
        kEventProgramNext = 18,
        kEventPackage = 19,
        kEventFinish = 20,
        kEventMissionAccept = 22,
    };
    static constexpr int kZOrder = 10;
    static constexpr int kNoteTag = 4095;
    static constexpr int kEffectTag = 8210;
    static constexpr int kPromptZ = 100;
    static constexpr int kSkipValue = 15;
    static constexpr int kTouchValue = 255;
    static constexpr int kSkipBoxZ = 101;
    static constexpr int kMaskAlpha = 150;
    static constexpr int kClosedAlpha = 200;
    static constexpr int kPackageTicks = 90;
    static constexpr int16_t kDefaultExitTime = 300;
    static constexpr uint16_t kEquipListRequest = msg::kEquipList;
    static constexpr uint16_t kEquipListReply = msg::kEquipListReply;
    static constexpr int kRefusedSceneKind = 16;
    // The automatic fight's hold entry of a forcing guide.
    static constexpr int kForceHold = 7;
    static constexpr const char* kArrowEffect = "uieffect/uieffect_000001/output/uieffect.xml";
    static constexpr const char* kArrowSprite = "000001";
    static constexpr const char* kNoteEffect = "uieffect/uieffect_000002/output/yindao.xml";
    static constexpr const char* kNoteSprite = "yindao";
    static constexpr const char* kTextBoxImage = "new_player/rw3.png";
    static constexpr const char* kNoteImage = "new_player/text_frame.png";
    static constexpr const char* kSkipNormal = "new_player/close_normal.png";
    static constexpr const char* kSkipSelected = "new_player/close_select.png";

    ~NewPlayerHelper() override;

    // --- starts (null: no guide started) ---
    static NewPlayerHelper* getInstance();
    static NewPlayerHelper* startMainGuide(int32_t missionId, int32_t restartKind, int32_t restart);
    static NewPlayerHelper* startSecondGuide(int32_t n);
    static NewPlayerHelper* startNamedGuide(const std::string& file, int32_t step);

    // --- the world's, the tracker's and the mission logic's requests ---
    static void triggerSecondGuide(int32_t n);
    // The hold a repeated guide asked of the next item-obtained popup, taken
    // once: true the first time after it was asked, then false. The guide
    // alone writes the flag; the popup only takes it through here.
    static bool takeItemPopupHold();
    static void onLevelUp(int32_t level);
    static bool onFirstEnter();
    static void checkMissionGuides();
    static bool claimMissionGuide(int32_t missionId);
    static void onSceneChange();
    // Whether the bit was held; sends the new set when it is new and send is 1.
    static bool setGuideTag(int32_t bit, int32_t send);
    // The mission detail logic's report (state 1 accepted, 2 finished).
    static int onMissionProgress(uint32_t missionId, int state, int replyType);
    static bool isSwitchOn();
    // The directory of the guide scripts ("new_player/" or the App Store one).
    static std::string guideDirectory();
    static void setTaskTracker(const GuideTaskTracker& tracker);
    // The window hooks, for the features to fill.
    static GuideWindows& windows();
    static const GuideTaskTracker& taskTracker();
    static int16_t getExitTime();
    static void setExitTime(int16_t frames);

    // --- the guide animation of windows that point without a guide ---
    static void showGuideAnimation(sg2d::SGNode* owner, sg2d::SGNode* node, bool onMapUnit, const std::string& path,
                                   float refWidth, float refHeight);
    static void removeGuideAnimation();
    static void forgetGuideAnimationOwner(sg2d::SGNode* node);

    // --- instance ---
    void finish(uint8_t chain);
    bool isFinished() const { return finished != 0; }
    void notifyEvent(NetPackage* packet, int event, int key) override;
    void notifyErrorReply(NetPackage* packet, int event, int key) override { onFailedPackage(packet, event, key); }
    void notifyEvent(sg2d::SGNode* sender, int event, int key);
    void onFailedPackage(NetPackage* packet, int event, int key);
    int32_t getSecondGuideId() const { return secondId; }
    int32_t getMainGuideId() const { return mainId; }
    const std::string& getGuideFile() const { return fileName; }
    void deferKillNotice(const std::vector<int32_t>& values, const std::vector<std::string>& texts);
    void onMissionFinished(uint32_t missionId);
    void setPendingSecondGuide(int32_t n);
    void setPendingNamedGuide(const std::string& file, int32_t step);
    void setPendingMainGuide(int32_t missionId);
    int32_t getPendingGuideId() const { return pendingSecond; }
    bool shouldHideTaskDetail(uint32_t missionId) const;
    void onMissionAcceptFailed(uint32_t missionId);
    void repostCreate();

    // The prompt by a target for the options of a create; true: the target
    // must not be made a touch target ("noTouch").
    bool showPrompt(sg2d::SGNode* target, const std::vector<std::string>& options);
    // Its parts: the node the prompt hangs on, and the note panel.
    sg2d::SGNode* promptHost(sg2d::SGNode* target, float& scale);
    void showNote(const std::string& note);

    // Targets: what windows and units call when their node is touched.
    bool touchTarget(sg2d::SGNode* node, sg2d::SGNode* extra);
    const std::string& getTargetName() const { return targetName; }
    void onTaskRowShown(sg2d::SGNode* row, const TaskListNotifyMission* mission);
    Unit* getMapTarget() const { return mapTarget; }
    int32_t getAutoItemId() const { return autoItemId; }
    void setAutoItemId(int32_t id) { autoItemId = id; }
    bool isForcing() const { return forcing; }

    // --- for the scene and tests ---
    int getPhase() const { return phase; }
    int16_t getStep() const { return step; }
    int16_t getPreviousStep() const { return previousStep; }
    bool isDarkened() const { return darken; }
    const std::vector<sg2d::SGNode*>& getTargets() const { return targets; }
    const std::vector<sg2d::SGNode*>& getPrompts() const { return prompts; }
    const std::vector<sg2d::SGNode*>& getEffects() const { return effects; }
    ui::UIButtonControl* getSkipButton() const { return skipButton; }
    const std::vector<uint8_t>& getMask() const { return mask; }
    int maskWidth() const { return maskW; }
    int maskHeight() const { return maskH; }
    const sg2d::SGSize& getPromptViewSize() const { return viewSize; }
    const GuideStepLists& getLists() const { return lists; }
    const GuideAction& getConditionAction() const { return conditionAction; }
    const std::vector<int32_t>& getAwaitedPackages() const { return awaited; }

    // --- node and listener overrides ---
    void draw() override;
    void visit() override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;
    void onSurfaceEnter(ui::UESurfaceNode* surface) override;
    void onComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;
    using ui::UECompTouchListener::onComponentClicked;
    void onSurfaceRemoved(ui::UESurfaceNode* surface) override;
    void onSurfaceComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;
    int onAutoRunArrived(int value) override;
    // A made node (prompt or effect) is being destroyed by its owner.
    void onMadeNodeGone(sg2d::SGNode* node);

    NewPlayerHelper(const NewPlayerHelper&) = delete;
    NewPlayerHelper& operator=(const NewPlayerHelper&) = delete;

private:
    NewPlayerHelper(int width, int height);
    // The guide object, also while it is finished but not yet removed.
    static NewPlayerHelper* instanceObject();
    static bool& guideHidTaskPanel();
    static NewPlayerHelper* begin(NewPlayerHelper* guide, const std::string& path);
    bool load(const std::string& path);
    void beginGuide();
    bool loadStep(int16_t number);
    void beginStep();
    void runStep();
    void runTouchPhase();
    void setPhase(int next);
    void endStep(bool withEffects, bool advance);
    void gotoStep(int16_t target);
    void createSkipButton();
    void openSkipBox();
    void upkeepPrompts();
    // A window or pop-up that the step does not point into stands over the
    // game: the guide keeps its step but draws nothing over that window.
    bool windowOverGuide() const;
    void keepUnderWindows();

    // actions
    bool runActionList(std::vector<GuideAction>& list, bool fromFork);
    bool executeAction(GuideAction& action, bool fromFork, bool& conditionEvaluated);
    // Two of its steps: selecting a mail, waiting for a reply.
    bool selectMail(const GuideAction& action);
    bool waitForData(const GuideAction& action, bool fromFork);
    void setForce(bool on);
    void setDarken(bool on);
    void setOption(const GuideAction& action, bool on);
    void setViewPort(const GuideAction& action);
    void autoRun(const GuideAction& action);
    std::vector<GuideAction>* listOfPhase(int which);

    // events and conditions
    bool dispatchEvent(void* sender, bool isSurface, int event, int mark);
    bool matchEvent(void* sender, bool isSurface, std::vector<GuideAction>& list, int event, int mark);
    bool evaluateCondition(const GuideAction& action, bool& decided);
    const TaskListNotifyMission* guideMission() const;

    // mask
    void resetMask();
    void paintMaskRect(sg2d::SGNode* target, bool hole);
    void fillMask(int x, int y, int w, int h, bool hole);
    // The lit tracker row follows what the task panel shows.
    void followTaskRow();
    void rebuildTexture();

    // prompts and targets
    void removePrompts();
    void removeEffects();
    void removeNote();
    bool createTarget(const GuideAction& action);
    void addTarget(sg2d::SGNode* node, bool skipHole);
    void addGroundTarget();
    bool removeTarget(sg2d::SGNode* node);
    void dropTargetsOutOfScene();
    // Lets go of every target (the touch listeners are the caller's).
    void forgetTargets();
    void showEffect(sg2d::SGNode* host, const std::vector<std::string>& spec, bool onMapUnit);
    void refreshPrompt();
    void onTouched();
    // The force's side effects on the HUD, undone by the unforce or the end.
    void holdAroundForce(bool on);
    void openDeferredKillNotice();

    // lookups
    sg2d::SGNode* findTarget(const GuideAction& action, bool& useParent);
    sg2d::SGNode* findXmlTarget(const GuideAction& action, bool& useParent);
    sg2d::SGNode* findTaskRow(const GuideAction& action);
    sg2d::SGNode* findBloodSoulCard();
    sg2d::SGNode* findBloodSoulSlot(ui::UESurfaceNode* surface, const std::string& element);
    sg2d::SGNode* findUpMenu(const GuideAction& action);
    sg2d::SGNode* findRightPad(const GuideAction& action);
    sg2d::SGNode* findSprite(const GuideAction& action, bool& useParent);
    sg2d::SGNode* findPacksack(const GuideAction& action);
    sg2d::SGNode* findEquip(const GuideAction& action);
    sg2d::SGNode* findShopGoods(const GuideAction& action);
    bool rowFits(const TaskListNotifyMission* m, const std::string& element) const;

    // identity and script
    int32_t mainId = 0;
    int32_t secondId = 0;
    std::string fileName;
    GuideScript script;
    GuideGlobal global;
    int16_t step = 0;
    int16_t previousStep = 0;
    int phase = kIdle;
    int savedPhase = kIdle;
    GuideStepLists lists;
    GuideAction conditionAction;
    GuideAction current;
    GuideAction replay;
    std::vector<int32_t> awaited;
    int32_t packageTicks = 0;
    uint32_t sleepCount = 0;

    // made and used nodes
    std::vector<sg2d::SGNode*> prompts;
    std::multimap<sg2d::SGNode*, sg2d::SGNode*> promptOf;
    // The area paintMaskRect painted last (x, y, w, h in the mask).
    int lastArea[4] = {0, 0, 0, 0};
    // The tracker row with a hole, where its hole was cut and whether it
    // shows; the pointer is only compared, never followed once gone from
    // the targets.
    sg2d::SGNode* litRow = nullptr;
    int litRowArea[4] = {0, 0, 0, 0};
    sg2d::SGPoint litRowAt;
    bool litRowShown = false;
    std::vector<sg2d::SGNode*> effects;
    // Each retained while it is a target: a window closed under the guide
    // frees its buttons, and the guide still looks at its targets' parents
    // each frame.
    std::vector<sg2d::SGNode*> targets;
    std::string targetName;
    Unit* mapTarget = nullptr;
    // The map's tap marker, a target beside the map target so the ground
    // stays tappable; compared only, never followed once gone.
    sg2d::SGNode* groundTarget = nullptr;
    int32_t targetItemId = 0;
    int32_t autoItemId = 0;

    // pending (chaining)
    int32_t pendingSecond = 0;
    std::string pendingFile;
    int32_t pendingStep = 0;
    int32_t pendingMain = 0;

    uint8_t finished = 0;
    uint8_t chain = 1;
    uint8_t skipConfirmed = 0;
    bool stepLoaded = true;
    bool stepEnded = false;
    bool darken = false;
    bool targetsGone = false;
    bool touched = false;
    bool targetFound = false;
    bool startedByFork = false;
    bool touchChecked = false;
    bool touchCheckMissed = false;
    bool holdCreate = true;
    bool createMustNewSurface = false;
    bool autoParent = true;
    bool keepReplay = false;
    bool forcing = false;
    bool notPopupTaskDetail = false;
    bool allMissions = false;
    bool autoCloseMenu = true;
    bool foundInWindow = false;
    bool underWindow = false;
    bool positionThroughParent = false;
    bool selfReleased = false;
    int targetKind = 0;
    int createMarker = -1;
    int32_t idleCount = 0;
    bool equipRequested = false;
    // The mount count the guide asked the server for when no stable was
    // open (-1 until the list arrives).
    bool mountsRequested = false;
    int askedMountCount = -1;
    std::vector<std::unique_ptr<PropItemDetailInfoReponse>> equipDetails;
    const PropItemDetailInfoReponse* chosenEquip = nullptr;

    ui::UIButtonControl* skipButton = nullptr;
    ui::UESurfaceNode* skipBox = nullptr;
    std::string skipText;

    std::vector<int32_t> killValues;
    std::vector<std::string> killTexts;
    // The notification strip's icons the force hid.
    std::vector<std::string> hiddenNoticeIcons;

    sg2d::SGPoint holeOffset;
    sg2d::SGPoint secondPoint;
    sg2d::SGSize holeMargin;
    sg2d::SGSize viewSize;

    std::vector<uint8_t> mask;
    int maskW = 0;
    int maskH = 0;
    sg2d::SGSprite* overlay = nullptr;
};

}  // namespace quorvel
