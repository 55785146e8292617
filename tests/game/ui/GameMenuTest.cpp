// The HUD root: scene flags, the main stack run every frame and offered
// packages top first, the pop-up container, the item-gain notices, the time
// left, countdowns, click sounds, the window query with its attack warning,
// and what the destructor tears down.
#include "game/ui/GameMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/ui/AttactWarning.h"
#include "game/ui/CDCartoon.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/ShowItemLayer.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UITextLookup.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"
#include "tests/game/ui/GameLayoutsSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using Log = std::vector<std::string>;

using widgettest::fixedText;

class GameMenuWindow : public quorvel::MenuController {
public:
    static GameMenuWindow* make(const std::string& name, Log* log) {
        GameMenuWindow* w = new GameMenuWindow();
        w->name = name;
        w->log = log;
        w->autorelease();
        return w;
    }
    void onExit() override {
        log->push_back(name + ".gone");
        quorvel::MenuController::onExit();
    }
    void close() override { requestClose(); }
    void onManageDestroyed() override {
        log->push_back(name + ".stackEnded");
        quorvel::MenuController::onManageDestroyed();
    }
    bool handlePackage(quorvel::NetPackage*) override {
        log->push_back(name + ".offered");
        return takes;
    }
    std::string name;
    Log* log = nullptr;
    bool takes = false;
};

GameMenuWindow* g_mainMenu = nullptr;
bool isMainMenu(quorvel::MenuController* w) { return w == g_mainMenu; }
bool g_onHook = false;
bool onHook() { return g_onHook; }

class GameMenuTest : public uitest::UIFixture {
protected:
    int targetWidth() const override { return 480; }
    int targetHeight() const override { return 320; }
    void SetUp() override {
        uitest::UIFixture::SetUp();
        quorvel::UITextLookup::set(&fixedText);
        quorvel::g_userData = new quorvel::UserData();
        quorvel::GameMenu::setMainMenuProbe(&isMainMenu);
        quorvel::GameMenu::setOnHookQuery(&onHook);
        hud = quorvel::GameMenu::create();
        ASSERT_NE(nullptr, hud);
        hud->retain();
        scene->addChild(hud, 1);
    }
    void TearDown() override {
        if (hud) {
            hud->removeFromParentAndCleanup(true);
            hud->release();
        }
        frame();
        scene->removeAllChildrenWithCleanup(true);
        quorvel::GameMenu::setMainMenuProbe(nullptr);
        quorvel::GameMenu::setOnHookQuery(nullptr);
        g_mainMenu = nullptr;
        g_onHook = false;
        delete quorvel::g_userData;
        quorvel::g_userData = nullptr;
        quorvel::UITextLookup::set(nullptr);
        uitest::UIFixture::TearDown();
    }
    GameMenuWindow* open(const std::string& name) {
        GameMenuWindow* w = GameMenuWindow::make(name, &log);
        hud->getMenuManage()->addMenu(w, 0);
        return w;
    }
    // Effect names played since the recorder was installed.
    static std::vector<std::string> played(const coretest::RecordedSound& sound) {
        std::vector<std::string> names;
        for (const std::string& c : sound.output.calls) {
            if (c.rfind("playEffect ", 0) == 0) names.push_back(c);
        }
        return names;
    }
    quorvel::GameMenu* hud = nullptr;
};

TEST_F(GameMenuTest, BuiltLayerAndChildren) {
    EXPECT_FLOAT_EQ(-1, hud->getScaleY());
    ASSERT_NE(nullptr, hud->getEffectCartoon());
    EXPECT_EQ(hud, hud->getEffectCartoon()->getParent());
    EXPECT_EQ(6, hud->getEffectCartoon()->getZOrder());
    ASSERT_NE(nullptr, hud->getShowItemLayer());
    EXPECT_EQ(5, hud->getShowItemLayer()->getZOrder());
    quorvel::TopMessage* top = quorvel::GameMenu::getTopMessage();
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(hud, top->getParent());
    EXPECT_EQ(99, top->getZOrder());
    EXPECT_EQ(45, top->getMessageTop());
}

TEST_F(GameMenuTest, SceneFlagsFollowTheSceneKindItIsBuiltIn) {
    struct Case {
        uint8_t kind;
        uint8_t quorvel::UserData::SceneFlagsRecord::*flag;
    } cases[] = {{13, &quorvel::UserData::SceneFlagsRecord::endlessTrialFlag},
                 {14, &quorvel::UserData::SceneFlagsRecord::worldBossFlag},
                 {15, &quorvel::UserData::SceneFlagsRecord::sealBattleFlag},
                 {18, &quorvel::UserData::SceneFlagsRecord::quizFlag}};
    for (const Case& c : cases) {
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = c.kind;
        quorvel::GameMenu* special = quorvel::GameMenu::create();
        EXPECT_EQ(1, quorvel::g_userData->sceneFlags().*c.flag) << int(c.kind);
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
        quorvel::GameMenu* normal = quorvel::GameMenu::create();
        EXPECT_EQ(0, quorvel::g_userData->sceneFlags().*c.flag) << int(c.kind);
        (void)special;
        (void)normal;
        frame();
    }
}

TEST_F(GameMenuTest, UpdateRunsTheMainStackEveryFrame) {
    GameMenuWindow* a = open("a");
    GameMenuWindow* b = open("b");
    EXPECT_EQ(hud, b->getParent());
    b->close();
    frame();
    EXPECT_EQ(a, hud->getMenuManage()->getCurrentMenu());
    EXPECT_EQ((Log{"b.gone"}), log);
}

TEST_F(GameMenuTest, PackagesAreOfferedTopWindowFirst) {
    GameMenuWindow* a = open("a");
    GameMenuWindow* b = open("b");
    (void)a;
    hud->offerPackageToMenus(nullptr);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ("b.offered", log.front());
    EXPECT_EQ((Log{"b.offered", "a.offered"}), log);
    log.clear();
    b->takes = true;
    hud->offerPackageToMenus(nullptr);
    EXPECT_EQ((Log{"b.offered"}), log);
}

TEST_F(GameMenuTest, PopUpContainerIsMadeOnceOverTheItemBannerAndTheEffects) {
    EXPECT_EQ(nullptr, quorvel::PopUpNode::getInstance());
    quorvel::PopUpNode* node = hud->getPopUpNode();
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(hud, node->getParent());
    EXPECT_GT(node->getZOrder(), int(quorvel::GameMenu::kZShowItemLayer)) << "questions over the item banner";
    EXPECT_GT(node->getZOrder(), int(quorvel::GameMenu::kZEffectCartoon));
    EXPECT_LT(node->getZOrder(), int(quorvel::GameMenu::kZTopMessage)) << "the notices still over the questions";
    EXPECT_EQ(node, hud->getPopUpNode());
    EXPECT_EQ(node, quorvel::PopUpNode::getInstance());
    hud->removePopUpNode();
    EXPECT_EQ(nullptr, quorvel::PopUpNode::getInstance());
}

TEST_F(GameMenuTest, DestructorClosesEveryWindowAndRemovesTheContainer) {
    open("a");
    open("b");
    hud->getPopUpNode();
    hud->removeFromParentAndCleanup(true);
    hud->release();
    hud = nullptr;
    frame();
    EXPECT_EQ(nullptr, quorvel::PopUpNode::getInstance());
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "b.stackEnded"));
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "a.gone"));
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "b.gone"));
}

TEST_F(GameMenuTest, FiveNoticesKeepTheLatestFourVisible) {
    quorvel::ShowItemLayer* items = hud->getShowItemLayer();
    std::vector<sg2d::SGNode*> notices;
    for (int i = 0; i < 5; ++i) {
        sg2d::SGNode* n = sg2d::SGNode::create();
        n->setPosition(sg2d::SGPoint(10, 200));
        items->pushItemNode(n);
        notices.push_back(n);
    }
    EXPECT_FALSE(notices[0]->isVisible());
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(notices[i]->isVisible()) << i;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(notices[i + 1]->getPositionY() - 70, notices[i]->getPositionY()) << i;
    }
    EXPECT_FLOAT_EQ(200, notices[4]->getPositionY());
    EXPECT_FLOAT_EQ(200 - 4 * 70, notices[0]->getPositionY());
    items->pushItemNode(nullptr);
    EXPECT_EQ(5u, items->getChildrenCount());
}

TEST_F(GameMenuTest, TimeLeftCountsDownEachSecond) {
    EXPECT_EQ(nullptr, hud->getTimeLeftLabel());
    hud->setTimeLeft(125);
    sg2d::SGLabelTTF* label = hud->getTimeLeftLabel();
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(hud, label->getParent());
    EXPECT_STREQ("2t1/1615t1/63", label->getString());
    EXPECT_FLOAT_EQ(-1, label->getScaleY());
    EXPECT_FLOAT_EQ(100, label->getPositionY());
    // The scheduler's first frame only starts the timer.
    for (int i = 0; i < 12; ++i) frame(0.1);
    EXPECT_EQ(124, hud->getTimeLeft());
    EXPECT_STREQ("2t1/1614t1/63", label->getString());
    hud->setTimeLeft(0);
    EXPECT_STREQ("0t1/1610t1/63", label->getString());
    for (int i = 0; i < 30; ++i) frame(0.1);
    EXPECT_EQ(0, hud->getTimeLeft());
    EXPECT_EQ(label, hud->getTimeLeftLabel());

    // A short time runs out and stops by itself.
    hud->setTimeLeft(2);
    for (int i = 0; i < 50; ++i) frame(0.1);
    EXPECT_EQ(0, hud->getTimeLeft());
    EXPECT_STREQ("0t1/1610t1/63", label->getString());
}

TEST_F(GameMenuTest, CountdownIsShownOnceAndRemovedWithZero) {
    hud->showCountdown(10, 100, 50);
    auto* cd = dynamic_cast<quorvel::CDCartoon*>(hud->getChildByTag(quorvel::GameMenu::kCountdownTag));
    ASSERT_NE(nullptr, cd);
    EXPECT_EQ(1, cd->getZOrder());
    EXPECT_FLOAT_EQ(100, cd->getPositionX());
    EXPECT_FLOAT_EQ(50, cd->getPositionY());
    hud->showCountdown(3, 5, 5);
    EXPECT_EQ(cd, hud->getChildByTag(quorvel::GameMenu::kCountdownTag));
    EXPECT_FLOAT_EQ(10, cd->getTimeLeft());
    hud->showCountdown(0, 0, 0);
    EXPECT_EQ(nullptr, hud->getChildByTag(quorvel::GameMenu::kCountdownTag));
    hud->showCountdown(0, 0, 0);
}

TEST_F(GameMenuTest, ClickSoundsOfAnySurface) {
    qvtest::QVTestRoots roots;  // the sound settings are read from the save area
    coretest::RecordedSound sound;
    ui::UEPButton* close = new ui::UEPButton();
    close->setName("close");
    ui::UEPButton* ok = new ui::UEPButton();
    ok->setName("ok");
    ui::UEPToggleButton* toggle = new ui::UEPToggleButton();
    toggle->setName("tab");
    qv_uiedit::UEComponent* plain = new qv_uiedit::UEComponent();
    plain->setName("panel");
    qv_uiedit::UEComponent* plainClose = new qv_uiedit::UEComponent();
    plainClose->setName("close");

    const std::string closeSound = quorvel::SoundController::effectNameOfKind(10);
    const std::string buttonSound = quorvel::SoundController::effectNameOfKind(11);
    struct Case {
        qv_uiedit::UEComponent* component;
        const std::string* sound;
    } cases[] = {{close, &closeSound}, {ok, &buttonSound}, {toggle, &buttonSound}, {plain, nullptr},
                 {plainClose, &closeSound}};
    for (const Case& c : cases) {
        sound.output.calls.clear();
        hud->onComponentClicked(nullptr, c.component);
        const std::vector<std::string> names = played(sound);
        if (!c.sound) {
            EXPECT_TRUE(names.empty()) << c.component->getName();
        } else {
            ASSERT_EQ(1u, names.size()) << c.component->getName();
            EXPECT_NE(std::string::npos, names[0].find(*c.sound)) << names[0];
        }
    }
    hud->onComponentClicked(nullptr, nullptr);
    for (qv_uiedit::UEComponent* c : {static_cast<qv_uiedit::UEComponent*>(close), static_cast<qv_uiedit::UEComponent*>(ok),
                                      static_cast<qv_uiedit::UEComponent*>(toggle), plain, plainClose}) {
        c->release();
    }
}

TEST_F(GameMenuTest, WindowQueryAndTheAttackWarning) {
    EXPECT_FALSE(hud->isWindowOpen(true));
    EXPECT_FALSE(hud->isWindowOpen(false));
    EXPECT_EQ(nullptr, quorvel::AttactWarning::getInstance(false));

    g_mainMenu = open("main");
    EXPECT_FALSE(hud->isWindowOpen(true));
    EXPECT_FALSE(hud->isWindowOpen(false));
    EXPECT_EQ(nullptr, quorvel::AttactWarning::getInstance(false));

    open("bag");
    EXPECT_TRUE(hud->isWindowOpen(true));
    EXPECT_EQ(nullptr, quorvel::AttactWarning::getInstance(false));
    g_onHook = true;
    EXPECT_FALSE(hud->isWindowOpen(false));
    EXPECT_EQ(nullptr, quorvel::AttactWarning::getInstance(false));
    g_onHook = false;
    EXPECT_FALSE(hud->isWindowOpen(false));
    quorvel::AttactWarning* warning = quorvel::AttactWarning::getInstance(false);
    ASSERT_NE(nullptr, warning);
    EXPECT_EQ(scene, warning->getParent());
    EXPECT_EQ(3, warning->getZOrder());
    EXPECT_FLOAT_EQ(2, warning->getShowTime());
    // A second strike reuses the warning on screen.
    EXPECT_FALSE(hud->isWindowOpen(false));
    EXPECT_EQ(warning, quorvel::AttactWarning::getInstance(false));
    EXPECT_EQ(3u, scene->getChildrenCount());  // stage, HUD, warning
}

}  // namespace
