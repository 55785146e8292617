/*
 * Fills a month grid and a short reward list from server replies, and sends claim taps back. init
 * asks for the calendar; its reply, readable or not, leads to askRewards, and an accepted claim
 * asks for the list again, so the button states come from the server and not from the tap.
 * currentMonth, getFirstWeekday and getDaysInMonth give the shape of the month, and cellOfDay
 * turns its days into label names. Row data travels in tags and user data from buildRewardList to
 * onComponentClicked.
 */
#include "game/features/activities/SignIn.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"

#include <ctime>
#include <string>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/activities/RewardIcons.h"
#include "game/features/activities/TemplateRows.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

namespace mh = msg::rewardhub;

// These match the cases in onReceived, whose default drops other types; a new message needs an
// entry in both places.
constexpr uint16_t kListened[] = {mh::kSignInCalendar, mh::kSignInRewards, mh::kSignInClaimed};
constexpr const char* kRowTemplate = "1";
const qv::QVColor4F kGreen{0, 1, 0, 1};
const qv::QVColor4F kWhite{1, 1, 1, 1};

// Shared by all pages and kept after one closes. A month outside 1 to 12, such as the initial 0,
// makes currentMonth use the local date.
int g_year = 0, g_month = 0;

using ui::show;

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

SignIn::SignIn() : listening(this, kListened) {}

SignIn* SignIn::create() {
    return ui::SetUpMaker::setUpOrDrop(new SignIn(), &SignIn::init);
}

bool SignIn::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SignIn");
    if (surface == nullptr) return false;
    surface->setSwallowTouches(false);
    if (surface->getRoot() != nullptr) surface->getRoot()->setTouchEnabled(false);
    for (const char* name : {"total", "waikuang"}) {
        if (qv_uiedit::UEComponent* c = surface->findComponent(name)) c->setTouchEnabled(false);
    }
    // A null here does not fail init: buildRewardList checks it and builds no rows, while the
    // calendar still works.
    rewardView = ui::scrollViewOf(surface, "kgd");
    show(surface->findFileNode(kRowTemplate), false);
    notice::startWaiting();
    SendHandler::sendReward5310();
    return true;
}

void SignIn::setToday(int year, int month) {
    g_year = year;
    g_month = month;
}

void SignIn::currentMonth(int& year, int& month) {
    if (g_month >= 1 && g_month <= 12) {
        year = g_year;
        month = g_month;
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
}

// Counts years from March, so that a leap day ends the counted year and January and February
// belong to the year before. February 2024 gives y 2023, era 5, yoe 23, doy 337, doe 8737 and days
// 19754, a multiple of 7, hence 4, a Thursday.
int SignIn::getFirstWeekday(int year, int month) {
    // Days from 1970-01-01 (a Thursday) to the month's first day.
    const int y = month <= 2 ? year - 1 : year;
    // Integer division rounds toward zero; taking 399 off a negative year makes it round down,
    // which keeps yoe within 0 to 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int mp = (month + 9) % 12;
    const int doy = (153 * mp + 2) / 5;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long days = long(era) * 146097 + doe - 719468;
    // Before 1970 the remainder can be negative, so 7 is added first; the 4 is the Thursday that
    // day 0 fell on.
    return int(((days % 7) + 7 + 4) % 7);
}

int SignIn::getDaysInMonth(int year, int month) {
    switch (month) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
        case 4: case 6: case 9: case 11: return 30;
        case 2: return leapYear(year) ? 29 : 28;
        default: return 0;
    }
}

// The tens digit is the row and the units digit the column, both from 1. In a month starting on
// Thursday (4), day 1 has slot 4 and cell 15, and day 29 has slot 32 and cell 55. The latest real
// case, day 31 from a Saturday start, is slot 36 and cell 62. Bad arguments also give 0.
int SignIn::cellOfDay(int day, int firstWeekday) {
    if (day < 1 || firstWeekday < 0 || firstWeekday >= kColumns) return 0;
    const int slot = firstWeekday + day - 1;
    const int row = slot / kColumns + 1;
    if (row > kRows) return 0;
    return 10 * row + slot % kColumns + 1;
}

void SignIn::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case mh::kSignInCalendar: onCalendar(packet); return;
        case mh::kSignInRewards: onRewardList(packet); return;
        case mh::kSignInClaimed: onClaimed(packet); return;
        default: return;
    }
}

void SignIn::onCalendar(NetPackage* packet) {
    ReplyHolder<SignInCalendarResponse> reply = ui::answer<SignInCalendarResponse>(
        packet, SignInCalendarResponse::kTypeField, "SignIn", "a damaged calendar is not shown");
    if (reply) buildCalendar(reply->daysSigned, reply->signedDays);
    // Ends the wait begun in init, also after a damaged reply; askRewards then starts one of its
    // own.
    notice::stopWaiting();
    // The rewards are asked for whatever the calendar said.
    askRewards();
}

void SignIn::askRewards() {
    notice::startWaiting();
    SendHandler::sendReward5312();
}

void SignIn::buildCalendar(uint16_t daysSigned, uint32_t signedDays) {
    if (surface == nullptr) return;
    surface->setLabelText("tianshu", std::to_string(daysSigned));
    int year = 0, month = 0;
    currentMonth(year, month);
    const int first = getFirstWeekday(year, month);
    const int count = getDaysInMonth(year, month);
    for (int d = 1; d <= count; ++d) {
        const int cell = cellOfDay(d, first);
        // Slots only grow with the day, so after the first 0 no later day would fit either.
        if (cell == 0) break;
        ui::UEPLabel* label = surface->findLabel(std::to_string(cell));
        // A cell the layout lacks is skipped.
        if (label == nullptr) continue;
        // Bit 0 stands for day 1: signedDays 5 marks days 1 and 3. The limit of 32 keeps the shift
        // within the width of the mask.
        if (d <= 32 && (signedDays >> (d - 1) & 1u) != 0) show(surface->findImageBox("bs" + std::to_string(cell)), true);
        label->setText(std::to_string(d));
        // The first and last columns are Sunday and Saturday, which are drawn in green.
        const int column = cell % 10 - 1;
        label->setTextColor(column == 0 || column == kColumns - 1 ? kGreen : kWhite);
        label->setAnchorPoint(sg2d::SGPoint(0, 0));
    }
}

void SignIn::onRewardList(NetPackage* packet) {
    ReplyHolder<SignInRewardResponse> reply = ui::answer<SignInRewardResponse>(
        packet, SignInRewardResponse::kTypeField, "SignIn", "a damaged reward list is not shown");
    // After a damaged reply the earlier rewards and their rows stay as they were.
    if (reply) {
        rewards = reply->rewards;
        buildRewardList();
    }
    notice::stopWaiting();
}

void SignIn::buildRewardList() {
    ui::UEPFileNode* templ = surface != nullptr ? surface->findFileNode(kRowTemplate) : nullptr;
    const rewards::TemplateRows rows(surface, kRowTemplate, templ);
    if (!rows.ready() || rewardView == nullptr) return;
    show(templ, false);
    // Rows carry the tags kRowTag to kRowTag + rewardRowCount - 1. The old ones must go before new
    // rows take the same tags.
    rewards::TemplateRows::dropBuilt(rewardView, kRowTag, rewardRowCount);
    for (size_t i = 0; i < rewards.size() && i < size_t(kShownRewards); ++i) {
        const SignInReward& r = rewards[i];
        auto* row = dynamic_cast<ui::UEPFileNode*>(rows.copy(i, kRowTag + int(i)));
        // Stopping, not skipping, keeps the tags without gaps, as dropBuilt needs to find each row
        // from the count alone.
        if (row == nullptr) break;
        if (ui::UEPCanvas* slot = row->findCanvas("k")) {
            // The tag and user data hold plain numbers that onComponentClicked reads back for the
            // item detail; the pointer must never be dereferenced.
            slot->setTag(int(r.itemId));
            slot->setUserData(reinterpret_cast<void*>(uintptr_t(r.detailKind)));
            rewards::placeIcon(slot, r.icon, r.count, r.quality);
        }
        ui::UEPButton* claim = row->findButton("lq");
        if (claim != nullptr) claim->setUserData(reinterpret_cast<void*>(uintptr_t(r.id)));
        show(claim, r.state == SignInReward::kClaimable);
        show(row->findButton("lq1"), r.state == SignInReward::kNotYet);
        show(row->findImageBox("lq2"), r.state == SignInReward::kClaimed);
        if (ui::UEPLabel* text = row->findLabel("ts")) {
            text->setText(r.text);
            text->setTextColor(kGreen);
        }
        rewardView->addContent(row);
        ++rewardRowCount;
    }
}

void SignIn::onClaimed(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    notice::green(UITextLookup::kUtil, kClaimedText);
    askRewards();
}

void SignIn::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
    } else if (name == "lq" && component != nullptr) {
        notice::startWaiting();
        // The user data is the reward id that buildRewardList stored on this button.
        SendHandler::sendReward5314(uint32_t(reinterpret_cast<uintptr_t>(component->getUserData())));
    } else if (name == "k" && component != nullptr) {
        const auto kind = uint32_t(reinterpret_cast<uintptr_t>(component->getUserData()));
        ItemDetail* detail = ItemDetail::createForRewardItem(uint32_t(component->getTag()), kind);
        MenuManage* hud = items::hudStack();
        if (detail != nullptr && hud != nullptr) hud->addMenu(detail, 0);
    }
}

}  // namespace quorvel
