// The rewards hub belongs to the activities feature, yet many windows below
// and beside it close an open hub when they go (a page reached from the hub
// takes the hub with it), and the reward notice opens none while one is
// open. The feature registers how to find its open hub; everyone else asks
// here.
//
//   quorvel::RewardHubCloser::setCurrent(&currentHub);   // the feature, at start-up
//   quorvel::RewardHubCloser::closeIfOpen();             // a window's destructor
//
// Main thread only.
#pragma once

namespace quorvel {

class MenuController;

class RewardHubCloser {
public:
    using Current = MenuController* (*)();

    // Null forgets the hook: no hub is ever open.
    static void setCurrent(Current current);
    // The open hub, or null.
    static MenuController* current();
    static bool isOpen() { return current() != nullptr; }
    // Closes the open hub; nothing when none is open.
    static void closeIfOpen();
};

}  // namespace quorvel
