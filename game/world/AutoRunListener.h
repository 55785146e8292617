// Told when the local player's auto-run command reaches its goal. Answering
// 1 means "done with me": the player forgets the listener.
#pragma once

namespace quorvel {

class AutoRunListener {
public:
    virtual ~AutoRunListener() = default;
    virtual int onAutoRunArrived(int value) = 0;
};

}  // namespace quorvel
