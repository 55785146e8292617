// The daily sign-in page: the current month as a grid with the signed days
// marked, the number of days signed, and five sign-in rewards with their
// claim buttons. Signing in is the server's; the page shows it. The hub's
// "qiandao" tab makes it by name.
//
//   quorvel::MenuOpeners::open(hubPages, "SignIn");
//   quorvel::SignIn::setToday(2024, 2);   // tests: a fixed month (0, 0: the local date)
//
// The stack that holds it owns it. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/RewardHubMessages.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class SignIn : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "lingjiang/ui_qiandao.gui.xml";
    static constexpr int kRows = 6, kColumns = 7, kShownRewards = 5, kRowTag = 100;
    static constexpr int kClaimedText = 217;

    static SignIn* create();
    bool init() override;
    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // The month the calendar shows: the one set, or the local date's.
    static void setToday(int year, int month);
    static void currentMonth(int& year, int& month);
    // 0 Sunday to 6 Saturday: the weekday of the month's first day.
    static int getFirstWeekday(int year, int month);
    static int getDaysInMonth(int year, int month);
    // The grid label of day d for a month starting on that weekday; 0 when
    // the day falls past the sixth row.
    static int cellOfDay(int day, int firstWeekday);

    void buildCalendar(uint16_t daysSigned, uint32_t signedDays);
    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::vector<SignInReward>& getRewards() const { return rewards; }
    int getRewardRowCount() const { return rewardRowCount; }
    qv::UIScrollView* getRewardView() const { return rewardView; }

private:
    SignIn();
    void onCalendar(NetPackage* packet);
    void onRewardList(NetPackage* packet);
    void onClaimed(NetPackage* packet);
    void askRewards();
    void buildRewardList();

    std::vector<SignInReward> rewards;
    qv::UIScrollView* rewardView = nullptr;
    int rewardRowCount = 0;
    ui::UESurfaceNode* surface = nullptr;
    ListenerTable listening;
};

}  // namespace quorvel
