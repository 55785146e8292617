// The legion feature's test bed: the items bed (the game scene with its
// HUD and the stand-in server), the legion window's layout and a
// "legion.ini" written into a mounted pack, texts "t<table>/<id>" with the
// shop refusal spelled out, a handler that records what the legion
// registry tells it, and a fresh legion manager per test.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/LegionNotifyCenter.h"
#include "game/core/UserData.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionManager.h"
#include "game/features/legion/LegionOP.h"
#include "game/net/LegionMessages.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "tests/game/features/items/ItemsTestSupport.h"

namespace legiontest {

using itemstest::box;
using nettest::Body;

// The text goes into the attribute as it stands, so it must hold no double quote. The font and
// colour are fixed, which leaves callers only the place, the size and the words.
inline std::string lbl(const std::string& name, int x, int y, int w, int h, const std::string& text = "") {
    return box("UELabel", name, x, y, w, h, "", "",
               "text=\"" + text + "\" textColor=\"ffffffff\" textFont=\"Arial\" textFontSize=\"16\"");
}

// The component names are what the tests click and look up ("cy", "jn", "zjgx"), so renaming one
// here breaks them. Children are nested by passing their boxes as the last argument of the
// parent's box.
inline std::string windowLayout() {
    std::string tabs;
    const char* names[] = {"xx", "cy", "jn", "ld", "rw"};
    // Tabs stand 110 apart and are 100 wide, which leaves a gap of 10: the first starts at x 20
    // and the fifth at 460, ending at 560, well left of "close" at 880.
    for (int i = 0; i < 5; ++i) tabs += box("UEToggleButton", names[i], 20 + 110 * i, 20, 100, 36, "ff305080");
    std::string labels;
    // Each row is a caption "c1" to "c8" and a value label "1" to "8". Rows are 34 apart, so the
    // eighth starts at 10 + 34 * 7 = 248 and ends at 276, inside the canvas's height of 300.
    for (int i = 1; i <= 8; ++i) {
        labels += lbl("c" + std::to_string(i), 20, 10 + 34 * (i - 1), 110, 28, "Field " + std::to_string(i)) +
                  lbl(std::to_string(i), 140, 10 + 34 * (i - 1), 230, 28);
    }
    return widgettest::layout(
        "ui_juntuan6", 960, 640,
        box("UECanvas", "bg", 0, 0, 960, 640, "ff101822") + tabs + box("UEButton", "close", 880, 16, 60, 40, "ff803030") +
            box("UECanvas", "nk", 20, 80, 400, 300, "ff1c2840", labels) +
            box("UECanvas", "nrk", 440, 80, 500, 420, "ff1c2840",
                box("UETextInput", "srwz", 20, 20, 460, 300, "ff0c1420") +
                    box("UEImageBox", "jtgg", 20, 330, 460, 30, "ff0c1420") +
                    box("UEButton", "xggg", 340, 370, 140, 40, "ff3a7040")) +
            box("UEButton", "jtsdan", 20, 400, 180, 44, "ff705020") + box("UEButton", "zjgx", 220, 400, 180, 44, "ff705020"));
}

inline std::string legionIni() {
    return "[Legion]\n0=Leader\n1=Deputy\n2=Elder\n3=Member\n102=Leave the legion?\n109=Announcement saved.\n"
           "111=No declaration.\n117=You left the legion.\n121=The legion was disbanded.\n";
}

// Only table 6, id 523 is answered here; every other pair falls through to the items bed's texts.
inline std::string texts(int table, int id) {
    if (table == 6 && id == 523) return "The shop opens at legion level 3.";
    return itemstest::texts(table, id);
}

// Records what the registry tells it.
class Recorder : public quorvel::ILegionUIHandler {
public:
    // Calls are kept in the order they come, repeats included, so a test can check both how often
    // and in which order the registry spoke.
    void onLegionChanged(int code, int value) override { heard.emplace_back(code, value); }
    std::vector<std::pair<int, int>> heard;
};

class LegionTest : public itemstest::ItemsTest {
protected:
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        qvtest::TestPackWriter w;
        // Newer than the sample pack's, which another test may have mounted.
        constexpr int64_t kNewer = 2;
        w.add("/ui_edit/juntuan/ui_juntuan6.gui.xml", windowLayout(), kNewer);
        w.add("/legion.ini", legionIni(), kNewer);
        // The pack is written to disk before it is mounted, and && skips the mount if the writing
        // failed.
        const std::string pack = layouts.roots->tmp().file("legion.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        quorvel::UITextLookup::set(&texts);
        quorvel::LegionNotifyCenter::getInstance()->addHandler(&recorder);
    }
    // The recorder is a member of the fixture while the notify center is a singleton that outlives
    // it, so it has to be taken out before the fixture is destroyed. The manager is purged so that
    // the next test's getInstance() starts afresh, and the level hook is cleared so that none
    // carries over.
    void TearDown() override {
        quorvel::LegionNotifyCenter::getInstance()->removeHandler(&recorder);
        quorvel::LegionManager::purgeInstance();
        quorvel::LegionNotifyCenter::setLevelHook(nullptr);
        itemstest::ItemsTest::TearDown();
    }
    // The game entered, the manager made, nothing sent yet.
    quorvel::LegionOP* controller() {
        // Null when the game could not be entered, so callers check the result before using it.
        if (!enter()) return nullptr;
        quorvel::LegionOP* op = quorvel::LegionManager::getInstance()->getController();
        // Comes after the controller is made, so whatever was sent up to then is dropped and a
        // test counts only its own messages.
        forget();
        return op;
    }
    // The action and its event live on the stack, so they are valid only until actionPerformed
    // returns.
    static void command(quorvel::LegionOP* op, const std::string& name) {
        ui::Action action(name);
        ui::ActionEvent event(nullptr, &action);
        op->actionPerformed(nullptr, &event);
    }
    std::vector<uint16_t> typesSent(size_t atLeast = 0) { return sentTypes(atLeast); }
    // A record with a different value in nearly every field, so that swapped fields show: 12
    // members of 40, and counters of 100, 200, 300 and 400.
    static quorvel::LegionRecord record(int level = 3, const std::string& announcement = "Hold the pass.") {
        quorvel::LegionRecord r;
        r.legionId = quorvel::UnitId(uint32_t(0x42));
        r.name = "Dawnwatch";
        r.level = level;
        r.positionCode = 1;
        r.memberCount = 12;
        r.memberMaximum = 40;
        r.announcement = announcement;
        for (int i = 0; i < 4; ++i) r.counters[i] = 100 * (i + 1);
        return r;
    }
    // The order and width of the writes are the layout the reader expects: level and position take
    // one byte, the member counts two, the counters four. The default record thus writes its level
    // 3 as one byte and its 12 and 40 as two bytes each. Change it only together with the reader.
    static Body infoBody(const quorvel::LegionRecord& r) {
        Body b;
        b.id(r.legionId.toU64()).str(r.name).u8(uint32_t(r.level)).u8(r.positionCode).u16(uint32_t(r.memberCount));
        b.u16(uint32_t(r.memberMaximum)).str(r.announcement);
        for (int c : r.counters) b.u32(uint32_t(c));
        return b;
    }

    Recorder recorder;
};

}  // namespace legiontest
