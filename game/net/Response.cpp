/*
 * Runs a reply through clear, read and check. A subclass's read() need not test each field,
 * because one isValid() at the end decides whether the reply counts. Error replies are recognised
 * by their flag and read as a single string instead.
 */
#include "game/net/Response.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"

namespace quorvel {

bool Response::decode(NetPackage* packet) {
    if (packet == nullptr) {
        return false;
    }
    // A reply decoded again starts as a new one: nothing of the last body stays.
    clearDecoded();
    read(packet);
    return finishDecode(packet);
}

bool Response::finishDecode(NetPackage* packet) {
    if (packet == nullptr || !packet->isValid()) {
        sg2d::SGLog("Response: 0x%x: malformed packet dropped",
                    unsigned(packet != nullptr ? packet->getType() : getType()));
        // Where clearDecoded() is the base's empty one the fields stay as read, so callers must go
        // by the result.
        clearDecoded();
        return false;
    }
    return true;
}

bool Response::isErrorReply(const NetPackage* packet) {
    return packet != nullptr && packet->getFlag() != 0;
}

std::string Response::readServerMessage(NetPackage* packet) {
    if (packet == nullptr) {
        return std::string();
    }
    std::string text = packet->readString();
    if (!packet->isValid()) {
        sg2d::SGLog("Response: 0x%x: error reply without a readable message", unsigned(packet->getType()));
        return std::string();
    }
    return text;
}

}  // namespace quorvel
