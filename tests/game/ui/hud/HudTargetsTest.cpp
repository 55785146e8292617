// What each of the HUD's function buttons and each main-menu entry leads to
// with every feature registered and the sample content's layouts: a window
// on the HUD's stack, or the request whose reply opens it. A tap that opens
// nothing, or opens the wrong thing, is a fault the recording openers of
// the other HUD tests cannot see.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/features/Features.h"
#include "game/net/LegionMessages.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UITextLookup.h"
#include "tests/game/ui/hud/HudTestSupport.h"

namespace hudtargets {

using hudtest::HudTest;
using quorvel::MainMenuUI;
using quorvel::MainUI;

class HudTargetsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The store as a login leaves it (the automatic fight's settings made).
        quorvel::g_userData->reset();
        setLevel(40);
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        quorvel::UITextLookup::set(nullptr);
        quorvel::registerFeatures();
        ASSERT_NE(openHud(), nullptr);
    }
    // The class of the window now on top of the HUD's stack, "" for none.
    std::string topWindow() {
        quorvel::MenuController* w = hudStack() != nullptr ? hudStack()->getCurrentMenu() : nullptr;
        if (w == nullptr || dynamic_cast<MainMenuUI*>(w) != nullptr) return "";
        int status = 0;
        char* plain = abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status);
        std::string name = plain != nullptr ? plain : typeid(*w).name();
        std::free(plain);
        return name.rfind("quorvel::", 0) == 0 ? name.substr(9) : name;
    }
    void closeAll() {
        quorvel::PopUpNode::closePopUpsByPriority(0);
        if (quorvel::MenuManage* stack = hudStack()) stack->closeMenu();
        for (int i = 0; i < 3; ++i) frame();
        quorvel::notice::stopWaiting();
    }
};

struct Target {
    std::string what;      // the entry or button
    std::string window;    // the class on top of the stack afterwards, "" for none
    uint16_t request;      // a request it sends instead (or as well), 0 for none
};

TEST_F(HudTargetsTest, EachMainMenuEntryOpensItsWindowOrAsksForIt) {
    const Target targets[] = {
        {"1", "ChildMenuUI", 0},  {"2", "SoulMenu", 0},   {"3", "PetCardUI", 0},  {"4", "ChildMenuUI", 0},
        {"5", "HomeLand", 0},     {"6", "TOFMenuUI", 0},  {"7", "Shopping", 0},   {"8", "QVVipMainScene", 0},
        {"9", "", quorvel::msg::legion::kGetInfo},      {"10", "CSystem", 0},
    };
    for (const Target& t : targets) {
        forget();
        game->openMainMenu();
        frame();
        MainMenuUI* menu = MainMenuUI::getInstance();
        ASSERT_NE(menu, nullptr) << t.what;
        qv_uiedit::UEComponent* entry = menu->getSurface()->findComponent(t.what);
        ASSERT_NE(entry, nullptr) << t.what;
        menu->onComponentClicked(t.what, entry);
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(topWindow(), t.window) << "entry " << t.what << "; notice: " << noticeText();
        if (t.request != 0) {
            EXPECT_FALSE(sentOf(t.request, 1).empty()) << "entry " << t.what;
        }
        closeAll();
    }
}

TEST_F(HudTargetsTest, EachFunctionButtonOpensItsWindowOrAsksForIt) {
    // The activity list's query; its reply opens the list.
    constexpr uint16_t kActivityListQuery = 0x3c04;
    const Target targets[] = {
        {"0", "GetRewardMainUI", 0},
        {"1", "", kActivityListQuery},
        {"2", "UndercityUI", 0},
        {"3", "OnHookFightUI", 0},
    };
    for (const Target& t : targets) {
        forget();
        ASSERT_NO_FATAL_FAILURE(press(MainUI::getInstance(), std::stoi(t.what)));
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(topWindow(), t.window) << "button " << t.what << "; notice: " << noticeText();
        if (t.request != 0) {
            EXPECT_FALSE(sentOf(t.request, 1).empty()) << "button " << t.what;
        }
        closeAll();
    }
}

}  // namespace hudtargets
