/*
 * Asks the server for one dungeon's settings and lets the player choose between its single normal
 * goal and its challenge goals. init sends the request while the window is hidden; onSettings
 * stores the goal lists, then setMode draws them and the window is shown. Every later change of
 * mode also runs through setMode, which sets the tabs, the layout and the goals in that order.
 * currentMode and challengeValue together decide what start hands to the owner, which does the
 * real entering.
 */
#include "game/features/dungeons/UnderCitySetting.h"
#include "game/ui/SetUpMaker.h"

#include <iterator>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/Format.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "game/core/DungeonModes.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/RewardIcons.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

namespace m = msg::dungeons;

constexpr const char* kGoalToggleNames[] = {"mb1", "mb2", "mb3"};
constexpr const char* kChallengeCanvases[] = {"itemshow1", "itemshow2", "itemshow11"};
// The first placeholder takes the colour as hex digits, the second the name, which must already be
// escaped.
constexpr const char* kNameMarkup = "<a color=\"{0%s}\" size=\"18\"> {1%s}</a> ";
constexpr uint32_t kNameColour = 0xFECCCCCC;

// What each mode shows: mode 1, mode 0.
struct ModeLayout {
    const char* name;
    bool challenge;
    bool normal;
};
// "mb1", for example, is shown in challenge mode and hidden in normal mode. "mb2" has no row
// because both modes show it; applyModeLayout handles it apart.
constexpr ModeLayout kModeLayout[] = {
    {"mb1", true, false},      {"mb3", true, false},      {"unname5", true, false},
    {"unname7", false, true},  {"unname6", true, false},  {"scjlwp", true, false},
    {"ewjlwp", false, true},   {"tgjlwp", true, false},
};

// Puts the id into the pattern, so id 7 with kPictureUp gives ".../event/7a.png". Null means the
// picture could not be loaded, and the caller then leaves the toggle's image as it was.
qv::UILayerImage* picture(const char* pattern, int id) {
    const std::string path = qv::formatPlaceholders(pattern, id);
    qv::UILayerImage* image = dungeons::loadLayerPicture(path);
    if (image == nullptr) sg2d::SGLogWarning("UnderCitySetting: no goal picture %s", path.c_str());
    return image;
}

}  // namespace

UnderCitySetting* UnderCitySetting::create(uint32_t dungeonId, bool confirmStart) {
    return ui::SetUpMaker::setUpOrDrop(new UnderCitySetting(dungeonId, confirmStart), &UnderCitySetting::init);
}

// Listening starts here, before init sends the request, so the reply finds its listener. The
// destructor removes the same pair, also when init failed.
UnderCitySetting::UnderCitySetting(uint32_t id, bool confirm) : dungeonId(id), confirmStart(confirm) {
    SendHandler::addListener(m::kSettingReply, this);
}

UnderCitySetting::~UnderCitySetting() {
    SendHandler::removeListener(m::kSettingReply, this);
    if (owner != nullptr) owner->release();
}

// The new owner is retained before the old one is released, and passing the same window again
// changes no count. Null just lets the owner go.
void UnderCitySetting::setOwner(UndercityUI* dungeonWindow) {
    if (dungeonWindow == owner) return;
    if (dungeonWindow != nullptr) dungeonWindow->retain();
    if (owner != nullptr) owner->release();
    owner = dungeonWindow;
}

void UnderCitySetting::clearRememberedModes() { DungeonModes::clear(); }

bool UnderCitySetting::init() {
    setVisible(false);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "UnderCitySetting");
    // Without a layout nothing is requested, so no waiting notice is left behind.
    if (surface == nullptr) return false;
    normalTab = surface->findToggleButton("button2");
    challengeTab = surface->findToggleButton("button3");
    for (ui::UEPToggleButton* tab : {normalTab, challengeTab}) {
        if (tab != nullptr) tab->setKeepChecked(true);
    }
    for (int k = 0; k < kChallengeGoals; ++k) {
        goalToggles[k] = surface->findToggleButton(kGoalToggleNames[k]);
        if (goalToggles[k] != nullptr) goalToggles[k]->setKeepChecked(true);
    }
    // Just one of the two start buttons is shown: "b1" leads to start(true), "b2" to start(false).
    dungeons::show(surface->findButton("b1"), confirmStart);
    dungeons::show(surface->findButton("b2"), !confirmStart);
    notice::startWaiting();
    SendHandler::sendDungeon4370(dungeonId);
    return true;
}

void UnderCitySetting::close() {
    requestClose();
}

void UnderCitySetting::onReceived(NetPackage* packet) {
    if (packet != nullptr && packet->getType() == m::kSettingReply) onSettings(packet);
}

void UnderCitySetting::onSettings(NetPackage* packet) {
    // The waiting begun in init ends first, so a refused or damaged reply, or a window already
    // closing, does not leave it on.
    notice::stopWaiting();
    if (isClosing()) return;
    ReplyHolder<UnderCitySettingResponse> reply =
        decodeReply<UnderCitySettingResponse>(packet, UnderCitySettingResponse::kTypeField);
    if (!reply) {
        // A refusal (or a damaged body) closes the window before it was seen.
        if (!Response::isErrorReply(packet)) sg2d::SGLogWarning("UnderCitySetting: damaged settings, closed");
        close();
        return;
    }
    // The goal lists are moved out of the reply, so from here on the members are the only full
    // copy. They must be filled before setMode, which reads them.
    challengeValue = reply->challengeValue;
    normalGoals = std::move(reply->normalGoals);
    challengeGoals = std::move(reply->challengeGoals);
    showName(reply->name);
    setMode(DungeonModes::modeOf(dungeonId));
    // Zero means this dungeon offers no challenge mode: the tab's picture is swapped here, and
    // clickChallengeMode refuses the tap.
    if (challengeValue == 0) {
        dungeons::show(surface->findImageBox("tzms"), false);
        dungeons::show(surface->findImageBox("tzmshs"), true);
    }
    setVisible(true);
}

void UnderCitySetting::showName(const std::string& name) {
    ui::UEPLabel* label = surface->findLabel("haoyoumingzi");
    if (label == nullptr) return;
    // The tag finds the text of an earlier call, so a second name replaces the first instead of
    // being drawn over it.
    label->removeChildByTag(kNameTag, true);
    const float black[] = {0, 0, 0, 1};
    TextShow* text = TextShow::create(label->getWidth(), 0, black);
    if (text == nullptr) return;
    const std::string colour = qv::Format<char, 1024>("%X", kNameColour).c_str();
    // The name is escaped so that markup characters in it are shown as text and cannot break the
    // tag around it.
    const std::string markup = qv::formatPlaceholders(kNameMarkup, colour, qv::escapeMarkup(name));
    const int left = 0;
    text->appendXml(markup.c_str(), &left);
    // Anchor and position both use the middle: in a label of 200 by 30 the text's centre lies at
    // (100, 15).
    text->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    text->setPosition(sg2d::SGPoint(float(label->getWidth()) / 2, float(label->getHeight()) / 2));
    label->addChild(text, 0, kNameTag);
}

// currentMode must change before fillGoals, because selectGoal refuses to work while it still says
// normal. The layout comes before the goals as well: it clears the middle toggle in normal mode,
// while selectGoal sets the checks in challenge mode.
void UnderCitySetting::setMode(int mode) {
    DungeonModes::remember(dungeonId, mode);
    currentMode = mode;
    if (normalTab != nullptr) normalTab->setChecked(mode == kNormalMode);
    if (challengeTab != nullptr) challengeTab->setChecked(mode == kChallengeMode);
    dungeons::show(surface->findImageBox("unname41"), mode == kNormalMode);
    dungeons::show(surface->findImageBox("unname4"), mode == kChallengeMode);
    applyModeLayout(mode);
    fillGoals(mode);
}

void UnderCitySetting::applyModeLayout(int mode) {
    if (mode != kNormalMode && mode != kChallengeMode) return;
    const bool challenge = mode == kChallengeMode;
    for (const ModeLayout& row : kModeLayout) {
        dungeons::show(dynamic_cast<qv::UICompoment*>(surface->findComponent(row.name)),
                       challenge ? row.challenge : row.normal);
    }
    // The middle toggle serves both modes. In challenge mode it is the second goal; in normal mode
    // it only displays the one goal's picture, so it is unchecked and takes no touch.
    if (ui::UEPToggleButton* middle = goalToggles[1]) {
        middle->setVisible(true);
        if (!challenge) middle->setChecked(false);
        middle->setTouchEnabled(challenge);
    }
}

void UnderCitySetting::setDescription(const std::string& text) { surface->setLabelText("mubiaomiaoshu", text); }

void UnderCitySetting::setGoalPictures(ui::UEPToggleButton* toggle, const SettingGoalRecord& goal) {
    if (toggle == nullptr) return;
    if (qv::UILayerImage* down = picture(kPictureDown, goal.pictureId)) toggle->setImageDown(down);
    if (qv::UILayerImage* up = picture(kPictureUp, goal.pictureId)) toggle->setImageUp(up);
}

void UnderCitySetting::fillGoals(int mode) {
    if (mode == kChallengeMode) {
        if (challengeGoals.empty()) {
            setDescription("");
            return;
        }
        // Goals beyond the three toggles are ignored: with five received, the first three get
        // pictures. The first goal is selected at once, so its text and rewards appear without a
        // tap.
        for (size_t k = 0; k < challengeGoals.size() && k < size_t(kChallengeGoals); ++k) {
            setGoalPictures(goalToggles[k], challengeGoals[k]);
            if (k == 0) selectGoal(0);
        }
    } else if (mode == kNormalMode) {
        if (normalGoals.empty()) {
            setDescription("");
            return;
        }
        fillNormalGoal(normalGoals.front());
    }
}

void UnderCitySetting::fillNormalGoal(const SettingGoalRecord& goal) {
    dungeons::show(surface->findImageBox("tzcg1"), goal.completed == 1);
    // Counting starts at 1 because the number is part of the canvas name: two rewards go to
    // "itemshow21" and "itemshow22". A reward whose canvas is missing is skipped.
    for (size_t n = 1; n <= goal.rewards.size(); ++n) {
        ui::UEPCanvas* canvas = surface->findCanvas("itemshow2" + std::to_string(n));
        if (canvas == nullptr) continue;
        canvas->setVisible(true);
        // Each showing of the mode draws the icons again, not over the old ones.
        dungeons::clearCanvas(canvas);
        dungeons::addRewardIcon(canvas, goal.rewards[n - 1], this, dungeons::kShareItemDetail);
    }
    setGoalPictures(goalToggles[1], goal);
    setDescription(goal.description);
}

void UnderCitySetting::selectGoal(int index) {
    // The sign is tested before the cast, since a negative index would become a huge size_t. A
    // toggle without a goal behind it only clears the text.
    if (index < 0 || size_t(index) >= challengeGoals.size() || currentMode == kNormalMode) {
        setDescription("");
        return;
    }
    // All three canvases are hidden first, so a goal with one reward does not keep the second and
    // third icons of the goal selected before.
    for (const char* name : kChallengeCanvases) dungeons::show(surface->findCanvas(name), false);
    for (int k = 0; k < kChallengeGoals; ++k) {
        if (goalToggles[k] != nullptr) goalToggles[k]->setChecked(k == index);
    }
    const SettingGoalRecord& goal = challengeGoals[size_t(index)];
    setDescription(goal.description);
    dungeons::show(surface->findImageBox("tzcg1"), goal.completed == 1);
    // Rewards beyond the three canvases are not drawn; the third goes to "itemshow11".
    for (size_t k = 0; k < goal.rewards.size() && k < std::size(kChallengeCanvases); ++k) {
        ui::UEPCanvas* canvas = surface->findCanvas(kChallengeCanvases[k]);
        if (canvas == nullptr) continue;
        dungeons::clearCanvas(canvas);
        canvas->setVisible(true);
        dungeons::addRewardIcon(canvas, goal.rewards[k], this, dungeons::kShareItemDetail);
    }
}

void UnderCitySetting::clickChallengeMode() {
    if (challengeValue != 0) {
        setMode(kChallengeMode);
        return;
    }
    // The mode stays as it was, so the challenge tab must not remain lit after the refused tap.
    if (challengeTab != nullptr) challengeTab->setChecked(false);
    notice::red(UITextLookup::kWarning, kClosedText);
}

void UnderCitySetting::start(bool confirm) {
    // Zero tells the owner to use the selected row's own id. A challengeValue of 512 is sent in
    // place of that id, though the owner still checks the row's requirements.
    const int value = currentMode == kChallengeMode ? int(challengeValue) : 0;
    if (confirm) {
        // The owner raises the pop-up and gets its answer itself, so this window can close right
        // after the call.
        if (owner != nullptr) owner->askStartConfirmation(value);
        close();
        return;
    }
    if (owner != nullptr) owner->startSelectedDungeon(value);
    // It stays above the dungeon window, hidden, for the entry's answer.
    setVisible(false);
}

void UnderCitySetting::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (isClosing()) return;
    if (name == "close") {
        close();
    } else if (name == "button2") {
        setMode(kNormalMode);
    } else if (name == "button3") {
        clickChallengeMode();
    } else if (name == "b1") {
        start(true);
    } else if (name == "b2") {
        start(false);
    } else if (currentMode != kNormalMode) {
        for (int k = 0; k < kChallengeGoals; ++k) {
            if (name == kGoalToggleNames[k]) selectGoal(k);
        }
    }
}

void UnderCitySetting::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    if (!isClosing() && dungeons::isRewardDetail(event, dungeons::kShareItemDetail)) dungeons::openRewardDetail(event);
}

}  // namespace quorvel
