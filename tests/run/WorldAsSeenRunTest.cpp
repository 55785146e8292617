// The sample road as a new player meets it, outside the play-through's
// scripted path: the login menu's agreement, the texts a window shows, the
// names and kinds the world gives, the pop-ups on arrival. Each case is
// driven through taps on the drawn controls and read back from the frame or
// from what the player's windows hold (build/tests/run-screens/met-*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LoginMenuLayer.h"
#include "game/core/LoginScene.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/missions/TaskListLayer.h"
#include "game/features/npc_services/MarketLists.h"
#include "game/features/npc_services/NpcMarket.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/Shopping.h"
#include "game/features/npc_services/ShoppingItemList.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/UnitId.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SGLabelTTFPacked.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/AchievementTip.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/Post.h"
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/Unit.h"
#include "game/world/User.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using quorvel::LoginScene;
using runtest::Picture;
using runtest::PlaySession;

using runtest::lumaAt;

// The darkest and the lightest pixel inside a node's box.
std::pair<int, int> lumaRange(const Picture& p, sg2d::SGNode* node) {
    const sg2d::SGPoint a = PlaySession::viewPointOf(node, 0, 0);
    const sg2d::SGPoint b = PlaySession::viewPointOf(node, 1, 1);
    int lo = 255, hi = 0;
    for (int y = int(std::min(a.y, b.y)) + 1; y < int(std::max(a.y, b.y)) - 1; ++y) {
        for (int x = int(std::min(a.x, b.x)) + 1; x < int(std::max(a.x, b.x)) - 1; ++x) {
            lo = std::min(lo, lumaAt(p, x, y));
            hi = std::max(hi, lumaAt(p, x, y));
        }
    }
    return {lo, hi};
}

using runtest::world;

using runtest::framePage;
using runtest::hudWindow;

// A deterministic session in the sample world, its HUD settled.
std::unique_ptr<PlaySession> enterWorld(const std::string& flags) {
    PlaySession::Options o;
    o.deterministic = true;
    auto play = std::make_unique<PlaySession>(o);
    runtest::enterSampleWorld(*play, flags);
    if (::testing::Test::HasFatalFailure()) return nullptr;
    if (!play->runUntil([] { return world() != nullptr && world()->getUser() != nullptr; }, 1200)) {
        ADD_FAILURE() << "the world: " << PlaySession::noticeText();
        return nullptr;
    }
    play->settle();
    play->frames(60);
    return play;
}

std::string heroPanelName() {
    quorvel::MainUI* hud = quorvel::MainUI::getInstance();
    quorvel::TouchHeroIcon* hero = hud != nullptr ? hud->getHeroIcon() : nullptr;
    ui::UEPLabel* name = hero != nullptr ? hero->getSurface()->findLabel("mingzi") : nullptr;
    return name != nullptr ? name->getText() : "<no name label>";
}

quorvel::LoginMenuLayer* loginMenu() {
    LoginScene* scene = LoginScene::getInstance();
    return scene != nullptr ? dynamic_cast<quorvel::LoginMenuLayer*>(scene->getChildByTag(LoginScene::kTagLoginMenu))
                            : nullptr;
}

// The login menu's agreement line reads light on the dark panel; the
// agreement it opens is accepted with its "Confirm", which ticks the menu's
// box and closes it, so "Log in" goes on.
TEST(WorldAsSeenRunTest, TheAgreementsConfirmAcceptsItAndTheLineUnderTheMenuIsReadable) {
    PlaySession::Options o;
    o.deterministic = true;
    auto play = std::make_unique<PlaySession>(o);
    ASSERT_TRUE(play->ok()) << play->error();
    ASSERT_TRUE(play->startWorld(0, true));
    ASSERT_TRUE(play->startClient());
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 8000));
    play->frames(5);
    quorvel::LoginMenuLayer* menu = loginMenu();
    ASSERT_NE(menu, nullptr);
    qv_uiedit::UEComponent* line = PlaySession::widget("kuang8", menu->getSurface());
    ASSERT_NE(line, nullptr);
    const std::pair<int, int> range = lumaRange(play->readFrame(), line);
    EXPECT_GT(range.second - range.first, 120) << "the agreement line stands out from the panel";
    EXPECT_GT(range.second, 180) << "light letters on the dark panel";

    ui::UEPToggleButton* box = menu->getSurface()->findToggleButton("checkbox");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(play->tap("checkbox", menu->getSurface()));
    ASSERT_FALSE(box->isChecked());
    ASSERT_TRUE(play->tap("kuang8", menu->getSurface()));
    play->frames(5);
    ui::UESurfaceNode* agreement = menu->getAgreementSurface();
    ASSERT_NE(agreement, nullptr);
    ASSERT_TRUE(agreement->isVisible());
    ASSERT_TRUE(play->screenshot("met-agreement.png"));
    ASSERT_TRUE(play->tap("button", agreement)) << "the agreement's Confirm";
    play->frames(5);
    EXPECT_FALSE(agreement->isVisible()) << "Confirm closes the agreement";
    EXPECT_TRUE(box->isChecked()) << "Confirm accepts it";
    ASSERT_TRUE(play->tap("button3", menu->getSurface()));
    EXPECT_TRUE(PlaySession::shown(LoginScene::kTagAccountInput)) << "Log in goes on: " << PlaySession::noticeText();
}

// The first role of sample1 enters as Aster: the hero panel, the figure
// and the store say so. The attack button with no one near says so in
// words, and the task tab names each mission's kind as the map's panel
// does.
TEST(WorldAsSeenRunTest, TheChosenRoleEntersByItsNameAndTheWorldSpeaksInWords) {
    auto play = enterWorld("--inventory");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(quorvel::g_userData->role().name, "Aster");
    EXPECT_EQ(world()->getUser()->getName(), "Aster") << "the figure's name";
    EXPECT_EQ(heroPanelName(), "Aster") << "the hero panel";

    // A tap on Old Tamsin chooses her: her name stands just above her head,
    // not below her feet.
    quorvel::Unit* tamsin = world()->findNearestByTemplate(5002);
    ASSERT_NE(tamsin, nullptr);
    play->tapAt(PlaySession::viewPointOf(tamsin, 0.5f, 0.5f));
    play->frames(10);
    auto* npc = dynamic_cast<quorvel::Npc*>(world()->getUser()->getTarget());
    ASSERT_NE(npc, nullptr) << "an NPC is the nearest";
    sg2d::SGNode* npcName = npc->getChildByTag(quorvel::Npc::kNameTag);
    ASSERT_NE(npcName, nullptr) << "the chosen NPC shows her name";
    ASSERT_TRUE(play->screenshot("met-npc-name.png"));
    const float feet = PlaySession::viewPointOf(npc, 0, 0).y;
    const float nameBottom = std::max(PlaySession::viewPointOf(npcName, 0.5f, 0).y, PlaySession::viewPointOf(npcName, 0.5f, 1).y);
    EXPECT_LT(nameBottom, feet - 30) << "the name above the figure";
    EXPECT_GT(nameBottom, feet - 110) << "the name near the head";

    // Everyone else leaves the map, as the world tells a unit that goes.
    std::vector<std::string> others;
    for (size_t i = 0; i < world()->getUnits()->count(); ++i) {
        quorvel::Unit* u = world()->getUnits()->objectAtIndex(i);
        if (u == nullptr || u == world()->getUser() || u->getUnitId() == nullptr) continue;
        std::string hex;
        char byte[3];
        for (int b = 0; b < quorvel::UnitId::kSize; ++b) {
            std::snprintf(byte, sizeof byte, "%02x", u->getUnitId()->getBytes()[b]);
            hex += byte;
        }
        others.push_back(hex);
    }
    for (const std::string& id : others) {
        ASSERT_TRUE(play->gameServer()->act(R"({"do": "success", "type": "0x9007", "body": [{"hex": ")" + id +
                                            R"(0000000000"}]})"));
    }
    play->settle();
    ASSERT_TRUE(play->runUntil([] { return world()->getUnits()->count() == 1; }, 600)) << "the map emptied";
    play->frames(10);
    quorvel::RightPad* pad = quorvel::MainUI::getInstance()->getRightPad();
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(pad->getMainButton(), nullptr);
    play->tapAt(PlaySession::viewPointOf(pad->getMainButton()));
    play->frames(5);
    EXPECT_EQ(PlaySession::noticeText(), "No target nearby.") << "the attack button with no one near";
    ASSERT_TRUE(play->screenshot("met-no-target.png"));
    play->frames(200);  // the notice goes

    ASSERT_TRUE(play->tap("jiantou"));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::ChildMenuUI*>(hudWindow()) != nullptr; }, 600))
        << "the character frame";
    play->settle();
    play->frames(30);
    ASSERT_TRUE(play->tap("renwu", hudWindow()));
    ASSERT_TRUE(play->runUntil([] {
        auto* page = dynamic_cast<quorvel::TaskListLayer*>(framePage());
        return page != nullptr && page->getShownCount() > 0;
    }, 600)) << "the task list";
    play->frames(30);
    ASSERT_TRUE(play->screenshot("met-task-list.png"));
    auto* page = dynamic_cast<quorvel::TaskListLayer*>(framePage());
    int named = 0;
    for (int i = 0; i < page->getShownCount(); ++i) {
        qv_uiedit::UEComponent* row = page->row(i);
        auto* label = row != nullptr ? dynamic_cast<ui::UEPLabel*>(row->findChildByName("2", true)) : nullptr;
        ASSERT_NE(label, nullptr);
        const std::string text = label->getText();
        SCOPED_TRACE(text);
        EXPECT_FALSE(text.size() > 2 && text[0] == '[' && text[1] >= '0' && text[1] <= '9') << "a raw kind";
        named += text.rfind("[Main] ", 0) == 0 || text.rfind("[Side] ", 0) == 0 || text.rfind("[Daily] ", 0) == 0;
    }
    EXPECT_GT(named, 0) << "the rows name their kinds";
}

// Every name drawn over the map stands just above its own figure, the
// walking ones too.
TEST(WorldAsSeenRunTest, EveryShownNameStandsAboveItsFigure) {
    auto play = enterWorld("--inventory");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->runUntil(runtest::everyUnitArrived, 1200)) << "the map's units";
    play->frames(120);
    ASSERT_TRUE(play->screenshot("met-unit-names.png"));
    int named = 0;
    for (size_t i = 0; i < world()->getUnits()->count(); ++i) {
        quorvel::Unit* u = world()->getUnits()->objectAtIndex(i);
        sg2d::SGNode* name = u != nullptr && u->isVisible() ? u->getChildByTag(quorvel::Npc::kNameTag) : nullptr;
        if (name == nullptr || !name->isVisible()) continue;
        ++named;
        SCOPED_TRACE(i);
        const sg2d::SGPoint feet = PlaySession::viewPointOf(u, 0, 0);
        const float top = std::min(PlaySession::viewPointOf(name, 0.5f, 0).y, PlaySession::viewPointOf(name, 0.5f, 1).y);
        const float bottom = std::max(PlaySession::viewPointOf(name, 0.5f, 0).y, PlaySession::viewPointOf(name, 0.5f, 1).y);
        EXPECT_NEAR(PlaySession::viewPointOf(name, 0.5f, 0.5f).x, feet.x, 12) << "over the figure";
        EXPECT_LT(bottom, feet.y - 30) << "above the figure";
        EXPECT_GT(top, feet.y - 160) << "near its head";
    }
    EXPECT_GT(named, 0) << "some names shown";
}

// The cash shop's first goods opens its own detail, and trying it on puts
// it on the shop's copy of the figure.
TEST(WorldAsSeenRunTest, TheCashShopsStarCapeShowsItsOwnDetailAndTryingItOnDressesTheFigure) {
    auto play = enterWorld("--cash-shop");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->tap("nk2"));
    ASSERT_TRUE(play->runUntil([] { return PlaySession::widget("7") != nullptr; }, 120)) << "the main menu";
    play->frames(30);
    ASSERT_TRUE(play->tap("7"));
    ASSERT_TRUE(play->runUntil([] {
        auto* shop = dynamic_cast<quorvel::Shopping*>(hudWindow());
        quorvel::ShoppingItemList* list = shop != nullptr ? shop->getItemList() : nullptr;
        return list != nullptr && list->getHotGoods() != nullptr && list->getPageGoods() != nullptr &&
               shop->getPreview() != nullptr;
    }, 600)) << "the shop's goods";
    play->settle();
    play->frames(30);
    auto* shop = dynamic_cast<quorvel::Shopping*>(hudWindow());
    sg2d::SGNode* figure = PlaySession::findNamed(shop, "roleshow");
    ASSERT_NE(figure, nullptr);
    const Picture before = play->readFrame();

    sg2d::SGNode* cell = PlaySession::findNamed(shop, "goods1");
    ASSERT_TRUE(play->tap("1", cell)) << "the first hot goods";
    ASSERT_TRUE(play->runUntil([] {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
        return popup != nullptr && popup->getDetail() != nullptr;
    }, 600)) << "the goods' detail";
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
    EXPECT_EQ(popup->getDetail()->name, "Star Cape") << "the detail of the tapped goods";
    play->frames(60);  // past the popup's touch guard
    ASSERT_TRUE(play->screenshot("met-star-cape.png"));
    // Trying on has a button of its own art.
    qv_uiedit::UEComponent* tryOn = popup->getSurface()->findComponent("but4");
    ASSERT_NE(tryOn, nullptr);
    ASSERT_TRUE(tryOn->isVisible() && tryOn->getUserTag() == int(quorvel::ItemAction::kShopTabOne)) << "the popup offers to try it on";
    play->tapAt(PlaySession::viewPointOf(tryOn));
    play->frames(10);
    EXPECT_EQ(popup->getMode(), quorvel::ShoppingItemList::kTakeOff) << "it offers to take it off again";
    ASSERT_TRUE(play->tap("close", popup));
    ASSERT_TRUE(play->runUntil([shop] { return hudWindow() == shop; }, 300)) << "back at the shop";
    play->settle();
    play->frames(30);
    ASSERT_TRUE(play->screenshot("met-star-cape-on.png"));
    const Picture after = play->readFrame();
    const sg2d::SGPoint a = PlaySession::viewPointOf(figure, 0, 0);
    const sg2d::SGPoint b = PlaySession::viewPointOf(figure, 1, 1);
    int changed = 0;
    for (int y = int(std::min(a.y, b.y)); y < int(std::max(a.y, b.y)); ++y) {
        for (int x = int(std::min(a.x, b.x)); x < int(std::max(a.x, b.x)); ++x) {
            changed += std::abs(lumaAt(after, x, y) - lumaAt(before, x, y)) > 24;
        }
    }
    EXPECT_GT(changed, 300) << "the figure wears the cape";
}

// With the account service up and the game's servers away, a server chosen
// on the panel says it cannot be reached, never that there is no network.
TEST(WorldAsSeenRunTest, AServerThatIsAwaySaysItCannotBeReached) {
    PlaySession::Options o;
    o.deterministic = true;
    auto play = std::make_unique<PlaySession>(o);
    ASSERT_TRUE(play->ok()) << play->error();
    ASSERT_TRUE(play->startWorld(0, true));
    ASSERT_TRUE(play->startClient());
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 8000));
    play->stopWorld();  // the account service stays
    ASSERT_TRUE(play->tap("button3"));
    ASSERT_TRUE(play->tap("input1"));
    ASSERT_TRUE(play->type("sample1"));
    ASSERT_TRUE(play->tap("input2"));
    ASSERT_TRUE(play->type("secret1"));
    ASSERT_TRUE(play->tap("button3"));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagRecommended); }, 1200))
        << "the server panel: " << PlaySession::noticeText();
    play->frames(2);
    sg2d::SGNode* single =
        PlaySession::findNamed(LoginScene::getInstance()->getChildByTag(LoginScene::kTagRecommended), "nk5");
    ASSERT_NE(single, nullptr);
    auto* enter = dynamic_cast<qv_uiedit::UEComponent*>(PlaySession::findNamed(single, "fuwuqi"));
    ASSERT_NE(enter, nullptr);
    play->tapAt(PlaySession::viewPointOf(enter));
    auto said = [] {
        quorvel::PopUpNode* node = quorvel::PopUpNode::getInstance();
        quorvel::PopUpUI* box = node != nullptr ? node->getShownPopUp() : nullptr;
        const std::string boxText = box != nullptr && box->getMessageText() != nullptr
                                        ? box->getMessageText()->getPlainText() : std::string();
        return boxText.empty() ? PlaySession::noticeText() : boxText;
    };
    // The transport tries for seconds of real time before it gives up.
    ASSERT_TRUE(play->waitSeconds([&] { return !said().empty(); }, 40)) << "the client says why nothing follows";
    play->frames(5);
    ASSERT_TRUE(play->screenshot("met-server-away.png"));
    EXPECT_EQ(said(), "Cannot reach the server.");
}

// On arrival Bryn's team question and the found potion's banner come
// together: the question's buttons stay in sight over the banner.
TEST(WorldAsSeenRunTest, TheArrivalQuestionStandsOverTheItemBanner) {
    auto play = enterWorld("--questions --inventory");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->runUntil([] {
        quorvel::PopUpNode* node = quorvel::PopUpNode::getInstance();
        quorvel::PopUpUI* box = node != nullptr ? node->getShownPopUp() : nullptr;
        return box != nullptr && box->getOkButton() != nullptr;
    }, 600)) << "Bryn's question";
    play->frames(30);
    ASSERT_TRUE(play->screenshot("met-arrival.png"));
    quorvel::PopUpUI* box = quorvel::PopUpNode::getInstance()->getShownPopUp();
    const Picture frame = play->readFrame();
    const sg2d::SGPoint at = PlaySession::viewPointOf(box->getOkButton(), 0.12f, 0.3f);
    const size_t i = (size_t(int(at.y)) * size_t(frame.width) + size_t(int(at.x))) * 4;
    const int r = frame.rgba[i], g = frame.rgba[i + 1], b = frame.rgba[i + 2];
    // The button's own bright face (210, 160, 60), not dimmed under a banner.
    EXPECT_GT(r, 185) << r << "," << g << "," << b;
    EXPECT_GT(g, 135) << r << "," << g << "," << b;
}

// The achievement tip the HUD shows, or null.
quorvel::AchievementTip* shownTip() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    sg2d::SGNode* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
    sg2d::SGArray* children = hud != nullptr ? hud->getChildren() : nullptr;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* t = dynamic_cast<quorvel::AchievementTip*>(children->objectAtIndex(i))) return t;
    }
    return nullptr;
}

// The announcement pushed on arrival shows whole in the banner: its lines,
// read in turn, give the whole text, each line of whole words and inside
// the bar, at 1024 x 768 and at 800 x 600.
TEST(WorldAsSeenRunTest, TheArrivalAnnouncementShowsWholeInTheBanner) {
    const std::string announcement =
        "The spring fair opens in the square at noon; everyone is welcome to join the parade.";
    float bannerTop = -1;
    for (const auto& size : {std::pair<int, int>{1024, 768}, std::pair<int, int>{800, 600}}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        PlaySession::Options o;
        o.deterministic = true;
        o.width = size.first;
        o.height = size.second;
        auto play = std::make_unique<PlaySession>(o);
        ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, "--hud"));
        ASSERT_TRUE(play->runUntil([] {
            quorvel::Post* banner = quorvel::Post::peekInstance();
            return banner != nullptr && banner->getCurrentLabel() != nullptr;
        }, 1800)) << "the announcement in the banner: " << PlaySession::noticeText();
        quorvel::Post* banner = quorvel::Post::peekInstance();
        std::vector<std::string> lines = {banner->getCurrentLabel()->getString()};
        for (const std::string& l : banner->getPendingLines()) lines.push_back(l);
        std::string joined;
        for (const std::string& l : lines) {
            joined += (joined.empty() ? "" : " ") + l;
            EXPECT_NE(l.front(), ' ') << l;
            EXPECT_NE(l.back(), ' ') << l;
        }
        EXPECT_EQ(joined, announcement) << "every word, none cut";
        // Each line, risen into the middle, stands inside the bar.
        const float barLeft = PlaySession::viewPointOf(banner, 0, 0.5f).x;
        const float barRight = PlaySession::viewPointOf(banner, 1, 0.5f).x;
        for (size_t i = 0; i < lines.size(); ++i) {
            ASSERT_TRUE(play->runUntil([banner, &lines, i] {
                return banner->getCurrentLabel() != nullptr && lines[i] == banner->getCurrentLabel()->getString();
            }, 600)) << "line " << i;
            play->frames(int(quorvel::Post::kRiseSeconds * 60) + 10);
            sg2d::SGNode* label = banner->getCurrentLabel();
            EXPECT_GE(PlaySession::viewPointOf(label, 0, 0.5f).x, barLeft) << lines[i];
            EXPECT_LE(PlaySession::viewPointOf(label, 1, 0.5f).x, barRight) << lines[i];
            if (i == 0) {
                ASSERT_TRUE(play->screenshot("met-announcement-" + std::to_string(size.first) + ".png"));
                // The banner under the HUD's top buttons and the achievement
                // tip on the window's top edge, apart, at every size: the
                // same rows of the window whatever its height.
                const float barTop = std::min(PlaySession::viewPointOf(banner, 0, 0).y,
                                              PlaySession::viewPointOf(banner, 0, 1).y);
                const float barBottom = std::max(PlaySession::viewPointOf(banner, 0, 0).y,
                                                 PlaySession::viewPointOf(banner, 0, 1).y);
                if (bannerTop < 0) bannerTop = barTop;
                EXPECT_NEAR(barTop, bannerTop, 1) << "the banner's rows";
                quorvel::AchievementTip* tip = shownTip();
                ASSERT_NE(tip, nullptr) << "the achievement tip on arrival";
                const float tipTop = std::min(PlaySession::viewPointOf(tip->getBackground(), 0, 0).y,
                                              PlaySession::viewPointOf(tip->getBackground(), 0, 1).y);
                const float tipBottom = std::max(PlaySession::viewPointOf(tip->getBackground(), 0, 0).y,
                                                 PlaySession::viewPointOf(tip->getBackground(), 0, 1).y);
                // On the window's top edge where the top row has room for it;
                // an 800-wide window has none beside the top buttons, and it
                // stands under the banner's rows there.
                const bool roomOnTop = size.first >= 1024;
                if (roomOnTop) {
                    EXPECT_NEAR(tipTop, 0, 1) << "the tip on the window's top edge";
                }
                // Clear of the hero panel and its numbers ("1600/2000").
                quorvel::TouchHeroIcon* hero = quorvel::MainUI::getInstance()->getHeroIcon();
                qv_uiedit::UEComponent* panel = hero->getSurface()->findComponent("totalcontainers");
                ASSERT_NE(panel, nullptr);
                const float heroRight = std::max(PlaySession::viewPointOf(panel, 0, 0).x,
                                                 PlaySession::viewPointOf(panel, 1, 0).x);
                const float tipLeft = std::min(PlaySession::viewPointOf(tip->getBackground(), 0, 0).x,
                                               PlaySession::viewPointOf(tip->getBackground(), 1, 0).x);
                EXPECT_GE(tipLeft, heroRight - 1) << "the tip clear of the hero panel";
                if (roomOnTop) {
                    EXPECT_LE(tipBottom, barTop + 1) << "the tip over the banner";
                } else {
                    EXPECT_GE(tipTop, barBottom - 1) << "the tip under the banner";
                }
                ASSERT_NE(tip->getText(), nullptr);
                const float wordsMiddle = PlaySession::viewPointOf(tip->getText(), 0.5f, 0.5f).y;
                EXPECT_NEAR(wordsMiddle, (tipTop + tipBottom) / 2, 3) << "the tip's words on it";
                // Drawn there: the bar's dark across its middle row.
                const runtest::Picture frame = play->readFrame();
                const int mid = int((barTop + barBottom) / 2);
                EXPECT_LT(runtest::lumaAt(frame, int(barLeft) + 4, mid), 60) << "the bar drawn at its rows";
            }
        }
    }
}

// The role the newcomer made in an earlier run enters by its own name.
TEST(WorldAsSeenRunTest, AMadeRoleEntersByItsOwnName) {
    PlaySession::Options o;
    o.deterministic = true;
    auto play = std::make_unique<PlaySession>(o);
    ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, "--made-role", "newcomer", "secret3"));
    ASSERT_TRUE(play->runUntil([] { return world() != nullptr && world()->getUser() != nullptr; }, 1200))
        << PlaySession::noticeText();
    play->settle();
    play->frames(30);
    EXPECT_EQ(quorvel::g_userData->role().name, "Wren");
    EXPECT_EQ(heroPanelName(), "Wren");
}

}  // namespace

namespace {

// The first drawn text under the node that holds `part`, or null.
sg2d::SGNode* textHolding(sg2d::SGNode* node, const std::string& part) {
    if (node == nullptr || !node->isVisible()) return nullptr;
    if (auto* t = dynamic_cast<quorvel::TextShow*>(node); t != nullptr && t->getPlainText().find(part) != std::string::npos) {
        return node;
    }
    if (auto* l = dynamic_cast<sg2d::SGLabelTTF*>(node);
        l != nullptr && l->getString() != nullptr && std::string(l->getString()).find(part) != std::string::npos) {
        return node;
    }
    sg2d::SGArray* children = node->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (sg2d::SGNode* n = textHolding(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)), part)) return n;
    }
    return nullptr;
}

double relativeLuminance(const uint8_t* px) {
    auto channel = [](uint8_t c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(px[0]) + 0.7152 * channel(px[1]) + 0.0722 * channel(px[2]);
}

}  // namespace

// An item's name in its quality colour reads on the market's rows: the blue
// of "Plain Coat" (quality 2) stands out from its row by a contrast of at
// least 4.5 to 1, measured on the drawn frame between the row's own colour
// and the name's strongest pixel.
TEST(WorldAsSeenRunTest, AQualityColouredNameReadsOnItsMarketRow) {
    PlaySession::Options o;
    o.deterministic = true;
    auto play = std::make_unique<PlaySession>(o);
    ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, "--inventory --auction"));
    ASSERT_TRUE(play->runUntil([] { return world() != nullptr && world()->findNearestByTemplate(5003) != nullptr; }, 1200))
        << "Broker Ivo: " << PlaySession::noticeText();
    play->settle();
    quorvel::GameScene::getInstance()->openNpcMenu(dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(5003)));
    ASSERT_TRUE(play->runUntil([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt();
    }, 600)) << "the broker's dialog";
    play->settle();
    ASSERT_TRUE(play->tap("Auction house", quorvel::NpcMenu::getInstance()));
    sg2d::SGNode* name = nullptr;
    ASSERT_TRUE(play->runUntil([&name] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        quorvel::MenuManage* stack = menu != nullptr ? menu->getOwnStack() : nullptr;
        auto* market = stack != nullptr ? dynamic_cast<quorvel::NpcMarket*>(stack->getCurrentMenu()) : nullptr;
        name = market != nullptr && market->getListingCount() == 3 ? textHolding(market->getListingScroll(), "Plain Coat")
                                                                 : nullptr;
        return name != nullptr;
    }, 900)) << "the market's listing of Plain Coat";
    play->settle();
    play->frames(30);
    ASSERT_TRUE(play->screenshot("met-market-row.png"));
    const runtest::Picture frame = play->readFrame();
    const sg2d::SGPoint a = PlaySession::viewPointOf(name, 0, 0), b = PlaySession::viewPointOf(name, 1, 1);
    const int x0 = int(std::min(a.x, b.x)), x1 = int(std::max(a.x, b.x));
    const int y0 = int(std::min(a.y, b.y)), y1 = int(std::max(a.y, b.y));
    ASSERT_GT(x1 - x0, 20);
    // The row's colour: the most common one in the name's box. The name's:
    // its pixel nearest the quality colour it is drawn in.
    std::map<uint32_t, int> counts;
    const uint32_t quality = quorvel::marketQualityRgb(2);
    const uint8_t* ink = nullptr;
    int nearest = 1 << 30;
    for (int y = std::max(0, y0); y < std::min(frame.height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(frame.width, x1); ++x) {
            const uint8_t* p = &frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
            ++counts[uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]];
            const int d = std::abs(p[0] - int(quality >> 16)) + std::abs(p[1] - int(quality >> 8 & 0xFF)) +
                          std::abs(p[2] - int(quality & 0xFF));
            if (d < nearest) {
                nearest = d;
                ink = p;
            }
        }
    }
    ASSERT_NE(ink, nullptr);
    EXPECT_LT(nearest, 60) << "the name drawn in its quality colour";
    const uint32_t rowColour =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const uint8_t row[3] = {uint8_t(rowColour >> 16), uint8_t(rowColour >> 8), uint8_t(rowColour)};
    const double light = relativeLuminance(ink), rowLight = relativeLuminance(row);
    EXPECT_GE((std::max(light, rowLight) + 0.05) / (std::min(light, rowLight) + 0.05), 4.5)
        << "the name's contrast on its row";
}
