// The interface through which replies of the game server reach windows.
//
// A listener registers for the message types it wants with
// SendHandler::addListener. It is taken out of the registry when it dies
// (this base's destructor does it), so a dead listener is never called.
// onReceived gets a reading copy of the packet that is deleted right after
// the call: keep what you read, never the packet.
#pragma once

namespace quorvel {

class NetPackage;

class NetPackageListener {
public:
    virtual ~NetPackageListener();
    virtual void onReceived(NetPackage* packet) = 0;
};

}  // namespace quorvel
