// One frame of the HUD's controls on a headless 480 x 320 screen: the right
// pad with its seven buttons, the hero panel and a monster's target panel,
// each with 20 buff icons, drawn by the real frame loop (scheduler, visit,
// draw). The bare peer is the same tree with every per-frame update taken
// off (the widgets without updates), drawn the same way; the ratio is the
// cost of the controls' own per-frame work.
//
//   bench_hud
#include <benchmark/benchmark.h>
#include <png.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchLayoutXml.h"
#include "bench/BenchHeadlessStage.h"
#include "bench/BenchRatioReporter.h"
#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/platform/SGTime.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"
#include "game/net/UnitId.h"
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/TargetUI.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "game/world/Monster.h"
#include "game/world/State.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
// The layouts are read from a pack, as the game reads them.
#include "tests/support/qv/QVTestTempDir.cpp"
#include "tests/support/qv/TestPackWriter.cpp"

using namespace sg2d;

namespace {

// main writes the layouts and pictures into a fresh temporary directory, makes that the resource
// root, and then runs two benchmarks that share hudFrames. hudFrames sets up the stage, a stepped
// clock and the widget tree, draws one frame untimed and, in the bare case, strips the updates
// from the tree. Each timed iteration moves the clock on by 1/60 s, gives the monster a new hp and
// runs one main loop. The layout functions just return XML strings, which makeResources packs and
// mounts before a widget is created.
constexpr int kBuffs = 20;
using benchxml::kTag;

// The HUD's pieces take no focus.
std::string el(const std::string& kind, const std::string& name, int x, int y, int w, int h,
               const std::string& childs = "") {
    return benchxml::el(kind, name, x, y, w, h, childs, "", false);
}

std::string root(const std::string& name, const std::string& childs) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + el("UERoot", name, 0, 0, 480, 320, childs);
}

// The canvas starts at 180, 60 and measures 300 x 260, so it ends exactly at the screen's lower
// right corner, 480, 320. The button places fit inside those 300 x 260: the large one ends at 285,
// 245.
std::string padLayout() {
    std::string b = el("UEButton", "queding", 205, 165, 80, 80);
    const int at[6][2] = {{130, 190}, {150, 115}, {215, 90}, {140, 44}, {80, 104}, {55, 189}};
    // The index is appended to "button1", so the names run from button10 to button15.
    for (int i = 0; i < 6; ++i) b += el("UEButton", "button1" + std::to_string(i), at[i][0], at[i][1], 50, 50);
    return root("ui_kuaijieshezhi", el("UECanvas", "jinengkuaijie", 180, 60, 300, 260, b));
}

std::string heroLayout() {
    const std::string inner = el("UEImageBox", "touxiang", 4, 4, 40, 40) + el("UEImageBox", "jingyan", 48, 4, 8, 40) +
                              el("UELabel", "mingzi", 60, 2, 100, 14) + el("UELabel", "dengji", 4, 44, 40, 12) +
                              el("UEImageBox", "xue", 60, 18, 120, 10) + el("UELabel", "xue1", 60, 17, 120, 12) +
                              el("UEImageBox", "lan", 60, 32, 120, 8) + el("UELabel", "lan1", 60, 30, 120, 12) +
                              el("UEImageBox", "hs", 184, 4, 30, 12) + el("UEImageBox", "dz", 220, 4, 12, 12) +
                              el("UECanvas", "tm", 0, 0, 240, 80) + el("UECanvas", "nk1", 0, 0, 240, 80) +
                              el("UEButton", "nk2", 4, 58, 40, 18) + el("UEButton", "tuizu", 200, 20, 20, 20);
    return root("ui_zhujiemian", el("UECanvas", "totalcontainers", 0, 0, 240, 80, inner));
}

// The names totalcontainers, touxiang and tm also occur in the hero layout, so they are unique
// only within one layout root.
std::string targetLayout() {
    const std::string other = el("UEImageBox", "touxiang", 4, 4, 40, 40) + el("UELabel", "mingzi1", 50, 2, 100, 14) +
                              el("UELabel", "dengji1", 160, 2, 30, 14) + el("UEImageBox", "xue2", 50, 18, 100, 10) +
                              el("UELabel", "xue3", 50, 17, 100, 12);
    return root("ui_zhujiemian1", el("UECanvas", "totalcontainers", 250, 0, 200, 80,
                                     el("UECanvas", "tm", 0, 0, 200, 80) + el("UECanvas", "tm1", 0, 0, 200, 80, other)));
}

// Writes a picture of one opaque colour and returns false if libpng fails. A directory that could
// not be made is not reported through ec; it shows up as a failed write.
bool writePng(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // The sizes are widened before they are multiplied; a 40 x 40 picture takes 6400 bytes.
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    }
    png_image image;
    // libpng's simplified API expects a zeroed struct with the version filled in and refuses an
    // image whose version does not match.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 lets libpng work out tightly packed rows from the width and format.
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

// A private resource root with the three layouts and every picture.
bool makeResources(const std::string& root) {
    qvtest::TestPackWriter pack;
    pack.add("/ui_edit/kuang/ui_kuaijieshezhi.gui.xml", padLayout());
    pack.add("/ui_edit/kuang/ui_zhujiemian.gui.xml", heroLayout());
    pack.add("/ui_edit/kuang/ui_zhujiemian1.gui.xml", targetLayout());
    // The pack has to be on disk before it can be mounted, and && keeps that order. Once ok is
    // false, the later writes are skipped as well.
    bool ok = pack.writeTo(root + "hud.pak") && qv::FileSystemReader::getInstance()->mount((root + "hud.pak").c_str()) == 1;
    const std::string bui = root + "ui_edit/res/big_picture/bui/";
    for (const char* name : {"zjm42", "zjm41", "zjm53", "zjm50", "bclick", "bcd", "btop", "zjm47", "zjm39", "zjm56",
                             "zjm63"}) {
        ok = ok && writePng(bui + name + ".png", 40, 40, 90, 120, 200);
    }
    ok = ok && writePng(root + "fonts/itemnum.png", 90, 12, 255, 230, 90);
    // Numbered from 1 to kBuffs, the same range hudFrames passes to buff, so a larger kBuffs
    // brings its own pictures.
    for (int n = 1; n <= kBuffs; ++n) ok = ok && writePng(root + "skilliconbuff/" + std::to_string(n) + ".png", 20, 20, 60, 160, 220);
    return ok;
}

// Builds a state whose values vary with n: n = 1 gives 31 s and a stack of 2, n = 20 gives 50 s
// and a stack of 3. The 1000 timed frames cover about 16.7 s on the stepped clock, less than the
// shortest of these times.
quorvel::State* buff(uint32_t n) {
    quorvel::State* s = quorvel::State::create();
    s->setUnitId(new quorvel::UnitId(n, 0x09000000));
    s->value16 = uint16_t(n);
    s->secondsLeft = 30.0f + float(n);
    s->stack = int(n % 3) + 1;
    return s;
}

// Walks the tree depth first, the given node included. A node may have no child array at all,
// hence the null test in the loop. Nodes added after the walk keep their updates, so call it once
// the tree is complete.
void stopUpdates(SGNode* node) {
    node->unscheduleUpdate();
    SGArray* children = node->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        stopUpdates(static_cast<SGNode*>(children->objectAtIndex(i)));
    }
}

void hudFrames(benchmark::State& state, bool updates) {
    benchgl::HeadlessStage stage(480, 320);
    if (!stage.ok) {
        state.SkipWithError("no headless GL");
        return;
    }
    benchgl::SteppedClock clock;
    // The clock lives on this function's stack, so each return after this point first sets the
    // source back to null.
    SGTime::setClockSource(&clock);
    SGDirector* director = benchgl::startDirector();
    SGScene* scene = SGScene::create();
    // The HUD's two flips: the root layer turns y down, the HUD back up.
    SGNode* hud = benchgl::addFlipped(benchgl::addFlipped(scene, 320), 320);
    director->runWithScene(scene);
    director->mainLoop();

    quorvel::RightPad* pad = quorvel::RightPad::create();
    quorvel::TouchHeroIcon* hero = quorvel::TouchHeroIcon::create();
    quorvel::Monster* monster = quorvel::Monster::create();
    if (pad == nullptr || hero == nullptr || monster == nullptr) {
        state.SkipWithError("the HUD's layouts did not load");
        SGTime::setClockSource(nullptr);
        return;
    }
    uint8_t id[8] = {1, 0, 0, 0, 0, 0, 0, 1};
    monster->setUnitId(new quorvel::UnitId(id));
    // The timed loop uses the monster directly, so the benchmark holds a reference of its own
    // until the panels are gone.
    monster->retain();
    monster->setMaxHp(20000000);
    quorvel::TargetUI* target = quorvel::TargetUI::create(monster);
    hud->addChild(pad);
    for (quorvel::BufferListner* panel : {static_cast<quorvel::BufferListner*>(hero),
                                          static_cast<quorvel::BufferListner*>(target)}) {
        for (int n = 1; n <= kBuffs; ++n) {
            // Each panel gets its own 20 state objects; none is shared between the two.
            quorvel::State* s = buff(uint32_t(n));
            // The target panel was created on the monster, so its buffs are added to the monster.
            // The hero panel is told directly.
            if (panel == target) monster->addState(s);
            else panel->stateAdded(s);
        }
    }
    for (SGNode* panel : {static_cast<SGNode*>(hero), static_cast<SGNode*>(target)}) {
        // The negative scale mirrors y, and the shift by the screen's height brings the mirrored
        // panel back into view.
        panel->setScaleY(-1);
        panel->setPosition(SGPoint(0, 320));
        hud->addChild(panel);
    }
    // The first frame with the widgets is drawn outside the timing. It also comes before
    // stopUpdates, so the bare tree has had one frame with its updates on.
    director->mainLoop();
    if (!updates) stopUpdates(hud);

    int32_t hp = 0;
    for (auto _ : state) {
        clock.t += 1.0 / 60;
        // The numbers change as in a fight: the panel rewrites its text.
        hp = (hp + 12345) % 20000000;
        monster->setHp(hp);
        director->mainLoop();
    }
    state.counters["buffs"] = kBuffs * 2;
    state.SetLabel("per frame");

    // The panels go first, then the monster's reference, then one more loop runs while the clock
    // source is still set.
    hud->removeAllChildrenWithCleanup(true);
    monster->release();
    director->mainLoop();
    SGTime::setClockSource(nullptr);
}

void BM_HudFrame(benchmark::State& state) { hudFrames(state, true); }
void BM_BareHudFrame(benchmark::State& state) { hudFrames(state, false); }
// The fixed count becomes part of the benchmark's name, as in BM_HudFrame/iterations:1000. main
// looks the results up by that full name, so a new count must be changed there too.
BENCHMARK(BM_HudFrame)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareHudFrame)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // mkdtemp replaces the X's in place, so this must be a writable array, not a pointer to a
    // literal.
    char dir[] = "/tmp/bench_hud_XXXXXX";
    if (!mkdtemp(dir)) return 1;
    // The closing slash matters: paths are made by plain joining, as in root + "hud.pak".
    const std::string root = std::string(dir) + "/";
    SGFileUtilsIOS::setResourceRoot(root);
    if (!makeResources(root)) {
        std::fprintf(stderr, "bench_hud: cannot write the resources\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("HUD frame (pad, hero and target panels, 40 buffs) / the same widgets without updates",
                        "BM_HudFrame/iterations:1000", "BM_BareHudFrame/iterations:1000");
    benchmark::Shutdown();
    // The pack and pictures stay in place until both benchmarks have finished.
    std::system(("rm -rf '" + root + "'").c_str());
    return 0;
}
