// The item screens' two hot paths, each beside a bare peer run in the same
// process (headless GL):
//  - 10,000 calls of setItemData with unchanged values on one icon, as a list
//    refresh makes them; they must build no node. Peer: building one sprite
//    of the icon's picture, once per call.
//  - Laying out a heavy equipment detail in the item popup (40 attributes,
//    6 sockets, refine bonuses, extra lines, a long text). Peer: the markup
//    parser alone over the same rich-text lines.
//
// Prints the two ratios (ours / peer) on standard error.
//
//   bench_items
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sprites/SGSprite.h"
#include "engine/textures/SGTextureCache.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/textures/SGTexture2D.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/NetPackage.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "BenchLayoutStage.h"
#include "BenchRatioReporter.h"
#include "tests/game/net/TestBody.h"

using namespace sg2d;

namespace {

// The benchmarks form two pairs, and main prints each pair's ratio by looking up the registered
// function names. Three of them build a Stage, which brings up headless GL with one item layout,
// and skip with an error if it is not ok; the markup parser runs without one. heavyDetail writes a
// reply body as a plain run of values, where order and width are all that marks a field.
// heavyMarkup holds hand-typed lines for the same item, so the two have to be changed together.
constexpr int kCalls = 10000;

struct Stage {
    // layout() is static, so it can be called here while the Stage is still being constructed.
    benchstage::LayoutStage stage{"bench_items", {{"/ui_edit/wupin/ui_wupin.gui.xml", layout()}}};
    // Members are initialised in the order they are declared, so this has to stay below stage.
    bool ok = stage.ok;

    static std::string layout() {
        const std::string tag = "com.z2u.studio.ui.edit.gui.";
        // Makes elements that close themselves and so hold no children; the root and the canvas
        // are written out by hand below.
        auto el = [&tag](const std::string& kind, const std::string& attrs) {
            return "<" + tag + kind + " " + attrs + " visible=\"true\" enable=\"true\" enable_focus=\"true\"/>";
        };
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + tag +
               "UERoot name=\"ui_wupin\" width=\"960\" height=\"640\" visible=\"true\" enable=\"true\" "
               "enable_childs=\"true\"><childs><" + tag +
               "UECanvas name=\"tz1\" x=\"260\" y=\"20\" width=\"425\" height=\"400\" visible=\"true\" enable=\"true\" "
               "enable_childs=\"true\"><childs>" +
               el("UEButton", "name=\"but0\" x=\"20\" y=\"0\" width=\"110\" height=\"36\"") +
               el("UEButton", "name=\"but1\" x=\"20\" y=\"0\" width=\"110\" height=\"36\"") + "</childs></" + tag +
               "UECanvas></childs></" + tag + "UERoot>\n";
    }
};

// The heavy detail's body, from the wire layout.
nettest::Body heavyDetail() {
    nettest::Body b;
    b.u32(501).u16(12).str("Blade of the Long Night").u16(1).u16(40).u8(5).u8(1).u8(1).u8(0).u32(900);
    std::string text;
    // Twelve copies of a 51-character sentence make a text of 612 characters.
    for (int i = 0; i < 12; ++i) text += "Forged in the ember pits beneath the old mountain. ";
    b.str(text).u32(0x20).u8(1);
    b.u8(0).u8(1).u16(2).u8(2).u8(1).u8(2).u8(1).str("").u32(0).u32(0);
    // The cast turns -3 into its two's complement bit pattern, 0xFFFFFFFD, so a negative number
    // fits the unsigned writer.
    b.u32(3000).u32(12).u32(100).u32(5).u32(200).u32(0).u32(50).u32(uint32_t(-3));
    // A count written ahead of its entries must equal the loop's bound, or the bytes after it
    // would be read as the wrong fields. The same holds for the counted lists below.
    b.u8(40);
    // An entry is a name and four numbers; attribute 39 carries 0, 49, 0 and 0.
    for (int i = 0; i < 40; ++i) b.str("Attribute " + std::to_string(i)).u32(0).u32(uint32_t(10 + i)).u32(0).u32(i % 3);
    b.u8(2).str("Damage").u32(10).u32(20).u32(1).u32(2).str("Magic").u32(5).u32(9).u32(0).u32(0);
    b.u8(4);
    for (int i = 0; i < 4; ++i) b.str("Rate " + std::to_string(i)).u32(0).u32(uint32_t(125 * i)).u32(0).u32(25);
    // The 3 is the count of the entries that follow; the 5 before it is a field of its own.
    b.u8(5).u8(3);
    for (int i = 0; i < 3; ++i) b.str("Bonus " + std::to_string(i)).u32(0).u32(uint32_t(i)).u32(0).u32(1);
    b.u8(2);
    for (int i = 0; i < 2; ++i) b.str("Bonus % " + std::to_string(i)).u32(0).u32(uint32_t(50 * i)).u32(0).u32(0);
    b.u8(0).u8(6);
    // Even sockets are a lone zero with nothing after it, odd ones a full gem entry. Sockets 1, 3
    // and 5 are therefore filled, three of the six.
    for (int i = 0; i < 6; ++i) {
        if (i % 2 == 0) {
            b.u32(0);
        } else {
            b.u32(700).str("Ruby").u8(3).u16(13).u8(1).str("Attack").u32(0).u32(12).u8(1).str("Crit").u32(0).u32(150);
        }
    }
    b.u8(0);
    b.u8(3).str("Bound to its owner").str("Cannot be traded").str("Glows at night");
    b.u16(2).u8(0);
    b.u8(0);
    return b;
}

// The markup lines the heavy detail draws as rich text.
std::vector<std::string> heavyMarkup() {
    std::vector<std::string> lines;
    // The name, the rating of 3000, the gem Ruby and its Attack of 12 repeat values from
    // heavyDetail.
    lines.push_back("<f size=\"16\" color=\"FFEB6100\"><f color=\"ff63ff02\">+5<p/></f><f>Blade of the Long Night</f></f>");
    lines.push_back("<f size=\"16\" color=\"ffefe76e\">Rating3000</f>");
    lines.push_back("<f size=\"16\">t0/78<p/><f color=\"ffefe76e\">t0/79</f></f>");
    // One pair of lines for each of the three filled sockets, which makes nine lines in all.
    for (int i = 0; i < 3; ++i) {
        lines.push_back("<f size=\"16\" color=\"ffefe76e\">Rating A100</f>");
        lines.push_back("<f size=\"16\" color=\"FF3D84DC\"><f><p/><f>Ruby</f></f><p/><f color=\"ff88ffff\">Attack+12</f></f>");
    }
    return lines;
}

void BM_SetItemDataUnchanged(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) {
        state.SkipWithError("no headless GL");
        return;
    }
    quorvel::ItemShow* icon = quorvel::ItemShow::create(-1, 0, SGSize(48, 48), true);
    icon->retain();
    // This first call sets the values outside the timing, so each timed call repeats what the icon
    // already has.
    icon->setItemData(12, 3, 4, 2);
    int nodesMade = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            // The check compares the child under the count tag before and after the call; a
            // different pointer counts as a new node. Both lookups are part of the measured time.
            SGNode* before = icon->getChildByTag(quorvel::ItemShow::kLayerCount);
            icon->setItemData(12, 3, 4, 2);
            nodesMade += icon->getChildByTag(quorvel::ItemShow::kLayerCount) != before;
        }
    }
    // A sum over all iterations, not a mean, so a single new node anywhere shows.
    state.counters["nodes_made"] = nodesMade;
    icon->release();
}

void BM_OneSpriteBuiltPerCall(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) {
        state.SkipWithError("no headless GL");
        return;
    }
    // A cached 1 x 1 texture: the peer pays for the node, not the picture.
    const unsigned char pixel[4] = {255, 255, 255, 255};
    SGTexture2D* texture = new SGTexture2D();
    texture->initWithData(pixel, kSGTexture2DPixelFormat_RGBA8888, 1, 1, SGSize(1, 1));
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            SGSprite* sprite = SGSprite::createWithTexture(texture);
            benchmark::DoNotOptimize(sprite);
        }
        // Swapping the pool inside the loop lets go of this round's sprites before the next round.
        // The peer's time thus includes freeing them, and they do not pile up.
        SGPoolManager::sharedPoolManager()->pop();
        SGPoolManager::sharedPoolManager()->push();
    }
    texture->release();
}

void BM_HeavyDetailLaidOut(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) {
        state.SkipWithError("no headless GL");
        return;
    }
    quorvel::ItemDetail* popup = quorvel::ItemDetail::createWithGemDetail(1);
    popup->retain();
    const nettest::Body body = heavyDetail();
    for (auto _ : state) {
        // The body is built once, but each round wraps it in a fresh packet, and that work is
        // timed too.
        nettest::PacketPtr packet = nettest::reply(0x5f05, body);
        popup->onReceived(packet.get());
    }
    // Without this check, a popup that turned the body down would be reported as a very fast
    // layout.
    if (popup->getDetail() == nullptr) state.SkipWithError("the heavy detail did not decode");
    popup->release();
    // The pool is emptied while the stage still exists, since stage is destroyed only when the
    // function returns.
    SGPoolManager::sharedPoolManager()->pop();
    SGPoolManager::sharedPoolManager()->push();
}

void BM_MarkupParserAlone(benchmark::State& state) {
    const std::vector<std::string> lines = heavyMarkup();
    for (auto _ : state) {
        for (const std::string& l : lines) {
            qv::AttributedString* rich = quorvel::TextShow::richTextFromXml(l.c_str());
            benchmark::DoNotOptimize(rich);
            // The caller owns the parsed string, so its deletion belongs to the measured work.
            delete rich;
        }
    }
}

BENCHMARK(BM_SetItemDataUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneSpriteBuiltPerCall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeavyDetailLaidOut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarkupParserAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("10^4 unchanged setItemData / one sprite built per call", "BM_SetItemDataUnchanged",
                        "BM_OneSpriteBuiltPerCall");
    reporter.printRatio("heavy detail laid out / its markup parsed alone", "BM_HeavyDetailLaidOut",
                        "BM_MarkupParserAlone");
    benchmark::Shutdown();
    return 0;
}
