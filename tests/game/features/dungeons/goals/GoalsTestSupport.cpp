/*
 * Builds what the goal tests feed the client: reply bodies written field by field, and small
 * widget layouts with the names the windows look up. GoalsTest::SetUp packs the layouts into one
 * file and mounts it over the dungeon test bed, adds the event pictures and registers openers that
 * note their call in pages(). That list and the dungeon modes are shared by the whole process, so
 * they are cleared before and after each test. The remaining helpers drive a window through its
 * listener interfaces and read its widgets back.
 */
#include "tests/game/features/dungeons/goals/GoalsTestSupport.h"

#include "game/core/DungeonModes.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuOpeners.h"

namespace goalstest {

using dungeontest::hidden;
using dungeontest::lbl;
using itemstest::box;

// Each reward can be told from its neighbours: rewards(3) gives items 600, 601, 602 with icons 12,
// 13, 12 and counts 1, 2, 3. Quality stays at its default, and 0 gives an empty list.
std::vector<Reward> rewards(int n) {
    std::vector<Reward> out;
    for (int i = 0; i < n; ++i) {
        Reward r;
        r.itemId = 600 + i;
        r.icon = i % 2 == 0 ? 12 : 13;
        r.count = uint16_t(i + 1);
        out.push_back(r);
    }
    return out;
}

// Appends to b and returns it, so calls can be chained. The number of rewards is a single byte, so
// a list may hold at most 255. Every reward ends with a zero byte and a short string that the
// tests do not look at.
Body& putRewards(Body& b, const std::vector<Reward>& all) {
    b.u8(uint32_t(all.size()));
    for (const Reward& r : all) b.u32(uint32_t(r.itemId)).u32(uint32_t(r.icon)).u8(r.quality).u16(r.count).u8(0).str("x");
    return b;
}

Body goalsBody(const std::vector<Goal>& goals) {
    Body b;
    b.u8(uint32_t(goals.size()));
    for (const Goal& g : goals) {
        b.str(g.name).str(g.description).u8(g.completed);
        // The four values carry no count of their own; the reader has to expect exactly four.
        for (uint32_t v : g.values) b.u32(v);
        putRewards(b, g.rewards);
    }
    return b;
}

// The value comes first, then the normal goals, then the challenge goals, each list with its own
// count byte, and the name last.
Body settingBody(uint32_t value, const std::vector<SettingGoal>& normal, const std::vector<SettingGoal>& challenge,
                 const std::string& name) {
    Body b;
    b.u32(value);
    for (const std::vector<SettingGoal>* list : {&normal, &challenge}) {
        b.u8(uint32_t(list->size()));
        // The chained writes are the argument of putRewards, so they run before it and the goal's
        // own fields land ahead of its rewards.
        for (const SettingGoal& g : *list) putRewards(b.u32(g.picture).str(g.description).u8(g.completed), g.rewards);
    }
    return b.str(name);
}

Body shareBody(const std::vector<Share>& entries) {
    Body b;
    b.u8(uint32_t(entries.size()));
    for (const Share& e : entries) putRewards(b.str(e.title).str(e.text), e.rewards);
    return b;
}

// The row and the toggle inside it share the name "1", so a test has to look for the toggle within
// the row. The stamp starts hidden, and it shows only if the window turns it on.
std::string goalWindowLayout() {
    const std::string row = box("UEFileNode", "1", 0, 0, 200, 40, "ff203040",
                                box("UEToggleButton", "1", 0, 0, 200, 40, "ff304870") + lbl("2", 8, 10, 180, 20));
    std::string canvases;
    const char* names[] = {"jl2", "jl1", "jl11", "jl21"};
    // The names stand in slot order, not sorted: jl2 takes the first reward and jl21 the fourth.
    // Steps of 70 from 300 put the canvases at 300, 370, 440 and 510, below the four value labels.
    for (int i = 0; i < 4; ++i) canvases += box("UECanvas", names[i], 300 + 70 * i, 300, 56, 56, "ff101010");
    return widgettest::layout(
        "ui_tiaozhan", 960, 640,
        box("UEButton", "close", 900, 10, 40, 30) +
            box("UEScrollPan", "libiao", 20, 60, 220, 500, "ff101010", row, "EnableScrollV=\"true\"") +
            lbl("miaoshu", 300, 60, 400, 20) + lbl("jl5", 300, 100, 60, 20) + lbl("jl6", 370, 100, 60, 20) +
            lbl("jl51", 440, 100, 60, 20) + lbl("jl61", 510, 100, 60, 20) +
            hidden(box("UEImageBox", "tzcg", 700, 60, 80, 30, "ff40c040")) + canvases);
}

std::string settingLayout() {
    std::string extra;
    // Makes itemshow21 to itemshow23, placed inside the ewjlwp box further down.
    for (int n = 1; n <= 3; ++n) extra += box("UECanvas", "itemshow2" + std::to_string(n), 60 * n, 0, 50, 50);
    return widgettest::layout(
        "ui_fubensheding", 960, 640,
        box("UEToggleButton", "button2", 10, 10, 100, 30) + box("UEToggleButton", "button3", 120, 10, 100, 30) +
            box("UEImageBox", "unname41", 10, 50, 40, 20) + box("UEImageBox", "unname4", 60, 50, 40, 20) +
            box("UEToggleButton", "mb1", 10, 80, 100, 60) + box("UEToggleButton", "mb2", 120, 80, 100, 60) +
            box("UEToggleButton", "mb3", 230, 80, 100, 60) + box("UEImageBox", "unname5", 10, 150, 40, 20) +
            box("UEImageBox", "unname6", 60, 150, 40, 20) + box("UEImageBox", "unname7", 110, 150, 40, 20) +
            lbl("mubiaomiaoshu", 10, 180, 400, 20) + hidden(box("UEImageBox", "tzcg1", 420, 180, 40, 20)) +
            box("UECanvas", "scjlwp", 10, 220, 200, 50, "",
                box("UECanvas", "itemshow1", 0, 0, 50, 50) + box("UECanvas", "itemshow2", 60, 0, 50, 50)) +
            box("UECanvas", "tgjlwp", 220, 220, 100, 50, "", box("UECanvas", "itemshow11", 0, 0, 50, 50)) +
            box("UECanvas", "ewjlwp", 10, 280, 300, 50, "", extra) + lbl("haoyoumingzi", 500, 10, 200, 30) +
            box("UEImageBox", "tzms", 120, 44, 40, 10) + hidden(box("UEImageBox", "tzmshs", 120, 44, 40, 10)) +
            box("UEButton", "b1", 600, 500, 100, 40) + box("UEButton", "b2", 720, 500, 100, 40) +
            box("UEButton", "close", 900, 10, 40, 30));
}

// The row and its three icon canvases start hidden, so whatever is visible later was shown by the
// window. The canvas named "1" shares its name with the row that holds it.
std::string shareLayout() {
    std::string icons;
    for (int n = 1; n <= 3; ++n) icons += hidden(box("UECanvas", std::to_string(n), 300 + 60 * (n - 1), 10, 50, 50));
    const std::string row =
        hidden(box("UEFileNode", "1", 0, 0, 500, 70, "ff203040", lbl("4", 8, 4, 280, 24) + lbl("5", 8, 36, 280, 20) +
                                                                    icons));
    return widgettest::layout("ui_fenxiang", 960, 640,
                              box("UEScrollPan", "xhgdk", 20, 60, 520, 400, "ff101010", row, "EnableScrollV=\"true\"") +
                                  box("UEButton", "b2", 400, 500, 100, 40) + box("UEButton", "close", 900, 10, 40, 30));
}

std::string inviteLayout() {
    return widgettest::layout("ui_haoyouyaoqing_kuang", 960, 640,
                              box("UEToggleButton", "haoyou", 10, 10, 100, 30) +
                                  box("UEToggleButton", "zudui", 120, 10, 100, 30) +
                                  box("UEButton", "close", 900, 10, 40, 30));
}

// One list for the whole test program, created on first use and handed out by reference so that
// openers can add to it and tests can read it.
std::vector<std::string>& pages() {
    static std::vector<std::string> asked;
    return asked;
}

namespace {

// The opener table takes a plain function, which cannot carry a name along, so the template number
// picks it: 0 or 1, the two places in the array. Opening page 0 with the numbers 3 and 7 records
// "FriendListUI 3 7".
template <int N>
quorvel::MenuController* recordingPage(const quorvel::MenuArgs& args) {
    static const char* names[] = {"FriendListUI", "TeamListUI"};
    std::string line = names[N];
    for (int64_t n : args.numbers) line += " " + std::to_string(n);
    pages().push_back(line);
    auto* page = new itemstest::Fake();
    // The page is handed out autoreleased, so it goes away by itself unless the caller keeps it.
    page->autorelease();
    return page;
}

}  // namespace

// The base has to run first, since it sets up the layout roots used below for the pack and the
// pictures.
void GoalsTest::SetUp() {
    dungeontest::DungeonsTest::SetUp();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/fuben/ui_tiaozhan.gui.xml", goalWindowLayout());
    w.add("/ui_edit/fuben/ui_fubensheding.gui.xml", settingLayout());
    w.add("/ui_edit/fuben/ui_fenxiang.gui.xml", shareLayout());
    w.add("/ui_edit/fuben/ui_haoyouyaoqing_kuang.gui.xml", inviteLayout());
    const std::string pack = layouts.roots->tmp().file("goals.pak");
    // The && makes sure the pack is written before it is mounted.
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    qvtest::QVTestRoots& r = *layouts.roots;
    // Ten pictures, 1a to 5b, each in its own colour: 40 * n runs from 40 to 200 and so fits a
    // byte, and the last part is 60 for side a and 200 for side b.
    for (int n = 1; n <= 5; ++n) {
        for (const char* side : {"a", "b"}) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(
                r.res("ui_edit/res/big_picture/event/" + std::to_string(n) + side + ".png"),
                itemstest::solid(100, 60, uint8_t(40 * n), 90, side[0] == 'a' ? 60 : 200)));
        }
    }
    quorvel::MenuOpeners::add(quorvel::MenuOpeners::kFriendList, &recordingPage<0>);
    quorvel::MenuOpeners::add(quorvel::MenuOpeners::kTeamList, &recordingPage<1>);
    pages().clear();
    quorvel::DungeonModes::clear();
}

// The base goes last, after the goal tests' own state is cleared.
void GoalsTest::TearDown() {
    quorvel::MenuOpeners::remove(quorvel::MenuOpeners::kTeamList);
    quorvel::DungeonModes::clear();
    pages().clear();
    dungeontest::DungeonsTest::TearDown();
}

// Calls the window's click handler directly, without a touch. A toggle therefore does not change
// its checked state by itself, and a test that needs it checked sets it before. Without a surface
// the handler gets a null component.
void GoalsTest::click(quorvel::MenuController* window, ui::UESurfaceNode* surface, const std::string& name) {
    auto* listener = dynamic_cast<ui::UECompTouchListener*>(window);
    ASSERT_NE(listener, nullptr);
    listener->onComponentClicked(name, surface != nullptr ? surface->findComponent(name) : nullptr);
}

// Looks at the widget's own flag only, not at its parents. A name that is not in the layout reads
// as not visible.
bool GoalsTest::visible(ui::UESurfaceNode* surface, const std::string& name) {
    qv_uiedit::UEComponent* c = surface->findComponent(name);
    return c != nullptr && c->isVisible();
}

bool GoalsTest::checkedIn(ui::UESurfaceNode* surface, const std::string& name) {
    ui::UEPToggleButton* t = surface->findToggleButton(name);
    return t != nullptr && t->isChecked();
}

std::string GoalsTest::labelOf(ui::UESurfaceNode* surface, const std::string& name) {
    ui::UEPLabel* l = surface->findLabel(name);
    return l != nullptr ? l->getText() : std::string("<none>");
}

// -1 means there is no such canvas, so it cannot be mistaken for an empty one with 0 icons.
int GoalsTest::iconsIn(ui::UESurfaceNode* surface, const std::string& name) {
    qv_uiedit::UEComponent* c = surface->findComponent(name);
    return c != nullptr ? int(c->getChildrenCount()) : -1;
}

// Action and event live on the stack and end with this call, so they serve only a handler that
// acts at once.
void GoalsTest::tapIcon(ui::ActionListener* window, const char* command, int value) {
    ui::Action action(command);
    action.setValue(value);
    ui::ActionEvent event(nullptr, &action);
    window->actionPerformed(nullptr, &event);
}

}  // namespace goalstest
