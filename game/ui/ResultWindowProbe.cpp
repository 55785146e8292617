/*
 * Keeps one replaceable function pointer and answers false while it is null.
 */
#include "game/ui/ResultWindowProbe.h"

namespace quorvel {

namespace {
bool (*s_probe)() = nullptr;
}  // namespace

void setResultWindowProbe(bool (*probe)()) { s_probe = probe; }

bool resultWindowOpen() { return s_probe != nullptr && s_probe(); }

}  // namespace quorvel
