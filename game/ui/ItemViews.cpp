/*
 * Forwards requests to one registered function; a later setMaker replaces the earlier maker, and
 * null clears it.
 */
#include "game/ui/ItemViews.h"

namespace quorvel::itemviews {

namespace {

Maker g_maker = nullptr;

}  // namespace

void setMaker(Maker maker) { g_maker = maker; }

sg2d::SGNode* make(uint32_t icon, uint32_t count, uint32_t quality) {
    return g_maker != nullptr ? g_maker(icon, count, quality) : nullptr;
}

}  // namespace quorvel::itemviews
