// The NPC dialog's test bed: the world on the test map with the stand-in
// game server, the two dialog layouts written by the test, texts "L<n>" for
// the NPC table (so every label is distinct) and "t<table>/<id>" for the
// rest, NPCs placed by function word and ranking kind, the replies handed
// out as the listener registry hands them, and recording openers for the
// windows of other features.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/Features.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcMenuUI.h"
#include "game/features/npc_services/NpcReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/Npc.h"
#include "tests/game/world/WorldUnitsSupport.h"

namespace npctest {

using nettest::Body;
using widgettest::element;

inline std::string attrs(const std::string& name, int x, int y, int w, int h) {
    return "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"";
}

inline std::string label(const std::string& name, int x, int y, int w, int h, const std::string& text = "") {
    return element("UELabel", attrs(name, x, y, w, h) + " text=\"" + text +
                                  "\" textColor=\"ffffffff\" textFont=\"Arial\" textFontSize=\"14\"");
}

// The row template: its button over the whole row, icon canvas, text label.
inline std::string row(int h) {
    return element("UEFileNode", attrs("1", 0, 0, 300, h),
                   widgettest::button("b1", 0, 0, 300, h) + element("UECanvas", attrs("b2", 4, 4, 32, 32)) +
                       label("b3", 40, 8, 250, 24, "template"));
}

inline std::string head() {
    return label("npcname", 10, 10, 200, 24) + element("UEImageBox", attrs("npc", 10, 40, 100, 120)) +
           element("UECanvas", attrs("neirong", 120, 40, 340, 80)) + widgettest::button("close", 420, 5, 40, 30);
}

// Full dialog: the list shows three 40-px rows at once.
inline std::string fullLayout() {
    const std::string hidden = "<com.z2u.studio.ui.edit.gui.UECanvas " + attrs("xianhua", 120, 130, 200, 30) +
                               " visible=\"false\" enable=\"true\" enable_focus=\"true\" enable_childs=\"true\">"
                               "<childs>" + label("x2", 0, 0, 90, 24) + label("x4", 100, 0, 90, 24) +
                               "</childs></com.z2u.studio.ui.edit.gui.UECanvas>";
    return widgettest::layout("ui_npc", 480, 320,
                              head() + hidden +
                                  element("UEScrollPan", attrs("gongneng", 120, 170, 300, 120) +
                                                             " EnableScrollV=\"true\" EnableElasticity=\"true\"",
                                          row(40)));
}

inline std::string talkLayout() { return widgettest::layout("ui_npc1", 480, 320, head()); }

inline std::string texts(int table, int id) {
    if (table == 2) return "L" + std::to_string(id);
    if (table == 6 && id == 333) return "{0%s} asks {1%d}";
    return widgettest::fixedText(table, id);
}

// A window of another feature, as its opener would give it.
class FakeWindow : public quorvel::MenuController {
public:
    static FakeWindow* make() {
        auto* w = new FakeWindow();
        w->autorelease();
        return w;
    }
    void close() override { requestClose(); }
};

struct Opened {
    std::string name;
    std::vector<int64_t> numbers;
};

inline std::vector<Opened>& opened() {
    static std::vector<Opened> all;
    return all;
}

template <const char* const* Name>
quorvel::MenuController* recordingOpener(const quorvel::MenuArgs& args) {
    opened().push_back({*Name, args.numbers});
    return FakeWindow::make();
}

inline std::vector<std::pair<int, bool>>& pauses() {
    static std::vector<std::pair<int, bool>> all;
    return all;
}

// The first child of the node of class T, or null.
template <class T>
T* childOf(sg2d::SGNode* node) {
    for (unsigned i = 0; node != nullptr && i < node->getChildrenCount(); ++i) {
        if (auto* t = dynamic_cast<T*>(static_cast<sg2d::SGNode*>(node->getChildren()->objectAtIndex(i)))) return t;
    }
    return nullptr;
}

// The rows of a list that carry a button of that name, in content order.
inline std::vector<qv_uiedit::UEComponent*> rowsNamed(ui::UESurfaceNode* surface, const std::string& button) {
    std::vector<qv_uiedit::UEComponent*> out;
    ui::UEPScrollPan* pane = surface != nullptr ? surface->findScrollPan("gongneng") : nullptr;
    qv::UIScrollView* view = pane != nullptr ? pane->getScrollView() : nullptr;
    for (unsigned i = 0; view != nullptr && i < view->getContentCount(); ++i) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(view->getContentChildren()->objectAtIndex(i));
        if (c != nullptr && c->findChildByName(button, true) != nullptr) out.push_back(c);
    }
    return out;
}

class NpcServicesTest : public worldtest::WorldUnitsTest {
protected:
    static constexpr uint32_t kTemplate = 30;

    void SetUp() override {
        worldtest::WorldUnitsTest::SetUp();
        quorvel::registerFeatures();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/shangdian/ui_npc.gui.xml", fullLayout());
        w.add("/ui_edit/shangdian/ui_npc1.gui.xml", talkLayout());
        const std::string pack = layouts.roots->tmp().file("npc.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        quorvel::UITextLookup::set(&texts);
        opened().clear();
        pauses().clear();
        quorvel::NpcMenu::setAutoFightPause([](int reason, bool on) { pauses().push_back({reason, on}); });
        openOnMap(5, 5);
        dispatch(0x9002, worldtest::npcRecord(kTemplate, "Hale"));
    }
    void TearDown() override {
        quorvel::NpcMenu::setAutoFightPause(nullptr);
        quorvel::GameMenu::setOnHookQuery(nullptr);
        for (const std::string& name : fakes) quorvel::MenuOpeners::remove(name);
        quorvel::g_userData->sceneKind = 0;
        worldtest::WorldUnitsTest::TearDown();
    }

    quorvel::Npc* npcWith(uint32_t flags, uint8_t rankKind = 0, uint32_t n = 1) {
        dispatch(0x9006, worldtest::npcEntry(worldtest::unitId(0, n), 6, 5, kTemplate));
        quorvel::Npc* npc = unit<quorvel::Npc>(worldtest::unitId(0, n));
        if (npc != nullptr) {
            npc->setFunctions(flags);
            npc->setRankKind(rankKind);
        }
        return npc;
    }
    static std::string idHex(uint32_t n = 1) { return Body().id(worldtest::unitId(0, n)).hex(); }

    // What the world's NPC touch does; the menu entered the screen.
    quorvel::NpcMenu* open(quorvel::Npc* npc) {
        forget();
        game->openNpcMenu(npc);
        frame();
        return quorvel::NpcMenu::getInstance();
    }
    void reply(uint16_t type, const Body& body = Body(), uint8_t flag = 0) {
        nettest::PacketPtr p = nettest::reply(type, body, flag);
        quorvel::SendHandler::dispatch(p.get());
    }
    static Body errorText(const std::string& text) { return Body().str(text); }
    // The menu opened with its dialog built: talk in, nothing else asked.
    quorvel::NpcMenu* openBuilt(quorvel::Npc* npc, const std::string& talk = "Welcome") {
        quorvel::NpcMenu* menu = open(npc);
        if (menu == nullptr) return nullptr;
        reply(0x3607, Body().str(talk));
        frame();
        return menu;
    }
    // Windows of other features answer through recording openers.
    template <const char* const* Name>
    void fake() {
        quorvel::MenuOpeners::add(*Name, &recordingOpener<Name>);
        fakes.push_back(*Name);
    }
    void tap(quorvel::NpcMenu* menu, const std::string& name, int tag = 0) {
        qv_uiedit::UEComponent* c = menu->findEntryButton(name);
        if (c != nullptr) c->setTag(tag);
        menu->onComponentClicked(name, c);
    }
    void command(ui::ActionListener* to, const std::string& name, int value = 0) {
        ui::Action action(name);
        action.setValue(value);
        ui::ActionEvent event(nullptr, &action);
        to->actionPerformed(nullptr, &event);
    }
    quorvel::MenuManage* hudStack() { return game->getGameMenu()->getMenuManage(); }

    std::vector<std::string> fakes;
};

}  // namespace npctest
