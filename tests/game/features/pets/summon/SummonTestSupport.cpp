/*
 * Builds the world the summoning tests run in: reply bodies as bytes, small layouts, and a pack of
 * effects mounted over the test's resource tree. The fixture's SetUp must finish before a window
 * opens, because the layouts and effects are read from that pack. A test then opens the summon
 * window through the hub, delivers a ten-card body, advances the timer by whole steps and looks at
 * the requests sent. Those requests gather in one record until forget() empties it, so the helpers
 * that call it also decide what a later check can see.
 */
#include "tests/game/features/pets/summon/SummonTestSupport.h"

#include <cmath>

#include "engine/base/SGCamera.h"
#include "engine/nodes/SGNode.h"
#include "game/net/PetCardMessages.h"
#include "game/net/SendHandler.h"
#include "support/qv/CellFixtureWriter.h"

namespace summontest {

using itemstest::box;
using petstest::lbl;

// The fields carry no names or tags, so their order and widths are the format: 4 + 2 + 4 + 4 + 4 +
// 4 = 22 bytes. A changed width shifts everything read after it.
Body info(const Counters& c) {
    Body b;
    b.u32(c.costOne).u16(c.drawCount).u32(c.costTen).u32(c.stock).u32(c.expNow).u32(c.expNeed);
    return b;
}

// The 16-bit count comes first and tells the reader how many briefs follow; an empty list gives a
// body of the count alone.
Body ten(const std::vector<Brief>& cards) {
    Body b;
    b.u16(uint32_t(cards.size()));
    for (const Brief& c : cards) {
        b.u64(c.id).u8(c.level).u8(c.grade).u16(c.icon).str(c.name).str(c.tag).u8(c.tagColor).u32(c.score);
    }
    return b;
}

std::vector<Brief> briefsOf(const std::vector<uint8_t>& grades) {
    std::vector<Brief> out(grades.size());
    for (size_t i = 0; i < grades.size(); ++i) {
        // Ids rise with the index, so a detail request shows which card was touched: index 1 has
        // id 0x5302, sent low byte first as 02 53. Icons run from 1 to 6 and start again, so index
        // 6 has icon 1.
        out[i].id = 0x5301 + i;
        out[i].grade = grades[i];
        out[i].icon = uint16_t(1 + i % 6);
        out[i].name = "Card" + std::to_string(i);
    }
    return out;
}

namespace {

// An element of the layout hidden at first.
std::string hidden(std::string element) {
    // The first match is replaced, which is the element's own attribute because its opening tag
    // precedes any children. The element must contain this exact text, since replace throws when
    // find has no match.
    const std::string on = "visible=\"true\"";
    element.replace(element.find(on), on.size(), "visible=\"false\"");
    return element;
}

}  // namespace

std::string summonLayout() {
    return widgettest::layout(
        "ui_zhaohuan8", 800, 480,
        box("UECanvas", "kuang", 100, 30, 600, 420, "ff202838",
            box("UECanvas", "wk", 0, 0, 600, 420) + lbl("goldshowed", 250, 50) + lbl("diamondshowed", 250, 80) +
                lbl("xs", 250, 110) + lbl("cs", 250, 140) + lbl("xs1", 250, 170) + lbl("sl", 250, 200) +
                lbl("exp", 30, 330, 300) + box("UECanvas", "jingyan", 30, 356, 300, 18, "ff30c060") +
                box("UECanvas", "totalcontainers", 20, 50, 200, 220, "ff101010") +
                box("UEButton", "b1", 250, 230, 100, 36) + box("UEButton", "b3", 400, 230, 100, 36) +
                box("UEButton", "b2", 250, 300, 100, 36) + box("UEButton", "b4", 400, 300, 100, 36) +
                box("UEButton", "close", 552, 6, 44, 32)));
}

// Canvas "1" is 600 x 320, which gives five columns of 120 and two rows of 160; the grid test's
// expected positions depend on this size. "b3" starts hidden and is the button shown in mode 1.
std::string tenLayout() {
    return widgettest::layout(
        "ui_zhaohuan9", 800, 480,
        box("UECanvas", "kuang", 80, 20, 640, 440, "ff202838",
            box("UECanvas", "1", 20, 44, 600, 320, "ff101010") + box("UEButton", "b1", 120, 380, 160, 40) +
                box("UEButton", "b2", 360, 380, 160, 40) +
                hidden(box("UEButton", "b3", 240, 380, 160, 40)) +
                box("UEButton", "close", 592, 6, 44, 32)));
}

std::string wishLayout() {
    std::string slots;
    // Slots stand 100 apart and their labels take even numbers: slot 3 lies at x 220 with "tx6" at
    // x 210.
    for (int n = 1; n <= 4; ++n) {
        slots += box("UECanvas", std::to_string(n), 20 + 100 * (n - 1), 60, 64, 64, "ff101010") +
                 lbl("tx" + std::to_string(2 * n), 10 + 100 * (n - 1), 130, 90);
    }
    const std::string heads = hidden(box("UEImageBox", "btxy", 20, 10, 200, 30, "ff00ff00"));
    return widgettest::layout("ui_zhaohuan4", 800, 480,
                              box("UECanvas", "kuang", 120, 60, 560, 360, "ff202838",
                                  heads + slots + box("UEButton", "close", 512, 6, 44, 32) +
                                      box("UEButton", "b1", 200, 316, 160, 36)));
}

// The angle is measured around the vertical axis from the eye's offset to the centre. An eye
// straight ahead on +z gives 0, on +x 90, and on -x atan2 gives -90, which becomes 270. A null
// node gives -1, which no turned picture yields.
float turnOf(sg2d::SGNode* node) {
    if (node == nullptr) return -1;
    float x, y, z, cx, cy, cz;
    node->getCamera()->getEyeXYZ(&x, &y, &z);
    node->getCamera()->getCenterXYZ(&cx, &cy, &cz);
    float deg = std::atan2(x - cx, z - cz) * 180.0f / float(M_PI);
    // The small margin keeps rounding noise near 0 from jumping to almost 360; such a value stays
    // slightly negative, so compare with a tolerance.
    if (deg < -0.01f) deg += 360;
    return deg;
}

namespace {

qvtest::CellFixture effect(const char* name) {
    qvtest::CellFixture f = qvtest::CellFixtureWriter::oneTileProject();
    f.sprites.push_back(qvtest::CellFixtureWriter::oneTileSprite(1, name, {{name, 1}}));
    return f;
}

}  // namespace

// The base SetUp comes first because it prepares layouts.roots, which gives both the pack's path
// and the resource folder below.
void SummonTest::SetUp() {
    petstest::ChoiceTest::SetUp();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/zhaohuan/ui_zhaohuan8.gui.xml", summonLayout());
    w.add("/ui_edit/zhaohuan/ui_zhaohuan9.gui.xml", tenLayout());
    w.add("/ui_edit/zhaohuan/ui_zhaohuan4.gui.xml", wishLayout());
    struct Effect {
        const char* folder;
        const char* file;
        const char* sprite;
    };
    const Effect effects[] = {{"/uieffect/fanpai", "/fanpai.xml", "texiao"},
                              {"/uieffect/huanshou/effect_jipin/output", "/effect.xml", "001101"},
                              {"/uieffect/huanshou/effect_102011", "/effect.xml", "102011"}};
    // Each effect gets its description and a plain white 8 x 8 tile picture in the same folder.
    for (const Effect& e : effects) {
        w.add(std::string(e.folder) + e.file, qvtest::CellFixtureWriter::xml(effect(e.sprite)));
        w.add(std::string(e.folder) + "/tiles.png", itemstest::solid(8, 8, 255, 255, 255));
    }
    const std::string pack = layouts.roots->tmp().file("summon.pak");
    // The pack is mounted only if writing it succeeded, and a mount result other than 1 stops the
    // set-up here.
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    qvtest::QVTestRoots& r = *layouts.roots;
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/fb2.png"),
                                                 itemstest::solid(100, 140, 60, 80, 140)));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/xhs2.png"),
                                                 itemstest::solid(100, 140, 44, 50, 70)));
}

quorvel::PetCardObtain* SummonTest::openSummon(const Counters& c) {
    quorvel::PetCardUI* hub = openFilledHub();
    if (hub == nullptr) return nullptr;
    press(hub, hub->getSurface(), "b1");
    auto* w = top<quorvel::PetCardObtain>();
    if (w == nullptr) return nullptr;
    // The window must have asked for its counters before they are delivered; otherwise the caller
    // gets null.
    if (sentOf(quorvel::msg::pets::kObtainInfo, 1).empty()) return nullptr;
    deliver(quorvel::msg::pets::kObtainInfoReply, info(c));
    frame();
    // Drops the requests made while opening, so a test counts only what its own actions send.
    forget();
    return w;
}

void SummonTest::steps(int n) {
    // Each frame lasts exactly one timer period, so n frames give n steps without waiting in real
    // time.
    for (int i = 0; i < n; ++i) frame(quorvel::PetCardObtatinTen::kStepSeconds);
}

std::vector<std::string> SummonTest::bodiesOf(uint16_t type, size_t atLeast) {
    std::vector<std::string> out;
    for (const worldtest::Sent& s : sentOf(type, atLeast)) out.push_back(s.body);
    return out;
}

// False also covers a marker that never arrived, so a dead connection does not pass as silence. Do
// not ask about kArrayInfo, as the marker itself would be found. When the marker arrives, the
// record is emptied, so read any bodies you need before calling this.
bool SummonTest::nothingSent(uint16_t type) {
    // A marker sent after it: what was sent before arrives first.
    quorvel::PetMagicArrayInfoRequest marker;
    quorvel::SendHandler::sendRequest(&marker);
    if (sentOf(quorvel::msg::pets::kArrayInfo, 1).empty()) return false;
    const bool none = sentOf(type).empty();
    forget();
    return none;
}

}  // namespace summontest
