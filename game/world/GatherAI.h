// Makes the local player gather: it picks the nearest interactive map object
// within reach, acts on it, waits for the gathering to finish and a moment
// more, and picks the next, until none is left in reach; then it asks the
// world to stop gathering, which deletes it.
//
//   world->startGathering();    // makes the one GatherAI; the world ticks it every frame
//   world->stopGathering();     // deletes it
//
// While it exists a running automatic fight holds pause reason 8. The world
// owns it and outlives it. Main thread only.
#pragma once

namespace quorvel {

class GameWorld;

class GatherAI {
public:
    static constexpr int kReach = 640;
    static constexpr float kAfterGather = 2.5f;

    explicit GatherAI(GameWorld* owner);
    virtual ~GatherAI();
    // May delete this object (through the world's stopGathering).
    void update(float dt);
    float getTimer() const { return timer; }

    GatherAI(const GatherAI&) = delete;
    GatherAI& operator=(const GatherAI&) = delete;

private:
    GameWorld* world;
    float timer = 0;
};

}  // namespace quorvel
