// What a mini-game field tells its game: an insect was killed on it (at the
// touch, with a copy of the insect's record) and the kill's flown score
// text has reached the score label.
//
//   class Game : public quorvel::TouchFieldListener { ... };
//   field->setTouchListener(&game);
//
// Main thread only.
#pragma once

namespace quorvel {

struct ManorGameSprite;

class TouchFieldListener {
public:
    virtual ~TouchFieldListener() = default;
    virtual void onKillInsect(const ManorGameSprite& insect) = 0;
    virtual void onScoreShown() = 0;
};

}  // namespace quorvel
