/*
 * Builds small layouts for five pet windows, packs them, mounts the pack and offers lookups that
 * tell what a window has drawn. SetUp must run before a window is created, since it supplies both
 * the layouts and the texts that the windows load. The component names in the layouts are the
 * contract with the window code and with the tests, which find parts by these names alone. The
 * lookups only read the node tree and answer with a plain value when a part is missing, so a test
 * fails on a comparison and not on a null pointer.
 */
#include "tests/game/features/pets/PetSkillsTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/RowParts.h"
#include "game/ui/UITextLookup.h"

namespace petstest {

namespace {

// Answers for the few ids of table 1 that these windows need and passes the rest on to texts. The
// tests compare labels with these very words, so changing one means changing the checks too.
std::string skillTexts(int table, int id) {
    if (table == 1 && id == 104) return "passive";
    if (table == 1 && id == 261) return "active";
    if (table == 1 && id == 262) return "<f color=\"ffffffff\">{0%s} </f><f color=\"{1%s}\">{2%s}</f>";
    if (table == 1 && id == 267) return "empty slot";
    if (table == 1 && id == 268) return "no main card";
    return texts(table, id);
}

std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

}  // namespace

std::string skillsLayoutPage() {
    std::string slots;
    for (int n = 1; n <= 5; ++n) {
        // Five slots stand 70 apart, so the fifth begins at 10 + 70 * 4 = 290. Each name ends in
        // its slot number, counted from 1.
        slots += box("UECanvas", numbered("skillicon", n), 10 + 70 * (n - 1), 150, 60, 60, "ff101010") +
                 lbl(numbered("tx", n), 10 + 70 * (n - 1), 214, 60);
    }
    return widgettest::layout(
        "ui_zhaohuan7", 800, 480,
        box("UECanvas", "kuang", 150, 40, 500, 400, "ff202838",
            box("UECanvas", "cwno", 10, 10, 80, 80) +
                box("UECanvas", "cw", 10, 10, 80, 80, "", box("UECanvas", "11", 4, 4, 72, 72)) +
                box("UEButton", "1", 400, 10, 60, 30) + lbl("tx11", 100, 10, 150) + lbl("xl1", 100, 34) +
                lbl("tx12", 100, 60) + slots + lbl("txzsb", 10, 260) + box("UEImageBox", "txszb1", 10, 260, 20, 20) +
                lbl("tszsb2", 40, 260) + box("UEButton", "b1", 10, 340, 120, 40) +
                box("UEButton", "b3", 300, 340, 120, 40) + box("UEButton", "close", 460, 4, 36, 30)));
}

std::string skillDetailLayout() {
    return widgettest::layout(
        "ui_zhaohuan2", 800, 480,
        box("UECanvas", "kuang", 190, 80, 420, 320, "ff202838",
            box("UECanvas", "jineng", 10, 10, 64, 64) + lbl("tx1", 90, 10) + lbl("tx2", 90, 34) + lbl("tx4", 90, 58) +
                lbl("ms1", 10, 90, 380, 60) +
                box("UECanvas", "nk3", 10, 160, 380, 80, "",
                    box("UEImageBox", "hfjb", 10, 10, 20, 20) + box("UEImageBox", "hfzsb", 10, 10, 20, 20) +
                        lbl("tx5", 40, 10) + box("UEButton", "but1", 250, 20, 100, 40)) +
                lbl("nk4", 10, 250, 380, 40) + box("UEButton", "close", 380, 4, 36, 30)));
}

std::string arrayLayout() {
    std::string slots, skills;
    for (int n = 1; n <= 4; ++n) {
        // Slots go down the page in steps of 90, at 50, 140, 230 and 320, while the skills below
        // go across in steps of 60 from 540.
        const int y = 50 + 90 * (n - 1);
        slots += box("UECanvas", numbered("d", n), 280, y, 64, 64, "ff101010") + lbl(numbered("f", n), 350, y) +
                 lbl(numbered("c", n), 350, y + 22) + lbl(numbered("e", n), 350, y + 44);
        skills += box("UECanvas", numbered("j", n), 540 + 60 * (n - 1), 50, 50, 50, "ff101010") +
                  lbl(numbered("skilllevel", n), 540 + 60 * (n - 1), 104, 50);
    }
    return widgettest::layout(
        "ui_zhaohuan10", 800, 480,
        box("UEButton", "close", 740, 8, 40, 30) + box("UECanvas", "k5", 20, 50, 240, 280, "ff181818") +
            box("UECanvas", "d5", 100, 150, 80, 80, "ff101010") + lbl("g5", 20, 340, 60) + lbl("I5", 80, 340) +
            lbl("h5", 20, 364, 60) + lbl("j5", 80, 364) + lbl("e5", 20, 390, 240) + slots + skills +
            lbl("hzjc", 540, 160, 220, 200));
}

std::string magicSkillsLayout() {
    std::string rows;
    for (int n = 1; n <= 4; ++n) {
        rows += box("UECanvas", numbered("k", n), 10, 40 + 70 * (n - 1), 400, 64, "ff181818",
                    box("UECanvas", numbered("c", n), 4, 4, 56, 56) + lbl(numbered("e", n), 70, 8, 320, 48));
    }
    return widgettest::layout("ui_zhaohuan11", 800, 480,
                              box("UECanvas", "kuang", 150, 40, 440, 340, "ff202838",
                                  rows + box("UEButton", "close", 400, 4, 36, 30)));
}

// The row template and the canvas inside it are both named 1, so a search must start from the
// right node to reach the one it wants. The template lies within the scroll pane huad, and its
// height of 80 sets the distance between rows.
std::string assistLayout() {
    const std::string row = box("UEFileNode", "1", 0, 0, 460, 80, "ff203040",
                                box("UECanvas", "nk", 0, 0, 460, 76, "",
                                    box("UECanvas", "1", 6, 6, 64, 64, "ff101010") + lbl("tx1", 80, 4, 150, 22) +
                                        lbl("hsxl", 240, 4) + lbl("tx0", 80, 30, 40) + lbl("tx2", 130, 30) +
                                        lbl("tx3", 240, 30) + lbl("tx4", 80, 54, 300)) +
                                    box("UEButton", "wpp", 400, 4, 40, 30));
    return widgettest::layout("ui_zhaohuan12", 800, 480,
                              box("UEButton", "close", 740, 8, 40, 30) +
                                  box("UEScrollPan", "huad", 150, 50, 480, 400, "", row, "EnableScrollV=\"true\""));
}

void SkillsTest::SetUp() {
    ChoiceTest::SetUp();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/zhaohuan/ui_zhaohuan2.gui.xml", skillDetailLayout());
    w.add("/ui_edit/zhaohuan/ui_zhaohuan7.gui.xml", skillsLayoutPage());
    w.add("/ui_edit/zhaohuan/ui_zhaohuan10.gui.xml", arrayLayout());
    w.add("/ui_edit/zhaohuan/ui_zhaohuan11.gui.xml", magicSkillsLayout());
    w.add("/ui_edit/zhaohuan/ui_zhaohuan12.gui.xml", assistLayout());
    const std::string pack = layouts.roots->tmp().file("skills.pak");
    // The mount is tried only once the pack is written, and a failure of either ends the setup
    // here.
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    quorvel::UITextLookup::set(&skillTexts);
    quorvel::SoundController::getInstance(1);
}

// Writes a plain 40 by 40 picture into the test's resource folder. Call it before the window loads
// the picture, and once for each file a test expects to see.
void SkillsTest::picture(const std::string& path) {
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res(path), itemstest::solid(40, 40, 200, 60, 60)));
}

// Packs the label's colour as red, green, blue: (235, 97, 0) gives 0xEB6100. A missing label, or
// one without a text node, gives 0xDEAD.
uint32_t SkillsTest::colour(sg2d::SGNode* under, const std::string& name) {
    auto* l = dynamic_cast<qv_uiedit::UELabel*>(ui::partNamed(under, name));
    if (l == nullptr || l->getLabel() == nullptr) return 0xDEAD;
    const sg2d::sgColor3B& c = l->getLabel()->getColor();
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// Looks at direct children only, so a sprite nested deeper does not count. The null test in the
// loop condition covers both a missing canvas and one without a child list.
bool SkillsTest::hasPicture(sg2d::SGNode* under, const std::string& canvas) {
    qv_uiedit::UEComponent* c = ui::partNamed(under, canvas);
    sg2d::SGArray* children = c != nullptr ? c->getChildren() : nullptr;
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        auto* node = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
        if (dynamic_cast<sg2d::SGSprite*>(node) != nullptr) return true;
    }
    return false;
}

bool SkillsTest::hasPlus(sg2d::SGNode* under, const std::string& canvas) {
    qv_uiedit::UEComponent* c = ui::partNamed(under, canvas);
    sg2d::SGArray* children = c != nullptr ? c->getChildren() : nullptr;
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        if (dynamic_cast<ui::SimpleAnimat*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i))) != nullptr) {
            return true;
        }
    }
    return false;
}

// Keeps the order of the children, which lets a test take the first entry as the first line. Other
// kinds of node, such as a label's own text, are left out.
std::vector<quorvel::TextShow*> SkillsTest::textsIn(sg2d::SGNode* node) {
    std::vector<quorvel::TextShow*> out;
    sg2d::SGArray* children = node != nullptr ? node->getChildren() : nullptr;
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* t = dynamic_cast<quorvel::TextShow*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)))) {
            out.push_back(t);
        }
    }
    return out;
}

// Counts the calls that contain the name followed by ".mp3". The match is on a part of the string,
// so "tap" would also count a call for "doubletap.mp3".
int SkillsTest::played(const char* name) const {
    int n = 0;
    for (const std::string& c : sound.output.calls) n += c.find(std::string(name) + ".mp3") != std::string::npos;
    return n;
}

}  // namespace petstest
