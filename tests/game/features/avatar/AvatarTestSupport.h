// The avatar screens' test bed: the playing state of the world tests on an
// 800 x 480 screen with the frame, its three pages, the synchronisation
// row and the character's profession window with its avatar components
// written here; profession and synchronisation pictures as solid colours;
// the texts the windows format; and the bodies of the avatar replies.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/core/UserData.h"
#include "game/features/avatar/AvatarMenuUI.h"
#include "game/net/AvatarMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "tests/game/features/skills/SkillsTestSupport.h"
#include "tests/game/ui/hud/HudTestSupport.h"
#include "tests/game/world/UnitTestSupport.h"
#include "tests/support/qv/TestPackWriter.h"

namespace avatartest {

using hudtest::el;
using skillstest::root;

// Writes the avatar screens as layout text, packs them with generated pictures, mounts the pack
// and opens the frame on top of the skills test bed. AvatarTest::SetUp() runs the base first, then
// mountAvatarPack(), and then sets the avatar state, so a test starts with everything in place.
// The body builders write reply fields in the order the client's decoders read them; a field added
// on one side has to be added on the other. Tests look components up by the names given here, so
// renaming one changes what they find.
inline std::string label(const std::string& name, int x, int y, int w = 120, int h = 20, const std::string& text = "") {
    return el("UELabel", name, x, y, w, h, "", "", "text=\"" + text + "\" textColor=\"ffffffff\"");
}

// The content k is placed inside "kuang", so its coordinates count from that canvas's corner at
// (50, 96), not from the screen's.
inline std::string page(const std::string& name, const std::string& k) {
    return root(name, el("UECanvas", "totalcontainers", 0, 0, 800, 480, "",
                         el("UECanvas", "kuang", 50, 96, 700, 350, "ff202830", k)));
}

inline std::string frameLayout() {
    std::string k;
    // The tabs are 120 wide and 130 apart, at x 20, 150, 280 and 410, so they don't overlap.
    for (int i = 1; i <= 4; ++i) k += el("UEToggleButton", "num" + std::to_string(i), 20 + 130 * (i - 1), 40, 120, 30, "ff405060");
    k += el("UEButton", "close", 700, 6, 30, 26, "ff803030");
    return root("ui_hs_kuang", el("UECanvas", "totalcontainers", 0, 0, 800, 480, "",
                                  el("UECanvas", "kuang", 30, 20, 740, 440, "ff101418", k)));
}

// The bars' colours, for the drawing test.
constexpr const char* kLifeBar = "ffd02020";
// Both bars use this width, so a filled length can be worked out from a ratio: 0.25 of it is 60
// pixels.
constexpr int kBarWidth = 240;

inline std::string attributeLayout() {
    std::string cells;
    for (int i = 1; i <= 12; ++i) {
        // Two columns of six, with y starting over at the seventh: itemshow6 is at (10, 280) and
        // itemshow7 at (222, 10).
        cells += el("UECanvas", "itemshow" + std::to_string(i), i <= 6 ? 10 : 222, 10 + 54 * ((i - 1) % 6), 48, 48, "ff101820");
    }
    // but1 and but2 have the same rectangle, so a test tells them apart by visibility, not by
    // place.
    std::string k = el("UECanvas", "roleshow", 66, 10, 150, 318, "ff141c28") +
                    el("UECanvas", "equipshow", 0, 0, 280, 340, "", cells) + el("UECanvas", "zymz", 290, 10, 110, 56) +
                    label("shili", 470, 12) + label("timesmwz", 410, 40, 90, 20, "time left") + label("time", 500, 40, 60, 20) +
                    el("UEButton", "but1", 566, 10, 124, 32, "ff406040") + el("UEButton", "but2", 566, 10, 124, 32, "ff404080") +
                    label("hpnum", 570, 74) + el("UECanvas", "hpshow", 320, 78, kBarWidth, 10, kLifeBar) + label("mpnum", 570, 100) +
                    el("UECanvas", "spshow", 320, 104, kBarWidth, 10, "ff2040d0") +
                    el("UEToggleButton", "bqbut1", 290, 128, 100, 26, "ff405060") +
                    el("UEToggleButton", "bqbut2", 396, 128, 100, 26, "ff405060");
    // Two columns of ten: label 10 is at (290, 315), label 11 at (495, 162). They start with the
    // text "layout", so a label the page never wrote to shows up in a comparison instead of
    // passing as blank.
    for (int i = 1; i <= 20; ++i) k += label(std::to_string(i), 290 + 205 * ((i - 1) / 10), 162 + 17 * ((i - 1) % 10), 100, 16, "layout");
    return page("ui_hs_shuxing", k);
}

inline std::string syncRowLayout() {
    // The four buttons and "manji" share one place at (590, 20). Which of them is visible is what
    // shows the row's state.
    std::string k = el("UECanvas", "0", 6, 6, 58, 58, "ff101820") + label("3", 76, 6) + label("4", 76, 32) + label("5", 200, 32) +
                    label("9", 530, 8, 50) + label("10", 530, 36, 50) + el("UEButton", "7", 590, 20, 80, 30, "ff406040") +
                    el("UEButton", "8", 590, 20, 80, 30, "ff606060") + el("UEButton", "11", 590, 20, 80, 30, "ffa08040") +
                    el("UEButton", "12", 590, 20, 80, 30, "ff606060") + el("UEImageBox", "manji", 590, 20, 80, 30, "ff8c3c50");
    // The row is a document with a root of its own because syncLayout() brings it in by file name
    // through a UEFileNode.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
           el("UERoot", "ui_hs_tongbu_row", 0, 0, 680, 72, "", el("UECanvas", "row", 0, 0, 680, 70, "ff223044", k),
              "uiAnchor=\"TOP_LEFT\"", true, false);
}

inline std::string syncLayout() {
    // The row's fileName is relative to ui_edit and must match the path mountAvatarPack() packs it
    // under. Its 680 by 72 size repeats the row document's own.
    const std::string k = label("3", 84, 10) + label("4", 240, 10) +
                          el("UEScrollPan", "nrk", 10, 38, 680, 304, "",
                             el("UEFileNode", "1", 0, 0, 680, 72, "", "", "fileName=\"huashen/ui_hs_tongbu_row.gui.xml\""),
                             "EnableScrollV=\"true\"");
    return page("ui_hs_tongbu", k);
}

// Used by both the change page and the profession window, so a change here reaches the two.
inline std::string listTemplate() {
    return el("UEScrollPan", "hsgdk", 0, 0, 120, 330, "ff141c28", el("UEToggleButton", "zy99", 10, 6, 100, 50, "ff405060"),
              "EnableScrollV=\"true\"");
}

inline std::string changeLayout() {
    const std::string scaled = "x_scaleX=\"100\" x_scaleY=\"100\"";
    const std::string k = listTemplate() + el("UEImageBox", "yy99", 0, 0, 22, 18, "ff3cb45a", "", "", false) +
                          el("UEImageBox", "zy", 146, 10, 96, 96, "ff141c28", "", scaled) + el("UECanvas", "zyms", 254, 10, 250, 150) +
                          el("UECanvas", "zhiye", 516, 10, 174, 260) + label("wmts1", 146, 284) + label("1", 216, 284) +
                          el("UEImageBox", "unname1", 286, 285, 18, 18, "ff7fd7ff") + label("wmts2", 146, 312) + label("2", 256, 312) +
                          el("UEButton", "b10", 560, 290, 130, 36, "ffa08040") + el("UEButton", "b11", 560, 290, 130, 36, "ff406080");
    return page("ui_hs_huanzhiye", k);
}

inline std::string selectionLayout() {
    const std::string scaled = "x_scaleX=\"100\" x_scaleY=\"100\"";
    // The parts come in pairs on the same spot, one plain and one with "hs" in front: bt and hsbt,
    // zyxz and hszyxz, qd and hsqd.
    std::string k = el("UEImageBox", "bt", 0, 0, 300, 30, "ff505050") + el("UEImageBox", "hsbt", 0, 0, 300, 30, "ff705050", "", "", false);
    k += el("UECanvas", "zyxz", 0, 30, 120, 200, "", el("UEToggleButton", "zy2", 10, 10, 80, 40, "ff405060"));
    k += el("UECanvas", "hszyxz", 0, 30, 120, 300, "", listTemplate(), "", false);
    k += el("UEImageBox", "zy", 140, 40, 100, 100, "ff606060", "", scaled) + el("UECanvas", "zyms", 140, 150, 240, 120) +
         el("UECanvas", "zhiye", 400, 40, 180, 260);
    k += el("UEButton", "qd", 240, 290, 100, 34, "ff406040") + el("UEButton", "hsqd", 240, 290, 100, 34, "ff406040", "", "", false) +
         el("UEButton", "close", 560, 4, 36, 30, "ff803030");
    return root("ui_zhuanzhi", el("UECanvas", "totalcontainers", 0, 0, 800, 480, "",
                                  el("UECanvas", "kuang", 100, 70, 600, 360, "ff2a3040", k)));
}

// Gives the texts that tests compare, and leaves other ids to the widget tests' lookup. The range
// 124 to 191 covers the slot names, so slot 1 reads "part124" and slot 12 "part191". In text 250
// the placeholders stand out of order, argument 1 before argument 0, so filling them in by
// position would show.
inline std::string texts(int table, int id) {
    if (table == 1 && id == 249) return "unlearned";
    if (table == 1 && id == 250) return "Buy {1%s} for {0%d}?";
    if (table == 1 && id == 258) return "Choose {0%s}?";
    if (table == 6 && id == 1584) return "Not raised.";
    if (table == 1 && id >= 124 && id <= 191) return "part" + std::to_string(id);
    if (table == 3) return "prof" + std::to_string(id);
    if (table == 8) return "intro" + std::to_string(id);
    return widgettest::fixedText(table, id);
}

// Picture n of a family as a solid colour of its own.
inline sg2d::sgColor3B pictureColour(int family, int n) {
    // The channels are bytes: family 4 gives 270, which wraps to 14 and still differs from 30, 90,
    // 150 and 210. Blue falls to 17 at picture 61, the highest used; from 67 on it would go below
    // 0 and wrap.
    return sg2d::sgColor3B{uint8_t(30 + 60 * family), uint8_t(10 * n % 256), uint8_t(200 - 3 * n)};
}

// The attribute sheet: value i of the lists is `first[i]` (else i), then
// profession and the five numbers.
inline nettest::Body sheet(const std::vector<std::pair<int, int32_t>>& first, uint8_t profession, uint32_t hp,
                           uint32_t maxHp, uint32_t mp = 50, uint32_t maxMp = 100, uint32_t power = 3260) {
    nettest::Body b;
    // The sheet has 44 four-byte values before the profession. Those not named keep their own
    // index, so a label showing the wrong entry shows which one it took. A position named twice
    // takes the later value, and one from 44 up is ignored.
    for (int i = 0; i < 44; ++i) {
        int32_t v = i;
        for (const auto& [at, value] : first) {
            if (at == i) v = value;
        }
        b.u32(uint32_t(v));
    }
    return b.u8(profession).u32(hp).u32(maxHp).u32(mp).u32(maxMp).u32(power);
}

inline nettest::Body items(const std::vector<uint16_t>& slots) {
    nettest::Body b;
    b.u16(uint32_t(slots.size()));
    // Ids count up from here, so no two items of one body share an id, even when they share a
    // slot.
    uint64_t unit = 0x0700000000000100ull;
    for (uint16_t s : slots) {
        nettest::ItemFields f;
        f.slot = s;
        f.unitId = unit++;
        nettest::itemRecord(b, f, true);
    }
    return b;
}

struct Part {
    uint8_t part;
    uint16_t kind;
    uint16_t look;
};

inline nettest::Body look(const std::vector<uint16_t>& slots, uint8_t profession, const std::vector<Part>& parts,
                          uint32_t effect = 0) {
    // A look starts with the same bytes as an equipment list and goes on from there.
    nettest::Body b = items(slots);
    // The number of parts goes out as one byte, so a list may hold at most 255.
    b.u8(profession).u8(0).u8(uint32_t(parts.size()));
    // Eleven bytes a part: one for the part and five two-byte fields, of which only kind and look
    // are set.
    for (const Part& p : parts) b.u8(p.part).u16(p.kind).u16(0).u16(p.look).u16(0).u16(0);
    return b.u32(effect).u32(0);
}

// One row of the list. The default costs, 10 and 20, are covered by syncList()'s default 100 and
// 20, the second exactly, so an entry is affordable unless a test says otherwise. The default
// level is what makes a learned row read "Lv3".
struct SyncEntry {
    int32_t key;
    uint32_t id;
    std::string name;
    uint8_t state;
    uint32_t cost1 = 10;
    uint32_t cost2 = 20;
    uint32_t level = 3;
};

inline nettest::Body syncList(const std::vector<SyncEntry>& all, uint32_t owned1 = 100, uint32_t owned2 = 20) {
    nettest::Body b;
    // Counts the entries as given, repeated keys included; bringing them down to one row is left
    // to the client.
    b.u32(uint32_t(all.size()));
    for (const SyncEntry& e : all) {
        // A negative key is sent as its 32-bit pattern, -3 as 4294967293, and the reader has to
        // turn it back.
        b.u32(uint32_t(e.key)).u32(e.id).str(e.name).u32(1).u32(e.level).u32(0).str("about " + e.name).u32(0);
        b.u32(e.cost1).u32(e.cost2).u8(e.state);
    }
    return b.u32(owned1).u32(owned2);
}

// Each pair is a profession code and whether it is owned (1) or not (0); one price follows the
// whole list.
inline nettest::Body changeList(const std::vector<std::pair<uint32_t, uint8_t>>& all, uint32_t price = 500) {
    nettest::Body b;
    b.u32(uint32_t(all.size()));
    for (const auto& [code, owned] : all) b.u32(code).u8(owned);
    return b.u32(price);
}

// A missing component, or one that is no label, gives "(none)", which keeps it apart from a label
// whose text is empty.
inline std::string textOf(ui::UESurfaceNode* s, const std::string& name) {
    auto* l = s != nullptr ? dynamic_cast<qv_uiedit::UELabel*>(s->findComponent(name)) : nullptr;
    return l != nullptr ? l->getText() : "(none)";
}

// Missing and hidden both give false, so a check that something is hidden says more when the same
// name is also seen shown in the test.
inline bool shown(ui::UESurfaceNode* s, const std::string& name) {
    qv_uiedit::UEComponent* c = s != nullptr ? s->findComponent(name) : nullptr;
    return c != nullptr && c->isVisible();
}

// The screens' layouts, pictures and texts, mounted in a pack of their own.
inline void mountAvatarPack(qvtest::QVTestRoots& r) {
    qvtest::TestPackWriter w;
    w.add("/ui_edit/huashen/ui_hs_kuang.gui.xml", frameLayout());
    w.add("/ui_edit/huashen/ui_hs_shuxing.gui.xml", attributeLayout());
    w.add("/ui_edit/huashen/ui_hs_tongbu.gui.xml", syncLayout());
    w.add("/ui_edit/huashen/ui_hs_tongbu_row.gui.xml", syncRowLayout());
    w.add("/ui_edit/huashen/ui_hs_huanzhiye.gui.xml", changeLayout());
    w.add("/ui_edit/shuxing/ui_zhuanzhi.gui.xml", selectionLayout());
    hudtest::addEffect(w, "uieffect/chongwu/lvup1.zip/output/leup.xml", "lvup");
    const std::string big = "ui_edit/res/big_picture/";
    // Each picture is written twice, as a loose file under the resource root and into the pack,
    // from the same bytes. The lambda returns nothing, as ASSERT_TRUE requires.
    auto picture = [&](const std::string& path, int family, int n, int pw, int ph) {
        const sg2d::sgColor3B c = pictureColour(family, n);
        const std::string png = unittest::solidPng(pw, ph, c.r, c.g, c.b);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(path), png));
        w.add("/" + path, png);
    };
    for (int n = 1; n <= 35; ++n) picture(big + "job/job" + std::to_string(n) + ".png", 1, n, 64, 64);
    // These go up to 61 because profession code 12 has 61 as its normal picture; the job pictures
    // above stop at 35.
    for (int n = 1; n <= 61; ++n) {
        picture(big + "job/zz_jopa" + std::to_string(n) + ".png", 2, n, 100, 50);
        picture(big + "job/zz_jopb" + std::to_string(n) + ".png", 3, n, 100, 50);
    }
    for (int n = 1; n <= 4; ++n) picture(big + "huashen/" + std::to_string(n) + ".png", 0, n, 56, 56);
    // The skills tab's badges.
    picture("num/backlog_back.png", 4, 1, 20, 20);
    const std::string pack = r.tmp().file("avatar.pak");
    // The pack has to be written out in full before it is mounted, and a failed write skips the
    // mount. Either failure ends the set-up here, before the texts are put in place.
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    quorvel::UITextLookup::set(&texts);
}

class AvatarTest : public skillstest::SkillsTest {
protected:
    // The base makes the roots and user data used here, so it must come first. State 1 means the
    // avatar is there but its form is not taken on; a test that needs another state sets it
    // afterwards.
    void SetUp() override {
        skillstest::SkillsTest::SetUp();
        mountAvatarPack(*layouts.roots);
        quorvel::g_userData->setAvatarState(1);
    }

    // Earlier requests are dropped first, so what a test then finds sent comes from opening alone.
    // The frame is read back from its instance after one frame has run, and null means it didn't
    // open, which callers assert against.
    quorvel::AvatarMenuUI* openFrame() {
        forget();
        quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kAvatar);
        frames(1);
        return quorvel::AvatarMenuUI::getInstance();
    }
    // Calls the window's listener directly, with no touch or hit test, so a hidden or covered
    // component can be clicked too. For an unknown name the listener still gets the name, with a
    // null component. A failed assertion leaves only this helper; the test goes on.
    static void click(quorvel::MenuController* w, ui::UESurfaceNode* s, const std::string& name) {
        auto* l = dynamic_cast<ui::UECompTouchListener*>(w);
        ASSERT_NE(l, nullptr);
        l->onComponentClicked(name, s != nullptr ? s->findComponent(name) : nullptr);
    }
    static std::string textOf(ui::UESurfaceNode* s, const std::string& name) { return avatartest::textOf(s, name); }
    static bool shown(ui::UESurfaceNode* s, const std::string& name) { return avatartest::shown(s, name); }
    // With no TopMessage made yet there is no wait, so null counts as false.
    static bool waiting() {
        quorvel::TopMessage* t = quorvel::TopMessage::getInstance();
        return t != nullptr && t->isWaiting();
    }
};

}  // namespace avatartest
