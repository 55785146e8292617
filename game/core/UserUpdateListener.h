// Told when the player's money changes (bag, shops, exchange windows).
// A window registers with the player data store while it is open and may
// remove itself; it leaves by itself when it dies, so a window that forgets
// leaves nothing dangling. A listener belongs to one store at a time.
//
//   class Packsack : ..., public quorvel::UserUpdateListener { ... };
//   quorvel::g_userData->addUserUpdateListener(this);   // in the constructor
//
// Main thread only.
#pragma once

namespace quorvel {

class UserData;

class UserUpdateListener {
public:
    UserUpdateListener() = default;
    // A copy is not registered anywhere.
    UserUpdateListener(const UserUpdateListener&) {}
    UserUpdateListener& operator=(const UserUpdateListener&) { return *this; }
    // Leaves the store it is registered with.
    virtual ~UserUpdateListener();

    virtual void onGoldChanged(int gold) = 0;
    virtual void onDiamondChanged(int diamonds) = 0;

private:
    friend class UserData;
    UserData* store = nullptr;
};

}  // namespace quorvel
