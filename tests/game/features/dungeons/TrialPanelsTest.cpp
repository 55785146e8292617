// The endless trial's and the seal battle's HUD panels on their maps: the
// trial's number, percent, shop glow, notices, countdown messages and
// result window, its shop's tabs, and the seal battle's three values in
// their colours, kept for a later panel. Layouts are written here; replies
// arrive as the pump delivers them and requests are read back from the
// stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "game/features/dungeons/EndlessTrialInfoUI.h"
#include "game/features/dungeons/EndlessTrialResult.h"
#include "game/features/dungeons/EndlessTrialShop.h"
#include "game/features/dungeons/SealBattleInfoUI.h"
#include "game/net/EndlessTrialMessages.h"
#include "game/net/SealBattleMessages.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/hud/Post.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/game/ui/hud/HudTestSupport.h"
#include "tests/support/sg2d/SGChildren.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using itemstest::Body;
using itemstest::box;
using sg2dtest::childOf;
using quorvel::EndlessTrialInfoUI;
using quorvel::SealBattleInfoUI;

// The scene kinds on which the HUD adds its trial panel and its seal panel.
constexpr uint8_t kTrialKind = 13;
constexpr uint8_t kSealKind = 15;

// The label starts with an empty text, so any text a test reads from it was put there by the
// panel.
std::string lbl(const std::string& name, int x, int y) {
    return box("UELabel", name, x, y, 160, 20, "", "", "text=\"\" textColor=\"ffffffff\" textFontSize=\"14\"");
}

std::string trialLayout() {
    return widgettest::layout("ui_shilian3", 960, 640,
                              box("UECanvas", "totalcontainers", 0, 0, 960, 640, "",
                                  lbl("2", 400, 60) + lbl("4", 400, 84) +
                                      box("UEButton", "slsd", 600, 60, 60, 40, "ffd0a040")));
}

std::string resultLayout() {
    return widgettest::layout("ui_shilian2", 960, 640,
                              lbl("2", 300, 100) + lbl("4", 300, 130) + lbl("6", 300, 160) + lbl("8", 300, 190) +
                                  box("UEButton", "b1", 400, 300, 100, 30) + box("UEButton", "close", 700, 60, 40, 30));
}

std::string shopLayout() {
    std::string tabs;
    const char* names[] = {"yj", "sc", "sw", "qh"};
    for (int i = 0; i < 4; ++i) tabs += box("UEToggleButton", names[i], 20 + 110 * i, 10, 100, 30, "ff405070");
    return widgettest::layout("ui_shiliankuang", 960, 640, tabs + box("UEButton", "close", 900, 10, 40, 30));
}

std::string sealLayout() {
    return widgettest::layout("ui_fengyin_xinxi", 960, 640,
                              box("UECanvas", "totalcontainers", 0, 0, 960, 640, "",
                                  lbl("text1", 400, 60) + lbl("text2", 400, 84) + lbl("text4", 400, 108)));
}

// Answers the seal panel's four texts with short wordings and leaves the rest to the shared table.
// {0%d} is the place of the first number: "up {0%d}" with 5 becomes "up 5".
std::string texts(int table, int id) {
    if (table == 1 && id == SealBattleInfoUI::kText2) return "held {0%d}";
    if (table == 1 && id == SealBattleInfoUI::kGain) return "up {0%d}";
    if (table == 1 && id == SealBattleInfoUI::kLoss) return "down {0%d}";
    if (table == 1 && id == SealBattleInfoUI::kEven) return "even";
    return itemstest::texts(table, id);
}

// Packs the colour as red, green, blue from the high byte down. A missing label gives 0xDEAD, a
// value that no test here expects, so it fails the comparison instead of crashing.
uint32_t rgbOf(ui::UEPLabel* l) {
    if (l == nullptr || l->getLabel() == nullptr) return 0xDEAD;
    const sg2d::sgColor3B& c = l->getLabel()->getColor();
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
}


// Counts direct children only. A null parent, or one that has no child array yet, counts as 0.
int childrenTagged(sg2d::SGNode* parent, int tag) {
    int n = 0;
    sg2d::SGArray* all = parent != nullptr ? parent->getChildren() : nullptr;
    for (uint32_t i = 0; all != nullptr && i < all->count(); ++i) {
        if (static_cast<sg2d::SGNode*>(all->objectAtIndex(i))->getTag() == tag) ++n;
    }
    return n;
}

// The potion list panels the shop made: their kinds in order.
std::vector<int>& madePanels() {
    // The list outlives a single test, so SetUp() empties it each time.
    static std::vector<int> kinds;
    return kinds;
}
// Stands in for the real potion list: it notes which kind the shop asked for and returns a plain
// component, so the shop still has a child to tag, replace and remove.
ui::UIComponent* recordingPanel(int kind) {
    madePanels().push_back(kind);
    return ui::UIComponent::create(100, 100);
}

// Puts the layouts, the glow effect, the texts and the potion panel factory in place, so the real
// panels can run on them with replies delivered by hand.
class TrialPanelsTest : public itemstest::ItemsTest {
protected:
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/shilian/ui_shilian3.gui.xml", trialLayout());
        w.add("/ui_edit/shilian/ui_shilian2.gui.xml", resultLayout());
        w.add("/ui_edit/shilian/ui_shiliankuang.gui.xml", shopLayout());
        w.add("/ui_edit/fengyinzhijian/ui_fengyin_xinxi.gui.xml", sealLayout());
        hudtest::addEffect(w, "uieffect/effect_000245/output/effect.xml", "000245");
        // The files must be in the mounted pack before a test enters a map, since the HUD builds
        // its panel from them on the way in.
        const std::string pack = layouts.roots->tmp().file("trial.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        quorvel::UITextLookup::set(&texts);
        madePanels().clear();
        quorvel::EndlessTrialShop::setPotionPanelFactory(&recordingPanel);
    }
    void TearDown() override {
        // The factory and the user data are global, so they are put back before the base
        // TearDown(); otherwise the next test would start on a trial or seal map.
        quorvel::EndlessTrialShop::setPotionPanelFactory(nullptr);
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
        quorvel::UserDataSeed::notices(quorvel::g_userData).groupValue6c = 0;
        itemstest::ItemsTest::TearDown();
    }

    // The kind has to be set before enter(), because the HUD picks its panel by it while it is
    // being built. What was sent on entering is then forgotten, so later checks count the test's
    // own requests only.
    bool enterMap(uint8_t kind) {
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = kind;
        if (!enter()) return false;
        frame();
        forget();
        return true;
    }
    // Gives null when the current menu is of another type or there is none, so the tests also use
    // it to check that a window has closed.
    template <class T>
    T* top() {
        return dynamic_cast<T*>(hudStack()->getCurrentMenu());
    }
    static std::string label(ui::UESurfaceNode* s, const char* name) {
        ui::UEPLabel* l = s != nullptr ? s->findLabel(name) : nullptr;
        return l != nullptr ? l->getText() : "<none>";
    }
    // The newest countdown line of the scene: its title ("" without one).
    std::string countdownTitle() {
        quorvel::GameMessCountdown* line = nullptr;
        sg2d::SGArray* all = game->getRootLayer()->getChildren();
        for (uint32_t i = 0; all != nullptr && i < all->count(); ++i) {
            if (auto* c = dynamic_cast<quorvel::GameMessCountdown*>(static_cast<sg2d::SGNode*>(all->objectAtIndex(i)))) {
                line = c;
            }
        }
        if (line == nullptr) return "<none>";
        return line->getTitleLabel() != nullptr ? line->getTitleLabel()->getString() : "";
    }
};

TEST_F(TrialPanelsTest, TheTrialPanelShowsTheStoredNumberAndItsPushes) {
    // Seeded before the map is entered, as the panel takes its first number from the store and not
    // from a push.
    quorvel::UserDataSeed::notices(quorvel::g_userData).groupValue6c = 42;
    ASSERT_TRUE(enterMap(kTrialKind));
    EndlessTrialInfoUI* panel = EndlessTrialInfoUI::getInstance();
    ASSERT_NE(panel, nullptr) << "the HUD adds the trial panel on kind 13";
    EXPECT_EQ(panel->getParent(), game->getGameMenu());
    EXPECT_EQ(label(panel->getSurface(), "2"), "42");
    // The panel starts at 100% until the first percent push arrives.
    EXPECT_EQ(label(panel->getSurface(), "4"), "100%");

    deliver(quorvel::msg::trial::kNumber, Body().u32(2).str(""));
    EXPECT_EQ(label(panel->getSurface(), "2"), "2");
    EXPECT_EQ(childOf<quorvel::Post>(game->getGameMenu()), nullptr) << "an empty announcement shows nothing";
    deliver(quorvel::msg::trial::kNumber, Body().u32(3).str("Wave three"));
    EXPECT_NE(childOf<quorvel::Post>(game->getGameMenu()), nullptr);
    deliver(quorvel::msg::trial::kPercent, Body().u32(35));
    EXPECT_EQ(label(panel->getSurface(), "4"), "35%");

    // The trial's countdown is cut at the first line break only: "a<br/>b<br/>c" gives the title
    // "b<br/>c", and a text without a break gives none. The shop's countdown isn't cut, so the
    // same "a<br/>b" leaves its title empty.
    struct Case {
        uint16_t type;
        const char* text;
        const char* title;
    } countdowns[] = {
        {quorvel::msg::trial::kCountdown, "a<br/>b", "b"},
        {quorvel::msg::trial::kCountdown, "a<br/>b<br/>c", "b<br/>c"},
        {quorvel::msg::trial::kCountdown, "plain", ""},
        {quorvel::msg::trial::kShopCountdown, "a<br/>b", ""},
    };
    for (const Case& c : countdowns) {
        deliver(c.type, Body().u32(30).str(c.text));
        EXPECT_EQ(countdownTitle(), c.title) << c.text;
    }

    // The red notice stays two seconds, not the default three.
    deliver(quorvel::msg::trial::kRedNotice, Body().str("Out of <b>time"));
    EXPECT_EQ(noticeText(), "Out of <b>time");
    // The first look comes at 1.5 seconds and the second at about 2.7, so a notice that stayed for
    // three seconds would still be there and fail the test.
    runSeconds(1.5);
    EXPECT_EQ(noticeText(), "Out of <b>time");
    runSeconds(1.2);
    EXPECT_EQ(noticeText(), "") << "gone after two seconds";
}

TEST_F(TrialPanelsTest, TheShopButtonGlowsOnceAndTheShopTakesTheGlowAway) {
    ASSERT_TRUE(enterMap(kTrialKind));
    EndlessTrialInfoUI* panel = EndlessTrialInfoUI::getInstance();
    ASSERT_NE(panel, nullptr);
    ui::UEPButton* shop = panel->getShopButton();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(childrenTagged(shop, EndlessTrialInfoUI::kGlowTag), 1) << "the glow at opening";
    // Two pushes in a row on top of the glow from the opening must still leave one effect on the
    // button, not three.
    deliver(quorvel::msg::trial::kShopCountdown, Body().u32(20).str("Shop"));
    deliver(quorvel::msg::trial::kShopCountdown, Body().u32(20).str("Shop"));
    EXPECT_EQ(childrenTagged(shop, EndlessTrialInfoUI::kGlowTag), 1);

    panel->onComponentClicked("slsd", shop);
    EXPECT_NE(top<quorvel::EndlessTrialShop>(), nullptr);
    EXPECT_EQ(childrenTagged(shop, EndlessTrialInfoUI::kGlowTag), 0);
    hudStack()->closeMenu();
    frame();
    deliver(quorvel::msg::trial::kShopCountdown, Body().u32(20).str("Shop"));
    EXPECT_EQ(childrenTagged(shop, EndlessTrialInfoUI::kGlowTag), 1) << "on again with the next call";
}

TEST_F(TrialPanelsTest, TheRunEndOpensTheResultWhichJoinsAgain) {
    ASSERT_TRUE(enterMap(kTrialKind));
    // The four numbers fill the labels 2, 4, 6 and 8 in order. The last one is sent as the
    // unsigned bits of -2 and must come back with its sign.
    deliver(quorvel::msg::trial::kRunEnd, Body().u32(12).u32(340).u32(5).u32(uint32_t(-2)));
    auto* w = top<quorvel::EndlessTrialResult>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(label(w->getSurface(), "2"), "12");
    EXPECT_EQ(label(w->getSurface(), "4"), "340");
    EXPECT_EQ(label(w->getSurface(), "6"), "5");
    EXPECT_EQ(label(w->getSurface(), "8"), "-2");

    w->onComponentClicked("b1", nullptr);
    // The wait is already running when the click returns, before the request is looked at.
    EXPECT_GT(quorvel::TopMessage::getInstance()->getWaitTimeLeft(), 0) << "it waits for the map";
    const std::vector<worldtest::Sent> joins = sentOf(quorvel::msg::trial::kJoin, 1);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].body, "") << "no NPC";
    // The result window closes within one frame of the click, without waiting for an answer to the
    // join.
    frame();
    EXPECT_EQ(top<quorvel::EndlessTrialResult>(), nullptr);
}

TEST_F(TrialPanelsTest, TheShopShowsOneListOfTheCheckedTab) {
    ASSERT_TRUE(enterMap(kTrialKind));
    quorvel::EndlessTrialShop* shop = quorvel::EndlessTrialShop::create();
    ASSERT_NE(shop, nullptr);
    hudStack()->addMenu(shop, 0);
    ui::UESurfaceNode* s = shop->getSurface();
    // Comparing the whole list shows that opening the shop made exactly one panel, of kind 2.
    EXPECT_EQ(madePanels(), std::vector<int>{2}) << "\"sc\" first";
    EXPECT_EQ(shop->getCurrentTab(), s->findToggleButton("sc"));
    EXPECT_TRUE(s->findToggleButton("sc")->isChecked());
    EXPECT_FALSE(s->findToggleButton("yj")->isChecked());
    sg2d::SGNode* first = shop->getChildByTag(quorvel::EndlessTrialShop::kPanelTag);
    ASSERT_NE(first, nullptr);

    shop->onComponentClicked("sc", s->findToggleButton("sc"));
    // The same pointer shows that the list was left alone and not built anew.
    EXPECT_EQ(shop->getChildByTag(quorvel::EndlessTrialShop::kPanelTag), first) << "the checked tab keeps its list";
    EXPECT_TRUE(s->findToggleButton("sc")->isChecked());

    struct Tab {
        const char* name;
        int kind;
    } tabs[] = {{"yj", 1}, {"qh", 4}, {"sw", 3}};
    // The kinds pile up over the loop: after "yj" the list must be 2, 1 and after "qh" 2, 1, 4. A
    // panel made once too often fails at the tab that caused it. The tabs are pressed out of their
    // kinds' order, so a kind can't follow from the number of presses.
    std::vector<int> kinds{2};
    for (const Tab& t : tabs) {
        shop->onComponentClicked(t.name, s->findToggleButton(t.name));
        kinds.push_back(t.kind);
        EXPECT_EQ(madePanels(), kinds) << t.name;
        EXPECT_EQ(shop->getCurrentTab(), s->findToggleButton(t.name));
        EXPECT_EQ(childrenTagged(shop, quorvel::EndlessTrialShop::kPanelTag), 1) << "one list at a time";
        int checked = 0;
        // The four buttons are toggles of their own, so the shop has to uncheck the old one when a
        // new one is pressed.
        for (const char* n : {"yj", "sc", "sw", "qh"}) checked += s->findToggleButton(n)->isChecked() ? 1 : 0;
        EXPECT_EQ(checked, 1) << t.name;
    }

    // Without the potion list's feature the tabs show nothing.
    quorvel::EndlessTrialShop::setPotionPanelFactory(nullptr);
    // The current tab is "sw" by now, so this press is a real change: the old list goes although
    // no new one can be made.
    shop->onComponentClicked("yj", s->findToggleButton("yj"));
    EXPECT_EQ(shop->getChildByTag(quorvel::EndlessTrialShop::kPanelTag), nullptr);
    shop->onComponentClicked("close", nullptr);
    frame();
    EXPECT_EQ(top<quorvel::EndlessTrialShop>(), nullptr);
}

TEST_F(TrialPanelsTest, TheSealPanelShowsTheBalanceInItsColourAndKeepsTheLastValues) {
    ASSERT_TRUE(enterMap(kSealKind));
    SealBattleInfoUI* panel = SealBattleInfoUI::getInstance();
    ASSERT_NE(panel, nullptr) << "the HUD adds the seal panel on kind 15";
    ui::UESurfaceNode* s = panel->getSurface();
    // No values have been pushed yet, so these are the starting ones: zeros, and a balance of 0
    // that reads as even.
    EXPECT_EQ(label(s, "text1"), "0");
    EXPECT_EQ(rgbOf(s->findLabel("text1")), 0x00FFFFu);
    EXPECT_EQ(label(s, "text2"), "held 0");
    EXPECT_EQ(rgbOf(s->findLabel("text2")), 0xFFFF00u);
    EXPECT_EQ(label(s, "text4"), "even");
    EXPECT_EQ(rgbOf(s->findLabel("text4")), 0xFFFFFFu);

    // The sign picks the wording and the colour, and the number is shown without its sign: -3
    // gives "down 3" in red. The 0 after the 5 shows that the colour goes back to white. INT32_MIN
    // has no positive counterpart in 32 bits, so it shows the largest value, 2147483647.
    struct Case {
        int32_t balance;
        const char* shown;
        uint32_t rgb;
    } cases[] = {{-3, "down 3", 0xFF0000u}, {5, "up 5", 0x00FF00u}, {0, "even", 0xFFFFFFu},
                 {INT32_MIN, "down 2147483647", 0xFF0000u}};
    for (const Case& c : cases) {
        deliver(quorvel::msg::seal::kValues, Body().u32(7).u32(4).u32(uint32_t(c.balance)));
        EXPECT_EQ(label(s, "text4"), c.shown) << c.balance;
        EXPECT_EQ(rgbOf(s->findLabel("text4")), c.rgb) << c.balance;
    }
    // The first two values were the same in each push, so one look after the loop is enough.
    EXPECT_EQ(label(s, "text1"), "7");
    EXPECT_EQ(label(s, "text2"), "held 4");

    // Both countdown types are cut at the line break alike, leaving "Seal" as the title.
    for (uint16_t type : {quorvel::msg::seal::kCountdown, quorvel::msg::seal::kCountdownAgain}) {
        deliver(type, Body().u32(40).str("breaks<br/>Seal"));
        EXPECT_EQ(countdownTitle(), "Seal") << type;
    }

    // A later seal battle map: a new panel with the last values at once.
    deliver(quorvel::msg::seal::kValues, Body().u32(9).u32(1).u32(uint32_t(-3)));
    // Closing the game destroys the panel along with its HUD, so the values found after reopening
    // must have been kept outside it.
    closeGame();
    EXPECT_EQ(SealBattleInfoUI::getInstance(), nullptr) << "the panel went with its HUD";
    ASSERT_NE(openGame(), nullptr);
    frame();
    panel = SealBattleInfoUI::getInstance();
    ASSERT_NE(panel, nullptr);
    // Nothing is pushed between the reopening and this look, so the 9 is the one from before.
    EXPECT_EQ(label(panel->getSurface(), "text1"), "9");
    EXPECT_EQ(label(panel->getSurface(), "text4"), "down 3");

    // A logout: the next login's seal battle shows none of them.
    leaveGame(Leaving::kLogout);
    // No values are pushed after this login, so the zeros show that the logout cleared them,
    // whereas closing the game alone kept the 9 and the -3.
    ASSERT_TRUE(enterMap(kSealKind));
    panel = SealBattleInfoUI::getInstance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(label(panel->getSurface(), "text1"), "0");
    EXPECT_EQ(label(panel->getSurface(), "text2"), "held 0");
    EXPECT_EQ(label(panel->getSurface(), "text4"), "even");
}

}  // namespace
