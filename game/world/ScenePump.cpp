/*
 * Holds one function pointer, null until set; a later call replaces it.
 */
#include "game/world/ScenePump.h"

namespace quorvel {

namespace {
ScenePump::Step s_voiceStep = nullptr;
}  // namespace

void ScenePump::setVoiceStep(Step step) { s_voiceStep = step; }

ScenePump::Step ScenePump::getVoiceStep() { return s_voiceStep; }

}  // namespace quorvel
