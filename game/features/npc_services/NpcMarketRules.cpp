/*
 * Works out the market's fee, texts and codes from the arguments alone; no state is kept between
 * calls, so the window may call them in any order.
 */
#include "game/features/npc_services/NpcMarketRules.h"

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/npc_services/MarketLists.h"

namespace quorvel::market {

namespace {

constexpr int kNameSize = 18;
constexpr uint8_t kEquipmentKind = 1;

}  // namespace

uint64_t publishFee(uint32_t itemValue, uint8_t ratePercent, uint32_t count) {
    // The division comes before the count, so the fraction is dropped per unit: value 1250 at 5
    // percent gives 62, and 186 for three.
    const uint64_t fee = uint64_t(itemValue) * ratePercent / 100 * count;
    return fee < kLeastFee ? kLeastFee : fee;
}

std::string timeLeftText(uint32_t seconds, const std::string& unit) {
    if (seconds < 60) return qv::formatPlaceholders("{0%s}{1%s}", std::string("<1"), unit);
    return qv::formatPlaceholders("{0%d}{1%s}", int(seconds / 60), unit);
}

std::string nameMarkup(const std::string& name, uint8_t kind, uint8_t quality, uint8_t refineLevel,
                       uint8_t suffixFlag, const std::string& suffix) {
    // Escaped before any tags are added, so a name holding markup characters cannot break the row.
    std::string m = qv::formatPlaceholders("<f>{0%s}</f>", qv::escapeMarkup(name));
    if (kind == kEquipmentKind && refineLevel != 0) {
        m = qv::formatPlaceholders("<f color=\"ff63ff02\">+{0%d}</f>{1%s}", int(refineLevel), m);
    }
    // Runs after the refine step, so the suffix follows both the "+n" and the name.
    if (kind == kEquipmentKind && suffixFlag == 1) {
        m = qv::formatPlaceholders("{0%s}<f color=\"ffff0000\">({1%s})</f>", m, suffix);
    }
    return qv::formatPlaceholders("<f size=\"{0%d}\" color=\"{1%s}\">{2%s}</f>", kNameSize,
                                  marketQualityColour(quality), m);
}

uint8_t nextSortCode(int key, bool arrowChecked) {
    return uint8_t(arrowChecked ? 2 * key - 1 : 2 * key);
}

uint8_t leadingNumber(const std::string& text) {
    unsigned n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        n = n * 10 + unsigned(c - '0');
        // Stopping here keeps long digit runs from overflowing: "300" gives 255.
        if (n > 255) return 255;
    }
    return uint8_t(n);
}

}  // namespace quorvel::market
