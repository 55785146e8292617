// The activity screens' test bed: the item windows' world with the activity
// list's, the quiz's and the homeland hub's layouts written here, activity
// icons, the atlas tiles the countdown and value rows take, the texts the
// screens take values into, list and question bodies built from the wire
// layouts, a still clock, and recording openers for the windows the
// screens open by name.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/SGTime.h"
#include "game/features/activities/ActivityAnswer.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/activities/CHuoDongLIST.h"
#include "game/features/activities/HomeLand.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/items/ItemsTestSupport.h"

namespace activitiestest {

using itemstest::Body;
using itemstest::box;

// A label with empty text, so whatever a test reads from it was put there by the screen.
inline std::string lbl(const std::string& name, int x, int y, int w, int h) {
    return box("UELabel", name, x, y, w, h, "", "", "text=\"\" textColor=\"ffffffff\" textFontSize=\"14\"");
}

// The row sits inside the scroll pane as the pattern for one activity, and the second pane starts
// empty. The component names are what the screen and press look up, so they must match exactly,
// while positions and colours only need to keep the parts apart.
inline std::string listLayout() {
    const std::string row = box(
        "UEFileNode", "leibie", 0, 0, 318, 70, "",
        box("UEToggleButton", "huodongban", 0, 0, 318, 66, "ff24324a") +
            box("UECanvas", "huodongiocn", 6, 6, 54, 54, "ff141c28") + lbl("huodongname", 66, 4, 200, 20) +
            box("UEImageBox", "canyudengji", 66, 28, 12, 12, "ff40a0e0") + lbl("canyudengji1", 82, 26, 84, 16) +
            box("UEImageBox", "cishu", 172, 28, 12, 12, "ffe0c040") + lbl("cishu1", 188, 26, 60, 16) +
            box("UEImageBox", "shijian", 66, 48, 12, 12, "ff60c060") + lbl("shijian1", 82, 46, 110, 16) +
            box("UECanvas", "time", 196, 44, 116, 20));
    return widgettest::layout(
        "ui_huodong", 800, 480,
        box("UEToggleButton", "keyong", 16, 10, 120, 30, "ff405070") +
            box("UEToggleButton", "quanbu", 142, 10, 120, 30, "ff405070") + box("UEButton", "close", 740, 8, 44, 32) +
            box("UECanvas", "waikuang", 0, 0, 2, 2) +
            box("UEScrollPan", "xiangmu", 16, 50, 330, 414, "ff101010", row, "EnableScrollV=\"true\"") +
            box("UEScrollPan", "nrk", 360, 50, 424, 330, "ff101010", "", "EnableScrollV=\"true\"") +
            box("UEButton", "but1", 600, 398, 140, 56, "ffd2a03c"));
}

// Four answer blocks in two columns. Each repeats the inner name "btn", so a button can be told
// apart only through its block, whereas the other parts carry a letter or a number from 0 to 3 of
// their own.
inline std::string quizLayout() {
    std::string blocks;
    const char* names[] = {"a", "b", "c", "d"};
    const char* chosen[] = {"e", "f", "g", "h"};
    for (int i = 0; i < 4; ++i) {
        // Columns are 370 apart and rows 64: block 3 lies at x = 30 + 370 = 400 and y = 232 + 64 =
        // 296.
        const int x = 30 + 370 * (i % 2), y = 232 + 64 * (i / 2);
        blocks += box("UEFileNode", names[i], x, y, 340, 52, "",
                      box("UEButton", "btn", 0, 0, 340, 52, "ff2c3e5c") +
                          box("UECanvas", "neirong" + std::to_string(i), 40, 6, 290, 40) +
                          box("UEImageBox", chosen[i], 8, 14, 24, 24, "ff3c8cdc") +
                          box("UEImageBox", "zhengque" + std::to_string(i), 304, 14, 24, 24, "ff40c060"));
    }
    return widgettest::layout(
        "ui_dati", 800, 480,
        box("UEButton", "close", 740, 8, 44, 32) + box("UECanvas", "zhuangtai", 340, 40, 120, 90) +
            box("UECanvas", "tihao", 30, 140, 50, 40, "ff3c5078") + box("UECanvas", "timu", 90, 140, 620, 80) +
            box("UECanvas", "daojishi", 720, 140, 50, 40) + box("UECanvas", "dakuang", 0, 0, 800, 480, "", blocks) +
            lbl("bentijingyan", 150, 40, 80, 20) + lbl("leijijingyan", 150, 64, 80, 20) +
            lbl("daduitishu", 680, 40, 80, 20) + lbl("shengyutishu", 680, 64, 80, 20));
}

// Nine entries in a grid of three by three, filled row by row: entry 5 lies at x = 60 + 480 = 540
// and y = 70 + 130 = 200.
inline std::string hubLayout() {
    std::string childs = box("UEButton", "close", 740, 8, 44, 32);
    const char* entries[] = {"zy", "dt", "cbg", "ps", "zp", "myzt", "lqsd", "yld", "gc"};
    for (int i = 0; i < 9; ++i) {
        childs += box("UEButton", entries[i], 60 + 240 * (i % 3), 70 + 130 * (i / 3), 200, 110, "ff3c78b4");
    }
    // Lies in the upper right part of the "dt" button, which spans x 300 to 500 and y 70 to 180.
    // Being added later, it comes after the button among the children.
    childs += box("UEImageBox", "dtjb", 400, 76, 24, 24);
    return widgettest::layout("ui_jiayuan", 800, 480, childs);
}

// Text 552 of table 6 as a value a test can change. It is a function's static because the lookup
// is a plain function and cannot carry state; SetUp puts it back to "30".
inline std::string& numberText552() {
    static std::string value = "30";
    return value;
}

// Answers the texts these screens need and passes all other ids on to the item windows' texts. The
// marks in braces are where the screens put their values.
inline std::string texts(int table, int id) {
    if (table == 1 && id == 63) return " s";
    if (table == 1 && id == 161) return " min";
    if (table == 1 && id == 75) return " h";
    if (table == 5 && id == 68) return "Unlimited";
    if (table == 6 && id == 264) return "Starts in {0%s}";
    if (table == 6 && id == 265) return "Ends in {0%s}";
    if (table == 6 && id == 150) return "Right {0%d}, experience {1%d}";
    if (table == 6 && id == 552) return numberText552();
    return itemstest::texts(table, id);
}

struct Reward {
    uint32_t item = 5001, icon = 12;
    uint16_t count = 1;
    uint8_t quality = 2;
};

// One activity as the wire has it.
struct Activity {
    uint32_t id = 1;
    uint16_t icon = 1;
    std::string name = "Walk";
    std::string description = "About";
    std::string extra;
    std::string level = "Lv 1";
    uint8_t kind = 1;
    std::string time = "All day";
    uint8_t most = 1, done = 0;
    uint16_t button = 1;
    std::string rewardText;
    uint32_t valueA = 0, valueB = 0;
    std::vector<Reward> rewards;
    uint8_t badge = 0, mode = 2;
    uint32_t seconds = 100, threshold = 0;
};

// The order and width of the writes are the wire layout. A field moved or widened here shifts
// everything the reader takes after it.
inline Body listBody(const std::vector<Activity>& all) {
    Body b;
    b.u16(uint32_t(all.size()));
    for (const Activity& a : all) {
        b.u32(a.id).u16(a.icon).str(a.name).str(a.description).str(a.extra).str(a.level).u8(a.kind).str(a.time);
        // The leading zero byte is part of the layout but has no member in Activity, so tests
        // cannot vary it.
        b.u8(0).u8(a.most).u8(a.done).u16(a.button).str(a.rewardText).u32(a.valueA).u32(a.valueB);
        // The reward count is a single byte, so an activity can carry at most 255 rewards.
        b.u8(uint32_t(a.rewards.size()));
        for (const Reward& r : a.rewards) b.u32(r.item).u32(r.icon).u16(r.count).u8(r.quality);
        b.u8(a.badge).u8(a.mode).u32(a.seconds).u32(a.threshold);
    }
    return b;
}

// Distinct ids from 100 and names from "Activity 0" let a test tell the rows apart; the other
// fields keep their defaults. With n = 0 the list is empty.
inline std::vector<Activity> activities(int n) {
    std::vector<Activity> out;
    for (int i = 0; i < n; ++i) {
        Activity a;
        a.id = uint32_t(100 + i);
        a.name = "Activity " + std::to_string(i);
        out.push_back(a);
    }
    return out;
}

// The default answers cover the three marks 1, 0 and 2 that can follow an answer's text.
struct Question {
    std::string text = "Q";
    std::vector<std::pair<std::string, uint8_t>> answers = {{"right", 1}, {"wrong", 0}, {"late", 2}};
};

// The defaults suit a quiz that starts at once with 10 seconds. Tests that need another start pass
// the arguments in order.
inline Body questionsBody(const std::vector<Question>& qs, uint8_t atOnce = 1, uint8_t countdown = 0,
                          uint8_t seconds = 10, uint32_t right = 50, uint32_t miss = 5) {
    Body b;
    // The two zero bytes and both strings are fixed. The question count follows in one byte, and
    // each question then gives its own answer count before its answers.
    b.u8(0).u8(0).u8(atOnce).str("Ready?").str("").u8(countdown).u8(seconds).u32(right).u32(miss);
    b.u8(uint32_t(qs.size()));
    for (const Question& q : qs) {
        b.str(q.text).u8(uint32_t(q.answers.size()));
        for (const auto& a : q.answers) b.str(a.first).u8(a.second);
    }
    return b;
}

// The time of day, still unless a test moves it.
struct Clock : sg2d::SGClockSource {
    // Code that asks for the time sees this value until a test assigns another, so countdowns move
    // exactly as far as the test says.
    double t = 1000;
    double now() override { return t; }
};

// Names the screens opened by name, in order.
inline std::vector<std::string>& openedNames() {
    // One list for the whole process, since the openers are plain functions without an object.
    // SetUp clears it.
    static std::vector<std::string> names;
    return names;
}

template <int N>
quorvel::MenuController* recordingOpener(const quorvel::MenuArgs& args);

// The index into this table is the template argument of recordingOpener. SetUp registers indices 0
// to 14, so a name added here also needs the 15 there raised, or it stays without a recorder.
inline const char* const kRecorded[] = {"LeaderBoardContainer", "Shopping",   "ManorUI",       "CMountsUI",
                                        "UndercityUI",          "VipUI",      "CDivine",       "CardRecharge",
                                        "SignIn",               "TreviFountain", "RunBusiness", "RouletteUI",
                                        "DailyTaskUI",          "NpcTrade",   "MysteryShop"};

template <int N>
quorvel::MenuController* recordingOpener(const quorvel::MenuArgs& args) {
    // Writes the name and then the numbers it was given: Shopping opened with 3 and 7 is recorded
    // as "Shopping 3 7". Text arguments are not recorded.
    std::string line = kRecorded[N];
    for (int64_t n : args.numbers) line += " " + std::to_string(n);
    openedNames().push_back(line);
    auto* w = new itemstest::Fake();
    // The opener gives up its reference, so the window lasts only if whoever opened it retains it.
    w->autorelease();
    return w;
}

class ActivitiesTest : public itemstest::ItemsTest {
protected:
    // The base comes first because it makes the directories used here. Layouts, icons, texts,
    // recorders and the still clock must all be in place before the world is entered, since
    // windows may be built from then on.
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/huodong/ui_huodong.gui.xml", listLayout());
        w.add("/ui_edit/dati/ui_dati.gui.xml", quizLayout());
        w.add("/ui_edit/jiayuan/ui_jiayuan.gui.xml", hubLayout());
        const std::string pack = layouts.roots->tmp().file("activities.pak");
        // The pack is mounted only if it could be written; either failure ends the setup here.
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        qvtest::QVTestRoots& r = *layouts.roots;
        // Pictures exist for numbers 1 to 3 only, so an activity with a higher number has none to
        // load.
        for (int n = 1; n <= 3; ++n) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/icon/hd" + std::to_string(n) + ".png"),
                                                         itemstest::solid(50, 50, 60, 130, 80)));
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(
                r.res("ui_edit/res/big_picture/icon/hd_tx" + std::to_string(n) + ".png"),
                itemstest::solid(120, 22, 70, 60, 110)));
        }
        // Replaces the lookup the base installed; texts still falls back to the base's answers.
        quorvel::UITextLookup::set(&texts);
        numberText552() = "30";
        openedNames().clear();
        registerRecorders(std::make_integer_sequence<int, 15>());
        sg2d::SGTime::setClockSource(&clock);
        ASSERT_TRUE(enter(50));
        // The server script holds no replies, so a test sees only the answers it delivers itself.
        connect("{\"replies\": {}}");
    }
    // Removes the recorders and registers the features again, so that later tests get the real
    // windows. The clock source points into this fixture and has to be unset before the object is
    // gone.
    void TearDown() override {
        for (const char* name : kRecorded) quorvel::MenuOpeners::remove(name);
        quorvel::registerFeatures();
        sg2d::SGTime::setClockSource(nullptr);
        itemstest::ItemsTest::TearDown();
    }
    // The fold makes one recorder for each index and registers it under the name at the same
    // index.
    template <int... N>
    void registerRecorders(std::integer_sequence<int, N...>) {
        (quorvel::MenuOpeners::add(kRecorded[N], &recordingOpener<N>), ...);
    }

    // The list on the HUD's stack, its opening request seen and forgotten.
    quorvel::CHuoDong* openList(int mode = -1, const std::string& target = "") {
        // Forgets earlier requests first, so that sent(1) picks up what the window asks for on
        // opening. That is kept in opening and then forgotten as well, which leaves a test with
        // just the requests its own actions cause.
        forget();
        quorvel::CHuoDong* w =
            mode < 0 ? quorvel::CHuoDong::create() : quorvel::CHuoDong::createWithTarget(mode, target);
        if (w == nullptr) return nullptr;
        hudStack()->addMenu(w, 0);
        frame();
        opening = sent(1);
        forget();
        return w;
    }
    // The two views share one layout and differ only in the reply type.
    void deliverList(const std::vector<Activity>& all, bool allView = false) {
        deliver(allView ? 0x3c03 : 0x3c01, listBody(all));
    }
    // Calls the click handler directly, without a touch. A name the surface does not hold still
    // reaches the handler, with a null component. A tag of 0 or more is set first, for handlers
    // that tell rows apart by it.
    static void press(quorvel::CHuoDong* w, const std::string& name, int tag = -1) {
        qv_uiedit::UEComponent* c = w->getSurface() != nullptr ? w->getSurface()->findComponent(name) : nullptr;
        if (c != nullptr && tag >= 0) c->setTag(tag);
        w->onComponentClicked(name, c);
    }
    // Sends a named action as a node's action would, but with no sender. Action and event live on
    // the stack, so the listener must be done with them when it returns.
    static void command(ui::ActionListener* to, const std::string& name) {
        ui::Action action(name);
        ui::ActionEvent event(nullptr, &action);
        to->actionPerformed(nullptr, &event);
    }
    // The four bytes in the order they have on the wire, lowest first: 5001 is 0x1389 and gives
    // "89130000". The buffer holds eight digits and the closing zero.
    static std::string hex32(uint32_t v) {
        char b[9];
        std::snprintf(b, sizeof b, "%02x%02x%02x%02x", v & 255, v >> 8 & 255, v >> 16 & 255, v >> 24 & 255);
        return b;
    }
    // Both must hold: the list exists, and the HUD's stack has a menu on top.
    bool listShown() { return quorvel::CHuoDong::getCurrent() != nullptr && hudStack()->getCurrentMenu() != nullptr; }

    Clock clock;
    // What the last openList saw the window send on opening.
    std::vector<worldtest::Sent> opening;
};

}  // namespace activitiestest
