// The stable's list reply of 127 mounts, beside the bare peer in the same
// process (headless GL):
//  - CMountsUI: 0x6002 decoded by its reader, the records sorted (ridden
//    first, then quality, level and experience) and every row of the list
//    built again from the row templates.
//  - Peer: the same bytes decoded field by field into plain records and
//    std::stable_sort with the same keys, the least any client does before
//    it draws a row.
//
// Prints the ratio (ours / peer) on standard error.
//
//   bench_mounts
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchLayoutStage.h"
#include "BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/net/MountMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "tests/game/net/MountBodies.h"
#include "tests/game/net/TestBody.h"

namespace {

constexpr int kMounts = 127;

// Builds one layout element as XML text. Nested elements arrive already built in childs, so a tree
// is written from the inside out. Nothing is escaped, so names, extra attributes and children must
// be valid XML as passed. For example, el("UEButton", "b1", 620, 60, 160, 36) gives a single
// self-closed tag with x="620" and width="160".
std::string el(const std::string& kind, const std::string& name, int x, int y, int w, int h,
               const std::string& childs = "", const std::string& extra = "", bool visible = true) {
    const std::string tag = "com.z2u.studio.ui.edit.gui." + kind;
    std::string a = "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                    std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" " + extra + " visible=\"" +
                    (visible ? "true" : "false") + "\" enable=\"true\" enable_focus=\"true\" enable_childs=\"true\"";
    if (childs.empty()) return "<" + tag + " " + a + "/>";
    return "<" + tag + " " + a + "><childs>" + childs + "</childs></" + tag + ">";
}

std::string stableLayout() {
    // One list row, nested below as the child of scroll pan k2. Its xin and xuanzhong images start
    // hidden through the trailing false.
    const std::string row = el("UECanvas", "leixing", 0, 0, 280, 60,
                               el("UECanvas", "touxiang", 6, 6, 48, 48) + el("UETextBox", "mingzi", 60, 6, 140, 22) +
                                   el("UETextBox", "dengji", 60, 32, 80, 22) +
                                   el("UETextBox", "zhuangtai", 200, 32, 70, 22) +
                                   el("UEImageBox", "xin", 230, 4, 40, 18, "", "", false) +
                                   el("UEImageBox", "xuanzhong", 0, 0, 280, 60, "", "", false));
    std::string others;
    // These canvases all share one rectangle and the buttons after them share another; within each
    // group only the names differ.
    for (const char* c : {"zuoqikuang", "shengji", "level", "name", "jingyan", "exp", "expimage", "s1", "s2", "s3",
                          "s4"}) {
        others += el("UECanvas", c, 320, 50, 200, 20);
    }
    for (const char* b : {"b1", "b4", "b2", "b22", "b3", "b8", "but5", "b5", "close"}) {
        others += el("UEButton", b, 620, 60, 160, 36);
    }
    const std::string tag = "com.z2u.studio.ui.edit.gui.";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + tag +
           "UERoot name=\"ui_zuoqi1\" width=\"800\" height=\"480\" visible=\"true\" enable=\"true\" "
           "enable_childs=\"true\"><childs>" +
           el("UEToggleButton", "button1", 10, 10, 100, 30) + el("UEToggleButton", "button2", 120, 10, 100, 30) +
           el("UEToggleButton", "turnleft", 326, 140, 30, 40) + el("UEToggleButton", "turnright", 524, 140, 30, 40) +
           el("UECanvas", "wk2", 10, 50, 290, 370,
              el("UEScrollPan", "k2", 4, 4, 282, 362, row, "EnableScrollV=\"true\"") +
                  el("UEImageBox", "xian", 10, 64, 270, 2)) +
           el("UELabel", "shili1", 330, 390, 120, 20, "", "text=\"\" textFont=\"Arial\" textFontSize=\"14\"") + others +
           "</childs></" + tag + "UERoot>\n";
}

// Builds the same body on each call, so both benchmarks decode and sort identical data. The
// multipliers scatter the keys: mount 10 gets quality 70 % 6 = 4, level 1 + 130 % 80 = 51 and exp
// 370. The exp values differ for all 127 mounts, so no two tie on every sort key.
nettest::Body listBody() {
    std::vector<mounttest::Mount> mounts = mounttest::mounts(kMounts);
    for (size_t i = 0; i < mounts.size(); ++i) {
        mounts[i].quality = uint8_t(i * 7 % 6);
        mounts[i].level = uint8_t(1 + i * 13 % 80);
        mounts[i].exp = uint32_t(i * 37 % 1000);
    }
    // Index 63 is marked as ridden, so the ridden mount has to be moved from the middle of the
    // list to its front.
    mounts[kMounts / 2].riding = 1;
    return mounttest::list(mounts);
}

// Owns the layout, the page under test and the reply body. The layout is declared first because
// the constructor body creates the page from it, and members outlive the destructor body, so it is
// still there when the page is released.
struct Stage {
    benchstage::LayoutStage layout{"bench_mounts", {{"/ui_edit/zuoqi_ui/ui_zuoqi1.gui.xml", stableLayout()}}};
    quorvel::CMountsUI* stable = nullptr;
    nettest::Body body = listBody();
    Stage() {
        if (!layout.ok) return;
        stable = quorvel::CMountsUI::create();
        // The stage's own reference, given back on the failed check below or in the destructor.
        // The benchmark pops the pool in every iteration while the page is still in use.
        stable->retain();
        nettest::PacketPtr p = nettest::reply(quorvel::msg::mounts::kListReply, body);
        quorvel::SendHandler::dispatch(p.get());
        // A first reply is delivered untimed to prove that the page has a surface and takes in all
        // the mounts. Otherwise stable goes back to null, which the benchmark reports as a skip.
        if (stable->getSurface() == nullptr || stable->getMounts().size() != size_t(kMounts)) {
            stable->release();
            stable = nullptr;
        }
    }
    ~Stage() {
        if (stable != nullptr) stable->release();
        // The page is released first, then the pool is drained, and a fresh pool is pushed so that
        // the next stage finds one in place.
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
};

void BM_StableListOf127(benchmark::State& state) {
    Stage stage;
    if (stage.stable == nullptr) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    for (auto _ : state) {
        // The packet is built inside the timed loop here and in the peer, so its cost weighs on
        // both sides of the ratio.
        nettest::PacketPtr p = nettest::reply(quorvel::msg::mounts::kListReply, stage.body);
        quorvel::SendHandler::dispatch(p.get());
        benchmark::DoNotOptimize(stage.stable->getMounts().data());
        // The rows the list replaced go with the pool, as a frame would take them.
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
}

// The peer's record: the same fields, read straight off the bytes.
struct Bare {
    uint64_t id;
    std::string name;
    uint8_t level, riding, quality;
    uint32_t exp;
};

// Reads each record in wire order, which differs from the order of the members in Bare. A record
// takes 49 bytes plus its name.
void BM_BareDecodeAndStableSort(benchmark::State& state) {
    const nettest::Body body = listBody();
    for (auto _ : state) {
        nettest::PacketPtr p = nettest::reply(quorvel::msg::mounts::kListReply, body);
        quorvel::NetPackage* in = p.get();
        in->readByte();
        const uint32_t n = in->readInt();
        std::vector<Bare> out(n);
        for (Bare& b : out) {
            b.id = in->readLong();
            b.name = in->readString();
            // Values that are not kept must still be read: leaving one out would shift every later
            // field of this record and all the records after it.
            in->readShort();
            in->readShort();
            in->readShort();
            b.level = in->readByte();
            b.riding = in->readByte();
            in->readByte();
            b.exp = in->readInt();
            in->readInt();
            in->readShort();
            b.quality = in->readByte();
            for (int k = 0; k < 8; ++k) in->readShort();
            in->readInt();
            in->readByte();
        }
        // The ridden mount is swapped to the front and left out of the sort, which then covers
        // positions 1 to 126. Without a ridden mount first stays 0 and the whole list is sorted.
        auto ridden = std::find_if(out.begin(), out.end(), [](const Bare& b) { return b.riding == 1; });
        size_t first = 0;
        if (ridden != out.end()) {
            std::swap(*ridden, out.front());
            first = 1;
        }
        std::stable_sort(out.begin() + std::ptrdiff_t(first), out.end(), [](const Bare& a, const Bare& b) {
            if (a.quality != b.quality) return a.quality > b.quality;
            if (a.level != b.level) return a.level > b.level;
            // Compared as signed numbers, so an exp of 0x80000000 or more counts as negative and
            // sorts after 0.
            return int32_t(a.exp) > int32_t(b.exp);
        });
        benchmark::DoNotOptimize(out.data());
    }
}

BENCHMARK(BM_StableListOf127)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDecodeAndStableSort)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The ratio is looked up by benchmark name, so these strings must follow any renaming of the
    // two functions.
    reporter.printRatio("stable list of 127 / bare decode and stable_sort", "BM_StableListOf127",
                        "BM_BareDecodeAndStableSort");
    benchmark::Shutdown();
    return 0;
}
