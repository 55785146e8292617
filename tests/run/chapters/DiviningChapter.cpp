// The play-through's chapter: the blood-soul divining window from the main
// menu's bag entry and the character frame's "xuehun" tab (the stand-in
// raises the player to level 41 with the state: three worn cards, three
// slots open, nine pack cards of which two are junk, one locked and one
// upgrading, in a pack of twelve); one divining whose card flies into the
// pack, five at once with the server's notice, and a third divining the
// server refuses for want of gold.
#include <gtest/gtest.h>

#include <string>

#include "game/features/soul/CCardpack.h"
#include "game/features/soul/CDivine.h"
#include "game/features/soul/CLicensing.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::CDivine;

size_t divinedPackCards() {
    CDivine* w = CDivine::peekInstance();
    return w != nullptr && w->getCardPack() != nullptr ? w->getCardPack()->getCards().size() : 0;
}

bool landed(size_t cards) {
    CDivine* w = CDivine::peekInstance();
    return w != nullptr && divinedPackCards() == cards && w->getFlyingCount() == 0 && w->getBurst() == nullptr;
}

std::string notice() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    quorvel::TextShow* line = top != nullptr ? top->getMessageLine() : nullptr;
    return line != nullptr ? line->getPlainText() : "";
}

TEST_F(PlayThroughRunTest, TheDiviningWindowItsPackAndItsWornCards) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--soul " + std::string(kRoadWorldFlags)));

    // The bag's frame, then its blood-soul tab: the state of the stand-in.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; })) << "the character frame";
    still(20);
    ASSERT_TRUE(play->tap("xuehun", frameWindow()));
    ASSERT_TRUE(answered([] {
        CDivine* w = CDivine::peekInstance();
        return w != nullptr && w->isBuilt() && divinedPackCards() == 9 && w->getWornPanel()->getCards().size() == 3;
    })) << "the divining window with the stand-in's cards";
    still(30);

    // One divining: the card shows over the frame and flies into cell 10.
    ASSERT_TRUE(play->tap("kuang1", CDivine::peekInstance()));
    ASSERT_TRUE(answered([] { return landed(10); }, 120)) << "the divined card in the pack";
    still(30);
    shot("divining");

    // Five at once, with the server's notice.
    ASSERT_TRUE(play->tap("but3", CDivine::peekInstance()));
    ASSERT_TRUE(answered([] { return landed(15); }, 180)) << "five cards in the pack";
    still(30);
    shot("divining-five");

    // The third divining: refused, nothing added.
    ASSERT_TRUE(play->tap("but3", CDivine::peekInstance()));
    ASSERT_TRUE(answered([] { return notice() == "Not enough gold."; })) << "the refusal";
    EXPECT_EQ(divinedPackCards(), 15u);
    still(20);
    shot("divining-refused");

    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the character frame"));
    EXPECT_EQ(CDivine::peekInstance(), nullptr);
}

}  // namespace
