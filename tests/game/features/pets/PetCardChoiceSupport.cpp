/*
 * Builds window layouts and reply bodies in memory, then drives the pet card windows by calling
 * their click handlers. SetUp packs the layouts and effects into one file and mounts it, so it
 * must finish before a test opens a window; TearDown lets the selection window's shared parts go
 * before the base bed does. The body builders make bytes that a test passes to deliver, after
 * which frames run until the cells exist and components can be pressed by name. The readers
 * inspect live nodes and return a marker, an empty value or zero when the node they want is
 * absent.
 */
#include "tests/game/features/pets/PetCardChoiceSupport.h"

#include <memory>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/Features.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/RowParts.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPLabel.h"
#include "support/qv/CellFixtureWriter.h"

namespace petstest {

namespace {

// A one-frame effect whose sprite is `name`.
qvtest::CellFixture effect(const char* name) {
    qvtest::CellFixture f = qvtest::CellFixtureWriter::oneTileProject();
    f.sprites.push_back(qvtest::CellFixtureWriter::oneTileSprite(1, name, {{name, 1}}));
    return f;
}

std::string selectCell() {
    // Both the root and the inner canvas are called "1", so a search by that name can meet either.
    // The "an" toggle ends at x 400 and button1 starts at 410, which keeps the two click areas
    // apart. txxs3 and txxs6 lie on the same rectangle.
    return box("UEFileNode", "1", 0, 0, 460, 80, "ff203040",
               box("UEToggleButton", "an", 0, 0, 400, 76) + box("UECanvas", "1", 6, 6, 64, 64, "ff101010") +
                   lbl("tx1", 80, 30, 60) + lbl("tx2", 80, 4, 150, 22) + lbl("hsxl", 240, 4) +
                   box("UEImageBox", "txxs3", 150, 30, 30, 20) + box("UEImageBox", "txxs6", 150, 30, 30, 20) +
                   lbl("tx3", 190, 30, 60) + lbl("tx4", 260, 30, 80) + lbl("tx5", 80, 54, 300) +
                   box("UEImageBox", "dqzh", 350, 4, 40, 20, "ff00ff00") +
                   box("UEToggleButton", "button1", 410, 20, 40, 40, "ff808080"));
}

}  // namespace

Body upSources(const std::vector<Source>& sources) {
    Body b;
    b.u16(uint32_t(sources.size()));
    // The card body goes in first and exp and cost are chained onto the same Body, so each entry
    // is complete before the next card starts.
    for (const Source& s : sources) pettest::card(b, s.card).u32(s.exp).u32(s.cost);
    return b;
}

Body evoSources(const std::vector<Card>& cards) {
    Body b;
    // These four fields precede the bodies; the first three are fixed, so tests vary nothing but
    // the cards and their count.
    b.u8(0).str("").u16(0).u16(uint32_t(cards.size()));
    for (const Card& c : cards) pettest::card(b, c);
    return b;
}

Body saleList(const std::vector<Card>& cards) {
    Body b;
    b.u16(uint32_t(cards.size()));
    for (const Card& c : cards) pettest::card(b, c);
    return b;
}

Body evoPreview(uint64_t id, uint16_t count, uint8_t state, const std::string& material, uint8_t materialGrade) {
    Body b;
    b.u64(id);
    b.u8(12).u16(3).u16(12).u16(30).str("Now").str("Earth").u8(5);
    // The second stage is what the evolution page shows as the result: "Next" is its name, and the
    // 1 and 40 come back as "Lv.1/40".
    b.u8(13).u16(4).u16(1).u16(40).str("Next").str("Elder").u8(4);
    return b.u8(materialGrade).str(material).u16(count).u8(state);
}

Body upPreview(uint64_t id, uint8_t levels, uint32_t a, uint32_t b, uint32_t c) {
    Body out;
    return out.u64(id).u8(levels).u32(a).u32(b).u32(c);
}

std::vector<Card> gradedCards(const std::vector<uint8_t>& grades) {
    std::vector<Card> out;
    // Ids and names follow the index while icons wrap after six: the seventh card (i = 6) is
    // 0x906, "M6", with icon 1 and sale value 70.
    for (size_t i = 0; i < grades.size(); ++i) {
        Card c;
        c.id = 0x900 + i;
        c.name = "M" + std::to_string(i);
        c.icon = uint16_t(1 + i % 6);
        c.grade = grades[i];
        c.saleValue = uint32_t(10 * (i + 1));
        out.push_back(c);
    }
    return out;
}

std::string selectLayout() {
    // The window's own labels come first: the cell template's share names.
    return widgettest::layout(
        "ui_zhaohuan3", 800, 480,
        box("UECanvas", "jhwz", 520, 50, 260, 200, "ff202830", lbl("tx1", 10, 10, 200) + lbl("tx2", 10, 40)) +
            box("UECanvas", "sjwz", 520, 50, 260, 200, "ff202830",
                lbl("tx3", 10, 10) + lbl("tx4", 10, 40) + lbl("tx5", 10, 70)) +
            box("UECanvas", "cswz", 520, 50, 260, 200, "ff202830", lbl("tx6", 10, 10)) +
            box("UECanvas", "nk", 520, 260, 260, 30, "ff303030") +
            box("UEButton", "close", 740, 8, 40, 30, "ff803030") +
            box("UEButton", "b1", 520, 380, 120, 40, "ff308030") + box("UEButton", "b2", 650, 380, 120, 40, "ffc08030") +
            box("UEScrollPan", "hd", 20, 50, 480, 400, "", selectCell(), "EnableScrollV=\"true\""));
}

std::string upgradeLayout() {
    std::string slots;
    // Slots are 56 wide at a step of 60, so bt1 starts at x 10 and bt6 ends at 366, inside the 500
    // wide frame.
    for (int n = 1; n <= 6; ++n) slots += box("UECanvas", "bt" + std::to_string(n), 10 + 60 * (n - 1), 200, 56, 56, "ff101010");
    return widgettest::layout(
        "ui_zhaohuan6", 800, 480,
        box("UECanvas", "kuang", 150, 40, 500, 400, "ff202838",
            box("UECanvas", "cwno", 10, 10, 80, 80, "ff303030") +
                box("UECanvas", "cw", 10, 10, 80, 80, "ff404040", box("UECanvas", "11", 4, 4, 72, 72)) +
                box("UEButton", "1", 400, 10, 60, 30) + lbl("tx1", 100, 10, 150) + lbl("xl1", 100, 34) +
                box("UEImageBox", "ms", 100, 60, 30, 20) + lbl("tx2", 140, 60, 200) +
                box("UEImageBox", "ms1", 100, 90, 30, 20) + lbl("m", 140, 90, 200) + lbl("m1", 10, 120, 300) + slots +
                box("UEImageBox", "xhjb", 10, 270, 40, 20) + lbl("xhjb1", 60, 270) +
                box("UEImageBox", "hdjy", 10, 300, 40, 20) + lbl("hdjy1", 60, 300) +
                box("UEImageBox", "mjjy", 200, 270, 40, 20) + lbl("mjjy1", 250, 270) +
                box("UEButton", "b3", 300, 340, 120, 40, "ff308030") + box("UEButton", "b4", 300, 340, 120, 40) +
                box("UEButton", "close", 460, 4, 36, 30)));
}

std::string evolutionLayout() {
    std::string slots;
    for (int n = 1; n <= 5; ++n) slots += box("UECanvas", std::to_string(n), 10 + 60 * (n - 1), 220, 56, 56, "ff101010");
    return widgettest::layout(
        "ui_zhaohuan5", 800, 480,
        box("UECanvas", "kuang", 150, 40, 500, 400, "ff202838",
            box("UECanvas", "cwno", 10, 10, 80, 80) + box("UECanvas", "cw", 10, 10, 80, 80, "", box("UECanvas", "11", 4, 4, 72, 72)) +
                lbl("tx1", 10, 100) + lbl("tx2", 10, 124) + box("UECanvas", "cw1no", 300, 10, 80, 80) +
                box("UECanvas", "cw1", 300, 10, 80, 80, "", box("UECanvas", "22", 4, 4, 72, 72)) + lbl("tx3", 300, 100) +
                lbl("tx4", 300, 124) + lbl("xl2", 300, 150) + lbl("tx5", 10, 190, 300) + slots +
                box("UEButton", "b1", 300, 340, 120, 40, "ff308030") + box("UEButton", "b2", 300, 340, 120, 40) +
                box("UEButton", "close", 460, 4, 36, 30)));
}

void ChoiceTest::SetUp() {
    // The base bed must come first, because registering the real pages at the end replaces the
    // recording ones it installs.
    PetsTest::SetUp();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/zhaohuan/ui_zhaohuan3.gui.xml", selectLayout());
    w.add("/ui_edit/zhaohuan/ui_zhaohuan5.gui.xml", evolutionLayout());
    w.add("/ui_edit/zhaohuan/ui_zhaohuan6.gui.xml", upgradeLayout());
    struct Effect {
        const char* folder;
        const char* file;
        const char* sprite;
    };
    const Effect effects[] = {{"/uieffect/chongwu/jiahao", "/jia.xml", "gif"},
                              {"/uieffect/chongwu/lvup1.zip/output", "/leup.xml", "lvup"},
                              {"/uieffect/chongwu/lvup2.zip/output", "/leup.xml", "gif"}};
    // Folder and file join to paths such as "/uieffect/chongwu/jiahao/jia.xml", and each folder
    // gets its own tiles.png beside the xml.
    for (const Effect& e : effects) {
        w.add(std::string(e.folder) + e.file, qvtest::CellFixtureWriter::xml(effect(e.sprite)));
        w.add(std::string(e.folder) + "/tiles.png", itemstest::solid(8, 8, 255, 255, 255));
    }
    const std::string pack = layouts.roots->tmp().file("choice.pak");
    // Mounting is tried only after a successful write. A fatal failure here leaves SetUp at once,
    // so the test body is skipped while TearDown still runs.
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    // The bed records the pages; these tests open the real ones.
    quorvel::registerPetsFeature();
}

void ChoiceTest::TearDown() {
    // The kept layout and cells go while their decoder still stands.
    quorvel::PetCardSelect::releaseShared();
    PetsTest::TearDown();
}

quorvel::PetCardUI* ChoiceTest::openFilledHub(int capacity) {
    quorvel::PetCardUI* hub = openHub();
    if (hub == nullptr) return nullptr;
    deliver(0x6601, pettest::list(uint16_t(capacity), sixCards()));
    buildPool(hub);
    // Drops the traffic of opening and filling, so later counts cover just what the test triggers.
    forget();
    return hub;
}

void ChoiceTest::buildSelect(quorvel::PetCardSelect* w, int n) {
    // The state is checked before each frame, so a filled, closing or null window costs none.
    // Running out of frames is silent: the caller finds the window unfilled.
    for (int i = 0; i < n && w != nullptr && !w->isFilled() && !w->isClosing(); ++i) frame();
}

void ChoiceTest::press(quorvel::MenuController* w, ui::UESurfaceNode* surface, const std::string& name) {
    // The click goes straight to the handler without a touch, so hidden or covered buttons can be
    // pressed too; a test that cares must check visibility itself. A null window or one that is no
    // listener is ignored.
    auto* listener = dynamic_cast<ui::UECompTouchListener*>(w);
    if (listener != nullptr) listener->onComponentClicked(name, surface != nullptr ? surface->findComponent(name) : nullptr);
}

void ChoiceTest::tick(quorvel::PetCardSelect* w, size_t cell, const char* which) {
    ui::UEPFileNode* node = quorvel::PetCardSelect::poolCell(cell);
    qv_uiedit::UEComponent* toggle = node != nullptr ? ui::partNamed(node, which) : nullptr;
    w->onComponentClicked(which, toggle);
}

std::string ChoiceTest::label(sg2d::SGNode* under, const std::string& name) {
    auto* c = dynamic_cast<ui::UEPLabel*>(ui::partNamed(under, name));
    return c != nullptr ? c->getText() : "<none>";
}

std::vector<std::string> ChoiceTest::chain(sg2d::SGNode* label, int tag) {
    std::vector<std::string> out;
    sg2d::SGNode* at = label != nullptr ? label->getChildByTag(tag) : nullptr;
    // Each text hangs under the one before it with the same tag. The walk starts at the label's
    // child, so the label's own text is left out, and empty links are kept: "Lv.5", "", "/20"
    // gives three entries.
    while (auto* text = dynamic_cast<sg2d::SGLabelTTF*>(at)) {
        out.push_back(text->getString());
        at = text->getChildByTag(tag);
    }
    return out;
}

std::vector<uint32_t> ChoiceTest::chainColours(sg2d::SGNode* label, int tag) {
    std::vector<uint32_t> out;
    sg2d::SGNode* at = label != nullptr ? label->getChildByTag(tag) : nullptr;
    while (auto* text = dynamic_cast<sg2d::SGLabelTTF*>(at)) {
        // Drops the top byte, so colours compare as plain 0xRRGGBB and line up by index with what
        // chain returns.
        out.push_back(text->getTextColor() & 0xFFFFFF);
        at = text->getChildByTag(tag);
    }
    return out;
}

std::string ChoiceTest::notice() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    const quorvel::TextShow* line = top != nullptr ? top->getMessageLine() : nullptr;
    return line != nullptr ? line->getPlainText() : "";
}

void ChoiceTest::clearNotices() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    // Removing the shown line may bring up another, hence the loop; the limit of 20 ends it if a
    // line will not go.
    for (int i = 0; i < 20 && top != nullptr && !notice().empty(); ++i) top->removeMessage(notice());
}

int ChoiceTest::popUps() {
    quorvel::PopUpNode* node = quorvel::PopUpNode::getInstance();
    if (node == nullptr || node->getChildren() == nullptr) return 0;
    int n = 0;
    for (unsigned i = 0; i < node->getChildren()->count(); ++i) {
        auto* p = dynamic_cast<quorvel::PopUpUI*>(static_cast<sg2d::SGObject*>(node->getChildren()->objectAtIndex(i)));
        // A pop-up that is closed but still a child of the node is not counted.
        if (p != nullptr && !p->isClosed()) ++n;
    }
    return n;
}

bool ChoiceTest::answerPopUp(bool ok) {
    quorvel::PopUpNode* node = quorvel::PopUpNode::getInstance();
    quorvel::PopUpUI* p = node != nullptr ? node->getShownPopUp() : nullptr;
    // False tells the caller that no pop-up was shown, so an ASSERT_TRUE around the call also
    // proves that one was there.
    if (p == nullptr) return false;
    p->setScale(1);
    p->onComponentClicked(ok ? "but1" : "but2", nullptr);
    return true;
}

}  // namespace petstest
