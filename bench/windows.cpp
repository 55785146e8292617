// The window framework under load: 1,000 frames of the real frame loop
// (headless GL) with 20 windows stacked on the window stack and 100
// pop-ups queued in the pop-up container, one of them shown and popping
// in. Each frame runs the stack's update, the container's update and the
// drawing of everything on screen. There is no bare peer for this one.
//
// Prints the mean frame time.
//
//   bench_windows
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchHeadlessStage.h"
#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/platform/SGTime.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UIContainer.h"

using namespace sg2d;

namespace {

// Prefix of every element name in the layout below. It is a std::string so that "<" + kTag
// concatenates instead of adding pointers.
const std::string kTag = "com.z2u.studio.ui.edit.gui.";

// Builds the pop-up layout in memory. All coordinates lie inside the 400 by 300 root: the canvas
// spans 50 to 350 by 40 to 190, and the two buttons sit below it from y 220 to 260.
std::string popUpLayout() {
    auto el = [](const std::string& kind, const std::string& attrs) {
        return "<" + kTag + kind + " " + attrs + " visible=\"true\" enable=\"true\" enable_focus=\"true\"/>";
    };
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + kTag +
           "UERoot name=\"tanchu\" width=\"400\" height=\"300\" visible=\"true\" enable=\"true\" "
           "enable_childs=\"true\"><childs>" +
           el("UECanvas", "name=\"neikuang\" x=\"50\" y=\"40\" width=\"300\" height=\"150\"") +
           el("UEButton", "name=\"but1\" x=\"60\" y=\"220\" width=\"100\" height=\"40\"") +
           el("UEButton", "name=\"but2\" x=\"240\" y=\"220\" width=\"100\" height=\"40\"") + "</childs></" + kTag +
           "UERoot>\n";
}

bool writeLayout() {
    // mkdtemp overwrites the XXXXXX in place, so this must be a writable array and not a pointer
    // to a literal.
    char tmpl[] = "/tmp/bench_windows_XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    const std::string root = std::string(tmpl) + "/";
    std::error_code ec;
    std::filesystem::create_directories(root + "ui_edit/denglu_ui", ec);
    std::ofstream(root + "ui_edit/denglu_ui/ui_tanchu.gui.xml") << popUpLayout();
    SGFileUtilsIOS::setResourceRoot(root);
    quorvel::PopUpUI::setLayoutPath("res://denglu_ui/ui_tanchu.gui.xml");
    return true;
}

// A window with a filled panel, as feature windows draw their frame.
class PanelWindow : public quorvel::MenuController {
public:
    // Returns an autoreleased window, so the caller must hand it to an owner at once, as the
    // addMenu loop does. The offsets cascade the windows: i = 19 lands at (210, 172) and ends at
    // (510, 372), inside the 960 by 640 stage.
    static PanelWindow* make(int i) {
        auto* w = new PanelWindow();
        w->setupWindow(true, SGSize(300, 200));
        w->setPosition(SGPoint(static_cast<float>(20 + 10 * i), static_cast<float>(20 + 8 * i)));
        ui::UIContainer* panel = ui::UIContainer::create(300, 200);
        // The red value reaches 190 at i = 19; from i = 26 the cast to uint8_t would wrap.
        panel->setColor(static_cast<uint8_t>(10 * i), 80, 160);
        panel->setOpacity(200);
        w->addChild(panel);
        w->autorelease();
        return w;
    }
    void close() override { requestClose(); }
};

void BM_StackedWindowsAndQueuedPopUps(benchmark::State& state) {
    benchgl::HeadlessStage stage(960, 640);
    // The stage is tested first, so no layout is written when there is no GL context.
    if (!stage.ok || !writeLayout()) {
        state.SkipWithError("no headless GL");
        return;
    }
    benchgl::SteppedClock clock;
    // Installed before the director starts, so that engine time comes from the stepped clock from
    // the first frame.
    SGTime::setClockSource(&clock);
    SGDirector* director = benchgl::startDirector();
    SGScene* scene = SGScene::create();
    SGNode* hud = benchgl::addFlipped(scene, 640);
    director->runWithScene(scene);
    director->mainLoop();

    auto* stack = new quorvel::MenuManage(hud);
    for (int i = 0; i < 20; ++i) stack->addMenu(PanelWindow::make(i), 0);
    quorvel::PopUpNode* popUps = quorvel::PopUpNode::createInstance();
    hud->addChild(popUps, 2);
    int queued = 0;
    // The i % 3 argument cycles through 0, 1 and 2; only accepted pop-ups are counted, and that
    // count is reported below.
    for (int i = 0; i < 100; ++i) {
        if (quorvel::PopUpNode::addPopUp(popUps, "ok", "cancel", "Message " + std::to_string(i), nullptr, i % 3, 0,
                                         0, 0, false, 0xffffff)) {
            ++queued;
        }
    }
    // Runs one frame with everything in place before timing begins.
    director->mainLoop();

    for (auto _ : state) {
        // A fixed step ties animation progress to the frame count, not to machine speed: 1,000
        // frames cover about 16.7 seconds of engine time.
        clock.t += 1.0 / 60;
        stack->update();
        director->mainLoop();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["windows"] = 20;
    state.counters["popups"] = queued;
    state.SetLabel("per frame");
    (void)frames;

    delete stack;
    popUps->removeFromParentAndCleanup(true);
    quorvel::PopUpNode::removeInstance();
    // The clock is a local, so the engine must drop its pointer before this function returns.
    SGTime::setClockSource(nullptr);
}
// The microsecond unit also sets the scale of GetAdjustedRealTime, which the reporter prints as
// "us".
BENCHMARK(BM_StackedWindowsAndQueuedPopUps)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Prints the mean frame time after the table.
class FrameTimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.iterations > 0) {
                // The window and pop-up counts are literal text and must follow the loops in the
                // benchmark.
                std::printf("frame time, 20 windows + 100 queued pop-ups: %.1f us (%lld frames)\n",
                            r.GetAdjustedRealTime(), static_cast<long long>(r.iterations));
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FrameTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
