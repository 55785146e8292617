// The play-through's chapter: the caravan run from the strip's icon once
// the hero has reached its level: the road with its carts and log, a
// cart's information, the route map with a route chosen and a member of
// the hero's legion invited as its escort, the start and the settlement
// the server sends, left over the road and, another time, over
// the bare map; then the coupon reminder over the homeland's coupon shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/features/activities/CouponWarning.h"
#include "game/features/activities/HomeLand.h"
#include "game/features/activities/RunBusiness.h"
#include "game/features/activities/RunBusinessInfo.h"
#include "game/features/activities/RunBusinessResult.h"
#include "game/features/activities/RunBusinessUI.h"
#include "game/features/legion/LegionMembers.h"
#include "game/features/social/FunctionMenu.h"
#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/ui/MenuController.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/TouchSmallMap.h"
#include "game/world/MapMarkers.h"
#include "game/world/Player.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::RunBusiness;
using quorvel::RunBusinessInfo;
using quorvel::RunBusinessResult;
using quorvel::RunBusinessUI;

// The reminder on the window it was opened on, or null.
quorvel::CouponWarning* reminderOn(sg2d::SGNode* window) {
    sg2d::SGArray* children = window != nullptr ? window->getChildren() : nullptr;
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        auto* tip = dynamic_cast<quorvel::CouponWarning*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
        if (tip != nullptr) return tip;
    }
    return nullptr;
}

// The legion's members the route map's INVITE ESCORT shows, or null.
quorvel::LegionMembers* escorts(RunBusinessUI* map) {
    sg2d::SGNode* holder = map != nullptr ? map->getChildByTag(RunBusinessUI::kLegionListTag) : nullptr;
    sg2d::SGArray* shown = holder != nullptr ? holder->getChildren() : nullptr;
    return shown != nullptr && shown->count() == 1
               ? dynamic_cast<quorvel::LegionMembers*>(static_cast<sg2d::SGNode*>(shown->objectAtIndex(0)))
               : nullptr;
}

// The first row of the strip as the player sees it: every shown icon
// wholly inside the window and clear of the minimap; else what is not.
std::string stripRowOutOfPlace(int width, int height) {
    quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
    auto* map = dynamic_cast<quorvel::TouchSmallMap*>(quorvel::MapMarkers::current());
    sg2d::SGNode* mapArea = map != nullptr ? map->getChildByTag(quorvel::TouchSmallMap::kTouchButtonTag) : nullptr;
    if (strip == nullptr || mapArea == nullptr) return "no strip or no minimap";
    struct Box {
        float left, top, right, bottom;
    };
    auto boxOf = [](sg2d::SGNode* n) {
        const sg2d::SGPoint a = PlaySession::viewPointOf(n, 0, 0), b = PlaySession::viewPointOf(n, 1, 1);
        return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    const Box m = boxOf(mapArea);
    std::string out;
    for (const char* name : {"youjian", "naijiu", "jiantou", "chengshu", "zbtx", "smsd", "paoshang"}) {
        qv_uiedit::UEComponent* icon = PlaySession::widget(name, strip);
        if (!shown(icon)) continue;
        const Box b = boxOf(icon);
        if (b.left < 0 || b.top < 0 || b.right > float(width) || b.bottom > float(height)) {
            out += std::string(name) + " leaves the window; ";
        }
        if (b.left < m.right && m.left < b.right && b.top < m.bottom && m.top < b.bottom) {
            out += std::string(name) + " lies under the minimap; ";
        }
    }
    return out;
}

// The pixels of the strip's TRADE icon, as drawn, that stand out from its
// tile's colour: its word. A tile that lost its word is one flat colour.
int tradeWordPixels(const Picture& frame) {
    quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
    qv_uiedit::UEComponent* icon = strip != nullptr ? PlaySession::widget("paoshang", strip) : nullptr;
    if (!shown(icon)) return -1;
    auto at = [&frame](const sg2d::SGPoint& p) {
        const int x = std::clamp(int(p.x), 0, frame.width - 1), y = std::clamp(int(p.y), 0, frame.height - 1);
        return &frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
    };
    const uint8_t* tile = at(PlaySession::viewPointOf(icon, 0.04f, 0.08f));
    const sg2d::SGPoint a = PlaySession::viewPointOf(icon, 0.1f, 0.2f), b = PlaySession::viewPointOf(icon, 0.9f, 0.8f);
    int count = 0;
    for (int y = int(std::min(a.y, b.y)); y < int(std::max(a.y, b.y)); ++y) {
        for (int x = int(std::min(a.x, b.x)); x < int(std::max(a.x, b.x)); ++x) {
            const uint8_t* c = at(sg2d::SGPoint(float(x), float(y)));
            if (std::abs(int(c[0]) - tile[0]) + std::abs(int(c[1]) - tile[1]) + std::abs(int(c[2]) - tile[2]) > 120) ++count;
        }
    }
    return count;
}

TEST_F(PlayThroughRunTest, TheCaravanRun) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--caravan --npc-shop --legion --legion-manage " + std::string(kRoadWorldFlags)));

    // The escort comes from the hero's legion: Dawnwatch's invitation,
    // asked now rather than after the still world's wait, accepted.
    ASSERT_TRUE(push(*play, "world_legion.py", "invite"));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 600)) << "the legion's invitation";
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(answered([] { return quorvel::g_userData->legion().legionPosition == 1 && idle(); }))
        << "in Dawnwatch";
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 120)) << "the invitation closed";

    // The strip's caravan icon, open from level 34 (the server's level-up).
    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "world", "op": "level", "level": 35})"));
    ASSERT_TRUE(answered([] {
        quorvel::Player* own = quorvel::Player::getLocalPlayer();
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        return own != nullptr && own->getLevel() == 35 && strip != nullptr &&
               shown(PlaySession::widget("paoshang", strip));
    }))
        << "the level-up and the caravan icon";
    still(30);
    EXPECT_EQ(stripRowOutOfPlace(play->width(), play->height()), "") << "the strip with the caravan icon";
    EXPECT_GT(tradeWordPixels(play->readFrame()), 20) << "TRADE with its word";
    ASSERT_TRUE(play->tap("paoshang", quorvel::MailRepair::getInstance()));
    ASSERT_TRUE(answered([] { return top<RunBusiness>() != nullptr && top<RunBusiness>()->getCarts().size() == 6; }, 120))
        << "the road's six carts";
    still(30);
    shot("caravan-road");

    // Dag's cart (the third) can be robbed.
    RunBusiness* road = top<RunBusiness>();
    auto* cart = dynamic_cast<qv_uiedit::UEComponent*>(road->cartNode(2));
    ASSERT_NE(cart, nullptr);
    play->tapAt(PlaySession::viewPointOf(cart->findChildByName("mss1", true)));
    ASSERT_TRUE(answered([] { return top<RunBusinessInfo>() != nullptr && top<RunBusinessInfo>()->isVisible(); }, 120))
        << "the cart's details";
    still(30);
    shot("caravan-cart");
    ASSERT_TRUE(play->tap("close", top<RunBusinessInfo>()));
    ASSERT_TRUE(play->runUntil([] { return top<RunBusiness>() != nullptr; }, 60)) << "back on the road";

    // The route map, the second route chosen.
    ASSERT_TRUE(play->tap("ksps", top<RunBusiness>()));
    ASSERT_TRUE(answered([] { return top<RunBusinessUI>() != nullptr && top<RunBusinessUI>()->getRoutes().size() == 3; },
                         120))
        << "the three routes";
    RunBusinessUI* map = top<RunBusinessUI>();
    play->tapAt(PlaySession::viewPointOf(map->card(1)));
    ASSERT_TRUE(play->runUntil([map] { return map->getSelectedIndex() == 1; }, 60)) << "the second route";
    still(30);
    shot("caravan-routes");

    // INVITE ESCORT: the legion's members over the map; Linnet, online,
    // tapped: his one option is the invitation, which the server accepts: the map
    // names him as the escort and the list goes.
    ASSERT_TRUE(play->tap("yqhs", map));
    ASSERT_TRUE(answered([map] {
        quorvel::LegionMembers* list = escorts(map);
        return list != nullptr && list->getCurrentPage() == 1 && list->rowAt(4) != nullptr && idle();
    }, 120))
        << "the legion's members";
    still(30);
    shot("caravan-escort-list");
    ASSERT_TRUE(play->tap("LegionItem", escorts(map)->rowAt(4)));
    ASSERT_TRUE(play->runUntil([] { return popup() != nullptr && popup()->getRows().size() == 1; }, 60))
        << "the member's options";
    ASSERT_EQ(popup()->getOptions()[0].id, quorvel::FunctionMenu::kCaravan) << "the invitation only";
    const std::string escort = popup()->getTargetName();
    ASSERT_EQ(escort, "Linnet");
    play->tapAt(PlaySession::viewPointOf(popup()->getRows()[0]));
    ASSERT_TRUE(answered([map, escort] { return idle() && map->getEscortName() == escort && escorts(map) == nullptr; },
                         120))
        << "the escort named; told: " << PlaySession::noticeText();
    EXPECT_EQ(popup(), nullptr) << "the options gone";
    EXPECT_EQ(top<RunBusinessUI>(), map) << "the route map still up";
    EXPECT_EQ(map->getSelectedIndex(), 1) << "the chosen route kept";
    still(30);
    shot("caravan-escort-invited");

    // Setting out with him: the cart travels the road, counted down, its
    // details naming him, and the server settles the run when it arrives
    // (the Salt Road's half hour).
    ASSERT_NO_FATAL_FAILURE(setOutAndArrive(1800, escort));
    still(30);
    shot("caravan-settlement");
    ASSERT_TRUE(play->tap("b4", top<RunBusinessResult>()));
    // The leave brings the road after the run, which ends the wait.
    ASSERT_TRUE(answered([] {
        quorvel::TopMessage* notices = quorvel::TopMessage::getInstance();
        return top<RunBusiness>() != nullptr && notices != nullptr && !notices->isWaiting();
    }, 120))
        << "the settlement left";
    // The road closed, then the homeland hub it was opened from.
    while (hudWindow() != nullptr) {
        quorvel::MenuController* w = hudWindow();
        ASSERT_TRUE(play->tap("close", w));
        ASSERT_TRUE(play->runUntil([w] { return hudWindow() != w; }, 60));
    }
    still(30);
    EXPECT_EQ(stripRowOutOfPlace(play->width(), play->height()), "") << "the strip after the run";

    // A settlement that comes with no road open (the player went on while
    // the cart travelled): its leave ends the wait all the same, long
    // before the wait's time-out.
    ASSERT_TRUE(pushAndHold(R"({"do": "success", "type": "0x6a05", "body": [{"u8": 0}, {"str": "Your cart arrived."}]})"));
    ASSERT_TRUE(answered([] { return top<RunBusinessResult>() != nullptr; })) << "the settlement over the map";
    ASSERT_TRUE(play->tap("b4", top<RunBusinessResult>()));
    ASSERT_TRUE(answered([] {
        quorvel::TopMessage* notices = quorvel::TopMessage::getInstance();
        return hudWindow() == nullptr && notices != nullptr && !notices->isWaiting();
    }, 120))
        << "the settlement left with no road open";
    still(30);

    // The homeland's coupon shop: its button shows the reminder over it.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("5"));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::HomeLand>() != nullptr; }, 60)) << "the homeland hub";
    ASSERT_TRUE(play->tap("lqsd", top<quorvel::HomeLand>()));
    ASSERT_TRUE(answered([] {
        quorvel::TopMessage* notices = quorvel::TopMessage::getInstance();
        return shown(PlaySession::widget("huoquliquan", hudWindow())) && notices != nullptr && !notices->isWaiting();
    }, 120))
        << "the coupon shop with its goods";
    quorvel::MenuController* shop = hudWindow();
    ASSERT_TRUE(play->tap("huoquliquan", shop));
    ASSERT_TRUE(play->runUntil([shop] { return reminderOn(shop) != nullptr; }, 60)) << "the reminder";
    still(30);
    shot("caravan-reminder");
    ASSERT_TRUE(play->tap("close", reminderOn(shop)));
    ASSERT_TRUE(play->runUntil([shop] { return reminderOn(shop) == nullptr; }, 60)) << "the reminder closed";
    while (hudWindow() != nullptr) {
        quorvel::MenuController* w = hudWindow();
        ASSERT_TRUE(play->tap("close", w));
        ASSERT_TRUE(play->runUntil([w] { return hudWindow() != w; }, 60));
    }
    still(30);
}

}  // namespace
