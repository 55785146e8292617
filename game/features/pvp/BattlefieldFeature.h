// The battlefield's and the arena's start-up part (BattlefieldFeature.cpp):
// called once from registerFeatures.
#pragma once

namespace quorvel {

void registerBattlefieldFeature();

}  // namespace quorvel
