/*
 * Shows the list of activities with their points, the reward boxes and a points bar, and sends the
 * player to a chosen activity. init asks the server for the list, and its reply rebuilds
 * everything from stored copies, so a later list can replace the rows. Component tags carry data
 * from building to clicking: a row's number on its go button, an item's id on a reward picture.
 * The frame update runs just while a timed activity has time left. Going somewhere either opens a
 * window or asks the server for a place, whose answer moves the player and closes the hub.
 */
#include "game/features/activities/CActiveUI.h"

#include <cstdio>

#include "engine/labels/SGLabelAtlas.h"
#include "engine/sprites/SGSprite.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/activities/RewardIcons.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/ClockText.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/RewardHubCloser.h"
#include "game/ui/RowParts.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/hud/GoElsewhere.h"
#include "game/ui/hud/MailRepair.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"

namespace quorvel {

namespace {

namespace mh = msg::rewardhub;

constexpr const char* kRowTemplate = "tm1";
// These tags mark the children added by code, so a rebuild can find and remove its own additions
// without touching the layout's parts.
constexpr int kDigitsTag = 7301;
constexpr int kPictureTag = 7302;
constexpr int kTextTag = 7303;
constexpr int kTextEffect = 8;
constexpr int kCentre = 1;
const float kBlack[4] = {0, 0, 0, 1};
const qv::QVColor4F kCountdownGreen{0, 1, 0, 1};
constexpr const char* kDimDigits = "fonts/hydd.png";
constexpr const char* kLitDigits = "fonts/hydu.png";
constexpr unsigned kDigitWidth = 14, kDigitHeight = 26;

// The windows a "go" opens by name, by activity type; those not built
// answer as absent. Stack: the HUD's, or the hub's own for the shop.
struct GoEntry {
    uint32_t type;
    const char* window;
    std::vector<int64_t> numbers;
    // A textId of 0 means no text is passed to the window.
    int textTable = 0, textId = 0;  // a target name for the activity list
    bool ownStack = false;
};
const GoEntry kGoTable[] = {
    {4, "CMountsUI", {0}},
    {5, "CHuoDong", {2}, 6, 539},
    {6, "CHuoDong", {2}, 2, 18},
    {8, "DailyTaskUI", {1}},
    {9, "ActivityAnswer", {1}},
    {10, MenuOpeners::kManor, {}},
    {11, MenuOpeners::kManor, {}},
    {12, MenuOpeners::kTabbedFrame, {1, 0}},
    {14, MenuOpeners::kTabbedFrame, {1, 0}},
    {16, MenuOpeners::kTabbedFrame, {1, 0}},
    {17, MenuOpeners::kChatRoom, {0}},
    {18, MenuOpeners::kTabbedFrame, {1, 24}},
    {20, MenuOpeners::kPetCardHub, {}},
    {22, MenuOpeners::kLegionInfo, {}},
    {24, MenuOpeners::kLegionInfo, {}},
    {23, "RouletteUI", {0}},
    {26, "CHuoDong", {2}, 1, 241},
    {27, "NpcTrade", {1, 4}, 0, 0, true},
};
// goToActivity handles these types in its switch before it searches the table, so an entry for
// them in the table would not be reached.
constexpr uint32_t kUndercityType = 3, kWalkType = 19, kPkRobotType = 21, kRunBusinessType = 25;

using ui::show;

// A null row gives null, and putText accepts that, so a part absent from the layout is simply not
// filled.
qv_uiedit::UEComponent* child(qv_uiedit::UEComponent* row, const char* name) {
    return row != nullptr ? row->findChildByName(name, true) : nullptr;
}

// A text box in the label's width, the label's only text.
void putText(qv_uiedit::UEComponent* label, const std::string& text, int colour) {
    if (label == nullptr) return;
    // Removing the previous box first lets the same label be filled again without texts lying on
    // top of one another.
    if (label->getChildByTag(kTextTag) != nullptr) label->removeChildByTag(kTextTag, true);
    TextShow* box = TextShow::create(int(label->getContentSize().width), kTextEffect, kBlack);
    if (box == nullptr) return;
    box->setText(text, colour, kCentre, nullptr);
    box->setTag(kTextTag);
    label->addChild(box);
}

}  // namespace

CActiveUI::CActiveUI() { SendHandler::addListener(mh::kGoToPlace, this); }

CActiveUI::~CActiveUI() {
    // The listeners were registered with a bare pointer to this object, so both must be withdrawn
    // before it is gone.
    SendHandler::removeListener(mh::kGoToPlace, this);
    SendHandler::removeListener(mh::kActivityPoints, this);
    unscheduleUpdate();
}

CActiveUI* CActiveUI::create() {
    return ui::SetUpMaker::setUpOrDrop(new CActiveUI(), &CActiveUI::init);
}

bool CActiveUI::init() {
    // Waiting starts with the request in view. The normal end is in onActivityInfo; a failed
    // layout sends no request, so it must be stopped right here.
    notice::startWaiting();
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "CActiveUI");
    if (surface == nullptr) {
        notice::stopWaiting();
        return false;
    }
    ui::passTouchesThrough(surface);
    if (ui::coversWholeScreen()) {
        // The page then covers the screen; the hub shows the world again.
        GameScene* scene = GameScene::getInstance();
        if (GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr) world->setVisible(false);
    }
    if (ui::UEPImageBox* bar = surface->findImageBox("expimage")) {
        // The full height and the position are saved before the bar is shrunk to 0 below.
        // updatePointsBar computes from them, and measuring afterwards would give a bar that never
        // grows.
        barFullHeight = int(bar->getContentSize().height);
        barY = bar->getPositionY();
        bar->setClipChildren(true);
        bar->setContentSize(sg2d::SGSize(bar->getContentSize().width, 0));
    }
    SendHandler::sendActivityPoints5400();
    SendHandler::addListener(mh::kActivityPoints, this);
    return true;
}

void CActiveUI::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case mh::kActivityPoints: onActivityInfo(packet); return;
        case mh::kGoToPlace: onGoToPlace(packet); return;
        default: return;
    }
}

uint32_t CActiveUI::pointsMaxOf(const std::vector<ActivityPointsEntry>& activities) {
    // Summed wide: many large values cannot wrap below the cap.
    uint64_t sum = 0;
    for (const ActivityPointsEntry& a : activities) sum += a.points;
    // The sum is compared with the cap while still 64 bits wide and narrowed afterwards, so the
    // cast cannot cut a larger value.
    return sum > kPointsCap ? kPointsCap : uint32_t(sum);
}

void CActiveUI::onActivityInfo(NetPackage* packet) {
    notice::stopWaiting();
    ActivityPointsResponse reply;
    // Decoding goes into a local reply, so a damaged message leaves the stored list, the rows and
    // the countdowns untouched.
    if (!reply.decode(packet)) {
        sg2d::SGLogWarning("CActiveUI: a damaged activity list is not shown");
        return;
    }
    // A later list replaces the earlier one whole.
    boxes = reply.boxes;
    activities = reply.activities;
    pointsMax = pointsMaxOf(activities);
    // Both are cleared first because the new list may no longer hold a timed activity.
    countdown1 = countdown2 = 0;
    for (const ActivityPointsEntry& a : activities) {
        // The meaning of extra depends on the type: seconds left for the two timed types, the
        // required level for those opened through goToActivity.
        if (a.type == ActivityPointsEntry::kTimedA) countdown1 = float(a.extra);
        if (a.type == ActivityPointsEntry::kTimedB) countdown2 = float(a.extra);
    }
    // The order matters: the list build stores the new countdown labels and hides them, and
    // refreshCountdowns then shows those with time left. The boxes use pointsMax, set above, for
    // the bar.
    buildActivityList();
    buildRewardBoxes(reply.points);
    refreshCountdowns();
    // A new list can arrive while the update is already scheduled; the flag prevents a second
    // scheduling.
    if ((countdown1 > 0 || countdown2 > 0) && !ticking) {
        ticking = true;
        scheduleUpdate();
    }
}

void CActiveUI::buildActivityList() {
    qv::UIScrollView* view = ui::scrollViewOf(surface, "wk1");
    qv_uiedit::UEComponent* templ = surface != nullptr ? surface->findComponent(kRowTemplate) : nullptr;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (view == nullptr || templ == nullptr || decoder == nullptr) return;
    // Rows were given the tags 1 to rowCount when cloned, so the same range removes them all.
    for (int k = 1; k <= rowCount; ++k) view->removeContentByTag(k, true);
    rowCount = 0;
    // These pointers led into the rows just removed and must not outlive them; a list without
    // timed activities leaves them null.
    countdownLabel1 = countdownLabel2 = nullptr;
    const float h = templ->getContentSize().height;
    const float x0 = templ->getPositionX();
    for (size_t i = 0; i < activities.size(); ++i) {
        const int k = int(i) + 1;
        const ActivityPointsEntry& a = activities[i];
        qv_uiedit::UEComponent* row = decoder->cloneComponent(surface, kRowTemplate, k);
        if (row == nullptr) break;
        // The template is hidden at the end of a build, so from the second list on a row is cloned
        // from a hidden component and is made visible explicitly.
        row->setVisible(true);
        auto* countdown = dynamic_cast<ui::UEPLabel*>(child(row, "wenzi"));
        if (a.type == ActivityPointsEntry::kTimedA) countdownLabel1 = countdown;
        if (a.type == ActivityPointsEntry::kTimedB) countdownLabel2 = countdown;
        fillActivityRow(row, k, a);
        row->setPosition(sg2d::SGPoint(x0, float(k - 1) * h));
        view->addContent(row);
        // Counts rows really added, so a clone that fails part-way still leaves the right range
        // for the next removal.
        rowCount = k;
    }
    show(templ, false);
}

void CActiveUI::fillActivityRow(qv_uiedit::UEComponent* row, int k, const ActivityPointsEntry& a) {
    const bool timed = a.type == ActivityPointsEntry::kTimedA || a.type == ActivityPointsEntry::kTimedB;
    const bool over = a.state == ActivityPointsEntry::kFinished || a.state == ActivityPointsEntry::kNoGo;
    if (qv_uiedit::UEComponent* go = child(row, "qw")) {
        // Timed rows show a countdown instead of a go button, and rows that are over have nowhere
        // to go.
        go->setVisible(!timed && !over);
        // The tag is the row number counted from 1. onComponentClicked subtracts 1 to reach the
        // activity, and 0 stays free to mean no row.
        go->setTag(k);
    }
    const int colour = over ? ui::kGreen : ui::kWhite;
    putText(child(row, "1"), a.name + "   " + std::to_string(a.done) + "/" + std::to_string(a.total), colour);
    putText(child(row, "2"), "+" + std::to_string(a.points), colour);
    show(child(row, "f"), a.state == ActivityPointsEntry::kFinished);
    // Hidden in all rows at first; refreshCountdowns brings it back for a timed row with time
    // left.
    show(child(row, "wenzi"), false);
    if (auto* slot = dynamic_cast<ui::UEPCanvas*>(child(row, "3"))) {
        // The slot's tag holds the item id, which a click on the picture uses to open the item's
        // details.
        slot->setTag(int(a.itemId));
        if (a.icon == 0) {
            slot->setVisible(false);
        } else {
            rewards::placeIcon(slot, a.icon, a.count, a.quality);
        }
    }
}

void CActiveUI::buildRewardBoxes(uint32_t points) {
    // Without boxes the points text and the bar below are not updated either.
    if (boxes.empty() || surface == nullptr) return;
    // The layout has four boxes; more are not drawn.
    for (size_t i = 0; i < boxes.size() && i < size_t(kBoxes); ++i) {
        const ActivityPointsBox& b = boxes[i];
        const int n = int(i) + 1;
        if (qv_uiedit::UEComponent* place = surface->findComponent("a" + std::to_string(n))) {
            if (place->getChildByTag(kDigitsTag) != nullptr) place->removeChildByTag(kDigitsTag, true);
            const std::string digits = std::to_string(b.threshold);
            // Digits are dim while the box's threshold has not been reached and lit in all its
            // other states.
            sg2d::SGLabelAtlas* label = sg2d::SGLabelAtlas::create(
                digits.c_str(), b.state == ActivityPointsBox::kBelow ? kDimDigits : kLitDigits, kDigitWidth,
                kDigitHeight, '0');
            if (label != nullptr) {
                label->setScaleY(-1.0f);
                label->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
                const sg2d::SGSize s = place->getContentSize();
                // The centre is cut to whole units: a place 45 wide puts the digits at 22, not
                // 22.5.
                label->setPosition(sg2d::SGPoint(float(int(s.width / 2)), float(int(s.height / 2))));
                label->setTag(kDigitsTag);
                place->addChild(label);
            }
        }
        // The f and lw components are numbered in the opposite direction to the a ones: the first
        // box uses a1, f4 and lw4, the last a4, f1 and lw1.
        show(surface->findComponent("f" + std::to_string(kBoxes + 1 - n)), b.state == ActivityPointsBox::kClaimed);
        if (qv_uiedit::UEComponent* slot = surface->findComponent("lw" + std::to_string(kBoxes + 1 - n))) {
            if (slot->getChildByTag(kPictureTag) != nullptr) slot->removeChildByTag(kPictureTag, true);
            const std::string path = qv::formatPlaceholders("item/{0%d}.png", int(b.icon));
            if (sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str())) {
                picture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
                const sg2d::SGSize s = slot->getContentSize();
                picture->setPosition(sg2d::SGPoint(s.width / 2, s.height / 2));
                picture->setScaleY(-1.0f);
                picture->setTag(kPictureTag);
                slot->addChild(picture);
            }
            // The id goes on the slot rather than the picture, because the slot is the component
            // named in the click. It is set even when the picture could not be loaded.
            slot->setTag(int(b.itemId));
        }
    }
    surface->setLabelText("a5", items::text(1, 176) + std::to_string(points));
    updatePointsBar(points);
}

float CActiveUI::progressLength(int full, uint32_t points, uint32_t most) {
    // Testing most for 0 here keeps the division below valid. For a full length of 200, 30 of 120
    // points give 50; at 120 or more the result stays at 200.
    if (points == 0 || most == 0) return 0;
    if (points >= most) return float(full);
    return float(full) * float(points) / float(most);
}

void CActiveUI::updatePointsBar(uint32_t points) {
    ui::UEPImageBox* bar = surface != nullptr ? surface->findImageBox("expimage") : nullptr;
    if (bar == nullptr) return;
    // Whole units, so the bar's foot stays on its frame's.
    const float len = float(int(progressLength(barFullHeight, points, pointsMax)));
    bar->setClipChildren(true);
    // Grows upwards from the bottom of its frame (y grows downwards).
    bar->setPositionY(barY + float(barFullHeight) - len);
    bar->setContentSize(sg2d::SGSize(bar->getContentSize().width, len));
}

std::string CActiveUI::formatCountdown(int64_t s) { return ui::hoursMinutesSeconds(s); }

void CActiveUI::update(float dt) {
    if (countdown1 <= 0 && countdown2 <= 0) return;
    // Clamping at 0 keeps a long frame from leaving a negative time; the other countdown goes on
    // by itself.
    countdown1 = countdown1 - dt > 0 ? countdown1 - dt : 0;
    countdown2 = countdown2 - dt > 0 ? countdown2 - dt : 0;
    // Refreshing before the stop below matters: the frame that reaches 0 is the one that hides the
    // label.
    refreshCountdowns();
    if (countdown1 <= 0 && countdown2 <= 0) {
        unscheduleUpdate();
        // Clearing the flag lets a later list with new times schedule the update again.
        ticking = false;
    }
}

void CActiveUI::refreshCountdowns() {
    const struct {
        float left;
        ui::UEPLabel* label;
    } both[] = {{countdown1, countdownLabel1}, {countdown2, countdownLabel2}};
    for (const auto& c : both) {
        // There is no label when the list has no activity of that type, or when its row lacks the
        // countdown component.
        if (c.label == nullptr) continue;
        if (c.left <= 0) {
            c.label->setVisible(false);
            continue;
        }
        c.label->setVisible(true);
        // Fractions are dropped, so 59.9 seconds left shows as 59.
        c.label->setText(formatCountdown(int64_t(c.left)));
        c.label->setTextColor(kCountdownGreen);
    }
}

void CActiveUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
        return;
    }
    if (component == nullptr) return;
    const int tag = component->getTag();
    if (name == "3" || name == "lw1" || name == "lw2" || name == "lw3" || name == "lw4") {
        ItemDetail* detail = ItemDetail::createForActivityReward(uint32_t(tag));
        MenuManage* hud = items::hudStack();
        if (detail != nullptr && hud != nullptr) hud->addMenu(detail, 0);
    } else if (name == "qw" && tag > 0 && size_t(tag) <= activities.size()) {
        const ActivityPointsEntry& a = activities[size_t(tag) - 1];
        goToActivity(a.type, a.extra);
    }
}

void CActiveUI::goToActivity(uint32_t type, uint32_t requiredLevel) {
    // Both sides are widened to 64 bits: comparing a signed level with an unsigned one directly
    // would turn a negative level into a huge value.
    if (int64_t(items::playerLevel()) < int64_t(requiredLevel)) {
        notice::redOwn(qv::formatPlaceholders(items::text(UITextLookup::kWarning, kLevelText), int(requiredLevel)));
        return;
    }
    MenuManage* hud = items::hudStack();
    switch (type) {
        case kUndercityType:
        case kRunBusinessType:
            // This check applies to these two destinations only; the other types go on without it.
            if (!mayGoElsewhere()) return;
            if (type == kUndercityType) {
                // The dungeon window decides itself whether it opens for the
                // player, and says so when it does not.
                items::openWindow(hud, MenuOpeners::kUndercity, MenuArgs({0}));
            } else {
                items::openWindow(hud, MenuOpeners::kRunBusiness, {});
            }
            return;
        case kWalkType: {
            ActivityGoToRequest walk;
            // This only asks for the place. The movement happens in onGoToPlace when the answer
            // comes, and waiting covers the time between.
            SendHandler::sendRequest(&walk);
            notice::startWaiting();
            return;
        }
        case kPkRobotType: MailRepair::showPkRobotPrompt(); return;
        default: break;
    }
    // The first entry of the type is used, and a type with no entry opens nothing. Type 5, for
    // instance, opens CHuoDong with the number 2 and text 539 of table 6 as its target name.
    for (const GoEntry& e : kGoTable) {
        if (e.type != type) continue;
        MenuArgs args(e.numbers);
        if (e.textId != 0) args.texts = {items::text(e.textTable, e.textId)};
        items::openWindow(e.ownStack ? getMenuManage() : hud, e.window, args);
        return;
    }
}

void CActiveUI::onGoToPlace(NetPackage* packet) {
    if (packet->getFlag() != 0) return;
    notice::stopWaiting();
    WalkPlaceReply place;
    // An unreadable place moves nobody and leaves the hub open, so the player can choose again.
    if (!place.read(packet)) {
        sg2d::SGLogWarning("CActiveUI: a damaged walk answer");
        return;
    }
    GameScene* scene = GameScene::getInstance();
    if (GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr) {
        // Going through uint16_t keeps the id between 0 and 65535: a 16-bit value of -1 would
        // become 65535 instead of a negative map.
        world->goTo(int(uint16_t(place.mapId)), place.x, place.y);
    }
    // Kept as the last step, so nothing here uses the page after the hub has been told to close.
    RewardHubCloser::closeIfOpen();
}

}  // namespace quorvel
