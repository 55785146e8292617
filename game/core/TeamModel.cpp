/*
 * Keeps the installed model as a plain pointer; installing null clears it.
 */
#include "game/core/TeamModel.h"

namespace quorvel {

namespace {
TeamModel* g_model = nullptr;
}

TeamModel* TeamModel::get() { return g_model; }

void TeamModel::install(TeamModel* model) { g_model = model; }

}  // namespace quorvel
