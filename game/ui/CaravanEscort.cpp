/*
 * Holds one hook for the whole program; offer answers false while it is null.
 */
#include "game/ui/CaravanEscort.h"

namespace quorvel {

namespace {
CaravanEscort::Taker g_taker = nullptr;
}  // namespace

void CaravanEscort::setTaker(Taker taker) { g_taker = taker; }

bool CaravanEscort::offer(const std::string& name) { return g_taker != nullptr && g_taker(name); }

}  // namespace quorvel
