// The team's member-state messages with the HUD heads up, beside the bare
// peer in the same process (headless GL):
//  - Heads: 1,000 0xd02e of 8 changes each (hit points and mana with their
//    maxima, online, level, map, server), over a team of the player and
//    three mates, read by Team::updateTeamMate with the three heads drawn
//    again for every message.
//  - Peer: the same 1,000 bodies read and applied to plain records, no heads.
//
// Prints the ratio (heads / peer) on standard error.
//
//   bench_team
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchPng.h"
#include "BenchLayoutStage.h"
#include "BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "game/core/UserData.h"
#include "game/features/Features.h"
#include "game/features/social/Team.h"
#include "game/features/social/TeamShow.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/TeamMessages.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/net/TestBody.h"

namespace {

constexpr int kMessages = 1000;
constexpr uint32_t kOwn = 7;
// Message i goes to entry i % 3, and the bare peer gives its three records these same ids.
const uint32_t kMates[] = {8, 9, 10};

// Makes one layout element, self-closing when it has no children. Names go in unescaped, so they
// must not hold quotes or markup characters.
std::string el(const std::string& kind, const std::string& name, int x, int y, int w, int h,
               const std::string& childs = "") {
    const std::string tag = "com.z2u.studio.ui.edit.gui." + kind;
    const std::string a = "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                          "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                          "\" visible=\"true\" enable=\"true\" enable_focus=\"true\" enable_childs=\"true\"";
    if (childs.empty()) return "<" + tag + " " + a + "/>";
    return "<" + tag + " " + a + "><childs>" + childs + "</childs></" + tag + ">";
}

// The panel's heads as the HUD layout holds them.
std::string panelLayout() {
    std::string heads;
    for (int n = 1; n <= 3; ++n) {
        const std::string s = std::to_string(n);
        // Heads are stacked 78 apart: their tops are at 6, 84 and 162, and the last ends at 234,
        // inside the 240-high panel. The number at the end of each name tells the three sets
        // apart.
        heads += el("UECanvas", "nk" + s, 4, 6 + 78 * (n - 1), 182, 72,
                    el("UEImageBox", "touxiang" + s, 6, 6, 60, 60) + el("UELabel", "dengji" + s, 74, 6, 40, 18) +
                        el("UELabel", "mingzi" + s, 74, 24, 104, 20) + el("UEImageBox", "xue" + s, 74, 50, 96, 10));
    }
    const std::string tag = "com.z2u.studio.ui.edit.gui.";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + tag +
           "UERoot name=\"ui_zhujiemian_renwu\" width=\"218\" height=\"240\" visible=\"true\" enable=\"true\" "
           "enable_childs=\"true\"><childs>" +
           el("UECanvas", "totalcontainers", 0, 0, 190, 240) + el("UECanvas", "nrk", 0, 0, 190, 240, heads) +
           "</childs></" + tag + "UERoot>\n";
}

std::string png(int w, int h) { return benchbase::flatPng(w, h, 200); }

// One member's entry in the team-created body. Several are appended after the member count, so the
// field order and widths must fit what createTeam reads.
nettest::Body mate(uint32_t id, const std::string& name) {
    return nettest::Body().u32(id).str(name).u8(0).u8(1).u8(1).u16(10).str("Meadow").str("s1").u8(0);
}

// Message i: 8 changes for mate i % 3.
std::vector<nettest::Body> changes() {
    std::vector<nettest::Body> out;
    for (int i = 0; i < kMessages; ++i) {
        // Runs from 100 to 999 and then starts again, staying under the maximum of 1000. A mate's
        // next message is three later, so it always brings a different value: messages 0 and 3
        // carry 100 and 103.
        const uint32_t hp = uint32_t(100 + i % 900);
        // After the role id comes the number of changes, then a code and a value for each. The
        // value's width depends on its code: 32 bits for 1 to 4, 8 for 5, 16 for 8, a string for 6
        // and 7. Adding or removing a pair means changing the 8.
        out.push_back(nettest::Body().u32(kMates[i % 3]).u8(8).u8(1).u32(hp).u8(2).u32(1000).u8(3).u32(hp / 2).u8(4)
                          .u32(500).u8(5).u8(1).u8(8).u16(uint16_t(10 + i % 5)).u8(6).str("Meadow").u8(7).str("s1"));
    }
    return out;
}

// Sets up everything the heads need and takes it down again. If a step fails, heads stays null,
// and that is what the benchmark tests before it runs.
struct Stage {
    benchstage::LayoutStage layout{"bench_team", {{"/ui_edit/kuang/ui_zhujiemian_renwu.gui.xml", panelLayout()}}};
    ui::UESurfaceNode* surface = nullptr;
    quorvel::TeamShow* heads = nullptr;
    quorvel::Team* team = nullptr;
    std::vector<nettest::Body> bodies = changes();

    Stage() {
        if (!layout.ok) return;
        const std::string big = layout.root + "ui_edit/res/big_picture/bui/";
        std::filesystem::create_directories(big + "pro");
        // Each stream is a temporary that closes at the end of its statement, so the pictures are
        // complete on disk before the surface is loaded.
        std::ofstream(big + "pro/1.png", std::ios::binary) << png(52, 52);
        std::ofstream(big + "pro/36.png", std::ios::binary) << png(58, 20);
        std::ofstream(big + "zjm18.png", std::ios::binary) << png(24, 24);
        // Created only when absent and not deleted by the destructor, so a later Stage in the same
        // process uses the same object.
        if (quorvel::g_userData == nullptr) quorvel::g_userData = new quorvel::UserData();
        // The models reach the heads through the social feature's hooks.
        quorvel::registerSocialFeature();
        surface = ui::UEEditDecode::shared()->loadSurface("kuang/ui_zhujiemian_renwu.gui.xml");
        if (surface == nullptr) return;
        // The stage holds its own reference because the autorelease pool is emptied during the
        // run. The destructor gives it back.
        surface->retain();
        team = new quorvel::Team();
        nettest::Body b;
        // The count of 4 covers the player and the three mates, and must equal the number of
        // entries appended.
        b.u32(kOwn).u16(4).append(mate(kOwn, "Aster")).append(mate(8, "Bryn")).append(mate(9, "Corin"))
            .append(mate(10, "Dara"));
        nettest::PacketPtr p = nettest::reply(quorvel::msg::kTeamCreated, b);
        team->createTeam(p.get());
        // The team is filled and set on the user data before the heads are created.
        quorvel::g_userData->setTeam(team);
        heads = quorvel::TeamShow::create(surface);
        // If head 2 isn't in use, the heads are deleted and nulled, so the run ends with an error
        // and not with a time for heads that show nobody.
        if (!heads->head(2).inUse()) {
            delete heads;
            heads = nullptr;
        }
    }
    ~Stage() {
        // The heads go first, while the team and the surface they were made from are still held.
        // Deleting null is harmless when setup stopped early.
        delete heads;
        if (quorvel::g_userData != nullptr) quorvel::g_userData->setTeam(nullptr);
        if (surface != nullptr) surface->release();
        // Popping frees what was left to the pool, and the push puts a new one in place for
        // whatever runs next.
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
};

void BM_ThousandChangesWithThreeHeads(benchmark::State& state) {
    // Built before the loop, so loading the layout and creating the team are not timed.
    Stage stage;
    if (stage.heads == nullptr) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    for (auto _ : state) {
        for (const nettest::Body& b : stage.bodies) {
            // The packet is built inside the timed loop here and in the bare peer, so both times
            // include that cost. One iteration is all 1,000 messages.
            nettest::PacketPtr p = nettest::reply(quorvel::msg::kTeamMemberHpD02e, b);
            stage.team->updateTeamMate(p.get());
        }
        // The pictures the heads replaced go with the pool, as a frame would take them.
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
}

void BM_BareThousandChanges(benchmark::State& state) {
    const std::vector<nettest::Body> bodies = changes();
    std::vector<quorvel::TeamMate> records(3);
    // Only the ids are set beforehand. Without them no record would match and the peer would apply
    // nothing.
    for (int i = 0; i < 3; ++i) records[size_t(i)].roleId = kMates[i];
    for (auto _ : state) {
        for (const nettest::Body& b : bodies) {
            nettest::PacketPtr p = nettest::reply(quorvel::msg::kTeamMemberHpD02e, b);
            quorvel::TeamMateChanges c;
            // A body that doesn't decode is passed over, so its changes never reach a record.
            if (!c.decode(p.get())) continue;
            for (quorvel::TeamMate& m : records) {
                if (m.roleId == c.roleId) c.applyTo(m);
            }
        }
        // Makes the records count as used, so the compiler can't remove the writes to them.
        benchmark::DoNotOptimize(records.data());
    }
}

BENCHMARK(BM_ThousandChangesWithThreeHeads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareThousandChanges)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // These strings must equal the names of the registered benchmark functions, so renaming a
    // function means changing them here too.
    reporter.printRatio("1,000 changes with three heads / bare reads", "BM_ThousandChangesWithThreeHeads",
                        "BM_BareThousandChanges");
    benchmark::Shutdown();
    return 0;
}
