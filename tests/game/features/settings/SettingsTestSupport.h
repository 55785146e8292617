// The settings window's test bed: the playing state of the world tests (a
// game scene on a controlled clock, connected to a stand-in game server),
// plus the layouts of the window, its two panels and the login screens it
// leads back to, a channel chosen per test, texts "t<table>/<id>" with a
// template for the confirmations, and a recording web-page opener.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/linux/SGUrlOpener.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/GameSetData.h"
#include "game/core/PublicConst.h"
#include "game/features/Features.h"
#include "game/features/settings/CSystem.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "tests/game/core/LoginSceneSupport.h"
#include "tests/game/world/WorldSceneSupport.h"

namespace settingstest {

using widgettest::element;

inline std::string box(const std::string& kind, const std::string& name, int x, int y, int w = 30, int h = 30) {
    return element(kind, "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                             "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"");
}

// The settings layout: every widget the window looks up.
inline std::string systemLayout(const std::string& rootName) {
    std::string childs;
    int x = 0;
    for (const char* b : {"close", "qh", "tc", "sq", "lx"}) childs += widgettest::button(b, 10 + 50 * x++, 10);
    for (int n = 0; n < quorvel::CSystem::kCheckBoxes; ++n) {
        childs += box("UEToggleButton", "checkbox" + std::to_string(n), 10 + 40 * n, 60);
    }
    childs += box("UEImageBox", "t8", 10, 100);
    return widgettest::layout(rootName, 400, 200, childs);
}

inline std::string contactLayout() {
    return widgettest::layout("ui_lianxifangshi", 400, 300,
                              widgettest::button("close", 10, 10) + box("UECanvas", "dianhua", 10, 50, 300, 40) +
                                  box("UECanvas", "sdk", 10, 100, 300, 180));
}

inline std::string guideLinkLayout() {
    return widgettest::layout("ui_app_gonglueluntan", 300, 100,
                              widgettest::button("close", 10, 10) + widgettest::button("bt1", 60, 10) +
                                  widgettest::button("bt2", 110, 10));
}

// The platform centre menu: "bt1" to "bt5" and "close" (no "bt6").
inline std::string centreLayout() {
    std::string childs = widgettest::button("close", 10, 10);
    for (int n = 1; n <= 5; ++n) childs += widgettest::button("bt" + std::to_string(n), 10 + 50 * n, 60);
    return widgettest::layout("ui_shequ", 320, 120, childs);
}

// Text 6/190 is the confirmations' template.
inline std::string texts(int table, int id) {
    return table == 6 && id == 190 ? std::string("Leave: {0%s}?") : widgettest::fixedText(table, id);
}

class SettingsTest : public worldtest::WorldSceneTest {
protected:
    void SetUp() override {
        worldtest::WorldSceneTest::SetUp();
        quorvel::registerFeatures();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/xitongshezhi/ui_xitongshezhi.gui.xml", systemLayout("ui_xitongshezhi"));
        w.add("/ui_edit/ui_app/ui_app_xitongshezhi.gui.xml", systemLayout("ui_app_xitongshezhi"));
        w.add("/ui_edit/xitongshezhi/ui_lianxifangshi.gui.xml", contactLayout());
        w.add("/ui_edit/ui_app/ui_app_gonglueluntan.gui.xml", guideLinkLayout());
        // Over the sample pack's, which a draw test may have mounted.
        w.add("/ui_edit/xitongshezhi/ui_shequ.gui.xml", centreLayout(), 3);
        w.add("/ui_edit/denglu_ui/ui_denglu3.gui.xml", logintest::accountInputLayout("ui_denglu3"));
        w.add("/ui_edit/denglu_ui/ui_denglu2.gui.xml", logintest::accountInputLayout("ui_denglu2"));
        w.add("/ui_edit/denglu_ui/ui_juesexuanze.gui.xml", logintest::roleSelectLayout());
        const std::string pack = layouts.roots->tmp().file("settings.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        quorvel::UITextLookup::set(&texts);
        quorvel::PublicConst* constants = quorvel::PublicConst::getInstance();
        savedChannel = constants->getChannelId();
        savedApp = constants->getAppId();
        setChannel(7, 5);
        quorvel::GameSetData::destroyInstance();
        sg2d::SGUrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.size() > 1 ? argv.back() : std::string());
            return true;
        });
    }
    void TearDown() override {
        sg2d::SGUrlOpener::setLauncher(nullptr);
        window = nullptr;
        worldtest::WorldSceneTest::TearDown();
        quorvel::GameSetData::destroyInstance();
        setChannel(savedApp, savedChannel);
    }
    static void setChannel(int32_t app, int16_t channel) {
        quorvel::PublicConst::getInstance()->setAppId(app);
        quorvel::PublicConst::getInstance()->setChannelId(channel);
    }
    quorvel::MenuManage* hudStack() { return game->getGameMenu()->getMenuManage(); }

    // The game scene entered and the window opened by name on the HUD's
    // stack, as the main menu and the tutorial's head icon open it.
    quorvel::CSystem* openWindow() {
        if (game == nullptr && openGame() == nullptr) return nullptr;
        window = dynamic_cast<quorvel::CSystem*>(
            quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kSystem));
        frame();
        return window;
    }
    ui::UEPToggleButton* checkBox(int n) { return window->getCheckBox(n); }
    // What a tap does: a toggle flips itself first, then the window hears
    // the click.
    void click(const std::string& name) {
        qv_uiedit::UEComponent* c = window->getSurface()->findComponent(name);
        ASSERT_NE(c, nullptr) << name;
        if (auto* toggle = dynamic_cast<ui::UEPToggleButton*>(c)) toggle->setChecked(!toggle->isChecked());
        window->onComponentClicked(name, c);
    }
    void answer(const std::string& command) {
        ui::Action action(command);
        ui::ActionEvent event(nullptr, &action);
        window->actionPerformed(nullptr, &event);
    }
    bool shown(const std::string& name) {
        qv_uiedit::UEComponent* c = window->getSurface()->findComponent(name);
        return c != nullptr && c->isVisible();
    }
    std::string settingsFile() {
        std::string bytes;
        qvtest::QVTestTempDir::readFile(layouts.roots->save(quorvel::GameSetData::kFileName), bytes);
        return bytes;
    }
    bool writeSettings(const std::string& bytes) {
        return qvtest::QVTestTempDir::writeFile(layouts.roots->save(quorvel::GameSetData::kFileName), bytes);
    }

    quorvel::CSystem* window = nullptr;
    std::vector<std::string> opened;
    int32_t savedApp = 0;
    int16_t savedChannel = 0;
};

}  // namespace settingstest
