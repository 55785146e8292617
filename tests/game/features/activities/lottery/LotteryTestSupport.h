// The lottery windows' test bed: the activity screens' world with the
// wheel's, the well's and the quiz's layouts, their effects (one-tile cell
// sprites, the light magenta, the sparkle of a chosen number of frames),
// the well's pictures and digit fonts, the texts they take values into,
// and bodies of the replies built from the wire layouts.
#pragma once

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "game/features/activities/AnswerResult.h"
#include "game/features/activities/AnswerUI.h"
#include "game/features/activities/RouletteUI.h"
#include "game/features/activities/TreviFountain.h"
#include "tests/game/features/activities/ActivitiesTestSupport.h"

namespace lotterytest {

using activitiestest::Body;

// The wheel's ring: slots 64 wide, 72 apart, in running order round a
// rectangle of 7 by 5.
inline constexpr int kSlot = 64;
sg2d::SGPoint slotOrigin(int n);

struct Prize {
    uint32_t id = 900;
    uint16_t icon = 12;
    uint8_t quality = 2;
    uint16_t count = 1;
    std::string name = "Prize";
};
std::vector<Prize> prizes(int n, uint32_t firstId = 900);

struct Counters {
    uint16_t a = 5;
    uint8_t b = 2;
    uint32_t c = 1200;
};

// The tail both wheel replies end with; a count above ten is written with
// no records after it.
Body wheelTail(const std::vector<Prize>& recent, const Counters& counters, int count = -1);
Body wheelBody(const std::vector<Prize>& ring, const std::vector<Prize>& recent, const Counters& counters = {});
Body spinBody(uint8_t target, const std::vector<Prize>& recent, const Counters& counters = {});

struct Wish {
    uint32_t record = 1, item = 7001;
    uint16_t icon = 12;
    uint8_t quality = 2;
    uint16_t count = 1;
    std::string name = "Wish";
    uint8_t reached = 0;
    uint16_t threshold = 10;
    uint8_t special = 0;
};
std::vector<Wish> wishes(int n, uint32_t firstItem = 7001);
// Milestones of those thresholds, reached below `current`.
std::vector<Wish> milestones(const std::vector<uint16_t>& thresholds, uint16_t current);

struct WellCounts {
    std::string info = "Lucky";
    uint16_t a = 5, b = 2;
    uint16_t current = 45, most = 100;
};
Body wellBody(const std::vector<Wish>& cards, const std::vector<Wish>& stones, const WellCounts& counts = {});
Body wishBody(const std::vector<Wish>& results, const std::vector<Wish>& stones, const WellCounts& counts = {});

Body quizStart(uint8_t seconds, uint8_t popup, const std::string& text);
Body quizQuestion(uint8_t markers, uint8_t seconds, uint32_t reward, const std::string& text);
Body quizResult(uint8_t kind, uint8_t markers, uint16_t x, uint16_t y, uint32_t gained, const std::string& text);
Body quizKickOut(const std::string& text, uint8_t popup);
Body finalResult(uint8_t outcome, uint8_t first, uint8_t second, uint32_t firstTotal, uint32_t secondTotal);

std::string texts(int table, int id);

// The node's last child, or null.
sg2d::SGObject* lastChild(sg2d::SGNode* node);

// The pack of the lottery windows; sparkleSteps 0 leaves the sparkle out.
void writePack(qvtest::QVTestRoots& roots, int sparkleSteps);

class LotteryTest : public activitiestest::ActivitiesTest {
protected:
    void SetUp() override;

    // The wheel on the HUD's stack with its ring of `ring` prizes; null
    // when it did not build.
    quorvel::RouletteUI* openWheel(int ring = 20, int activity = 0);
    quorvel::TreviFountain* openWell(const std::vector<Wish>& cards, const std::vector<Wish>& stones,
                                     const WellCounts& counts = {});
    // Frames until the wheel's light stops (at most `most`); the frames run.
    int runSpin(quorvel::RouletteUI* w, int most = 4000);
    static void press(ui::UECompTouchListener* w, ui::UESurfaceNode* s, const std::string& name);
    static bool shown(ui::UESurfaceNode* s, const std::string& name);
    static std::string textOf(ui::UESurfaceNode* s, const std::string& name);

    int sparkleSteps = 24;
};

}  // namespace lotterytest
