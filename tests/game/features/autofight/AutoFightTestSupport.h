// The auto-fight windows' test bed: the playing state of the world tests (a
// game scene on a controlled clock, connected to a stand-in game server, the
// store with its protection AI), plus the two layouts written here and
// helpers that tap a component as a touch would.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/features/Features.h"
#include "game/features/autofight/OnHookFightUI.h"
#include "game/features/autofight/PickupUI.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/ProtectionAI.h"
#include "tests/game/world/WorldSceneSupport.h"

namespace autofighttest {

using widgettest::element;

// Builds the two auto-fight windows from layouts written as XML text, packed and mounted for each
// test, and drives them through their own click and action handlers. SetUp() prepares the world,
// the features, the texts and the VIP level before the pack is mounted; a fixture that overrides
// ownLayouts() mounts its own instead. openFight() puts the settings window on the HUD's stack,
// and openPickup() goes through it to the second window. The VIP level and the user data are
// global, so they are reset around each test.
inline std::string box(const std::string& kind, const std::string& name, int x, int y, int w = 30, int h = 30,
                       const std::string& extra = "", const std::string& childs = "") {
    return element(kind,
                   "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                       std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"" + extra,
                   childs);
}

// The names are the ones by which the window and the tests find components, so a renamed box here
// shows up as a missing component there.
inline std::string fightLayout() {
    std::string c = widgettest::button("close", 360, 4) + widgettest::button("sqsz", 300, 4);
    // The toggles stand 40 apart: button3 at x = 10, button9 at x = 250.
    for (int n = 3; n <= 9; ++n) c += box("UEToggleButton", "button" + std::to_string(n), 10 + 40 * (n - 3), 50);
    c += box("UETextInput", "kuang", 10, 90, 150, 30);
    c += box("UELabel", "textbox1", 170, 90, 40, 30) + box("UELabel", "textbox2", 220, 90, 40, 30);
    c += box("UECanvas", "xiala1", 270, 90, 40, 40) + box("UECanvas", "xiala2", 320, 90, 40, 40);
    c += box("UEToggleButton", "kqgj", 10, 140, 80, 30);
    for (const char* n : {"gn1", "gn2", "sm1", "gn8", "gn9", "sm3"}) c += box("UEImageBox", n, 100, 140, 10, 10);
    // Three levels deep: kw1 holds the scroll pane xia, and that holds xia1, the place of the
    // first choice.
    c += box("UECanvas", "kw1", 10, 180, 380, 60, "",
             box("UEScrollPan", "xia", 0, 0, 380, 60, " EnableScrollH=\"true\"", box("UECanvas", "xia1", 0, 0, 50, 50)));
    return widgettest::layout("ui_fuzhubaohu", 400, 250, c);
}

inline std::string pickupLayout() {
    std::string c = widgettest::button("close", 260, 4);
    c += box("UEToggleButton", "button1", 10, 50) + box("UEToggleButton", "button2", 50, 50);
    c += box("UEToggleButton", "button3", 90, 50, 30, 30, " userTag=\"2\"");
    c += box("UEToggleButton", "button4", 130, 50, 30, 30, " userTag=\"3\"");
    for (const char* n : {"t3", "t31", "t32", "t4", "t41", "t42"}) c += box("UEImageBox", n, 10, 100, 10, 10);
    return widgettest::layout("ui_fuzhubaohu_xuan", 300, 150, c);
}

// Text 6/400 takes the level.
inline std::string texts(int table, int id) {
    // Only this text has a placeholder, so a test can see the level put into it; every other id
    // gets the fixed test text.
    return table == 6 && id == 400 ? std::string("Needs VIP {0%d}") : widgettest::fixedText(table, id);
}

// Returned by reference, so a test can set the level with an assignment at any time and the source
// installed in SetUp() reads the new value on its next call.
inline int& vipLevel() {
    static int level = 0;
    return level;
}

class AutoFightTest : public worldtest::WorldSceneTest {
protected:
    void SetUp() override {
        worldtest::WorldSceneTest::SetUp();
        // The user data is a global that outlives a test, so what the last one left is cleared
        // before the features are registered.
        quorvel::g_userData->reset();
        quorvel::registerFeatures();
        quorvel::UITextLookup::set(&texts);
        vipLevel() = 0;
        quorvel::PickupUI::setVipLevelSource([] { return vipLevel(); });
        // Comes after the shared setup, so a fixture with its own pack still gets the features,
        // texts and VIP source.
        if (!ownLayouts()) return;
        qvtest::TestPackWriter w;
        w.add("/ui_edit/guaji/ui_fuzhubaohu.gui.xml", fightLayout());
        w.add("/ui_edit/guaji/ui_fuzhubaohu_xuan.gui.xml", pickupLayout());
        const std::string pack = layouts.roots->tmp().file("autofight.pak");
        // The pack is mounted only if it was written, and mount() has to answer 1.
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    }
    // False: the windows' layouts come from a pack the test mounts itself.
    virtual bool ownLayouts() const { return true; }
    void TearDown() override {
        // The source and the running fight are undone while the world still stands; the base class
        // takes that down last.
        quorvel::PickupUI::setVipLevelSource(nullptr);
        quorvel::g_userData->stopOnHook(0);
        worldtest::WorldSceneTest::TearDown();
    }
    // Needs an open game; openFight() sees to that before it uses the stack.
    quorvel::MenuManage* hudStack() { return game->getGameMenu()->getMenuManage(); }
    quorvel::ProtectionAI* protection() { return quorvel::g_userData->getProtectionAI(); }

    quorvel::OnHookFightUI* openFight() {
        // A game that is already open is kept, so one test can open the window several times.
        if (game == nullptr && openGame() == nullptr) return nullptr;
        // A window that asked to close leaves on the next frames.
        frame();
        frame();
        // Comes after the two frames, so that messages sent by a closing window aren't counted
        // with those of the new one.
        forget();
        fight = dynamic_cast<quorvel::OnHookFightUI*>(
            quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kAutoFightSettings));
        frame();
        return fight;
    }
    quorvel::PickupUI* openPickup() {
        if (openFight() == nullptr) return nullptr;
        // Goes through the button of the settings window as a player does, so that window stays
        // beneath the new one.
        clickIn(fight, "sqsz");
        frame();
        return dynamic_cast<quorvel::PickupUI*>(hudStack()->getCurrentMenu());
    }
    // What a tap does: a toggle flips itself first, then the window hears it.
    template <class W>
    void clickIn(W* window, const std::string& name) {
        qv_uiedit::UEComponent* c = window->getSurface()->findComponent(name);
        ASSERT_NE(c, nullptr) << name;
        // The flip has to come before the call, because the handler reads the toggle's new state.
        if (auto* toggle = dynamic_cast<ui::UEPToggleButton*>(c)) toggle->setChecked(!toggle->isChecked());
        window->onComponentClicked(name, c);
    }
    template <class W>
    void answer(W* window, const std::string& command) {
        // Action and event live on the stack and last only for this call; the command text alone
        // says which answer was chosen.
        ui::Action action(command);
        ui::ActionEvent event(nullptr, &action);
        window->actionPerformed(nullptr, &event);
    }
    template <class W>
    bool checked(W* window, const std::string& name) {
        ui::UEPToggleButton* t = window->getSurface()->findToggleButton(name);
        // A missing toggle also counts as unchecked, so a false expectation passes for a misspelt
        // name too; shown() behaves the same way.
        return t != nullptr && t->isChecked();
    }
    template <class W>
    bool shown(W* window, const std::string& name) {
        qv_uiedit::UEComponent* c = window->getSurface()->findComponent(name);
        return c != nullptr && c->isVisible();
    }

    // Set anew by each openFight() and null if that failed; the window belongs to the menu stack,
    // not to the fixture.
    quorvel::OnHookFightUI* fight = nullptr;
};

}  // namespace autofighttest
