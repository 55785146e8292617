/*
 * Works out how full a milestone bar is, giving every milestone and the stretch after the last one
 * an equal share.
 */
#include "game/features/activities/WishRules.h"

#include <algorithm>

namespace quorvel::wish {

float progressPercent(const std::vector<WishItem>& milestones, int currentCount, int maxCount) {
    const float share = 100.0f / float(milestones.size() + 1);
    float p = 0;
    int previous = 0;
    for (const WishItem& m : milestones) {
        const int t = m.threshold;
        if (t < currentCount) {
            p += share;
            previous = t;
            continue;
        }
        // Thresholds 20 and 60, maximum 100, 30 wishes: 33.3 for the first, then 33.3 * 10 / 40,
        // together 41.7. Equal thresholds would divide by zero.
        if (t != previous) p += share * float(currentCount - previous) / float(t - previous);
        return std::clamp(p, 0.0f, 100.0f);
    }
    if (maxCount > previous) p += share * float(currentCount - previous) / float(maxCount - previous);
    return std::clamp(p, 0.0f, 100.0f);
}

}  // namespace quorvel::wish
