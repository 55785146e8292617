/*
 * Builds a small hall of heroes for tests: layouts, single-colour pictures that can be found again
 * by colour, reply bodies, and a fixture to drive the windows. SetUp mounts heroes.pak on top of
 * the items fixture and writes the portraits as loose files. openFrame enters the world, makes
 * sure a server is connected and opens the window; challengeWith goes through it and then delivers
 * the challenge list. The list bodies share one robot writer whose flags choose the optional
 * fields. TearDown closes the open windows before the base takes the world down.
 */
#include "tests/game/features/pvp/heroes/HeroesTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"

namespace heroestest {

namespace {

using itemstest::box;

// The label starts empty, so any text a test reads from it was put there by the window's code.
std::string lbl(const std::string& name, int x, int y, int w, int h) {
    return box("UELabel", name, x, y, w, h, "", "", "text=\"\" textColor=\"ffffffff\" textFontSize=\"14\"");
}

// Replaces the first match only, so nested elements keep their own flag. The 14 is the length of
// visible="true" with its quotes and must change along with the searched text.
std::string hidden(const std::string& element) {
    std::string out = element;
    const size_t at = out.find("visible=\"true\"");
    if (at != std::string::npos) out.replace(at, 14, "visible=\"false\"");
    return out;
}

std::string frameLayout() {
    return widgettest::layout("ui_yinglingdian_kuang", 800, 480,
                              box("UEButton", "close", 740, 8, 44, 32) +
                                  box("UEToggleButton", "tiaozhan", 40, 44, 150, 34, "ff405070") +
                                  box("UEToggleButton", "paihang", 200, 44, 150, 34, "ff405070") +
                                  box("UEToggleButton", "fangshou", 360, 44, 150, 34, "ff405070"));
}

// One group's panel: a chest column on the left and five robot slots. The first slot's names have
// no number (wj, zyxs), and the others end in 1 to 4, so slot 1 is "wj1". The last slot starts at
// 96 + 132 * 4 = 624 and ends at 750, inside the 760 wide panel. The two chest buttons and the
// picture "ydc" share one place.
std::string panelLayout() {
    std::string c = box("UECanvas", "baoxiangtu", 12, 6, 64, 64, "ff101820") + box("UEButton", "lj1", 6, 74, 76, 26) +
                    box("UEButton", "lj", 6, 74, 76, 26) + box("UEImageBox", "ydc", 6, 74, 76, 26, "ff3a4658");
    for (int slot = 0; slot < 5; ++slot) {
        const std::string s = slot == 0 ? "" : std::to_string(slot);
        c += box("UECanvas", "wj" + s, 96 + 132 * slot, 4, 126, 98, "ff263246",
                 box("UEImageBox", "zyxs" + s, 4, 4, 56, 56) + box("UEImageBox", "txx" + s, 4, 4, 56, 56) +
                     lbl("dj" + s, 64, 6, 60, 18) + hidden(box("UEImageBox", "zs" + s, 64, 30, 58, 20, "ff8c3030")) +
                     lbl("mz" + s, 4, 62, 118, 16) + box("UEButton", "zy" + s, 28, 79, 70, 17));
    }
    return widgettest::layout("ui_yinglingdian3_zu", 760, 106, c);
}

// A single group panel is placed here, and its content comes from the file named in fileName. That
// path is relative to /ui_edit/ and must match the name under which SetUp adds the panel to the
// pack.
std::string challengeLayout() {
    return widgettest::layout(
        "root", 800, 480,
        box("UECanvas", "totalcontainers", 0, 0, 4, 4) + lbl("junxian", 84, 88, 140, 20) +
            lbl("junxian1", 24, 114, 200, 20) +
            box("UECanvas", "jingyan", 240, 90, 220, 18, "ff101820",
                box("UEImageBox", "jingyan1", 0, 0, 220, 18, "ff3cb45a")) +
            lbl("yldwz1", 240, 90, 220, 18) + lbl("jingyan2", 240, 114, 220, 20) + lbl("cs", 580, 88, 60, 20) +
            lbl("sj", 580, 114, 80, 20) + box("UEButton", "button1", 668, 92, 110, 36) +
            box("UEFileNode", "1", 20, 146, 760, 106, "", "", "fileName=\"yinlingdian/t_zu.gui.xml\""));
}

// Serves both the ranking and the defence page, which differ only in the row file passed in. The
// one row inside "nrk" starts hidden, so it does not count as an entry when a test looks for
// visible rows.
std::string listLayout(const std::string& row) {
    return widgettest::layout(
        "root", 800, 480,
        box("UECanvas", "totalcontainers", 0, 0, 4, 4) + lbl("tx1", 100, 88, 150, 20) + lbl("tx2", 340, 88, 100, 20) +
            lbl("tx3", 520, 88, 80, 20) +
            box("UEScrollPan", "nrk", 40, 146, 720, 320, "ff141c28",
                hidden(box("UEFileNode", "1", 0, 0, 720, 40, "", "", "fileName=\"" + row + "\"")),
                "EnableScrollV=\"true\""));
}

// Labels are 110 wide and start every 120 from x = 8. Five of them end at 488 + 110 = 598, clear
// of the button at 630; a sixth would reach 718 and run into it.
std::string rowLayout(const std::string& name, const std::vector<std::string>& labels) {
    std::string c;
    int x = 8;
    for (const std::string& l : labels) {
        c += lbl(l, x, 10, 110, 20);
        x += 120;
    }
    return widgettest::layout(name, 720, 40, c + box("UEButton", "qd", 630, 6, 84, 28, "ffd2a03c"));
}

// Both halves are built by one loop, the left at x = 30 and the right at x = 330. The two name
// arrays must keep the same order, since the index decides the kind: 0 is a label, 1 and 2 are
// canvases, and 3 to 6 are labels at y = 182, 206, 230 and 254.
std::string infoLayout() {
    std::string c = box("UEButton", "close", 552, 6, 40, 30) + box("UEButton", "qd", 220, 300, 160, 42, "ffd2a03c");
    const char* left[] = {"tx", "tx1", "zy", "ph", "jx", "jf", "sl"};
    const char* right[] = {"tx2", "tx3", "zy1", "ph1", "jx1", "jf1", "sl1"};
    for (int k = 0; k < 2; ++k) {
        const char** n = k == 0 ? left : right;
        const int x = 30 + 300 * k;
        c += lbl(n[0], x, 50, 240, 22) + box("UECanvas", n[1], x, 76, 240, 22) +
             box("UECanvas", n[2], x + 88, 104, 64, 64, "ff101820");
        for (int i = 3; i < 7; ++i) c += lbl(n[i], x + 110, 182 + 24 * (i - 3), 120, 20);
    }
    return widgettest::layout("ui_yinglingdian4", 600, 360, c);
}

// Both outcome pictures start hidden on the same spot, so one that is visible later was switched
// on by the window.
std::string resultLayout() {
    return widgettest::layout(
        "ui_yilingdian_jiesuan", 520, 330,
        box("UEButton", "close", 472, 6, 40, 30) + hidden(box("UEImageBox", "zhankuang", 160, 14, 200, 46, "ff2e7a3c")) +
            hidden(box("UEImageBox", "zhankuang1", 160, 14, 200, 46, "ff7a2e2e")) + lbl("name1", 30, 80, 210, 22) +
            lbl("jf1", 30, 108, 210, 20) + lbl("jf2", 30, 132, 210, 20) + lbl("name2", 280, 80, 210, 22) +
            lbl("jf3", 280, 108, 210, 20) + lbl("jf4", 280, 132, 210, 20) +
            box("UECanvas", "junxian001", 60, 194, 400, 30, "ff141c28") + box("UEButton", "b4", 60, 262, 170, 44) +
            box("UEButton", "b5", 290, 262, 170, 44));
}

// The game atlas with the medals: images 0-22 of "youjian", all magenta.
std::string atlasWithMedals() {
    std::string s = itemstest::atlasXml();
    std::string g = "<images index=\"2\" name=\"youjian\" output_file=\"png\" output_type=\"group\" all_width=\"0\" "
                    "all_height=\"0\" total_split=\"0\" size=\"23\"><ImageInfo>png24</ImageInfo>";
    // The number of clips must agree with the size="23" written above. Each clip is the same 32 x
    // 32 square at the origin, matching the picture that SetUp adds as youjian.png.
    for (int i = 0; i < 23; ++i) {
        g += "<clip index=\"" + std::to_string(i) + "\" x=\"0\" y=\"0\" width=\"32\" height=\"32\" data=\"\"/>";
    }
    g += "</images>";
    // The group has to go inside the root element, just before its closing tag. If the base atlas
    // had no such tag, find would give npos and insert would throw.
    s.insert(s.find("</resource>"), g);
    return s;
}

// Takes 0xRRGGBB; the casts keep the low eight bits of each shift, so 0x12AB34 becomes 0x12, 0xAB
// and 0x34.
std::string solidRgb(int w, int h, uint32_t rgb) {
    return itemstest::solid(w, h, uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb));
}

}  // namespace

// Ids not listed here fall through to itemstest::texts. The spaces in "up ", "down " and " ago"
// belong to the texts, so expected strings have to allow for them.
std::string texts(int table, int id) {
    if (table == 6 && id == 255) return "A chest waits";
    if (table == 6 && id == 548) return "30";
    if (table == 6 && id == 549) return "Level 30 first";
    if (table == 1 && id == 17) return "up ";
    if (table == 1 && id == 18) return "down ";
    if (table == 1 && id == 218) return " ago";
    if (table == 1 && id == 219) return "Lost";
    if (table == 1 && id == 220) return "Held";
    if (table == 1 && id == 221) return "points:";
    return itemstest::texts(table, id);
}

// Ids count up from 100 and ranks from firstRank, while points fall by 10: robots(3) gives 2000,
// 1990 and 1980. Points reach 0 at index 200, and beyond that the unsigned value would wrap.
std::vector<Robot> robots(int n, int firstRank) {
    std::vector<Robot> out;
    for (int i = 0; i < n; ++i) {
        Robot r;
        r.id = uint32_t(100 + i);
        r.name = "R" + std::to_string(i);
        r.rank = firstRank + i;
        r.points = uint32_t(2000 - 10 * i);
        out.push_back(r);
    }
    return out;
}

// The order of the optional parts is fixed: challenged, then the defence pair, then the frames.
// The challenge list uses the first and last, the defence records the first two, and the ranking
// none. A move of -3 is written as the byte 253.
void putRobot(Body& b, const Robot& r, bool challenged, bool defence, bool frames) {
    b.u32(r.id).str(r.name).u8(r.profession).u8(r.level).u32(r.points).str(r.title).u32(uint32_t(r.rank)).u32(r.sl);
    if (challenged) b.u8(r.challenged);
    if (defence) b.u8(uint8_t(r.moved)).u32(r.minutes);
    if (frames) b.u8(r.frame1).u8(r.frame2);
}

// Follows the entries in the defence and ranking bodies. The challenge list does not use it,
// because there the same four values are spread among other fields.
void putSelf(Body& b, const Self& s) { b.u32(s.points).str(s.title).u32(uint32_t(s.rank)).u32(s.sl); }

// The robots go out as one flat list with an 8-bit count and no group mark; six of them fill the
// first group's five slots and put one in the second. The ladder text comes after the list, so a
// reader that miscounts robots also gets this text wrong.
Body ChallengeBody::build() const {
    Body b;
    b.u32(self.points).str(self.title).str(titleText).u16(experience).u16(experienceMax).u32(uint32_t(self.rank));
    b.u8(challenges).u32(uint32_t(countdown)).u8(chests[0]).u8(chests[1]).u8(chests[2]);
    b.u16(icons[0]).u16(icons[1]).u16(icons[2]).u32(self.sl).u8(uint8_t(list.size()));
    for (const Robot& r : list) putRobot(b, r, true, false, true);
    return b.str(ladderText);
}

// The count is 32 bits wide here, unlike the 8-bit count of the ranking and the challenge list.
Body defenceBody(const std::vector<Robot>& records, const Self& self) {
    Body b;
    b.u32(uint32_t(records.size()));
    for (const Robot& r : records) putRobot(b, r, true, true, false);
    putSelf(b, self);
    return b;
}

// The count is a single byte, so more than 255 entries would announce a wrapped number: 300 would
// read as 44.
Body rankingBody(const std::vector<Robot>& entries, const Self& self) {
    Body b;
    b.u8(uint8_t(entries.size()));
    for (const Robot& r : entries) putRobot(b, r, false, false, false);
    putSelf(b, self);
    return b;
}

// Copies the first n bytes into a new body, which gives a reply that breaks off at a chosen point,
// even in the middle of a field.
Body cut(const Body& whole, size_t n) {
    Body b;
    for (uint8_t byte : whole.prefix(n)) b.u8(byte);
    return b;
}

// The points 1252 and 1188 are fixed, and only the outcome, the changes and the title vary. There
// is one name in the body, written between the two sides' figures. Negative changes go out as
// 32-bit two's complement.
Body resultBody(uint8_t outcome, int32_t ownChange, int32_t otherChange, const std::string& title) {
    Body b;
    return b.u8(outcome).u32(1252).u32(uint32_t(ownChange)).str("Arlen").u32(1188).u32(uint32_t(otherChange)).str(title);
}

void HeroesTest::SetUp() {
    itemstest::ItemsTest::SetUp();
    // The base's assertions end only its own SetUp, so this stops the code below from using roots
    // that may not have been built.
    if (HasFatalFailure()) return;
    constexpr int64_t kNewer = 3;
    qvtest::TestPackWriter w;
    w.add("/ui_edit/yinlingdian/ui_yinglingdian_kuang.gui.xml", frameLayout());
    w.add("/ui_edit/yinlingdian/ui_yinglingdian3.gui.xml", challengeLayout());
    w.add("/ui_edit/yinlingdian/t_zu.gui.xml", panelLayout());
    w.add("/ui_edit/yinlingdian/ui_yinglingdian2.gui.xml", listLayout("yinlingdian/t_defence.gui.xml"));
    w.add("/ui_edit/yinlingdian/t_defence.gui.xml", rowLayout("t_defence", {"2", "3", "4", "5", "6"}));
    w.add("/ui_edit/yinlingdian/ui_yinglingdian1.gui.xml", listLayout("yinlingdian/t_rank.gui.xml"));
    w.add("/ui_edit/yinlingdian/t_rank.gui.xml", rowLayout("t_rank", {"1", "2", "3", "4", "5"}));
    w.add("/ui_edit/yinlingdian/ui_yinglingdian4.gui.xml", infoLayout());
    w.add("/ui_edit/yinlingdian/ui_yilingdian_jiesuan.gui.xml", resultLayout());
    w.add("/ui_edit/res/atlas_game/output/game1.xml", atlasWithMedals(), kNewer);
    w.add("/ui_edit/res/atlas_game/output/youjian.png", solidRgb(32, 32, kMedal), kNewer);
    const std::string pack = layouts.roots->tmp().file("heroes.pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    qvtest::QVTestRoots& r = *layouts.roots;
    // An assertion inside the lambda returns from the lambda only: a failed write is recorded with
    // its path, and the loops below carry on with the next file.
    auto put = [&r](const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(path), bytes)) << path;
    };
    const std::string portrait = solidRgb(40, 40, kPortrait), robotPicture = solidRgb(48, 48, kRobotPicture);
    // Each code from 0 to 39 gets the same two pictures, so a drawing test can look for one colour
    // whatever profession or picture number in that range a robot has.
    for (int code = 0; code < 40; ++code) {
        put("ui_edit/res/big_picture/bui/pro/" + std::to_string(code) + ".png", portrait);
        put("ui_edit/res/big_picture/yld/yld" + std::to_string(code) + ".png", robotPicture);
    }
    // The portrait frames clear, so that the portrait below shows whole.
    for (int n = 56; n <= 59; ++n) {
        put("ui_edit/res/big_picture/yld/tx" + std::to_string(n) + ".png", itemstest::solid(56, 56, 128, 128, 128, 0));
    }
    quorvel::UITextLookup::set(&texts);
}

// Windows are closed while the game and its HUD stack still exist; after the base's TearDown there
// may be nothing left to close them on.
void HeroesTest::TearDown() {
    closeAll();
    itemstest::ItemsTest::TearDown();
}

// Null means that entering failed or that the opened menu is not this window. A server that is
// already connected is kept, so a test may set up its own first. The default one has an empty
// reply table, and tests hand over the answers themselves with deliver.
quorvel::PKRobotManage* HeroesTest::openFrame(uint8_t tab) {
    if (!enter(40)) return nullptr;
    if (server == nullptr) connect("{\"replies\": {}}");
    quorvel::MenuController* w =
        quorvel::MenuOpeners::open(hudStack(), quorvel::PKRobotManage::kName, quorvel::MenuArgs{{tab}});
    frame();
    return dynamic_cast<quorvel::PKRobotManage*>(w);
}

// The list is delivered only after the window is open, and one more frame runs before the page is
// handed back. The page belongs to the window, so it must not be used once that is closed.
quorvel::PKRobotChallenge* HeroesTest::challengeWith(const ChallengeBody& body) {
    quorvel::PKRobotManage* f = openFrame(1);
    if (f == nullptr) return nullptr;
    deliver(0x4341, body.build());
    frame();
    return f->getChallengePage();
}

// Calls the handler directly, without a touch. With no surface the handler still gets the name,
// together with a null component.
void HeroesTest::press(ui::UECompTouchListener* listener, ui::UESurfaceNode* surface, const std::string& name) {
    listener->onComponentClicked(name, surface != nullptr ? surface->findComponent(name) : nullptr);
}

// Looks the name up inside a row loaded from a file. When the given component is not a file node,
// it is passed on itself as the one clicked.
void HeroesTest::pressIn(ui::UECompTouchListener* listener, qv_uiedit::UEComponent* within, const std::string& name) {
    auto* file = dynamic_cast<ui::UEPFileNode*>(within);
    listener->onComponentClicked(name, file != nullptr ? file->findComponent(name) : within);
}

// The action and the event live on the stack and end with this call, so they serve only a listener
// that handles them at once.
void HeroesTest::answer(ui::ActionListener* listener, const char* command) {
    ui::Action action(command);
    ui::ActionEvent event(nullptr, &action);
    listener->actionPerformed(nullptr, &event);
}

bool HeroesTest::shown(qv_uiedit::UEComponent* c) { return c != nullptr && c->isVisible(); }

namespace {
// Surfaces and file nodes each have their own label search, so both types are tried. Any other
// node, or null, gives null.
ui::UEPLabel* labelIn(sg2d::SGNode* within, const std::string& name) {
    if (auto* surface = dynamic_cast<ui::UESurfaceNode*>(within)) return surface->findLabel(name);
    auto* file = dynamic_cast<ui::UEPFileNode*>(within);
    return file != nullptr ? file->findLabel(name) : nullptr;
}
}  // namespace

std::string HeroesTest::labelText(sg2d::SGNode* within, const std::string& name) {
    ui::UEPLabel* l = labelIn(within, name);
    return l != nullptr && l->getLabel() != nullptr ? l->getLabel()->getString() : "<none>";
}

// The result is 0xRRGGBB, so pure green reads 0x00FF00. The odd value 0x010203 marks a missing
// label and should not be used as an expected colour.
uint32_t HeroesTest::labelRgb(sg2d::SGNode* within, const std::string& name) {
    ui::UEPLabel* l = labelIn(within, name);
    if (l == nullptr || l->getLabel() == nullptr) return 0x010203;
    const sg2d::sgColor3B c = l->getLabel()->getColor();
    return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
}

// Looks at direct children only and returns the first TextShow's plain text; a line nested deeper
// is not found.
std::string HeroesTest::lineUnder(qv_uiedit::UEComponent* host) {
    if (host == nullptr || host->getChildren() == nullptr) return "<none>";
    for (unsigned i = 0; i < host->getChildrenCount(); ++i) {
        if (auto* t = dynamic_cast<quorvel::TextShow*>(static_cast<sg2d::SGNode*>(host->getChildren()->objectAtIndex(i)))) {
            return t->getPlainText();
        }
    }
    return "<none>";
}

quorvel::PKRobotInfoUI* HeroesTest::infoWindow() {
    return game != nullptr ? dynamic_cast<quorvel::PKRobotInfoUI*>(hudStack()->getCurrentMenu()) : nullptr;
}

// The stack is asked again on each pass, because closing one window may bring another to the top.
// Two frames run after each close before that. The limit of six keeps a window that stays open
// from hanging the test.
void HeroesTest::closeAll() {
    if (game == nullptr) return;
    for (int i = 0; i < 6 && hudStack()->getCurrentMenu() != nullptr; ++i) {
        hudStack()->getCurrentMenu()->close();
        frame();
        frame();
    }
}

std::string HeroesTest::okCommandShown() {
    quorvel::PopUpUI* p = shownPopUp();
    return p != nullptr && p->getOkAction() != nullptr ? p->getOkAction()->getCommand() : std::string("<none>");
}

// True only while the message still has time left, so ask before running many frames; an expired
// message counts as not told.
bool HeroesTest::told(const std::string& text) {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    return top != nullptr && top->getMessageTimeLeft(text) > 0;
}

bool HeroesTest::waiting() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    return top != nullptr && top->isWaiting();
}

}  // namespace heroestest
