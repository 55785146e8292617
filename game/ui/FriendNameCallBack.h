// The receiver of the next name picked in the friend list: one slot for the
// whole program. The list calls the receiver and forgets it on a pick; a
// receiver that dies first takes itself out (forget), so the slot never
// points at a dead window.
//
//   quorvel::FriendNameCallBack::setReceiver(this);   // and forget(this) in the destructor
#pragma once

#include <string>

namespace quorvel {

class FriendNameCallBack {
public:
    virtual void onFriendName(const std::string& name) = 0;
    virtual void onFriendNameWithValue(const std::string& name, int value) = 0;

    static void setReceiver(FriendNameCallBack* receiver);
    static FriendNameCallBack* getReceiver();
    // Empties the slot when it holds `receiver`.
    static void forget(FriendNameCallBack* receiver);
    // Hands the name to the receiver, if any, and empties the slot.
    static void deliver(const std::string& name);
    // Hands the name and the role id to the receiver, if any, and empties the slot.
    static void deliverWithValue(const std::string& name, int value);

protected:
    ~FriendNameCallBack() = default;
};

}  // namespace quorvel
