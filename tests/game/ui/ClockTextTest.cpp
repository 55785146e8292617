// The countdown clock the hour-long windows share: its edges (nothing left,
// a minute, an hour, a hundred hours) and a negative time.
#include "game/ui/ClockText.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ClockText, HoursTakeTwoDigitsOrMoreAndNoTimeLeftReadsZero) {
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {{-4, "00:00:00"},         {0, "00:00:00"},          {59, "00:00:59"},
                 {60, "00:01:00"},         {3599, "00:59:59"},       {3600, "01:00:00"},
                 {3725, "01:02:05"},       {35999, "09:59:59"},      {360061, "100:01:01"},
                 {int64_t(1) << 40, "305419896:36:16"}};
    for (const auto& c : cases) EXPECT_EQ(ui::hoursMinutesSeconds(c.seconds), c.text) << c.seconds;
}

}  // namespace
