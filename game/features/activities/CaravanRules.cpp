/*
 * Small calculations for the caravan feature: time texts, a colour for each kind, lane numbers, a
 * cart's movement along its road, and the own player's name and id. The functions keep no state;
 * only the last two read the game world, giving an empty name or 0 without a player.
 */
#include "game/features/activities/CaravanRules.h"

#include <cmath>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/User.h"

namespace quorvel::caravan {

namespace {

constexpr int kHourText = 75;
constexpr int kMinuteText = 161;

}  // namespace

// Rounds down to whole minutes: 3725 gives 1 hour 2 minutes, and a negative time gives an empty
// text.
std::string hoursMinutes(int s) {
    if (s < 0) return "";
    const int m = s % 3600 / 60;
    const int h = s / 3600;
    if (s < 3600) return qv::formatPlaceholders("{0%d}{1%s}", m, items::text(UITextLookup::kUtil, kMinuteText));
    return qv::formatPlaceholders("{0%d}{1%s}{2%d}{3%s}", h, items::text(UITextLookup::kUtil, kHourText), m,
                                  items::text(UITextLookup::kUtil, kMinuteText));
}

std::string countdownText(float seconds) {
    if (seconds < 60) return qv::formatPlaceholders("{0%s}{1%s}", "< 1", items::text(UITextLookup::kUtil, kMinuteText));
    return hoursMinutes(int(seconds));
}

int kindRgb(int kind) {
    switch (kind) {
        case 0: return 0x3D84DC;
        case 1: return 0xFF00FF;
        case 2: return 0xF19C9F;
        default: return 0xEB6100;
    }
}

int laneOf(int index) { return index % kLanes + 1; }

// With a road of 500, a cart of 100, a total of 40 and 10 remaining, the cart starts at 300 and
// covers the last 100 in 10 seconds. Without a total or free road it stands at the end.
CartMove cartMove(float roadWidth, float cartWidth, float total, float remaining) {
    CartMove m;
    const float d = roadWidth - cartWidth;
    m.endX = std::trunc(d > 0 ? d : 0);
    if (!(total > 0) || !(d > 0)) {
        m.startX = m.endX;
        return m;
    }
    m.startX = d / total * (total - remaining);
    m.seconds = (d - m.startX) * total / d;
    m.moves = true;
    return m;
}

std::string ownName() {
    User* user = worldscene::ownPlayer();
    return user != nullptr ? user->getName() : std::string();
}

uint32_t ownId() {
    User* user = worldscene::ownPlayer();
    return user != nullptr ? uint32_t(user->getRoleId()) : 0;
}

}  // namespace quorvel::caravan
