/*
 * Builds the world the NPC dialog tests run in. SetUp packs the two layouts made by the string
 * helpers, mounts the pack, installs the text lookup and the pause hook, and opens the map. A test
 * then places an NPC with npcWith(), brings up its menu with open() and feeds it server packets
 * through reply(). Opened windows and pauses are gathered in two lists that outlive a test, so
 * SetUp clears them.
 */
#include "tests/game/features/npc_services/NpcServicesTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace npctest {

// Values go into the XML unescaped, so a name must hold no quote or ampersand.
std::string attrs(const std::string& name, int x, int y, int w, int h) {
    return "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"";
}

std::string label(const std::string& name, int x, int y, int w, int h, const std::string& text) {
    return element("UELabel", attrs(name, x, y, w, h) + " text=\"" + text +
                                  "\" textColor=\"ffffffff\" textFont=\"Arial\" textFontSize=\"14\"");
}

std::string row(int h) {
    return element("UEFileNode", attrs("1", 0, 0, 300, h),
                   widgettest::button("b1", 0, 0, 300, h) + element("UECanvas", attrs("b2", 4, 4, 32, 32)) +
                       label("b3", 40, 8, 250, 24, "template"));
}

std::string head() {
    return label("npcname", 10, 10, 200, 24) + element("UEImageBox", attrs("npc", 10, 40, 100, 120)) +
           element("UECanvas", attrs("neirong", 120, 40, 340, 80)) + widgettest::button("close", 420, 5, 40, 30);
}

// The list must keep the name gongneng: rowsNamed() looks it up and gives an empty result, not an
// error, when there is no such pane. The xianhua canvas starts invisible with its two labels
// inside.
std::string fullLayout() {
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

std::string talkLayout() { return widgettest::layout("ui_npc1", 480, 320, head()); }

// Table 2 with id 5 gives "L5". Id 333 of table 6 is a format with a string slot and a number
// slot.
std::string texts(int table, int id) {
    if (table == 2) return "L" + std::to_string(id);
    if (table == 6 && id == 333) return "{0%s} asks {1%d}";
    return widgettest::fixedText(table, id);
}

// --- FakeWindow ---

FakeWindow* FakeWindow::make() {
    // Autoreleased, so the caller owns no reference and the window lasts only if something retains
    // it.
    auto* w = new FakeWindow();
    w->autorelease();
    return w;
}

void FakeWindow::close() { requestClose(); }

std::vector<Opened>& opened() {
    static std::vector<Opened> all;
    return all;
}

std::vector<std::pair<int, bool>>& pauses() {
    static std::vector<std::pair<int, bool>> all;
    return all;
}

std::vector<qv_uiedit::UEComponent*> rowsNamed(ui::UESurfaceNode* surface, const std::string& button) {
    std::vector<qv_uiedit::UEComponent*> out;
    ui::UEPScrollPan* pane = surface != nullptr ? surface->findScrollPan("gongneng") : nullptr;
    qv::UIScrollView* view = pane != nullptr ? pane->getScrollView() : nullptr;
    for (unsigned i = 0; view != nullptr && i < view->getContentCount(); ++i) {
        // Children of another type or without the button are passed over, so an index in the
        // result can be lower than the row's index in the pane.
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(view->getContentChildren()->objectAtIndex(i));
        if (c != nullptr && c->findChildByName(button, true) != nullptr) out.push_back(c);
    }
    return out;
}

// --- NpcServicesTest ---

void NpcServicesTest::SetUp() {
    worldtest::WorldUnitsTest::SetUp();
    quorvel::registerFeatures();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/shangdian/ui_npc.gui.xml", fullLayout());
    w.add("/ui_edit/shangdian/ui_npc1.gui.xml", talkLayout());
    const std::string pack = layouts.roots->tmp().file("npc.pak");
    // A failed ASSERT here skips the test body, but TearDown still runs.
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    quorvel::UITextLookup::set(&texts);
    opened().clear();
    pauses().clear();
    quorvel::NpcMenu::setAutoFightPause([](int reason, bool on) { pauses().push_back({reason, on}); });
    openOnMap(5, 5);
    dispatch(0x9002, worldtest::npcRecord(kTemplate, "Hale"));
}

void NpcServicesTest::TearDown() {
    // The hooks, the openers and the scene kind are global state that would otherwise carry over
    // into the next test.
    quorvel::NpcMenu::setAutoFightPause(nullptr);
    quorvel::GameMenu::setOnHookQuery(nullptr);
    for (const std::string& name : fakes) quorvel::MenuOpeners::remove(name);
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    worldtest::WorldUnitsTest::TearDown();
}

// Flags and ranking kind are set on the unit once its entry has arrived, so call this before
// open(). The unit id is made from n, so NPCs placed together need different values. Null means
// the entry produced no NPC.
quorvel::Npc* NpcServicesTest::npcWith(uint32_t flags, uint8_t rankKind, uint32_t n) {
    dispatch(0x9006, worldtest::npcEntry(worldtest::unitId(0, n), 6, 5, kTemplate));
    quorvel::Npc* npc = unit<quorvel::Npc>(worldtest::unitId(0, n));
    if (npc != nullptr) {
        npc->setFunctions(flags);
        npc->setRankKind(rankKind);
    }
    return npc;
}

std::string NpcServicesTest::idHex(uint32_t n) { return Body().id(worldtest::unitId(0, n)).hex(); }

quorvel::NpcMenu* NpcServicesTest::open(quorvel::Npc* npc) {
    // Cleared before the menu opens, so the requests it makes while opening are still there to
    // check.
    forget();
    game->openNpcMenu(npc);
    frame();
    return quorvel::NpcMenu::getInstance();
}

// The packet is handled before the call returns and is freed with p; changes the dialog puts off
// to a frame need frame() afterwards.
void NpcServicesTest::reply(uint16_t type, const Body& body, uint8_t flag) {
    nettest::PacketPtr p = nettest::reply(type, body, flag);
    quorvel::SendHandler::dispatch(p.get());
}

Body NpcServicesTest::errorText(const std::string& text) { return Body().str(text); }

quorvel::NpcMenu* NpcServicesTest::openBuilt(quorvel::Npc* npc, const std::string& talk) {
    quorvel::NpcMenu* menu = open(npc);
    if (menu == nullptr) return nullptr;
    reply(0x3607, Body().str(talk));
    frame();
    return menu;
}

void NpcServicesTest::tap(quorvel::NpcMenu* menu, const std::string& name, int tag) {
    qv_uiedit::UEComponent* c = menu->findEntryButton(name);
    // Set before the click, since the handler is given this button. With no such button the click
    // still goes out, with null.
    if (c != nullptr) c->setTag(tag);
    menu->onComponentClicked(name, c);
}

void NpcServicesTest::command(ui::ActionListener* to, const std::string& name, int value) {
    // Action and event live on the stack, so the listener can use them only during the call.
    ui::Action action(name);
    action.setValue(value);
    ui::ActionEvent event(nullptr, &action);
    to->actionPerformed(nullptr, &event);
}

quorvel::MenuManage* NpcServicesTest::hudStack() { return game->getGameMenu()->getMenuManage(); }

}  // namespace npctest
