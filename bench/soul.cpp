// The soul skill tree's 0x3381 of 100 and of 1,000 nodes decoded and laid
// out into its page (headless GL), beside a bare peer in the same process:
//  - SoulSkill's tree reply: the reply read, the old container dropped,
//    every node cloned from the layout's template, filled (icon, level
//    label) and placed, and each node's connector to its left neighbour.
//  - Peer: as many clones of the node template added to a container, with
//    nothing written into them.
//
// Prints the ratios (rebuild / clones) on standard error.
//
//   bench_soul
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchLayoutStage.h"
#include "BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/platform/linux/SGPngWriter.h"
#include "game/features/soul/SoulSkill.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/NetPackage.h"
#include "game/net/SoulSkillMessages.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/net/TestBody.h"

namespace {

// Writes one childless element of a layout file. The strings go in unescaped, so extra must be
// finished attributes with their own quotes, and name may hold no quote or markup characters.
std::string el(const std::string& kind, const std::string& name, int x, int y, int w, int h,
               const std::string& extra = "", bool visible = true) {
    return "<com.z2u.studio.ui.edit.gui." + kind + " name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(y) + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" " +
           extra + " visible=\"" + (visible ? "true" : "false") +
           "\" enable=\"true\" enable_focus=\"true\" enable_childs=\"true\"/>";
}

std::string root(const std::string& name, int w, int h, const std::string& childs) {
    const std::string tag = "com.z2u.studio.ui.edit.gui.";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + tag + "UERoot name=\"" + name + "\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" visible=\"true\" enable=\"true\" enable_childs=\"true\"><childs>" + childs + "</childs></" + tag +
           "UERoot>\n";
}

// The last element, "1", is the hidden template of a node: BM_BareClones asks for it by that name,
// and its fileName leads to the node layout that Stage stores under ui_edit.
std::string treeLayout() {
    return root("ui_huiji_zhuhun", 800, 480,
                el("UEImageBox", "hjexp1", 170, 56, 400, 22) + el("UELabel", "hjexp2", 600, 56, 160, 22) +
                    el("UEScrollPan", "nk", 100, 90, 600, 300, "EnableScrollH=\"true\"") +
                    el("UEFileNode", "1", 0, 0, 80, 80, "fileName=\"hunji/node.gui.xml\"", false));
}

// The 56-unit picture box is centred across the 80-unit node, 12 free on each side, and has the
// size of the icon files Stage writes; the label begins at 60, below the box's lower edge at 58.
std::string nodeLayout() {
    return root("node", 80, 80,
                el("UEImageBox", "x2", 12, 2, 56, 56) + el("UELabel", "dengji", 0, 60, 80, 18) +
                    el("UEImageBox", "x1", 0, 0, 80, 80));
}

// The connector's atlas: frames 17 to 19 of "dongtai", 80 x 34 each.
std::string atlasXml() {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cell>\n<IMAGE_TYPE>png</IMAGE_TYPE>\n<IMAGE_TILE>false</IMAGE_TILE>"
        "\n<IMAGE_GROUP>false</IMAGE_GROUP>\n<resource>\n<images index=\"0\" name=\"dongtai\" output_file=\"png\" "
        "output_type=\"group\" size=\"20\"><ImageInfo>png24</ImageInfo>\n";
    // Clips are stacked downwards 34 apart, so clip 17 starts at y 578 and the last ends at 680,
    // the height of the sheet Stage writes. The count of 20 must agree with the size attribute
    // above and with that sheet.
    for (int i = 0; i < 20; ++i) {
        xml += "<clip index=\"" + std::to_string(i) + "\" x=\"0\" y=\"" + std::to_string(34 * i) +
               "\" width=\"80\" height=\"34\" data=\"\"/>\n";
    }
    return xml + "</images>\n</resource>\n<level>\n</level>\n</cell>\n";
}

// A grid of columns x rows nodes, each but the first of a row after its
// left neighbour.
nettest::Body treeBody(int columns, int rows) {
    nettest::Body b;
    // Columns and rows are sent as their highest index, one byte each: 40 x 25 goes out as 39 and
    // 24, followed by the full count of 1,000.
    b.u32(120).u32(300).u8(uint32_t(columns - 1)).u8(uint32_t(rows - 1)).u32(uint32_t(columns * rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Ids run row by row from 1000, so a left neighbour's id is one less: with 10 columns,
            // row 2 column 3 is 1023 and names 1022. Column 0 sends 0 instead, since in later rows
            // id - 1 would name the end of the row above.
            const uint32_t id = uint32_t(1000 + r * columns + c);
            b.u8(uint32_t(c)).u8(uint32_t(r)).u32(id).str("Node").u16(1).u8(uint32_t(c % 3)).u8(2);
            b.u32(c == 0 ? 0 : id - 1).u8(c % 2);
        }
    }
    return b;
}

// Sets up layout, pictures and page for one benchmark function. page stays null when the layout, a
// picture or the page itself fails, and that is what the benchmarks test. layout is a member so
// that it exists before the page and outlives it.
struct Stage {
    benchstage::LayoutStage layout{"bench_soul",
                                   {{"/ui_edit/hunji/ui_huiji_zhuhun.gui.xml", treeLayout()},
                                    {"/ui_edit/hunji/node.gui.xml", nodeLayout()},
                                    {"/ui_edit/res/atlas_game/output/game1.xml", atlasXml()}}};
    quorvel::SoulSkill* page = nullptr;
    Stage() {
        if (!layout.ok) return;
        // The pictures the nodes and connectors show, so nothing is logged
        // missing.
        std::vector<uint8_t> sheet(size_t(80) * 34 * 20 * 4, 200);
        std::vector<uint8_t> icon(size_t(56) * 56 * 4, 255);
        const std::string dir = layout.root;
        std::error_code ec;
        for (const char* d : {"skillicon", "skillicongray", "ui_edit/res/atlas_game/output"}) {
            std::filesystem::create_directories(dir + d, ec);
        }
        if (!sg2d::SGPngWriter::writeRGBA(dir + "skillicon/1.png", 56, 56, icon.data()) ||
            !sg2d::SGPngWriter::writeRGBA(dir + "skillicongray/1.png", 56, 56, icon.data()) ||
            !sg2d::SGPngWriter::writeRGBA(dir + "ui_edit/res/atlas_game/output/dongtai.png", 80, 34 * 20,
                                          sheet.data())) {
            return;
        }
        page = quorvel::SoulSkill::create();
        if (page != nullptr) page->retain();
    }
    ~Stage() {
        // The page goes first, then the pool is emptied, both while layout still exists, because
        // members are destroyed after this body. The push leaves an open pool for the next Stage.
        if (page != nullptr) page->release();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
};

// Every shape: 10 x 10 and 40 x 25.
int columnsOf(int nodes) { return nodes == 100 ? 10 : 40; }

void BM_RebuildTree(benchmark::State& state) {
    Stage stage;
    if (stage.page == nullptr) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    const int nodes = int(state.range(0));
    // Any count other than 100 gets 40 columns, so it has to be a multiple of 40: 1,010 would give
    // 25 rows and only 1,000 nodes.
    const nettest::Body body = treeBody(columnsOf(nodes), nodes / columnsOf(nodes));
    for (auto _ : state) {
        // The packet is made anew in each pass and inside the timed loop, so its making counts
        // towards the rebuild figure.
        nettest::PacketPtr p = nettest::reply(quorvel::SoulSkillResponse::kTypeField, body);
        stage.page->onReceived(p.get());
        if (stage.page->getTreeContainer() == nullptr) {
            state.SkipWithError("the tree was not built");
            return;
        }
        benchmark::DoNotOptimize(stage.page->getTreeContainer()->getChildrenCount());
    }
}

void BM_BareClones(benchmark::State& state) {
    Stage stage;
    if (stage.page == nullptr) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    const int nodes = int(state.range(0));
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    ui::UESurfaceNode* surface = stage.page->getSurface();
    ui::UIComponent* box = ui::UIComponent::create(600, 300);
    box->retain();
    for (auto _ : state) {
        // Dropping the last pass's clones is timed as well, as the rebuild also drops its old
        // container.
        box->removeAllChildrenWithCleanup(true);
        for (int i = 0; i < nodes; ++i) {
            if (qv_uiedit::UEComponent* c = decoder->cloneComponent(surface, "1", i)) box->addChild(c);
        }
        benchmark::DoNotOptimize(box->getChildrenCount());
    }
    box->release();
}

BENCHMARK(BM_RebuildTree)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareClones)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered ones with their argument after a slash, so a new Arg
    // needs its own line here to be printed.
    reporter.printRatio("rebuild of a 100-node tree / 100 bare clones", "BM_RebuildTree/100", "BM_BareClones/100");
    reporter.printRatio("rebuild of a 1,000-node tree / 1,000 bare clones", "BM_RebuildTree/1000",
                        "BM_BareClones/1000");
    benchmark::Shutdown();
    return 0;
}
