// The keeper's side of a reply: an error reply (header flag set) gives the
// server's message text and no object; otherwise a new response of class T
// with the given type field is decoded. A reply that fails to decode is
// freed and gives an empty holder with an empty message, so the keeper
// handles it as an error reply and keeps what it had.
//
// The reply comes in a ReplyHolder that drops its reference when it goes,
// so no early return (or failed test assertion) leaks it:
//
//   std::string message;
//   quorvel::ReplyHolder<MailListReponse> list = quorvel::decodeReply<MailListReponse>(
//       packet, MailListReponse::kTypeField, &message);
//   if (!list) { showError(qv::escapeMarkup(message)); return; }
//   show(list->entries);
//   keep(list.release());   // only to keep it past this scope: the reference is now yours
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/net/NetPackage.h"
#include "game/net/Response.h"

namespace quorvel {

// Owns one reference to a counted response: released in the destructor or
// when another is put in; moves, never copies.
template <class T>
class ReplyHolder {
public:
    ReplyHolder() = default;
    explicit ReplyHolder(T* owned) : object(owned) {}
    ~ReplyHolder() { reset(); }
    ReplyHolder(ReplyHolder&& other) noexcept : object(other.release()) {}
    ReplyHolder& operator=(ReplyHolder&& other) noexcept {
        if (this != &other) {
            reset(other.release());
        }
        return *this;
    }
    ReplyHolder(const ReplyHolder&) = delete;
    ReplyHolder& operator=(const ReplyHolder&) = delete;

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    explicit operator bool() const { return object != nullptr; }
    // Hands the reference over: the caller releases it.
    [[nodiscard]] T* release() {
        T* out = object;
        object = nullptr;
        return out;
    }
    void reset(T* owned = nullptr) {
        T* old = object;
        object = owned;
        if (old != nullptr) {
            old->release();
        }
    }

    friend bool operator==(const ReplyHolder& h, std::nullptr_t) { return h.object == nullptr; }
    friend bool operator!=(const ReplyHolder& h, std::nullptr_t) { return h.object != nullptr; }

private:
    T* object = nullptr;
};

template <class T>
[[nodiscard]] ReplyHolder<T> decodeReply(NetPackage* packet, uint16_t typeField,
                                         std::string* serverMessage = nullptr) {
    if (serverMessage != nullptr) {
        serverMessage->clear();
    }
    if (packet == nullptr) {
        return {};
    }
    if (Response::isErrorReply(packet)) {
        std::string text = Response::readServerMessage(packet);
        if (serverMessage != nullptr) {
            *serverMessage = text;
        }
        return {};
    }
    ReplyHolder<T> response(new T());
    response->setType(typeField);
    if (!response->decode(packet)) {
        return {};
    }
    return response;
}

}  // namespace quorvel
