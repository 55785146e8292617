// The stable's test bed: the item windows' bed with a layout of the
// stable's 35 names written here (its row templates, the new and selection
// marks hidden), the level digits, head icons and texts it reads, and the
// stable opened on the HUD's stack by its name, its list request seen.
#pragma once

#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/mounts/CMounts.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/mounts/MountsList.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/game/net/MountBodies.h"

namespace mountstest {

using itemstest::Body;
using itemstest::box;
using mounttest::Mount;

// Shared by the row's canvas, its selection mark and the line "xian" at 4 + kRowH, which puts that
// line right under the first row of a list starting at y 4. Change the height here so that they
// stay aligned.
inline constexpr int kRowH = 60;

// Changes the first visible attribute in the text, whose 14 characters are the length given to
// replace. For an element with children the others keep theirs, and text without the attribute
// comes back as it was.
inline std::string hidden(const std::string& element) {
    std::string out = element;
    const size_t at = out.find("visible=\"true\"");
    if (at != std::string::npos) out.replace(at, 14, "visible=\"false\"");
    return out;
}

// The new mark "xin" and the selection mark "xuanzhong" start hidden, so when a test finds one
// shown on a row, the stable's code has turned it on.
inline std::string rowTemplate() {
    return box("UECanvas", "leixing", 0, 0, 280, kRowH, "",
               box("UECanvas", "touxiang", 6, 6, 48, 48, "ff101820") + box("UETextBox", "mingzi", 60, 6, 140, 22) +
                   box("UETextBox", "dengji", 60, 32, 80, 22) + box("UETextBox", "zhuangtai", 200, 32, 70, 22) +
                   hidden(box("UEImageBox", "xin", 230, 4, 40, 18, "ffff0000")) +
                   hidden(box("UEImageBox", "xuanzhong", 0, 0, 280, kRowH, "8000ff00")));
}

// The names are what the tests and the stable look components up by, so they must stay as spelled.
// There is no "jingyan_bg" here; MountsDrawTest measures that one in the pack's layout.
inline std::string stableLayout() {
    std::string buttons;
    int y = 60;
    // Eight buttons of height 36 stand 44 apart, so they never overlap, and the last runs from 368
    // to 404, inside the screen's 480.
    for (const char* name : {"b1", "b4", "b2", "b22", "b3", "b8", "but5", "b5"}) {
        buttons += box("UEButton", name, 620, y, 160, 36, "ff3c78b4");
        y += 44;
    }
    return widgettest::layout(
        "ui_zuoqi1", 800, 480,
        box("UEToggleButton", "button1", 10, 10, 100, 30) + box("UEToggleButton", "button2", 120, 10, 100, 30) +
            box("UEButton", "close", 740, 10, 40, 30, "ff803030") +
            box("UECanvas", "wk2", 10, 50, 290, 370, "ff16202e",
                box("UEScrollPan", "k2", 4, 4, 282, 362, "", rowTemplate(),
                    "EnableScrollV=\"true\" EnableElasticity=\"true\"") +
                    box("UEImageBox", "xian", 10, 4 + kRowH, 270, 2, "ff808080")) +
            box("UECanvas", "zuoqikuang", 320, 50, 240, 220, "ff24324a") + box("UECanvas", "shengji", 320, 50, 240, 220) +
            box("UEToggleButton", "turnleft", 326, 140, 30, 40) + box("UEToggleButton", "turnright", 524, 140, 30, 40) +
            box("UECanvas", "level", 380, 56, 80, 26) + box("UECanvas", "name", 340, 240, 200, 26) +
            box("UECanvas", "jingyan", 360, 290, 200, 12, "ff46b450") + box("UECanvas", "exp", 360, 304, 200, 20) +
            box("UECanvas", "expimage", 360, 260, 200, 40) + box("UECanvas", "s1", 330, 330, 100, 20) +
            box("UECanvas", "s2", 330, 354, 100, 20) + box("UECanvas", "s3", 450, 330, 100, 20) +
            box("UECanvas", "s4", 450, 354, 100, 20) +
            box("UELabel", "shili1", 330, 390, 120, 20, "", "",
                "text=\"\" textColor=\"ffffffff\" textFont=\"Arial\" textFontSize=\"14\"") +
            buttons);
}

// Answers the two texts fixed for the stable and passes every other request on to the item
// windows' texts.
inline std::string texts(int table, int id) {
    if (table == 0 && id == 207) return "Two mounts needed";
    if (table == 1 && id == 172) return "Riding";
    return itemstest::texts(table, id);
}

// Base of the stable's tests. SetUp prepares the files, openStable or stableWith brings up the
// window, and the static helpers read its state back without failing on a missing part.
class MountsTest : public itemstest::ItemsTest {
protected:
    // A derived test returns false to bring its own pack. The override is honoured because SetUp
    // runs after construction is complete.
    virtual bool ownLayout() const { return true; }
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        if (ownLayout()) {
            qvtest::TestPackWriter w;
            w.add("/ui_edit/zuoqi_ui/ui_zuoqi1.gui.xml", stableLayout());
            const std::string pack = layouts.roots->tmp().file("mounts.pak");
            // The pack is mounted only if it was written, and a failure of either step ends the
            // set-up here.
            ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        }
        qvtest::QVTestRoots& r = *layouts.roots;
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("fonts/vip.png"), itemstest::digits(10, 15, 22)));
        // The lookup keeps this function until it is set again; MountsDrawTest clears it after
        // calling this SetUp.
        quorvel::UITextLookup::set(&texts);
    }

    // The stable as the activity list opens it, its list request seen and forgotten.
    quorvel::CMountsUI* openStable() {
        if (!enter()) return nullptr;
        // The reply table is empty, so answers come from the test's own deliver calls and their
        // order is under its control.
        connect("{\"replies\": {}}");
        quorvel::MenuController* w = quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kMounts);
        frame();
        // Must be counted before forget() drops the recorded requests. After that, sentOf reports
        // just what the test itself caused.
        listAsked = sentOf(0x6001, 1).size();
        forget();
        // Null if the opener gave nothing or a different kind of window, so callers check the
        // result first.
        return dynamic_cast<quorvel::CMountsUI*>(w);
    }
    // The stable with these mounts listed.
    quorvel::CMountsUI* stableWith(const std::vector<Mount>& mounts) {
        quorvel::CMountsUI* w = openStable();
        // The list arrives after the opening request was forgotten, so a request sent in response
        // to it is still recorded.
        if (w != nullptr) deliver(0x6002, mounttest::list(mounts));
        return w;
    }
    static bool shown(ui::UESurfaceNode* surface, const std::string& name) {
        qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
        // False covers a missing surface or component as well as a hidden one.
        return c != nullptr && c->isVisible();
    }
    static std::string plain(sg2d::SGNode* node) {
        auto* t = dynamic_cast<quorvel::TextShow*>(node);
        return t != nullptr ? t->getPlainText() : std::string("<none>");
    }
    // A row's text by its box and text tags.
    static std::string rowText(quorvel::MountsList* list, int index, int boxTag, int textTag) {
        ui::UEPCanvas* row = list->rowCanvas(index);
        // Both levels of tags are offset by the row's index: in row 2 the box is 2 + boxTag and
        // its text 2 + textTag.
        sg2d::SGNode* box = row != nullptr ? row->getChildByTag(index + boxTag) : nullptr;
        return plain(box != nullptr ? box->getChildByTag(index + textTag) : nullptr);
    }
    static bool rowPartShown(quorvel::MountsList* list, int index, int tag) {
        ui::UEPCanvas* row = list->rowCanvas(index);
        sg2d::SGNode* part = row != nullptr ? row->getChildByTag(index + tag) : nullptr;
        return part != nullptr && part->isVisible();
    }
    // The id a request carried, from its 8 bytes in hex.
    static std::string idHex(uint64_t id) {
        char out[17];
        // Lowest byte first, so 0x0102 becomes "0201000000000000". Each call writes two digits and
        // a terminator that the next call overwrites; the last terminator lands in out[16], which
        // is why the buffer holds 17.
        for (int k = 0; k < 8; ++k) std::snprintf(out + 2 * k, 3, "%02x", unsigned((id >> (8 * k)) & 0xFF));
        return out;
    }
    // Requests for the list (0x6001) seen while opening; stays 0 until openStable has run.
    size_t listAsked = 0;
};

}  // namespace mountstest
