/*
 * Destroying a listener takes it off its store, if it has one.
 */
#include "game/core/UserUpdateListener.h"

#include "game/core/UserData.h"

namespace quorvel {

UserUpdateListener::~UserUpdateListener() {
    if (store != nullptr) {
        store->removeUserUpdateListener(this);
    }
}

}  // namespace quorvel
