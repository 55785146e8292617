// The start-up download as a player sees it at the three window sizes: the
// tip lines stand whole in their strip, clear of the Network row below
// them; and (at 1024 x 768) each slide of the slideshow is a picture, not
// a flat block.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/sprites/SGSprite.h"
#include "game/features/update/DownloadAside.h"
#include "game/features/update/DownloadScene.h"
#include "game/ui/TextShow.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;
using quorvel::DownloadScene;

// The base pack holds a quarter of the way through, long enough for the
// tips and the whole slideshow.
const char* const kHeldDownload =
    R"({"/updates_png/all/quorvel.mpq.zip": {"pause": "25%", "pause_s": 600, "times": 1},)"
    R"( "/updates__etc_g3z/all/quorvel.mpq.zip": {"pause": "25%", "pause_s": 600, "times": 1},)"
    R"( "/updates__etc_m3z/all/quorvel.mpq.zip": {"pause": "25%", "pause_s": 600, "times": 1}})";

struct Box {
    int left, top, right, bottom;
};

Box viewBox(sg2d::SGNode* n) {
    const sg2d::SGPoint a = PlaySession::viewPointOf(n, 0, 0);
    const sg2d::SGPoint b = PlaySession::viewPointOf(n, 1, 1);
    return {int(std::min(a.x, b.x) + 0.5f), int(std::min(a.y, b.y) + 0.5f), int(std::max(a.x, b.x) + 0.5f),
            int(std::max(a.y, b.y) + 0.5f)};
}

const uint8_t* at(const Picture& p, int x, int y) { return &p.rgba[(size_t(y) * p.width + x) * 4]; }

// The tips' yellow: red and green high, blue low.
bool tipInk(const uint8_t* c) { return c[0] > 160 && c[1] > 140 && c[2] < 90; }

// The tip lines standing whole in the strip: runs of rows with yellow ink
// that touch neither of the strip's edges.
int wholeLines(const Picture& p, const Box& strip) {
    int whole = 0;
    int runStart = -1;
    for (int y = strip.top; y <= strip.bottom; ++y) {
        bool ink = false;
        for (int x = std::max(0, strip.left); y < strip.bottom && x < std::min(p.width, strip.right) && !ink; ++x)
            ink = tipInk(at(p, x, y));
        if (ink && runStart < 0) runStart = y;
        if (!ink && runStart >= 0) {
            if (runStart > strip.top && y < strip.bottom) ++whole;
            runStart = -1;
        }
    }
    return whole;
}

// The tips in one window size, then the slideshow when `slides` (its
// pictures are the same at every size: played once).
void checkDownloadScreens(PlaySession& play, int w, int h, bool slides) {
    const std::string size = sizeName(w, h);
    ASSERT_TRUE(play.waitUntil([] {
        DownloadScene* d = DownloadScene::getInstance();
        return d != nullptr && d->getTips() != nullptr && d->getNetworkText() != nullptr;
    }, 3000)) << size;
    DownloadScene* d = DownloadScene::getInstance();
    const Box strip = viewBox(d->getTips());
    const Box network = viewBox(d->getNetworkText());
    // A line cut by the strip's lower edge must not read as running on
    // under the Network row: a clear gap between them.
    EXPECT_GE(network.top - strip.bottom, int(quorvel::DownloadAside::kFontSize)) << size << ": the tips' strip ends at " << strip.bottom
                                              << ", the Network row starts at " << network.top;
    int most = 0;
    for (int i = 0; i < 120 && d->getTips()->isVisible(); ++i) {
        play.frames(5);
        const int whole = wholeLines(play.readFrame(), strip);
        if (whole > most) play.screenshot("download-tips-" + size + ".png");
        most = std::max(most, whole);
    }
    EXPECT_GE(most, 2) << size << ": two tip lines stand whole in the strip at once";

    // Each slide in turn, fully shown: a character on a lit backdrop.
    for (int i = 0; slides && i < DownloadScene::kPictureCount; ++i) {
        sg2d::SGSprite* slide = d->getPicture(i);
        ASSERT_NE(slide, nullptr) << i;
        ASSERT_TRUE(play.runUntil([slide] { return slide->getOpacity() == 255; }, 60 * 20)) << size << " slide " << i;
        const Picture screen = play.readFrame();
        const Box b = viewBox(slide);
        std::set<int> colours;
        for (int y = std::max(0, b.top); y < std::min(screen.height, b.bottom); y += 2) {
            for (int x = std::max(0, b.left); x < std::min(screen.width, b.right); x += 2) {
                const uint8_t* c = at(screen, x, y);
                colours.insert((c[0] / 16) << 8 | (c[1] / 16) << 4 | (c[2] / 16));
            }
        }
        EXPECT_GE(colours.size(), 12u) << size << " slide " << i << " is one flat block";
        if (i == 3) play.screenshot("download-slide-" + size + ".png");
    }
}

TEST_F(PlayThroughRunTest, TheDownloadsTipsStandWholeAboveTheNetworkRowAndItsSlidesArePictures) {
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{800, 600}, std::pair{1280, 960}}) {
        ASSERT_NO_FATAL_FAILURE(startSession(options(kHeldDownload)));
        ASSERT_TRUE(play->startWorld(1, true, kRoadWorldFlags));
        ASSERT_TRUE(play->startClient(w, h));
        ASSERT_NO_FATAL_FAILURE(checkDownloadScreens(*play, w, h, w == 1024));
        play.reset();
    }
}

}  // namespace
