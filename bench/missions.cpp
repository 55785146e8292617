// The missions' hot paths against bare peers in the same run:
//   - a 4 KB mission text in link markup (coloured and linked spans, line
//     breaks, rewards) read and shown by TextShowParse, against the same
//     characters appended to a TextShow as plain runs;
//   - the tracker's 20 rows rebuilt (labels by status and colour), against
//     the same 40 labels made and added to a plain node.
//
//   bench_missions     prints "markup vs plain" and "tracker vs labels"
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchOffscreenTarget.h"
#include "bench/BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/nodes/SGNode.h"
#include "game/features/missions/TaskListDispatcher.h"
#include "game/features/missions/TextShowParse.h"
#include "game/net/TaskListMissionCon.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/ui/TextShow.h"
#include "game/ui/UIScrollViewExt.h"

namespace {

// Two pairs of benchmarks run under one offscreen GL target: mission text read from markup against
// plain text, and tracker rows against bare labels. The text pair builds a new view in each pass,
// while the row pair empties and refills one container. Both row benchmarks read the same mission
// list, which main fills before the run and releases after it. Each pass ends by popping the
// autorelease pool, so the cost of freeing its objects is timed too.
constexpr int kRows = 20;

// Adds whole sentences until the text reaches 4096 bytes, so it ends a little over that and no tag
// is cut. Pass 0 adds both a break and a reward, pass 5 only a break, pass 9 only a reward. The
// result is the same on each call, which lets both text benchmarks start from equal input.
std::string markupText() {
    std::string s;
    int i = 0;
    while (s.size() < 4096) {
        s += "Bring <color=0xffcc66|" + std::to_string(i) + " pelts> to <id=3|7|Old Tamsin> by the well. ";
        if (i % 5 == 0) s += "<br>";
        if (i % 9 == 0) s += "<money=500|gold>";
        ++i;
    }
    return s;
}

// Uses the game's own parser to strip the tags, so the plain side gets the text of the runs as the
// parser yields them. Reward runs are left out.
std::string plainOf(const std::string& markup) {
    std::string out;
    for (const quorvel::MarkupRun& r : quorvel::parseLinkMarkup(markup, 0xFFFFFF)) {
        if (!r.isReward()) out += r.text;
    }
    return out;
}

void BM_MarkupShown(benchmark::State& state) {
    const std::string text = markupText();
    for (auto _ : state) {
        quorvel::TextShowParse* view = quorvel::TextShowParse::create(300, 0, nullptr);
        view->setText(text, 0xFFFFFF);
        benchmark::DoNotOptimize(view->getTextLayer());
        sg2d::SGPoolManager::sharedPoolManager()->pop();
    }
}

void BM_PlainRunsShown(benchmark::State& state) {
    const std::string text = plainOf(markupText());
    const int white = 0xFFFFFF;
    for (auto _ : state) {
        quorvel::TextShow* view = quorvel::TextShow::create(300, 0, nullptr);
        // The whole text goes in as one run with one colour, so no parsing or splitting into spans
        // is timed.
        view->appendText(text, &white, nullptr, nullptr);
        benchmark::DoNotOptimize(view->getTextLayer());
        sg2d::SGPoolManager::sharedPoolManager()->pop();
    }
}

// One list for the whole program, made on first use. It owns a reference to each mission until
// main releases them.
std::vector<quorvel::TaskListNotifyMission*>& missions() {
    static std::vector<quorvel::TaskListNotifyMission*> all;
    return all;
}

void BM_TrackerRows(benchmark::State& state) {
    ui::UIScrollViewExt* list = ui::UIScrollViewExt::create(180, 223);
    list->retain();
    for (auto _ : state) {
        // The list is kept between passes, so taking down the previous rows is part of the timed
        // work.
        list->removeAllContent(true);
        float y = 0;
        int n = 0;
        for (quorvel::TaskListNotifyMission* m : missions()) {
            auto* row = new quorvel::ShowMissionNode(sg2d::SGSize(180, 55), m, n++);
            row->setPosition(sg2d::SGPoint(0, y));
            list->addContent(row);
            // Drops the reference from new, leaving the row to the list.
            row->release();
            // Rows are 55 high, so the 20 of them end at 1100, far beyond the 223 given as the
            // list's height.
            y += 55;
        }
        list->updateContentBounds();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
    }
    list->release();
}

void BM_BareLabels(benchmark::State& state) {
    sg2d::SGNode* node = sg2d::SGNode::create();
    node->retain();
    for (auto _ : state) {
        node->removeAllChildrenWithCleanup(true);
        float y = 0;
        for (quorvel::TaskListNotifyMission* m : missions()) {
            sg2d::SGLabelTTF* title = sg2d::SGLabelTTF::create(m->name.c_str(), "song", 16);
            title->setPosition(sg2d::SGPoint(2, y + 4));
            node->addChild(title);
            // A mission without first conditions still gets a second label, an empty one, so the
            // count stays at two per mission.
            sg2d::SGLabelTTF* line = sg2d::SGLabelTTF::create(m->getFirstConditions().empty() ? "" : "kill 3 wolves",
                                                              "song", 16);
            line->setPosition(sg2d::SGPoint(2, y + 28));
            node->addChild(line);
            y += 55;
        }
        sg2d::SGPoolManager::sharedPoolManager()->pop();
    }
    node->release();
}

// A set minimum time becomes part of the benchmark's name, as "/min_time:0.500"; main must ask for
// the ratio by that full name.
BENCHMARK(BM_MarkupShown)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_PlainRunsShown)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_TrackerRows)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_BareLabels)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace

int main(int argc, char** argv) {
    // The target is opened before any text or label is made, as these need a GL context.
    benchgl::OffscreenTarget target;
    if (!target.open(512, 512, true)) {
        std::fprintf(stderr, "bench_missions: no headless GL context\n");
        target.close();
        return 1;
    }
    sg2d::SGPoolManager::sharedPoolManager()->push();
    for (int i = 0; i < kRows; ++i) {
        auto* m = new quorvel::TaskListNotifyMission();
        m->missionId = uint32_t(100 + i);
        // The states vary with i so that rows take different looks: mission 7 gets 1, 2 and 1,
        // while mission 6 gets 0, 1 and 0.
        m->firstState = uint8_t(i % 3 == 0 ? 0 : 1);
        m->secondState = uint8_t(1 + i % 6);
        m->fourthState = uint8_t(i % 2);
        m->name = "Mission " + std::to_string(i);
        missions().push_back(m);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatio("markup vs plain", "BM_MarkupShown/min_time:0.500", "BM_PlainRunsShown/min_time:0.500");
    reporter.printRatio("tracker vs labels", "BM_TrackerRows/min_time:0.500", "BM_BareLabels/min_time:0.500");
    // Gives back the reference from new, then empties the list so that it holds no dead pointers.
    // The GL target is closed after that.
    for (quorvel::TaskListNotifyMission* m : missions()) m->release();
    missions().clear();
    target.close();
    return 0;
}
