/*
 * Keeps a single receiver, which it does not own, and calls it at most once for each
 * setReceiver().
 */
#include "game/ui/FriendNameCallBack.h"

namespace quorvel {

namespace {
FriendNameCallBack* s_receiver = nullptr;
}

void FriendNameCallBack::setReceiver(FriendNameCallBack* receiver) { s_receiver = receiver; }

FriendNameCallBack* FriendNameCallBack::getReceiver() { return s_receiver; }

void FriendNameCallBack::forget(FriendNameCallBack* receiver) {
    // Compared first, so a dying window does not clear the registration of a newer one.
    if (s_receiver == receiver) s_receiver = nullptr;
}

void FriendNameCallBack::deliver(const std::string& name) {
    FriendNameCallBack* receiver = s_receiver;
    // Emptied before the call, so a receiver that registers again inside its callback stays
    // registered.
    s_receiver = nullptr;
    if (receiver != nullptr) receiver->onFriendName(name);
}

void FriendNameCallBack::deliverWithValue(const std::string& name, int value) {
    FriendNameCallBack* receiver = s_receiver;
    s_receiver = nullptr;
    if (receiver != nullptr) receiver->onFriendNameWithValue(name, value);
}

}  // namespace quorvel
