// The sample summon window and its ten results as a player sees them: the
// pack's own layouts, pictures and texts drawn headless. During the pause
// on a valuable card the grid's face-down cards are read back darkened by
// the dark layer and the large card's face is read back in front of it.
// PETS_SHOT=<folder> writes the screens.
#include "tests/game/features/pets/PetsTestSupport.h"

#include <cstdlib>

#include "engine/sprites/SGSprite.h"
#include "game/features/Features.h"
#include "game/features/pets/PetCardObtain.h"
#include "game/features/pets/PetCardObtainOne.h"
#include "game/features/pets/PetCardObtatinTen.h"
#include "game/net/PetCardMessages.h"
#include "tests/game/features/pets/summon/SummonTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using quorvel::PetCardObtain;
using quorvel::PetCardObtatinTen;
namespace pets = quorvel::msg::pets;

// The fixture works through the windows' own entry points: clicks sent to their touch listeners
// and replies delivered as packets. It then checks the drawn frame by its pixels, so a wrong
// drawing order shows up even when the nodes exist.
class PetSummonDrawTest : public petstest::PetsSampleDrawTest {
protected:
    void SetUp() override {
        petstest::PetsSampleDrawTest::SetUp();
        quorvel::registerPetsFeature();
        // These pictures have to be in place before a card is built, so the copy belongs here and
        // not in the test body.
        for (const char* name : {quorvel::PetCardObtainOne::kBack, quorvel::PetCardObtainOne::kFace}) copyPicture(name);
    }
    // Pictures are read from the test's resource tree.
    void copyPicture(const std::string& name) {
        // The leading slash is added for the read from the mounted files only; the copy is written
        // under the bare name. The buffer belongs to the caller, so the bytes are copied into a
        // string before it is freed.
        int size = 0;
        unsigned char* bytes = qv::FileSystemReader::getInstance()->readFile("/" + name, &size);
        ASSERT_NE(bytes, nullptr) << name;
        const std::string data(reinterpret_cast<const char*>(bytes), size_t(size));
        std::free(bytes);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res(name), data));
    }
    // Returns null if the hub does not open or its "b1" does not bring the summon window to the
    // top of the HUD stack. The counters are delivered before the window is handed back, with
    // three draws left instead of the default twelve.
    PetCardObtain* openSummon() {
        quorvel::PetCardUI* hub = openHub();
        if (hub == nullptr) return nullptr;
        auto* listener = dynamic_cast<ui::UECompTouchListener*>(hub);
        listener->onComponentClicked("b1", nullptr);
        auto* w = dynamic_cast<PetCardObtain*>(hudStack()->getCurrentMenu());
        if (w == nullptr) return nullptr;
        summontest::Counters c;
        c.drawCount = 3;
        deliver(pets::kObtainInfoReply, summontest::info(c));
        return w;
    }
    // The mean brightness of a node's middle, from pixels bottom row first.
    static int brightness(const std::vector<sg2dtest::RGBA>& px, sg2d::SGNode* node) {
        // Only the middle half of the box in each direction is read, which leaves out borders and
        // neighbouring cards. A box at x 100 with width 80 gives columns 120 to 159.
        const sg2dtest::Box b = sg2dtest::boxOf(node);
        long sum = 0, n = 0;
        for (int y = b.y + b.h / 4; y < b.y + 3 * b.h / 4; ++y) {
            for (int x = b.x + b.w / 4; x < b.x + 3 * b.w / 4; ++x) {
                // A box may reach past the 800 x 480 frame; skipping those pixels keeps the index
                // inside the vector.
                if (x < 0 || y < 0 || x >= 800 || y >= 480) continue;
                const sg2dtest::RGBA& c = px[size_t(y * 800 + x)];
                sum += c.r + c.g + c.b;
                ++n;
            }
        }
        // The mean is of red, green and blue added together, not averaged. The result is -1 if no
        // pixel of the node lies in the frame.
        return n > 0 ? int(sum / n) : -1;
    }
};

TEST_F(PetSummonDrawTest, TheTenResultsPauseOverTheDarkLayerWithTheLargeCardInFront) {
    PetCardObtain* summon = openSummon();
    ASSERT_NE(summon, nullptr);
    ASSERT_NE(summon->getSurface(), nullptr) << "the pack holds the layout";
    for (int i = 0; i < 3; ++i) frame();
    shoot("pet-summon");

    auto* listener = static_cast<ui::UECompTouchListener*>(summon);
    listener->onComponentClicked("b4", nullptr);
    // Only the sixth card, grade 5, is one to pause on, so there is a single pause with four cards
    // still face down behind it.
    std::vector<summontest::Brief> cards = summontest::briefsOf({1, 2, 1, 2, 1, 5, 2, 1, 2, 1});
    deliver(pets::kObtainedTen, summontest::ten(cards));
    PetCardObtatinTen* ten = PetCardObtatinTen::getInstance();
    ASSERT_NE(ten, nullptr);
    frame(0);
    frame();
    // This reading comes before any step, while the last card is face down and undarkened. It is
    // the reference for the later comparison of the same card.
    const std::vector<sg2dtest::RGBA> before = itemstest::framePixels(800, 480, "PETS_TEN_BEFORE_PNG");
    const int lastCardBefore = brightness(before, ten->getCard(9));
    // One long frame makes one step: six steps turn cards 0 to 5, and the pause begins on the
    // sixth.
    for (int i = 0; i < 6; ++i) frame(PetCardObtatinTen::kStepSeconds);
    ASSERT_FALSE(ten->isRevealRunning()) << "the grade-5 card pauses";
    for (int i = 0; i < 60; ++i) frame();
    shoot("pet-ten-pause");
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(800, 480, "PETS_TEN_PAUSE_PNG");
    const int lastCardDark = brightness(px, ten->getCard(9));
    // The card must fall below 70 percent of its earlier brightness: from 300 it has to drop under
    // 210. Integer products avoid a division.
    EXPECT_LT(lastCardDark * 10, lastCardBefore * 7) << "a face-down card behind the dark layer: " << lastCardBefore
                                                      << " then " << lastCardDark;
    auto* large = dynamic_cast<quorvel::PetCardObtainOne*>(ten->getChildByTag(PetCardObtatinTen::kLargeCardTag));
    ASSERT_NE(large, nullptr);
    ASSERT_NE(large->getFace(), nullptr);
    const sg2dtest::Box face = sg2dtest::boxOf(large->getFace());
    // The face picture (the sample's dark slate) in front of the dark layer.
    const int faceColour = itemstest::countColour(px, 800, 0x2C3246, 16, face.x, face.y, face.x + face.w,
                                                  face.y + face.h);
    // More than a quarter of the face's box must show the face colour, which leaves room for the
    // icon and texts over it. A box of 200 x 280 needs over 14000 pixels.
    EXPECT_GT(faceColour, face.w * face.h / 4) << face.x << "," << face.y << " " << face.w << "x" << face.h;

    listener = static_cast<ui::UECompTouchListener*>(ten);
    // During the pause this click only sets the steps going again. Four steps then turn cards 6 to
    // 9, and the step after the last card frees the buttons, so six are enough.
    listener->onComponentClicked("b1", nullptr);
    EXPECT_TRUE(ten->isRevealRunning());
    for (int i = 0; i < 6; ++i) frame(PetCardObtatinTen::kStepSeconds);
    for (int i = 0; i < 60; ++i) frame();
    shoot("pet-ten-done");
}

}  // namespace
