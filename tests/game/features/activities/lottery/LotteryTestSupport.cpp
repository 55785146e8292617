/*
 * Builds what a lottery or quiz test needs: layout xml, effects and pictures on disk, and server
 * replies in wire order. SetUp writes the pack and installs the texts; then openWheel or openWell
 * creates a window, puts it on the HUD's stack, keeps what it sent in `opening` and delivers the
 * first reply. The reply builders share small record writers, so a field order is set in one
 * place. The tests find components by the names given in the layouts, so both must be renamed
 * together.
 */
#include "tests/game/features/activities/lottery/LotteryTestSupport.h"

#include "game/core/MyResourceManager.h"
#include "game/ui/UEPLabel.h"
#include <algorithm>

#include "tests/support/qv/CellFixtureWriter.h"

namespace lotterytest {

namespace {

using activitiestest::lbl;
using itemstest::box;

constexpr int kRingX = 40, kRingY = 64, kStep = 72;

std::string wheelLayout() {
    std::string childs = box("UEButton", "close", 740, 8, 44, 32);
    for (int n = 1; n <= 20; ++n) {
        const sg2d::SGPoint at = slotOrigin(n);
        childs += box("UECanvas", std::to_string(n), int(at.x), int(at.y), kSlot, kSlot, "ff26344a");
    }
    // Over the slots here: the test's light is one small tile.
    childs += box("UECanvas", "nk1", 0, 0, 800, 480);
    for (int n = 1; n <= 10; ++n) {
        childs += box("UECanvas", "a" + std::to_string(n), 124 + 66 * ((n - 1) % 5), 172 + 60 * ((n - 1) / 5), 48, 48,
                      "ff141c28");
    }
    // anniu and anniu1 take the same rectangle, so tests tell them apart by visibility or name,
    // not by position.
    childs += box("UEButton", "anniu", 214, 300, 140, 44, "ffd2a03c") +
              box("UEButton", "anniu1", 214, 300, 140, 44, "ff6e6e6e") + lbl("tx1", 600, 112, 160, 24) +
              lbl("tx2", 600, 172, 160, 24) + lbl("tx3", 600, 232, 160, 24);
    return widgettest::layout("ui_zhuanpan", 800, 480, childs);
}

std::string wellLayout() {
    std::string childs = box("UEImageBox", "bt", 250, 10, 300, 36, "ff805020") +
                         box("UEImageBox", "btxy", 250, 10, 300, 36, "ff205080") +
                         box("UEButton", "close", 740, 8, 44, 32) + box("UEImageBox", "jdt", 60, 90, 28, 320) +
                         lbl("dqcsnum", 90, 422, 60, 24) + lbl("cishudi", 200, 424, 560, 24);
    // The bar jdt spans y 90 to 410, and y climbs from its foot in steps of 64, a fifth of its
    // 320: milestone 1 sits at 346, milestone 4 at 154.
    for (int k = 1; k <= 4; ++k) {
        const int y = 410 - 64 * k;
        childs += lbl("s" + std::to_string(k), 94, y - 13, 44, 26) +
                  box("UECanvas", "j" + std::to_string(k), 142, y - 22, 44, 44, "ff26344a") +
                  box("UEImageBox", "f" + std::to_string(k), 172, y - 24, 16, 16, "ff40c060");
    }
    for (int i = 1; i <= 6; ++i) childs += box("UECanvas", "c" + std::to_string(i), 220 + 92 * (i - 1), 70, 72, 92);
    childs += box("UECanvas", "kuang", 350, 180, 200, 220) + box("UEButton", "b1", 600, 250, 160, 50) +
              box("UEButton", "b2", 600, 320, 160, 50);
    return widgettest::layout("ui_xuyuanchi", 800, 480, childs);
}

std::string quizPanelLayout() {
    std::string markers;
    // The k and h of one number lie on the same spot, at x 242, 272 and 302, so a marker's state
    // shows in which one is visible.
    for (int n = 1; n <= 3; ++n) {
        markers += box("UEImageBox", "k" + std::to_string(n), 212 + 30 * n, 180, 24, 24, "ff3c8cdc") +
                   box("UEImageBox", "h" + std::to_string(n), 212 + 30 * n, 180, 24, 24, "ff6e6e6e");
    }
    return widgettest::layout(
        "ui_datihuodong", 800, 480,
        box("UECanvas", "totalcontainers", 0, 0, 800, 480, "",
            lbl("1", 212, 124, 60, 40) + box("UECanvas", "2", 284, 104, 230, 64) + lbl("5", 524, 124, 66, 40) +
                lbl("6", 310, 180, 280, 24) + markers));
}

std::string quizResultLayout() {
    return widgettest::layout("ui_datijieguo", 480, 250,
                              box("UEImageBox", "11", 150, 46, 180, 44, "ff3c9c5a") + lbl("12", 150, 56, 180, 24) +
                                  lbl("1", 164, 104, 60, 22) + lbl("3", 164, 134, 60, 22) +
                                  lbl("2", 374, 104, 60, 22) + lbl("4", 374, 134, 60, 22) +
                                  box("UEButton", "hc", 170, 184, 140, 44, "ffd2a03c"));
}

std::string reminderLayout() {
    return widgettest::layout("liquantixing", 440, 280,
                              lbl("biaot", 100, 12, 240, 24) + box("UEButton", "close", 388, 6, 44, 32) +
                                  lbl("shilit", 30, 46, 380, 20) + lbl("shilit1", 30, 46, 380, 20));
}

std::string hubLayout() { return widgettest::layout("ui_lingjiang_kuang", 800, 480, box("UEButton", "close", 740, 8, 44, 32)); }

std::string obtainedLayout() {
    return widgettest::layout("ui_wupinhuode", 300, 120,
                              box("UECanvas", "totalcontainers", 0, 0, 300, 120, "", box("UECanvas", "tb", 10, 10, 40, 40)));
}

// One animation of `steps` steps of one 8 x 8 tile of that colour.
void addEffect(qvtest::TestPackWriter& w, int64_t version, const std::string& path, const std::string& sprite,
               int steps, uint8_t r, uint8_t g, uint8_t b, int animations = 1) {
    qvtest::CellFixture f = qvtest::CellFixtureWriter::oneTileProject();
    std::vector<std::pair<std::string, int>> list;
    for (int i = 0; i < animations; ++i) list.emplace_back("play" + std::to_string(i), steps);
    f.sprites.push_back(qvtest::CellFixtureWriter::oneTileSprite(1, sprite, list));
    // The slash is kept, so uieffect/fanpai/fanpai.xml gets uieffect/fanpai/tiles.png beside it.
    // The tile's name is fixed, so effects of one pack need a directory each.
    const std::string dir = path.substr(0, path.rfind('/') + 1);
    w.add("/" + path, qvtest::CellFixtureWriter::xml(f), version);
    w.add("/" + dir + "tiles.png", itemstest::solid(8, 8, r, g, b), version);
}

void prizeTo(Body& b, const Prize& p) { b.u32(p.id).u16(p.icon).u8(p.quality).u16(p.count).str(p.name); }

// Writes the part that cards, milestones and results share. Callers append reached, threshold or
// special after the name where their record carries them; results carry none.
void wishTo(Body& b, const Wish& w) { b.u32(w.record).u32(w.item).u16(w.icon).u8(w.quality).u16(w.count).str(w.name); }

void stonesTo(Body& b, const std::vector<Wish>& stones) {
    b.u8(uint32_t(stones.size()));
    for (const Wish& s : stones) {
        wishTo(b, s);
        b.u8(s.reached).u16(s.threshold);
    }
}

void countsTo(Body& b, const WellCounts& c) { b.str(c.info).u16(c.a).u16(c.b).u16(c.current).u16(c.most); }

}  // namespace

// Runs along the top (1 to 7), down the right (8 to 10), back along the bottom (11 to 17) and up
// the left (18 to 20). For n = 9, i is 6 and j is 2, giving 472, 208; n = 20 lies one step below
// slot 1. n runs from 1 to 20.
sg2d::SGPoint slotOrigin(int n) {
    int i = 0, j = 0;
    if (n <= 7) i = n - 1, j = 0;
    else if (n <= 10) i = 6, j = n - 7;
    else if (n <= 17) i = 17 - n, j = 4;
    else i = 0, j = 21 - n;
    return sg2d::SGPoint(float(kRingX + kStep * i), float(kRingY + kStep * j));
}

// Fields vary by index so that mixed-up records show: with firstId 900, i = 7 gives id 907, icon
// 13, quality 1, count 8 and "Prize 8".
std::vector<Prize> prizes(int n, uint32_t firstId) {
    std::vector<Prize> out;
    for (int i = 0; i < n; ++i) {
        Prize p;
        p.id = firstId + uint32_t(i);
        p.icon = uint16_t(12 + i % 2);
        p.quality = uint8_t(i % 6);
        p.count = uint16_t(1 + i);
        p.name = "Prize " + std::to_string(i + 1);
        out.push_back(p);
    }
    return out;
}

// A negative count writes the real number of records; any other is written as given. Above 10 the
// body ends right after that byte, without the counters too. From 0 to 10 the records are still
// those of `recent`, so an explicit count has to equal its size for the counters to be read from
// the right place.
Body wheelTail(const std::vector<Prize>& recent, const Counters& counters, int count) {
    Body b;
    b.u8(uint32_t(count >= 0 ? count : int(recent.size())));
    if (count > 10) return b;
    for (const Prize& p : recent) prizeTo(b, p);
    b.u16(counters.a).u8(counters.b).u32(counters.c);
    return b;
}

Body wheelBody(const std::vector<Prize>& ring, const std::vector<Prize>& recent, const Counters& counters) {
    Body b;
    b.u8(uint32_t(ring.size()));
    for (const Prize& p : ring) prizeTo(b, p);
    return b.append(wheelTail(recent, counters));
}

Body spinBody(uint8_t target, const std::vector<Prize>& recent, const Counters& counters) {
    return Body().u8(target).append(wheelTail(recent, counters));
}

// The third wish is the special one, so a shorter list has none. Records number from 100 whatever
// firstItem is.
std::vector<Wish> wishes(int n, uint32_t firstItem) {
    std::vector<Wish> out;
    for (int i = 0; i < n; ++i) {
        Wish w;
        w.record = uint32_t(100 + i);
        w.item = firstItem + uint32_t(i);
        w.icon = uint16_t(12 + i % 2);
        w.quality = uint8_t(i % 6);
        w.name = "Wish " + std::to_string(i + 1);
        w.special = uint8_t(i == 2 ? 1 : 0);
        out.push_back(w);
    }
    return out;
}

// Items start at 7101, apart from the cards' default 7001, while records start at 100 in both. A
// threshold equal to `current` is reached: 20, 45 and 60 with current 45 give 1, 1 and 0. Pass the
// value used in WellCounts so that bar and marks agree.
std::vector<Wish> milestones(const std::vector<uint16_t>& thresholds, uint16_t current) {
    std::vector<Wish> out = wishes(int(thresholds.size()), 7101);
    for (size_t k = 0; k < out.size(); ++k) {
        out[k].threshold = thresholds[k];
        out[k].reached = uint8_t(thresholds[k] <= current ? 1 : 0);
    }
    return out;
}

// Each card is a wish plus its special byte; wishBody ends the same way, but its results have
// nothing after the name.
Body wellBody(const std::vector<Wish>& cards, const std::vector<Wish>& stones, const WellCounts& counts) {
    Body b;
    b.u8(uint32_t(cards.size()));
    for (const Wish& c : cards) {
        wishTo(b, c);
        b.u8(c.special);
    }
    stonesTo(b, stones);
    countsTo(b, counts);
    return b;
}

Body wishBody(const std::vector<Wish>& results, const std::vector<Wish>& stones, const WellCounts& counts) {
    Body b;
    b.u8(uint32_t(results.size()));
    for (const Wish& r : results) wishTo(b, r);
    stonesTo(b, stones);
    countsTo(b, counts);
    return b;
}

Body quizStart(uint8_t seconds, uint8_t popup, const std::string& text) { return Body().u8(seconds).u8(popup).str(text); }

Body quizQuestion(uint8_t markers, uint8_t seconds, uint32_t reward, const std::string& text) {
    return Body().u8(markers).u8(seconds).u32(reward).str(text);
}

Body quizResult(uint8_t kind, uint8_t markers, uint16_t x, uint16_t y, uint32_t gained, const std::string& text) {
    return Body().u8(kind).u8(markers).u16(x).u16(y).u32(gained).str(text);
}

Body quizKickOut(const std::string& text, uint8_t popup) { return Body().str(text).u8(popup); }

// Both small values come before both totals; the result window shows the four in labels 1, 3, 2
// and 4.
Body finalResult(uint8_t outcome, uint8_t first, uint8_t second, uint32_t firstTotal, uint32_t secondTotal) {
    return Body().u8(outcome).u8(first).u8(second).u32(firstTotal).u32(secondTotal);
}

// A null node counts as childless, and the n > 0 test keeps the unsigned n - 1 from wrapping.
sg2d::SGObject* lastChild(sg2d::SGNode* node) {
    const unsigned n = node != nullptr ? node->getChildrenCount() : 0;
    return n > 0 ? node->getChildren()->objectAtIndex(n - 1) : nullptr;
}

// Answers two entries of table 6 and passes the rest on, so the activity screens keep their texts.
std::string texts(int table, int id) {
    if (table == 6 && id == 501) return "{0%s} - {1%d} - {2%d}";
    if (table == 6 && id == 329) return "Soon";
    return activitiestest::texts(table, id);
}

// Layouts and effects go into one mounted pack, pictures and digit fonts into loose files.
// ASSERT_TRUE returns from the function it stands in: a failed mount ends writePack, a failed put
// ends that call of the lambda.
void writePack(qvtest::QVTestRoots& roots, int sparkleSteps) {
    qvtest::TestPackWriter w;
    w.add("/ui_edit/zhuanpan/ui_zhuanpan.gui.xml", wheelLayout());
    w.add("/ui_edit/zhuanpan/ui_xuyuanchi.gui.xml", wellLayout());
    w.add("/ui_edit/dati/ui_datihuodong.gui.xml", quizPanelLayout());
    w.add("/ui_edit/dati/ui_datijieguo.gui.xml", quizResultLayout());
    w.add("/ui_edit/wupin/ui_wupinhuode.gui.xml", obtainedLayout());
    w.add("/ui_edit/jiayuan/liquantixing.gui.xml", reminderLayout());
    w.add("/ui_edit/zhaohuan/ui_zhaohuan4.gui.xml",
          widgettest::layout("ui_zhaohuan4", 600, 400, box("UEButton", "close", 540, 8, 44, 32)));
    w.add("/ui_edit/lingjiang/ui_lingjiang_kuang.gui.xml", hubLayout());
    // The packs of earlier tests stay mounted: each test's effects are newer.
    static int64_t version = 1;
    // The counter lasts across the tests of one process: the first pack's effects get version 2,
    // the next one's 3.
    ++version;
    addEffect(w, version, "uieffect/lunpan/effect_000247/effect.xml", "000247", 2, 255, 0, 255);
    // Without a sparkle its file names another sprite.
    addEffect(w, version, "uieffect/xyc/effect_004071/effect.xml", sparkleSteps > 0 ? "004071" : "none",
              std::max(sparkleSteps, 1), 255, 255, 0);
    addEffect(w, version, "uieffect/fanpai/fanpai.xml", "texiao", 4, 255, 255, 255);
    addEffect(w, version, "uieffect/right/output/right.xml", "right", 4, 0, 255, 0);
    addEffect(w, version, "uieffect/uieffect_000003/output/uieffect.xml", "000003", 3, 255, 128, 0, 2);
    const std::string pack = roots.tmp().file("lottery.pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    auto put = [&roots](const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res(path), bytes)) << path;
    };
    const std::string big = "ui_edit/res/big_picture/";
    // The bar is cyan: the well's draw test finds its filled share.
    put(big + "xyc2.png", itemstest::solid(28, 320, 0, 255, 255));
    put(big + "xycl.png", itemstest::solid(72, 92, 120, 150, 190, 90));
    put(big + "xycj.png", itemstest::solid(72, 92, 240, 200, 80, 90));
    put(big + "fb1.png", itemstest::solid(120, 160, 60, 70, 110));
    put("fonts/hydd.png", itemstest::solid(140, 26, 90, 90, 90));
    put("fonts/hydu.png", itemstest::solid(140, 26, 250, 220, 80));
    put("num/3.png", itemstest::solid(160, 19, 120, 190, 255));
    put("num/4.png", itemstest::solid(160, 19, 255, 236, 120));
}

void LotteryTest::SetUp() {
    // Effects an earlier test loaded stay cached in the manager: a fresh one
    // reads this test's pack.
    delete MyResourceManager::getInstance(0);
    activitiestest::ActivitiesTest::SetUp();
    // sparkleSteps is read here, so a test that wants another value must set it before this SetUp
    // runs.
    writePack(*layouts.roots, sparkleSteps);
    quorvel::UITextLookup::set(&texts);
    // The well's, the wheel's and the flip's actions and animations run on
    // the frames' clock.
    sg2d::SGTime::setClockSource(&(this->sg2dtest::DirectorTest::clock));
}

// The two forget calls split the traffic: `opening` keeps what the window sent by itself, and
// sent() afterwards holds what the test caused. Ring ids start at 900 and recent ones at 950, so
// the lists stay distinct for a ring of up to 50. Null means that create failed or no surface was
// built.
quorvel::RouletteUI* LotteryTest::openWheel(int ring, int activity) {
    forget();
    quorvel::RouletteUI* w = quorvel::RouletteUI::create(activity);
    if (w == nullptr) return nullptr;
    hudStack()->addMenu(w, 0);
    frame();
    opening = sent(1);
    forget();
    deliver(0x6d01, wheelBody(prizes(ring), prizes(3, 950)));
    frame();
    return w->getSurface() != nullptr ? w : nullptr;
}

quorvel::TreviFountain* LotteryTest::openWell(const std::vector<Wish>& cards, const std::vector<Wish>& stones,
                                              const WellCounts& counts) {
    forget();
    quorvel::TreviFountain* w = quorvel::TreviFountain::create();
    if (w == nullptr) return nullptr;
    hudStack()->addMenu(w, 0);
    frame();
    opening = sent(1);
    forget();
    deliver(0x7802, wellBody(cards, stones, counts));
    frame();
    return w->getSurface() != nullptr ? w : nullptr;
}

// The limit keeps a light that does not stop from hanging the test, so a result equal to `most`
// can mean it is still running. A wheel at rest gives 0.
int LotteryTest::runSpin(quorvel::RouletteUI* w, int most) {
    int n = 0;
    while (w->getSpin().isSpinning() && n < most) {
        frame();
        ++n;
    }
    return n;
}

// Calls the handler directly, with no touch, so a hidden or covered button can be pressed too. An
// unknown name still arrives, with a null component.
void LotteryTest::press(ui::UECompTouchListener* w, ui::UESurfaceNode* s, const std::string& name) {
    w->onComponentClicked(name, s != nullptr ? s->findComponent(name) : nullptr);
}

// False also covers a missing surface or component, so it does not prove that the component
// exists.
bool LotteryTest::shown(ui::UESurfaceNode* s, const std::string& name) {
    qv_uiedit::UEComponent* c = s != nullptr ? s->findComponent(name) : nullptr;
    return c != nullptr && c->isVisible();
}

std::string LotteryTest::textOf(ui::UESurfaceNode* s, const std::string& name) {
    ui::UEPLabel* l = s != nullptr ? s->findLabel(name) : nullptr;
    return l != nullptr ? l->getText() : "<none>";
}

}  // namespace lotterytest
