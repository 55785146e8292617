/*
 * Works out what the chosen experience buys from a list of per-level costs, and builds the markup
 * for item names and level previews.
 */
#include "game/features/enhancement/FashionRecord.h"

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/items/ItemsSupport.h"

namespace quorvel {

namespace fashion {

int levelsGained(const std::vector<uint32_t>& levelExp, int64_t selected) {
    int64_t sum = 0;
    for (size_t i = 0; i < levelExp.size(); ++i) {
        sum += levelExp[i];
        // Costs {100, 200, 300} with 300 chosen: the sums 100 and 300 are covered, 600 is not, so
        // 2 is returned; an exact match counts as paid.
        if (sum > selected) return int(i);
    }
    return int(levelExp.size());
}

int64_t expToNext(const std::vector<uint32_t>& levelExp, int64_t selected) {
    int64_t sum = 0;
    for (uint32_t e : levelExp) {
        sum += e;
        // With the same numbers, 600 - 300 = 300 is still missing.
        if (sum > selected) return sum - selected;
    }
    return 0;
}

float barFraction(uint32_t exp, uint32_t needed) {
    // Tested first, which also keeps the division below from a zero divisor.
    if (needed == 0) return 0.0f;
    if (exp >= needed) return 1.0f;
    return float(double(exp) / double(needed));
}

std::string nameMarkup(const std::string& name, int level, int quality) {
    // Escaped before wrapping, so markup characters in a name stay text.
    std::string markup = "<f>" + qv::escapeMarkup(name) + "</f>";
    if (level > 0) markup = qv::formatPlaceholders("<f color=\"{0%s}\">+{1%d}<p/></f>{2%s}", std::string(kGreen), level, markup);
    return qv::formatPlaceholders("<f color=\"{0%s}\">{1%s}</f>", items::qualityColour(quality), markup);
}

std::string previewMarkup(int level, int gained) {
    // Level 5 with 2 gained gives 5->7; the green part is added only for a gain.
    std::string text = qv::formatPlaceholders("{0%d}->{1%d}", level, level + gained);
    if (gained > 0) {
        text = qv::formatPlaceholders("{0%s}<p/><f color=\"{1%s}\">{2%s}{3%d}</f>", text, std::string(kGreen),
                                      items::text(1, 17), gained);
    }
    return "<f>" + text + "</f>";
}

}  // namespace fashion
}  // namespace quorvel
