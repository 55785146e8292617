// A Thai name in chat, as a player meets it: Somchai's greeting on the world
// channel (the live world sends it now and then; here it is pushed) reads
// as Thai on the HUD's chat strip, each character its own shape, where a
// font without Thai would draw the same empty box for every one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/features/chat/TouchChat.h"
#include "game/ui/TextShow.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;

const std::string kSomchai = "\xE0\xB8\xAA\xE0\xB8\xA1\xE0\xB8\x8A\xE0\xB8\xB2\xE0\xB8\xA2";

// The pixels of one character on the strip: its ink as a mask, trimmed.
struct Blob {
    int left = 0, right = 0;
    std::vector<bool> ink;  // rows top..bottom of the band, columns left..right
};

bool bright(const Picture& p, int x, int y) { return lumaAt(p, x, y) > 170; }

// The ink of the band's columns, cut where a column has none.
std::vector<Blob> blobsOf(const Picture& p, int left, int right, int top, int bottom) {
    std::vector<Blob> blobs;
    int start = -1;
    for (int x = left; x <= right; ++x) {
        bool any = false;
        for (int y = top; y < bottom && x < right && !any; ++y) any = bright(p, x, y);
        if (any && start < 0) start = x;
        if (!any && start >= 0) {
            Blob b{start, x, {}};
            for (int y = top; y < bottom; ++y)
                for (int c = start; c < x; ++c) b.ink.push_back(bright(p, c, y));
            blobs.push_back(b);
            start = -1;
        }
    }
    return blobs;
}

TEST_F(PlayThroughRunTest, AThaiNameInChatReadsAsThai) {
    ASSERT_NO_FATAL_FAILURE(enterWorld(kRoadWorldFlags));
    quorvel::TouchChat* strip = quorvel::TouchChat::current();
    ASSERT_NE(strip, nullptr) << "the HUD's chat strip";
    ASSERT_TRUE(push(*play, "world_chat.py", "thai"));
    ASSERT_TRUE(answered([strip] { return strip->getChatText()->getPlainText().find(kSomchai) != std::string::npos; }))
        << "Somchai's line on the strip: " << strip->getChatText()->getPlainText();
    still(10);
    ASSERT_TRUE(play->screenshot("thai-chat.png"));
    const Picture screen = play->readFrame();

    // The strip's lowest line of ink is the newest line.
    quorvel::TextShow* text = strip->getChatText();
    const sg2d::SGPoint a = PlaySession::viewPointOf(text, 0, 0), b = PlaySession::viewPointOf(text, 1, 1);
    const int left = std::max(0, int(std::min(a.x, b.x))), right = std::min(screen.width - 1, int(std::max(a.x, b.x)));
    const int top = std::max(0, int(std::min(a.y, b.y))), bottom = std::min(screen.height, int(std::max(a.y, b.y)) + 1);
    int last = -1, first = -1;
    for (int y = bottom - 1; y >= top; --y) {
        bool any = false;
        for (int x = left; x < right && !any; ++x) any = bright(screen, x, y);
        if (any && last < 0) last = y;
        if (!any && last >= 0 && last - y > 6) {
            first = y + 1;
            break;
        }
    }
    ASSERT_GT(last, 0) << "ink on the strip";
    ASSERT_GT(first, 0) << "the newest line's top";
    const std::vector<Blob> blobs = blobsOf(screen, left, right, first, last + 1);
    // The line ends in six Thai consonants set apart: six shapes, none the
    // same as another.
    ASSERT_GE(blobs.size(), 6u) << "characters on the newest line";
    for (size_t i = blobs.size() - 6; i < blobs.size(); ++i) {
        for (size_t j = i + 1; j < blobs.size(); ++j) {
            EXPECT_NE(blobs[i].ink, blobs[j].ink) << "characters " << i << " and " << j << " (x " << blobs[i].left
                                                  << " and " << blobs[j].left << ") draw the same shape";
        }
    }
}

}  // namespace
