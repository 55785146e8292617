// The activities feature's start-up part: the activity list (numbers none,
// or the mode and a text id of table 1, or texts the target's name), the
// quiz, the homeland hub, the rewards hub (numbers: the rewards page's two
// values) and its four pages (the rewards page's numbers: the first row,
// a reserved value), the login days, the update reward, the recruiting
// rewards and the online-time gift bag (numbers: the strip's state and
// seconds), the caravan window, its settlement (numbers: the result;
// texts: the server's text) and the coupon reminder (numbers: the variant;
// a popup on the current window), by name; the hub's presence for those
// that close it; and the pushes it hears itself: the activity list's
// answer and the caravan's settlement and countdown.
#include <string>

#include "engine/platform/SGCommon.h"
#include "game/features/Features.h"
#include "game/features/activities/ActivityAnswer.h"
#include "game/features/activities/AnswerResult.h"
#include "game/features/activities/ActivityOffers.h"
#include "game/features/activities/QuizResultMessages.h"
#include "game/features/activities/AnswerUI.h"
#include "game/features/activities/CActiveUI.h"
#include "game/features/activities/CDKeyExchange.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/activities/CouponWarning.h"
#include "game/features/activities/GetRewardMainUI.h"
#include "game/features/activities/HomeLand.h"
#include "game/features/activities/JiangliUI.h"
#include "game/features/activities/LoginRewardUI.h"
#include "game/features/activities/OnLineBigReward.h"
#include "game/features/activities/RecruitUI.h"
#include "game/features/activities/RunBusiness.h"
#include "game/features/activities/RunBusinessResult.h"
#include "game/features/activities/RouletteUI.h"
#include "game/features/activities/RunBusinessUI.h"
#include "game/features/activities/SignIn.h"
#include "game/features/activities/SlicedDownReward.h"
#include "game/features/activities/TreviFountain.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/activities/RewardNotice.h"
#include "game/features/activities/RewardStripMessages.h"
#include "game/net/CaravanMessages.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/QuizEventMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/GameMenu.h"
#include "game/ui/CaravanEscort.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/RewardHubCloser.h"
#include "game/ui/UITextLookup.h"
#include "game/world/WorldMessageHelpers.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

constexpr const char* kActivityList = "CHuoDong";
constexpr const char* kQuiz = "ActivityAnswer";

// One list at a time: asked again while it shows, nothing new opens.
MenuController* openActivityList(const MenuArgs& args) {
    if (CHuoDong::getCurrent() != nullptr) {
        sg2d::SGLog("CHuoDong: the activity list is open already");
        return nullptr;
    }
    if (args.numbers.empty()) return CHuoDong::create();
    std::string target = args.text(0);
    if (target.empty() && args.numbers.size() > 1) target = items::text(UITextLookup::kUtil, int(args.number(1)));
    return CHuoDong::createWithTarget(int(args.number(0)), target);
}

// The quiz is one window: asking again while it runs opens nothing new.
MenuController* openQuiz(const MenuArgs&) {
    if (ActivityAnswer::getInstance(0) != nullptr) return nullptr;
    return ActivityAnswer::getInstance(1);
}

MenuController* openHomeLand(const MenuArgs&) { return HomeLand::create(); }

MenuController* openRewardHub(const MenuArgs& args) {
    return GetRewardMainUI::create(int(args.number(0, 1)), int(args.number(1, 0)));
}

MenuController* currentRewardHub() { return GetRewardMainUI::getCurrent(); }

MenuController* openLoginReward(const MenuArgs&) { return LoginRewardUI::create(); }

MenuController* openUpdateReward(const MenuArgs&) { return SlicedDownReward::create(); }

MenuController* openRecruit(const MenuArgs&) { return RecruitUI::create(); }

MenuController* openRewardsPage(const MenuArgs& args) {
    return JiangliUI::create(int(args.number(0, 1)), int(args.number(1, 0)));
}

MenuController* openActivityPoints(const MenuArgs&) { return CActiveUI::create(); }

MenuController* openGiftCode(const MenuArgs&) { return CDKeyExchange::create(); }

MenuController* openSignIn(const MenuArgs&) { return SignIn::create(); }

// One gift bag at a time.
MenuController* openOnlineGift(const MenuArgs& args) {
    if (OnLineBigReward::getInstance() != nullptr) return nullptr;
    return OnLineBigReward::create(uint8_t(args.number(0, OnLineBigReward::kCounting)), int32_t(args.number(1, 0)));
}

MenuController* openRunBusiness(const MenuArgs&) { return RunBusiness::create(); }

MenuController* openRunBusinessResult(const MenuArgs& args) {
    return RunBusinessResult::create(uint8_t(args.number(0)), args.text(0));
}

// The guide's "isRunBusiness": the open caravan window's run state.
int runBusinessState() {
    RunBusiness* road = RunBusiness::getInstance();
    return road != nullptr ? road->getRunState() : -2;
}

// The player-actions popup's accepted escort, for the open route map.
bool takeEscort(const std::string& name) {
    RunBusinessUI* map = RunBusinessUI::getCurrent();
    if (map == nullptr) return false;
    map->setEscortName(name);
    return true;
}

sg2d::SGNode* openCouponWarning(const MenuArgs& args) { return CouponWarning::create(int(args.number(0))); }

// The lottery wheel (numbers: the activity), the wishing well, the quiz
// map's panel and the quiz's result (reply: its QuizFinalResult).
constexpr const char* kWheel = "RouletteUI";
constexpr const char* kWishingWell = "TreviFountain";
constexpr const char* kQuizResult = "AnswerResult";
constexpr uint8_t kQuizMapKind = 18;

MenuController* openWheel(const MenuArgs& args) { return RouletteUI::create(int(args.number(0))); }

MenuController* openWishingWell(const MenuArgs&) { return TreviFountain::create(); }

MenuController* openQuizResult(const MenuArgs& args) {
    const auto* result = args.replyAs<QuizFinalResult>(kQuizResult);
    return result != nullptr ? AnswerResult::create(*result) : nullptr;
}

// Each quiz map's HUD has a panel of its own: one still on the HUD being
// replaced leaves with its scene (and is forgotten), then a new one is made.
sg2d::SGNode* makeQuizPanel() {
    AnswerUI* old = AnswerUI::getInstance();
    if (old != nullptr && old->getParent() != nullptr) old->removeFromParentAndCleanup(true);
    return AnswerUI::sharedInstance();
}

// The activity list's own request waits for the list itself; a list
// already shown opens nothing.
void onActivityReply(NetPackage* packet) {
    notice::stopWaiting();
    if (packet->getFlag() != 0) {
        worldmessages::showServerText(packet, worldmessages::TextRule::OnError);
        return;
    }
    MenuOpeners::open(worldmessages::windows(), kActivityList);
}

void onCaravanSettlement(NetPackage* packet) {
    notice::stopWaiting();
    std::string refusal;
    ReplyHolder<RunBusinessSettlement> settled =
        decodeReply<RunBusinessSettlement>(packet, RunBusinessSettlement::kTypeField, &refusal);
    if (!settled) {
        if (packet->getFlag() != 0) notice::redServer(refusal);
        return;
    }
    MenuOpeners::open(worldmessages::windows(), MenuOpeners::kRunBusinessResult,
                      MenuArgs({settled->result}, {settled->text}));
}

void onCaravanCountdown(NetPackage* packet) {
    // The start's answer: the cart sets out, and its settlement comes on
    // arrival, long after the wait SET OUT began.
    notice::stopWaiting();
    RunBusinessCountdown countdown;
    if (!countdown.decode(packet)) return;
    if (GameMenu* menu = worldmessages::hud()) menu->setRunBusinessCountdown(countdown.seconds);
}

}  // namespace

void registerActivitiesFeature() {
    MenuOpeners::add(kActivityList, &openActivityList);
    MenuOpeners::add(kQuiz, &openQuiz);
    MenuOpeners::add(MenuOpeners::kHomeLand, &openHomeLand);
    MenuOpeners::add(MenuOpeners::kRewardCentre, &openRewardHub);
    MenuOpeners::add(MenuOpeners::kLoginReward, &openLoginReward);
    MenuOpeners::add(MenuOpeners::kUpdateGift, &openUpdateReward);
    MenuOpeners::add(MenuOpeners::kRecruit, &openRecruit);
    MenuOpeners::add(GetRewardMainUI::kRewardsPage, &openRewardsPage);
    MenuOpeners::add(GetRewardMainUI::kActivityPage, &openActivityPoints);
    MenuOpeners::add(GetRewardMainUI::kGiftCodePage, &openGiftCode);
    MenuOpeners::add(GetRewardMainUI::kSignInPage, &openSignIn);
    MenuOpeners::add(MenuOpeners::kOnlineGift, &openOnlineGift);
    MenuOpeners::add(MenuOpeners::kRunBusiness, &openRunBusiness);
    MenuOpeners::add(MenuOpeners::kRunBusinessResult, &openRunBusinessResult);
    MenuOpeners::addChild(items::kCouponWarning, &openCouponWarning);
    NewPlayerHelper::windows().runBusinessState = &runBusinessState;
    CaravanEscort::setTaker(&takeEscort);
    RewardHubCloser::setCurrent(&currentRewardHub);
    MenuOpeners::add(kWheel, &openWheel);
    MenuOpeners::add(kWishingWell, &openWishingWell);
    MenuOpeners::add(kQuizResult, &openQuizResult);
    GameMenu::setScenePanelFactory(kQuizMapKind, &makeQuizPanel);
    MessageHandlers::add(msg::kActivityReply, &onActivityReply, "ActivitiesFeature");
    MessageHandlers::add(msg::kTradingRunSettlement, &onCaravanSettlement, "ActivitiesFeature");
    MessageHandlers::add(msg::kTradingRunCountdown, &onCaravanCountdown, "ActivitiesFeature");
    quizresults::registerMessages();
    activityoffers::registerMessages();
    rewardnotice::registerMessages();
    rewardstrip::registerMessages();
}

}  // namespace quorvel
