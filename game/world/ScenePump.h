// What the game scene's 0.3-second pump runs after the socket's packets:
// the voice transfers' result and the voice auto-play step, which the
// social feature sets at start-up (null: nothing).
//
//   quorvel::ScenePump::setVoiceStep(&voiceStep);
//
// Main thread only.
#pragma once

namespace quorvel {

class ScenePump {
public:
    using Step = void (*)();
    static void setVoiceStep(Step step);
    static Step getVoiceStep();
};

}  // namespace quorvel
