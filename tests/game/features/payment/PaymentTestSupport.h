// The top-up windows' test bed: the items bed (the game scene with its HUD
// and the stand-in server), the three layouts and the VIP digits written
// into a mounted pack, texts "t<table>/<id>" with the templates spelled
// out, the card scramble of the sample configuration, a launcher in place
// of the browser, and the remembered tab and VIP values cleared per test.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/SGUserDefault.h"
#include "engine/platform/linux/SGUrlOpener.h"
#include "engine/quorvelsoft/ui/SGTextFieldTTFExt.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/core/PublicConst.h"
#include "game/core/VipLevelCache.h"
#include "game/features/payment/CardRecharge.h"
#include "game/features/payment/RechargeBDDK.h"
#include "game/features/payment/RechargeInput.h"
#include "game/net/RechargeMessages.h"
#include "game/net/VipMessages.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/items/ItemsTestSupport.h"

namespace paymenttest {

using itemstest::Body;
using itemstest::box;

// The text is pasted into the attribute as it stands, so a double quote in it would end the
// attribute early.
inline std::string lbl(const std::string& name, int x, int y, int w, int h, const std::string& text = "") {
    return box("UELabel", name, x, y, w, h, "", "",
               "text=\"" + text + "\" textColor=\"ffffffff\" textFont=\"Arial\" textFontSize=\"16\"");
}

// The label "exp" takes the same rectangle as "barback", at 120, 28 and 300 by 18, so the numbers
// lie over the bar. "qian1" is a child of "barback" and starts at its full width of 300.
inline std::string vipHeader() {
    return box("UECanvas", "vip", 20, 10, 760, 56, "ff1e2a3c",
               lbl("lv", 20, 10, 48, 36) + box("UECanvas", "barback", 120, 28, 300, 18, "ff0c1420",
                                               box("UELabel", "qian1", 0, 0, 300, 18, "ff3cb45a")) +
                   lbl("exp", 120, 28, 300, 18) + lbl("c1", 440, 16, 310, 24));
}

// The column comes from i and not from the name: a step of 128 with a width of 120 leaves a gap of
// 8. The sixth toggle, i = 5, runs from 660 to 780 and still fits the 800 wide layout.
inline std::string toggle(const std::string& name, int i, const std::string& caption) {
    return box("UEToggleButton", name, 20 + 128 * i, 76, 120, 36, "ff305080", "", "userData=\"" + caption + "\"");
}

// The panel both top-up layouts share. The image box "tssr" has the same rectangle as
// "moneyinput", so a position can't tell the two apart; look them up by name.
inline std::string amountPanel(bool second) {
    std::string childs = box("UETextInput", "moneyinput", 20, 40, 200, 40, "ffe8ecf2") +
                         box("UEImageBox", "tssr", 20, 40, 200, 40, "ff46566e") +
                         box("UEButton", "b8", 236, 40, 120, 40, "ffd2a03c");
    // The tag gives the name, the place and the amount together: tag 1 is "bt_money1" at x 20 with
    // "50", tag 2 is "bt_money2" at x 150 with "100". A test that checks the amount relies on this
    // rule of 50 a tag.
    for (int tag = 1; tag <= 2; ++tag) {
        childs += box("UEButton", "bt_money" + std::to_string(tag), 20 + 130 * (tag - 1), 100, 120, 40, "ff3c78b4",
                      "", "userTag=\"" + std::to_string(tag) + "\" userData=\"" + std::to_string(tag * 50) + "\"");
    }
    // "b8" ends at 236 + 120 = 356, so "b10" at 380 stands clear of it in the same row.
    if (second) childs += box("UEButton", "b10", 380, 40, 120, 40, "ffd2a03c");
    return box("UECanvas", "money", 20, 120, 760, 280, "ff1e2a3c", childs);
}

// One button 400 wide in a pane of 760, centred by its x of (760 - 400) / 2 = 180. The pane has
// the same rectangle as the amount panel, so the two lie on top of each other in a layout.
inline std::string list() {
    return box("UEScrollPan", "money1", 20, 120, 760, 280, "ff1e2a3c",
               box("UEButton", "bt4", 180, 14, 400, 44, "ff2c4a6e"), "EnableScrollV=\"true\"");
}

// Names and captions are paired by index, so "b0" with "Web" takes the last column although its
// number is the lowest. "money0", "money1" and "money" share one rectangle; which of them is in
// use shows in their visibility and not in where they are.
inline std::string rechargeLayout() {
    const char* names[] = {"b1", "b2", "b3", "b4", "b5", "b0"};
    const char* captions[] = {"Star", "Moon", "Sun", "Bank", "Phone", "Web"};
    std::string tabs;
    // The bound has to match the length of both arrays; a seventh tab needs an entry in each, and
    // at 20 + 128 * 6 = 788 it would no longer fit the width.
    for (int i = 0; i < 6; ++i) tabs += toggle(names[i], i, captions[i]);
    const std::string web = box("UECanvas", "money0", 20, 120, 760, 280, "ff1e2a3c",
                                box("UETextInput", "moneyinput1", 20, 40, 200, 40, "ffe8ecf2") +
                                    box("UEImageBox", "tssr1", 20, 40, 200, 40, "ff46566e") +
                                    box("UEButton", "b10", 236, 40, 160, 40, "ffd2a03c"));
    return widgettest::layout("ui_chongzhi2", 800, 480,
                              vipHeader() + tabs + box("UEButton", "close", 736, 420, 48, 40, "ff803030") + list() +
                                  amountPanel(false) + web);
}

// The channel layout carries "b10" without its input.
inline std::string baiduLayout() {
    // Columns count places here, not names: "b5" follows "b3" in column 3, at 20 + 128 * 3 = 404.
    // There is no "b4", no "b0" and no "money0" panel, so a lookup of those names in this layout
    // finds nothing.
    std::string tabs = toggle("b1", 0, "Star") + toggle("b2", 1, "Moon") + toggle("b3", 2, "Sun") +
                       toggle("b5", 3, "Phone");
    return widgettest::layout("ui_chongzhi2_baidu", 800, 480,
                              vipHeader() + tabs + box("UEButton", "close", 736, 420, 48, 40, "ff803030") + list() +
                                  amountPanel(true));
}

// The two inputs carry userTag 1 and 2 beside their names, and "gb1" and "gb2" cover the same
// rectangles as "sr1" and "sr2". The second row is the first moved down by 50.
inline std::string cardLayout() {
    return widgettest::layout(
        "ui_chongzhi3", 410, 220,
        lbl("ts1", 20, 16, 380, 28) + box("UETextInput", "sr1", 140, 56, 250, 36, "ffe8ecf2", "", "userTag=\"1\"") +
            box("UEImageBox", "gb1", 140, 56, 250, 36, "ff46566e") +
            box("UETextInput", "sr2", 140, 106, 250, 36, "ffe8ecf2", "", "userTag=\"2\"") +
            box("UEImageBox", "gb2", 140, 106, 250, 36, "ff46566e") +
            box("UEButton", "b1", 140, 164, 120, 40, "ffd2a03c") + box("UEButton", "close", 272, 164, 118, 40));
}

// Four entries are answered here and the rest go on to the items bed, so a test sees
// "t<table>/<id>" for a text nobody spelled out. The placeholders {0%s} and {1%d} stay in the
// template for the code under test to fill.
inline std::string texts(int table, int id) {
    if (table == 0 && id == 185) return "{0%s} card {1%d}";
    if (table == 0 && id == 186) return "Pay with {0%s}?";
    if (table == 11 && id == 2) return "";
    if (table == 11 && id == 3) return " to VIP ";
    return itemstest::texts(table, id);
}

// The sample options: three, two and none.
inline Body infoBody(const std::string& key = "QV7K2") {
    // After the key come three groups, each a u8 count and then that many records of u32, u32
    // colour and string. A count that disagrees with its records would make the reader take the
    // next group's bytes for a record, so change both together. The closing u8(0) is the third
    // group's count and has to stay.
    Body b;
    b.str(key).u8(3).u32(10).u32(0xFFFFFF).str("Star 10").u32(30).u32(0x7FD7FF).str("Star 30");
    b.u32(50).u32(0xFFD040).str("Star 50").u8(2).u32(20).u32(0xFF0000).str("Moon 20").u32(100).u32(0x00FF00);
    b.str("Moon 100").u8(0);
    return b;
}

// The list lives in a function-local static, so it outlasts a test and is shared by the whole
// process; SetUp empties it before a test can count launches.
inline std::vector<std::string>& launched() {
    static std::vector<std::string> urls;
    return urls;
}

// The scramble, the platform flags, the VIP cache, the user defaults and the launcher are
// process-wide, so this fixture sets them to known values before a test. TearDown undoes them
// except for the user defaults, which the next SetUp resets.
class PaymentTest : public itemstest::ItemsTest {
protected:
    // The base goes first because the pack is written below layouts.roots, which belongs to it. A
    // failed ASSERT here leaves SetUp at once, so the lines after it, the launcher among them, are
    // then not run.
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        qvtest::TestPackWriter w;
        constexpr int64_t kNewer = 2;
        w.add("/ui_edit/chongzhi/ui_chongzhi2.gui.xml", rechargeLayout(), kNewer);
        w.add("/ui_edit/chongzhi/ui_chongzhi2_baidu.gui.xml", baiduLayout(), kNewer);
        w.add("/ui_edit/chongzhi/ui_chongzhi3.gui.xml", cardLayout(), kNewer);
        const std::string pack = layouts.roots->tmp().file("payment.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("fonts/lvnum.png"),
                                                     itemstest::solid(160, 22, 250, 200, 70)));
        // Set after the base SetUp, so this lookup is the one in force during the test; it falls
        // back to the items bed's texts by itself.
        quorvel::UITextLookup::set(&texts);
        quorvel::PublicConst::getInstance()->setCardScramble(3, 10);
        quorvel::PublicConst::getInstance()->clearPlatformFlags();
        quorvel::VipLevelCache::reset();
        sg2d::SGUserDefault* ud = sg2d::SGUserDefault::sharedUserDefault();
        ud->setBoolForKey(quorvel::RechargeWindow::kRechargedKey, false);
        ud->setIntegerForKey(quorvel::RechargeWindow::kTabKey, 0);
        launched().clear();
        // The last argument is kept as the address. An empty argument list still adds an empty
        // string, so the length of the list is the number of launches. Returning true reports the
        // launch as done, and no real browser starts.
        sg2d::SGUrlOpener::setLauncher([](const std::vector<std::string>& argv) {
            launched().push_back(argv.empty() ? std::string() : argv.back());
            return true;
        });
    }
    // The base comes last, after what this class set on top of it has been taken back. A launcher
    // left in place would go on recording for tests of other fixtures.
    void TearDown() override {
        sg2d::SGUrlOpener::setLauncher(nullptr);
        quorvel::PublicConst::getInstance()->setCardScramble(0, 0);
        quorvel::PublicConst::getInstance()->clearPlatformFlags();
        quorvel::VipLevelCache::reset();
        itemstest::ItemsTest::TearDown();
    }
    // Both keys are written, since SetUp clears the flag as well as the tab. Call it before
    // open(), so that the window finds the values when it is made.
    static void remember(int tab) {
        sg2d::SGUserDefault* ud = sg2d::SGUserDefault::sharedUserDefault();
        ud->setBoolForKey(quorvel::RechargeWindow::kRechargedKey, true);
        ud->setIntegerForKey(quorvel::RechargeWindow::kTabKey, tab);
    }
    // The window made on the HUD's stack; what it sent on opening in `opening`.
    template <class W>
    W* open() {
        // Entering the scene sends messages of its own; forget() drops them so that `opening`
        // holds just what the window asked for.
        if (!enter()) return nullptr;
        forget();
        quorvel::MenuController* made = quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kTopUp);
        W* w = dynamic_cast<W*>(made);
        if (w == nullptr) return nullptr;
        frame();
        // Copied before forget() clears the record, so a test can check `opening` and then count
        // later messages from zero.
        opening = sent(1);
        forget();
        return w;
    }
    // Runs the updates that open the click guard.
    void pastGuard() {
        for (int i = 0; i < 12; ++i) frame();
    }
    // Calls the click handler directly, without a touch. Hit testing, visibility and touch
    // enablement play no part, so a press on a hidden button reaches the handler too.
    template <class W>
    static void press(W* w, const std::string& name) {
        qv_uiedit::UEComponent* c = w->getSurface()->findComponent(name);
        w->onComponentClicked(name, c);
    }
    // The index counts from 0 within its group, not over the whole list. The row is passed with
    // its own name, as a click on it would do.
    static void pressRow(quorvel::RechargeWindow* w, int group, size_t i) {
        qv_uiedit::UEComponent* row = w->getRows(group).at(i);
        w->onComponentClicked(row->getName(), row);
    }
    // ASSERT_NE leaves this helper and not the calling test, which runs on after the failure is
    // recorded. The text goes straight into the field, with no key events.
    static void type(ui::UESurfaceNode* s, const char* name, const std::string& text) {
        ui::UEPTextInput* in = s->findTextInput(name);
        ASSERT_NE(in, nullptr) << name;
        in->getTextInput()->getTextField()->setString(text.c_str());
    }
    // The action and the event live on this function's stack, so they are valid during the call
    // alone; a listener must not keep a pointer to them.
    static void command(ui::ActionListener* l, const std::string& name) {
        ui::Action action(name);
        ui::ActionEvent event(nullptr, &action);
        l->actionPerformed(nullptr, &event);
    }
    // The card entry the window pushed on its own stack, or null.
    static quorvel::RechargeInput* cardEntry(quorvel::RechargeWindow* w) {
        // The cast gives null for a menu of another type as well, so a null result doesn't prove
        // that the stack is empty.
        return dynamic_cast<quorvel::RechargeInput*>(w->getChildStack()->getCurrentMenu());
    }
    // The loop variable has to be unsigned: where char is signed, a byte of 0x80 or above would
    // give a negative index into the digits. Example: 0x4c gives d[4] and d[12], "4c".
    static std::string hex(const std::string& bytes) {
        static const char* d = "0123456789abcdef";
        std::string out;
        for (unsigned char c : bytes) {
            out += d[c >> 4];
            out += d[c & 15];
        }
        return out;
    }
    // The string as the body builder writes it, in hex, to compare with a stretch of a sent body,
    // which is kept in hex too.
    static std::string str(const std::string& s) { return Body().str(s).hex(); }

    // Filled by open() and empty until then.
    std::vector<worldtest::Sent> opening;
};

}  // namespace paymenttest
