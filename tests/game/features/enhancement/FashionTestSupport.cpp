/*
 * Sets up what the fashion tests need and plays the server's side for them. SetUp packs three
 * layouts and two effects into a pack file, mounts it and sets the item, so it has to run before a
 * window is created. open() puts the composition window on the HUD stack and answers it with
 * 0x5f11; select() then clicks through to the material list and answers with 0x5f13 when it is
 * needed. The bodies are written field by field by Info and Materials, so their write order is the
 * format the client's reader meets.
 */
#include "tests/game/features/enhancement/FashionTestSupport.h"

namespace fashiontest {

std::string hidden(std::string element) {
    // 14 is the length of visible="true". Only the first match changes, so later elements in the
    // same string keep their own flag. The element must contain that text: without it find()
    // returns npos and replace() throws std::out_of_range.
    element.replace(element.find("visible=\"true\""), 14, "visible=\"false\"");
    return element;
}

std::string compLayout() {
    // The title labels share one rectangle, and so do the two title images. One of each pair
    // starts hidden, so a test can see which one the window shows.
    std::string c = box("UELabel", "hectsy", 40, 10, 200, 30) + hidden(box("UELabel", "ywhcts", 40, 10, 200, 30)) +
                    box("UEImageBox", "biaoti", 260, 10, 100, 30, "ff806040") +
                    hidden(box("UEImageBox", "biaoti2", 260, 10, 100, 30, "ff406080"));
    c += box("UECanvas", "zb", 40, 60, 60, 60, "ff303030") + box("UELabel", "zbname1", 110, 70, 300, 30);
    c += box("UECanvas", "expbox", 40, 130, 400, 20, "ff101010", box("UECanvas", "jingyan", 0, 0, 400, 20, "ff20c020"));
    c += box("UELabel", "exp", 450, 130, 120, 20);
    c += box("UECanvas", "nk3", 40, 160, 400, 120, "ff182028");
    c += box("UECanvas", "xnk", 480, 160, 300, 80, "ff202020",
             box("UEScrollPan", "knewhdgdt", 0, 0, 300, 80, "", box("UECanvas", "zb1", 10, 10, 60, 60, "ff303030")));
    // Starts at the same point as "xnk" and begins hidden. The hidden() call wraps the finished
    // canvas, children included, and changes one flag only.
    c += hidden(box("UECanvas", "xnk1", 480, 160, 400, 80, "ff202020",
                    box("UECanvas", "zb5", 10, 10, 60, 60, "ff303030") +
                        box("UEScrollPan", "ewhdgdk", 80, 0, 300, 80, "",
                            box("UECanvas", "zb6", 10, 10, 60, 60, "ff303030"))));
    c += hidden(box("UELabel", "zddjtx", 480, 160, 300, 30));
    std::string slots;
    for (int n = 1; n <= 12; ++n) {
        // Six slots to a row, 70 apart and 60 wide. Slot 8 gives 7 % 6 = 1 and 7 / 6 = 1, so it
        // sits at 80, 80; slot 12 ends at 420, 140, inside the 440 by 150 frame.
        slots += box("UECanvas", std::to_string(n), 10 + 70 * ((n - 1) % 6), 10 + 70 * ((n - 1) / 6), 60, 60, "ff283040");
    }
    c += box("UECanvas", "dkuang", 40, 300, 440, 150, "ff141c28", slots);
    c += box("UELabel", "tjy1", 500, 300, 120, 24) + box("UELabel", "tjy2", 500, 330, 200, 40);
    c += box("UEButton", "jl", 500, 400, 120, 40, "ff604040") + box("UEButton", "close", 900, 10, 40, 30, "ff803030");
    return widgettest::layout("ui_shizhuanghecheng", 960, 640, c);
}

std::string selectLayout() {
    // Names repeat here: the row and its canvas are both "1", and "tx6" is in the row and again in
    // the window. A part of a row therefore has to be looked up from the row itself, as tick() and
    // ticked() do.
    const std::string row = box("UEFileNode", "1", 0, 0, 500, 70, "ff1c2430",
                                box("UECanvas", "1", 5, 5, 60, 60, "ff303030") + box("UELabel", "tx2", 75, 10, 250, 24) +
                                    box("UELabel", "tx6", 330, 10, 80, 24) +
                                    box("UEToggleButton", "button1", 420, 10, 30, 30, "ff60a060") +
                                    box("UEToggleButton", "an", 460, 10, 30, 30, "ff405060"));
    return widgettest::layout("ui_shizhuanghecheng1", 960, 640,
                              box("UEScrollPan", "hd", 40, 40, 500, 500, "ff101820", row) +
                                  box("UELabel", "txxs6", 600, 60, 120, 24) + box("UELabel", "tx5", 600, 100, 120, 24) +
                                  box("UELabel", "tx6", 600, 140, 200, 40) +
                                  box("UEButton", "b1", 600, 400, 100, 40, "ff406040") +
                                  box("UEButton", "close", 900, 10, 40, 30, "ff803030"));
}

std::string tipLayout() {
    return widgettest::layout("ui_shizhuanghecheng2", 960, 640,
                              box("UECanvas", "2", 440, 260, 80, 80, "ff303030") +
                                  box("UEButton", "b1", 430, 360, 100, 40, "ff406040"));
}

uint64_t idValue(const quorvel::UnitId& id) {
    uint64_t v = 0;
    // Byte 0 ends up lowest, because the loop starts at byte 7 and shifts. The bytes 1, 9, 9, 9,
    // 9, 9, 9, 9 give 0x0909090909090901.
    for (int i = 7; i >= 0; --i) v = (v << 8) | id.getBytes()[i];
    return v;
}

Body Info::build() const {
    Body b;
    b.id(idValue(uid)).u16(iconId).u8(quality).str(name).u16(level).u16(maxLevel).u32(exp).u32(expNeeded);
    b.u16(uint32_t(attributes.size()));
    for (const auto& a : attributes) b.str(a.first).u16(a.second);
    // The 1 or 0 tells the reader whether the next item's three fields follow. With 0 nothing is
    // written for them, and the count of extra icons comes straight after.
    b.u16(next ? 1 : 0);
    if (next) b.u32(7001).u16(13).u8(3);
    b.u16(uint32_t(extraIcons.size()));
    for (uint16_t icon : extraIcons) b.u32(8000 + icon).u16(icon).u8(1);
    return b;
}

Body Materials::build() const {
    Body b;
    b.u16(uint32_t(levels.size()));
    for (const auto& l : levels) b.u32(l.first).u16(l.second);
    b.u16(uint32_t(candidates.size()));
    for (const Candidate& c : candidates) {
        // The same pattern as candidateUid(), so a test can name a candidate by its first byte.
        // Candidates in one list need different first bytes, or their ids are equal.
        const uint8_t bytes[8] = {c.first, 9, 9, 9, 9, 9, 9, 9};
        b.id(idValue(quorvel::UnitId(bytes))).u16(12).u16(2).u8(3).str(c.name).u32(c.exp).u8(c.warn);
    }
    return b;
}

quorvel::UnitId candidateUid(uint8_t first) {
    const uint8_t bytes[8] = {first, 9, 9, 9, 9, 9, 9, 9};
    return quorvel::UnitId(bytes);
}

std::string texts(int table, int id) {
    // Answers this one text here and leaves the others to the enhancement bed's table.
    if (table == 1 && id == 17) return "Levels +";
    return enhancetest::texts(table, id);
}

// --- FashionTest ---

void FashionTest::SetUp() {
    enhancetest::EnhancementTest::SetUp();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/shizhuanghecheng/ui_shizhuanghecheng.gui.xml", compLayout());
    w.add("/ui_edit/shizhuanghecheng/ui_shizhuanghecheng1.gui.xml", selectLayout());
    w.add("/ui_edit/shizhuanghecheng/ui_shizhuanghecheng2.gui.xml", tipLayout());
    hudtest::addEffect(w, "uieffect/chongwu/jiahao/jia.xml", "gif");
    hudtest::addEffect(w, "uieffect/chongwu/lvup1.zip/output/leup.xml", "lvup");
    const std::string pack = layouts.roots->tmp().file("fashion.pak");
    // A failed assertion returns from SetUp at once, leaving the text lookup and the item below
    // unset.
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    quorvel::UITextLookup::set(&texts);
    item = unit(0x70);
}

quorvel::FashionComp* FashionTest::open(int16_t level, bool inBag, const Info* info) {
    if (!enter()) return nullptr;
    quorvel::FashionComp* w = quorvel::FashionComp::create(item, inBag, level);
    hudStack()->addMenu(w, 0);
    frame();
    Info first;
    first.uid = item;
    // A caller's info is sent as it stands, so its uid has to be filled in by the caller. Only the
    // default one gets the window's item.
    deliver(0x5f11, (info != nullptr ? *info : first).build());
    frame();
    return w;
}

quorvel::FashionCompSelect* FashionTest::select(quorvel::FashionComp* w, const Materials& m) {
    click(w, "dkuang");
    // The list is delivered only while the record has no candidates. On a later opening with the
    // list loaded, m is ignored.
    if (!w->getRecord()->candidatesLoaded()) deliver(0x5f13, m.build());
    frame();
    return w->getSelectWindow();
}

void FashionTest::tick(quorvel::FashionCompSelect* s, int row, bool on) {
    auto* an = dynamic_cast<ui::UEPToggleButton*>(s->rowOf(row)->findChildByName("an", true));
    ASSERT_NE(an, nullptr);
    // The handler is called directly, with no touch to flip the button, so the new state must be
    // set before the call.
    an->setChecked(on);
    s->onComponentClicked("an", an);
}

bool FashionTest::ticked(quorvel::FashionCompSelect* s, int row, const char* part) {
    auto* t = dynamic_cast<ui::UEPToggleButton*>(s->rowOf(row)->findChildByName(part, true));
    // A missing part reads as not ticked, so a false result alone does not prove that the part
    // exists.
    return t != nullptr && t->isChecked();
}

std::string FashionTest::labelText(ui::UESurfaceNode* s, const std::string& name) {
    auto* l = dynamic_cast<qv_uiedit::UELabel*>(s->findComponent(name));
    return l != nullptr ? l->getText() : "";
}

}  // namespace fashiontest
