/*
 * Builds the packets, layouts, pictures and texts that the emblem cases run on, and drives the two
 * emblem screens through one set of helpers. An Emblem or Data value is turned into reply bytes,
 * decoded again by the game's own decoder and handed to the menu opener, so a case goes through
 * decoding as well as drawing. SetUp has to mount the layouts and write the pictures before a
 * screen is opened. After that open() fills the shared screen pointer, the click and lookup
 * helpers work through it, and closeScreen() clears it for the next Kind.
 */
#include "tests/game/features/avatar/skills/AvatarSkillsTestSupport.h"

#include "game/features/skills/SkillHeraldry.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "tests/game/ui/hud/HudTestSupport.h"
#include "tests/support/qv/TestPackWriter.h"

namespace avatarskillstest {

using hudtest::el;
using skillstest::root;

// The order and widths are the wire format of one emblem, shared by the data reply and the upgrade
// reply, so a change here alters both. The duration comes last, which is what the cut-body case
// relies on.
nettest::Body emblemFields(const Emblem& e) {
    nettest::Body b;
    b.u32(e.id).str(e.name).u32(e.picture).u8(e.state).u32(e.unlock).str(e.description).u8(e.level).u8(e.maxLevel);
    return b.u32(e.value).u32(e.duration);
}

// Each list is preceded by its own u16 count. The skill's fields stand between the two lists, so a
// decoder that misreads one tab also gets the skill and the emblems wrong.
nettest::Body dataBody(const Data& d) {
    nettest::Body b;
    b.u16(uint32_t(d.tabs.size()));
    for (const auto& [id, picture] : d.tabs) b.u32(id).u16(picture);
    b.u32(d.current).str(d.name).u16(d.icon).str(d.caption).u16(d.value).str(d.text).u32(d.cooldown);
    b.u16(uint32_t(d.emblems.size()));
    for (const Emblem& e : d.emblems) b.append(emblemFields(e));
    return b;
}

// The three differ in what the buttons depend on: 11 is in use (state 2) at level 2, 12 is
// unlocked (state 1) at level 0, and 13 is locked (state 0) with unlock value 30.
std::vector<Emblem> threeEmblems() {
    Emblem used{11, "Fang", 1, 2, 0, "Bites.", 2, 5, 120, 3600};
    Emblem open{12, "Wing", 2, 1, 0, "Flies.", 0, 5, 80, 1800};
    Emblem locked{13, "Eye", 3, 0, 30, "Sees.", 0, 5, 0, 0};
    return {used, open, locked};
}

nettest::Body upgradeBody(const Emblem& e, uint32_t cooldown, uint8_t value, const std::string& text, bool avatar,
                          uint32_t total, uint32_t seconds) {
    nettest::Body b = emblemFields(e);
    // The zero between the cooldown and the value takes up four bytes of the format. Without it
    // the value would be read from the wrong place.
    b.u32(cooldown).u32(0).u8(value).str(text);
    if (avatar) b.u32(total).u32(seconds);
    return b;
}

namespace {

std::string label(const std::string& name, int x, int y, int w = 120, int h = 20) {
    return el("UELabel", name, x, y, w, h, "", "", "text=\"\" textColor=\"ffffffff\"", true, false);
}

}  // namespace

// Component names are glued from the row number, and the screen finds its parts by them. For row
// 1, "x13" is the locked mark while "x113" is the in-use label; for row 2 they are "x23" and
// "x223".
std::string emblemLayout() {
    std::string k;
    for (int i = 1; i <= 5; ++i) k += el("UEToggleButton", "BTB" + std::to_string(i), 10 + 70 * (i - 1), 10, 64, 40, "ff2a3446");
    k += el("UECanvas", "z1", 10, 60, 64, 64, "ff101820") + label("z2", 90, 60) + label("z3", 90, 84) +
         label("z7", 300, 60, 300, 40);
    for (int n = 1; n <= 3; ++n) {
        const std::string s = std::to_string(n);
        // Rows are 80 high with a gap of 6, so they start at 140, 226 and 312, and the last ends
        // at 392 inside the 460 high frame.
        const int y = 140 + 86 * (n - 1);
        k += el("UEToggleButton", "tb" + s, 10, y, 560, 80, "ff3a5a80", "", "", true, false);
        k += el("UECanvas", "x" + s + "1", 10, y, 560, 80, "",
                el("UECanvas", s + "2", 4, 4, 62, 62, "ff101820", "", "", true, false) +
                    el("UEImageBox", "x" + s + "3", 4, 4, 62, 62, "a0000000", "", "", false, false) +
                    label("x" + s + s + "3", 70, 4, 60) + label("x" + s + "4", 140, 4) + label("x" + s + "9", 300, 4, 200) +
                    label("x" + s + "6", 70, 28, 300, 40) + label("x" + s + "7", 400, 28) + label("x" + s + "8", 400, 50));
    }
    // Learn (but5) and upgrade (but2) share one place, as do put on (but1) and remove (but4). The
    // screen has to show at most one of each pair.
    k += el("UEButton", "but5", 600, 150, 150, 34, "ff3c78b4") +
         el("UEButton", "but2", 600, 150, 150, 34, "ff3c78b4", "", "", false) +
         el("UEButton", "but1", 600, 194, 150, 34, "ffd2a03c", "", "", false) +
         el("UEButton", "but4", 600, 194, 150, 34, "ff6e6e6e", "", "", false) + label("ksj", 600, 250, 150) +
         el("UECanvas", "cdkuang", 596, 246, 158, 28, "ff402a20", "", "", false, false) + label("cd1", 600, 250, 150) +
         el("UEButton", "but3", 600, 282, 150, 30, "ffd2a03c", "", "", false) + label("ljjbnum_t", 520, 330) +
         label("ljjbnum", 600, 330) + label("ljsjnum_t", 520, 352) + label("ljsjnum", 600, 352) + el("UEButton", "close", 744, 8, 36, 30, "ff6e6e6e");
    return root("ui_wenzhang", el("UECanvas", "kuang", 10, 10, 780, 460, "ff1e2a3c", k));
}

std::string tipLayout() {
    const std::string k = el("UECanvas", "1", 16, 16, 64, 64, "ff101820") + label("2", 92, 18, 220) +
                          label("3", 92, 46, 80) + label("4", 16, 96, 328, 100) +
                          el("UEButton", "close", 318, 6, 34, 28, "ff6e6e6e");
    return root("ui_xiangqingwz", el("UECanvas", "kuang", 220, 120, 360, 220, "ff1e2a3c", k));
}

// Only the texts whose wording a case compares are given here; the rest fall through to the skill
// windows' table. The leading space in " to open" matters, as it yields "30 to open" for unlock
// value 30.
std::string texts(int table, int id) {
    if (table == 1 && id == 63) return "s";
    if (table == 1 && id == 256) return "instant";
    if (table == 3 && id == 88) return "Lv";
    if (table == 6 && id == 339) return " to open";
    return skillstest::texts(table, id);
}

// The base SetUp runs first because the code below uses the roots in layouts. The text lookup is
// set last so that this table is the one in effect. A failed ASSERT here keeps the test body from
// running.
void AvatarSkillsTest::SetUp() {
    skillstest::SkillsTest::SetUp();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/jineng/ui_wenzhang.gui.xml", emblemLayout());
    w.add("/ui_edit/jineng/ui_xiangqingwz.gui.xml", tipLayout());
    hudtest::addEffect(w, "uieffect/chongwu/lvup1.zip/output/leup.xml", "lvup");
    const std::string pack = layouts.roots->tmp().file("emblems.pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    qvtest::QVTestRoots& r = *layouts.roots;
    // The numbers match the picture fields of the sample emblems, 1 to 3, and the loop below
    // matches the tab pictures 1 and 2. The sizes are those of the layout's canvases and tab
    // buttons.
    for (int n = 1; n <= 3; ++n) {
        const std::string s = std::to_string(n);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/wz/wz/wz" + s + "a.png"),
                                                     unittest::solidPng(62, 62, uint8_t(60 * n), 200, 40)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/wz/wz/wz" + s + "b.png"),
                                                     unittest::solidPng(62, 62, 90, 90, 90)));
    }
    for (int n = 1; n <= 2; ++n) {
        const std::string s = std::to_string(n);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/wz/jineng/jn" + s + "a.png"),
                                                     unittest::solidPng(64, 40, 0, uint8_t(100 * n), 200)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/wz/jineng/jn" + s + "b.png"),
                                                     unittest::solidPng(64, 40, 40, 40, 40)));
    }
    quorvel::UITextLookup::set(&texts);
}

// The casts give both branches one type. The result is null while no screen of that kind is open.
quorvel::HeraldryScreen* HeraldryScreenTest::instance(const Kind& k) {
    return k.avatar ? static_cast<quorvel::HeraldryScreen*>(quorvel::AvatarSkillHeraldry::getInstance())
                    : static_cast<quorvel::HeraldryScreen*>(quorvel::SkillHeraldry::getInstance());
}

// Messages sent while opening are forgotten, so a later sent() sees only what the case itself
// causes.
quorvel::HeraldryScreen* HeraldryScreenTest::open(const Kind& k, const Data& d) {
    deliver(k, d);
    frames(1);
    screen = instance(k);
    forget();
    return screen;
}

// Also used on a screen that is already open, to refresh it with new data. It returns void because
// ASSERT_TRUE needs that. The reply type is base + 1, so 0x3321 or 0x7421.
void HeraldryScreenTest::deliver(const Kind& k, const Data& d) {
    nettest::PacketPtr p = nettest::reply(uint16_t(k.base + 1), dataBody(d));
    quorvel::ReplyHolder<quorvel::HeraldryData> data =
        quorvel::decodeReply<quorvel::HeraldryData>(p.get(), uint16_t(k.base + 1));
    ASSERT_TRUE(data);
    quorvel::MenuArgs args;
    // release() gives up the holder's ownership, and the menu arguments carry the reply from here
    // on.
    args.reply = quorvel::MenuArgs::holdReply(data.release());
    quorvel::MenuOpeners::open(hudStack(),
                               k.avatar ? quorvel::skillwindows::kAvatarSkillEmblem : quorvel::MenuOpeners::kSkillEmblem,
                               args);
}

// The frames let the closing finish before a loop opens the next kind. Clearing the pointer keeps
// later helpers off a closed screen.
void HeraldryScreenTest::closeScreen() {
    if (screen != nullptr) screen->close();
    frames(2);
    screen = nullptr;
}

ui::UESurfaceNode* HeraldryScreenTest::s() { return screen->getSurface(); }

// A name that is not in the layout also counts as not shown.
bool HeraldryScreenTest::shown(const std::string& name) {
    qv_uiedit::UEComponent* c = s()->findComponent(name);
    return c != nullptr && c->isVisible();
}

std::string HeraldryScreenTest::text(const std::string& name) { return s()->findLabel(name)->getText(); }

// Calls the screen's handler directly, without a touch position, and leaves a toggle's checked
// state as it was.
void HeraldryScreenTest::click(const std::string& name) { screen->onComponentClicked(name, s()->findComponent(name)); }

void HeraldryScreenTest::tapToggle(const std::string& name) {
    ui::UEPToggleButton* t = s()->findToggleButton(name);
    t->setChecked(!t->isChecked());
    screen->onComponentClicked(name, t);
}

bool HeraldryScreenTest::checked(const std::string& name) { return s()->findToggleButton(name)->isChecked(); }

Data HeraldryScreenTest::sample(uint32_t cooldown) {
    Data d;
    d.cooldown = cooldown;
    d.emblems = threeEmblems();
    return d;
}

}  // namespace avatarskillstest
