/*
 * Keeps one static record behind accessors that only reach it while g_userData exists; without it
 * the pointer is null, the progress reads -1 and a write is dropped.
 */
#include "game/features/dungeons/UndercityChoice.h"

#include "game/core/UserData.h"

namespace quorvel::dungeons {

namespace {

struct Kept {
    UndercityChoice choice;
    int32_t towerProgress = -1;
};

Kept& kept() {
    static Kept k;
    return k;
}

}  // namespace

UndercityChoice* undercityChoice() { return g_userData != nullptr ? &kept().choice : nullptr; }

int32_t towerProgress() { return g_userData != nullptr ? kept().towerProgress : -1; }

void setTowerProgress(int32_t page) {
    if (g_userData != nullptr) kept().towerProgress = page;
}

void resetKeptChoices() { kept() = Kept(); }

}  // namespace quorvel::dungeons
