// Who hears the end of the manor's mini-game: the score, once the player
// has closed the result (the manor window, which reports it).
//
//   class ManorUI : public quorvel::ManorGameOverListener { void onGameFinished(int score) override; };
//
// Main thread only.
#pragma once

namespace quorvel {

class ManorGameOverListener {
public:
    virtual ~ManorGameOverListener() = default;
    virtual void onGameFinished(int score) = 0;
};

}  // namespace quorvel
