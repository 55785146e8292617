/*
 * Supplies what the stable's action tests run on: three small window layouts, fixed texts, the
 * bodies of the server's replies, and helpers that press, answer and read the outcome. SetUp packs
 * and mounts the layouts and installs the texts, so it has to finish before a window opens. The
 * body builders write their fields in wire order with no names or tags, so moving one field shifts
 * the reading of those after it. A test presses a button, delivers a built body, runs frames and
 * then asks told(), waiting() or commandShown().
 */
#include "tests/game/features/mounts/training/MountActionsTestSupport.h"

#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TopMessage.h"

namespace mountstest {

namespace {

// The text starts empty, so whatever a test later reads from the label was put there by the window
// or by the test.
std::string label(const std::string& name, int x, int y, int w, int h) {
    return box("UELabel", name, x, y, w, h, "", "",
               "text=\"\" textColor=\"ffffffff\" textFont=\"Arial\" textFontSize=\"14\"");
}

}  // namespace

std::string trainingLayout() {
    std::string c = box("UEButton", "close", 740, 10, 40, 30, "ff803030") + label("shuliang", 300, 12, 120, 22) +
                    label("shuangliang1", 460, 12, 120, 22);
    // Four bars, 54 apart and 360 wide, numbered from 0. One per cent is 3.6 pixels, which is
    // where the tests' widths come from.
    for (int i = 0; i < 4; ++i) {
        const int y = 70 + 54 * i;
        const std::string n = std::to_string(i);
        // The yellow layer comes after the red and the green and so covers them. Only what reaches
        // beyond its end can be seen, and that is how a gain or a loss shows.
        c += box("UEFileNode", "jindu" + n, 170, y, 360, 24, "ff101820",
                 box("UECanvas", "hong", 0, 2, 360, 20, "ffdc3c3c") + box("UECanvas", "lv", 0, 2, 360, 20, "ff3cc850") +
                     box("UECanvas", "huang", 0, 2, 360, 20, "ffe8c41a") + box("UETextBox", "max", 0, 0, 360, 24));
        // The two marks share one place and start hidden. The page shows one of them, or neither
        // for a change of 0.
        c += hidden(box("UEImageBox", "jia" + n, 540, y, 24, 24, "ff00ff00")) +
             hidden(box("UEImageBox", "jiang" + n, 540, y, 24, 24, "ffff0000")) +
             box("UETextBox", "shuzi" + n, 568, y, 60, 24);
    }
    c += box("UEImageBox", "tsbc", 170, 66, 360, 210) + hidden(box("UEButton", "b4", 646, 140, 130, 44, "ffd2a03c"));
    const char* names[3] = {"b1", "b2", "b3"};
    for (int k = 0; k < 3; ++k) {
        const int x = 60 + 240 * k;
        c += label("p" + std::to_string(k + 1), x + 74, 298, 110, 22) + box("UEButton", names[k], x, 332, 190, 44, "ff3c78b4");
    }
    // hui2 and hui3 lie exactly over b2 and b3, at x 300 and 540, and none of the four starts
    // hidden. The page has to hide one of each pair, and a test with an unlisted unlock value
    // relies on both being left visible.
    c += box("UEButton", "hui2", 300, 332, 190, 44, "ff6e6e6e") + box("UEButton", "hui3", 540, 332, 190, 44, "ff6e6e6e") +
         label("tiaojian", 300, 384, 190, 20) + label("tiaojian1", 540, 384, 190, 20) +
         box("UEImageBox", "vip2", 450, 300, 40, 20) + box("UEImageBox", "vip3", 690, 300, 40, 20);
    return widgettest::layout("ui_zuoqi2", 800, 480, c);
}

std::string evolutionLayout() {
    std::string c = box("UEButton", "close", 740, 10, 40, 30, "ff803030") + box("UECanvas", "zqjj1", 100, 84, 240, 34) +
                    box("UECanvas", "zqjj2", 460, 84, 240, 34);
    // The material slots are named by bare numbers from 1, each with its count label cll1 to cll3.
    for (int n = 1; n <= 3; ++n) {
        const int x = 190 + 160 * (n - 1);
        c += box("UECanvas", std::to_string(n), x, 170, 64, 64, "ff101820") + label("cll" + std::to_string(n), x, 240, 100, 22);
    }
    // The gold and diamond pictures of a price share one place and both start hidden, so the
    // window must show the one that fits the currency.
    c += hidden(box("UEImageBox", "goldimage", 250, 294, 24, 24, "ffe8b01a")) +
         hidden(box("UEImageBox", "zuanimage", 250, 294, 24, 24, "ff5aaaf0")) + label("goldshowed", 280, 294, 100, 24) +
         hidden(box("UEImageBox", "goldimage1", 500, 294, 24, 24, "ffe8b01a")) +
         hidden(box("UEImageBox", "zuanimage1", 500, 294, 24, 24, "ff5aaaf0")) + label("goldshowed2", 530, 294, 100, 24) +
         box("UEButton", "b4", 330, 370, 140, 46, "ffd2a03c");
    return widgettest::layout("ui_zuoqi_jinsheng", 800, 480, c);
}

std::string inheritanceLayout() {
    // The line xian sits at 4 + kRowH, just under the first row of the list, which starts at 4.
    std::string c = box("UECanvas", "totalcontainers", 0, 0, 800, 480) +
                    box("UEButton", "close", 740, 10, 40, 30, "ff803030") + label("name", 26, 84, 210, 26) +
                    box("UECanvas", "level", 26, 114, 80, 26) + label("name1", 568, 84, 210, 26) +
                    box("UECanvas", "level1", 568, 114, 80, 26) +
                    box("UECanvas", "wk2", 250, 54, 300, 356, "ff16202e",
                        box("UEScrollPan", "k2", 4, 4, 292, 348, "", rowTemplate(),
                            "EnableScrollV=\"true\" EnableElasticity=\"true\"") +
                            box("UEImageBox", "xian", 10, 4 + kRowH, 270, 2, "ff808080"));
    // One pass makes both columns: s1 to s4 on the left and s5 to s8 on the right, so k = 0 gives
    // s1 and s5.
    for (int k = 0; k < 4; ++k) {
        c += label("s" + std::to_string(k + 1), 98, 150 + 30 * k, 150, 22);
        c += label("s" + std::to_string(k + 5), 640, 150 + 30 * k, 150, 22);
    }
    c += box("UEToggleButton", "checkbox5", 16, 422, 110, 44) + box("UEToggleButton", "checkbox4", 132, 422, 110, 44) +
         label("number", 620, 378, 150, 24) + box("UEButton", "bt1", 620, 422, 160, 44, "ffd2a03c");
    return widgettest::layout("ui_zuoqi_chuancheng", 800, 480, c);
}

// These entries go before the shared table, and any other id falls through to texts(). Tests
// compare notices with these exact words, so a change here has to be made there too.
std::string actionTexts(int table, int id) {
    if (table == 0 && id == 208) return "Choose a mount first";
    if (table == 0 && id == 209) return "Not enough gold";
    if (table == 0 && id == 210) return "Not enough diamonds";
    if (table == 0 && id == 216) return "Attributes will drop";
    if (table == 6 && id == 166) return "All at the maximum";
    if (table == 6 && id == 172) return "Training applied";
    if (table == 6 && id == 527) return "Perfect needs VIP 5";
    return texts(table, id);
}

Body opening(const std::vector<BarValue>& bars, uint32_t maximum, uint8_t unlock2, uint8_t unlock3,
             std::array<uint32_t, 3> prices) {
    Body b;
    b.u8(uint8_t(bars.size()));
    for (const BarValue& bar : bars) b.str(bar.name).u16(bar.value);
    // The third price stands between the two unlock bytes: maximum, price 1, price 2, unlock2,
    // price 3, unlock3.
    return b.u32(maximum).u32(prices[0]).u32(prices[1]).u8(unlock2).u32(prices[2]).u8(unlock3);
}

Body roll(const std::vector<RollEntry>& entries) {
    Body b;
    b.u8(uint8_t(entries.size()));
    // Every entry has the same name, so a roll can be matched to its bars by position but not by
    // name. The change is written as its 16-bit pattern, -2 as 65534.
    for (const RollEntry& e : entries) b.str("a").u16(e.base).u16(uint16_t(e.change));
    return b;
}

Body evolvePage(uint64_t id, uint8_t now, uint8_t after, uint32_t gold, uint32_t diamonds,
                const std::vector<Material>& materials) {
    Body b;
    // The number of materials takes four bytes here, while opening() and roll() write their counts
    // in one.
    b.u64(id).u8(now).u8(after).u32(gold).u32(diamonds).u32(uint32_t(materials.size()));
    for (const Material& m : materials) b.u32(m.item).u32(m.owned).u32(m.required).u8(m.quality).u32(m.icon);
    return b;
}

Body preview(const std::vector<Option>& options) {
    Body b;
    b.u32(uint32_t(options.size()));
    // Options are numbered from 0 by their place in the list. Their changes go out with no count
    // in front, so a reader has to know how many there are.
    uint8_t kind = 0;
    for (const Option& o : options) {
        b.u8(kind++).u32(o.gold).u32(o.diamonds);
        for (int16_t c : o.changes) b.u16(uint16_t(c));
        b.str(o.text);
    }
    return b;
}

void MountActionsTest::SetUp() {
    // The base set-up comes first because the folders used below belong to its layouts.
    MountsTest::SetUp();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/zuoqi_ui/ui_zuoqi2.gui.xml", trainingLayout());
    w.add("/ui_edit/zuoqi_ui/ui_zuoqi_jinsheng.gui.xml", evolutionLayout());
    w.add("/ui_edit/zuoqi_ui/ui_zuoqi_chuancheng.gui.xml", inheritanceLayout());
    const std::string pack = layouts.roots->tmp().file("mount_actions.pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    quorvel::UITextLookup::set(&actionTexts);
    // The roll's flash picture lies loose, as the unpacked game has it.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("ui_edit/res/big_picture/zj1.png"),
                                                 itemstest::solid(60, 20, 240, 200, 40)));
}

void MountActionsTest::press(quorvel::CMountsUI* w, const std::string& name) {
    // A window without a surface still gets the click, with a null component.
    w->onComponentClicked(name, w->getSurface() != nullptr ? w->getSurface()->findComponent(name) : nullptr);
}

void MountActionsTest::answer(ui::ActionListener* w, const char* command) {
    // The action and its event live on the stack for this one call, so a listener must not keep a
    // pointer to either.
    ui::Action action(command);
    ui::ActionEvent event(nullptr, &action);
    w->actionPerformed(nullptr, &event);
}

void MountActionsTest::closeAll() {
    // Without a game there is no HUD stack to clear, as on the first pageWith of a test.
    if (game == nullptr) return;
    // Closes from the top down and gives each window two frames to leave the stack. The limit of
    // four keeps a window that will not close from looping for ever.
    for (int i = 0; i < 4 && hudStack()->getCurrentMenu() != nullptr; ++i) {
        hudStack()->getCurrentMenu()->close();
        frame();
        frame();
    }
}

std::string MountActionsTest::commandShown(quorvel::PopUpUI* p) {
    return p != nullptr && p->getOkAction() != nullptr ? p->getOkAction()->getCommand() : std::string("<none>");
}

bool MountActionsTest::told(const std::string& text) {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    // A notice counts as told while it still has time left, so the check has to come before it
    // runs out.
    return top != nullptr && top->getMessageTimeLeft(text) > 0;
}

bool MountActionsTest::waiting() { return quorvel::TopMessage::getInstance()->isWaiting(); }

}  // namespace mountstest
