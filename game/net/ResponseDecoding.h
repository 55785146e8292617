// The keeper's side of a reply: an error reply (header flag set) gives the
// server's message text and no object; otherwise a new response of class T
// with the given type field is decoded. A reply that fails to decode is
// freed and gives null with an empty message, so the keeper handles it as an
// error reply and keeps what it had.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackage.h"
#include "game/net/Response.h"

namespace quorvel {

template <class T>
T* decodeReply(NetPackage* packet, uint16_t typeField, std::string* serverMessage = nullptr) {
    if (serverMessage != nullptr) {
        serverMessage->clear();
    }
    if (packet == nullptr) {
        return nullptr;
    }
    if (Response::isErrorReply(packet)) {
        std::string text = Response::readServerMessage(packet);
        if (serverMessage != nullptr) {
            *serverMessage = text;
        }
        return nullptr;
    }
    T* response = new T();
    response->setType(typeField);
    if (!response->decode(packet)) {
        response->release();
        return nullptr;
    }
    return response;
}

}  // namespace quorvel
