// A reply taken in one call: decoded, and one that did not decode (or was
// an error reply) logged as "who: what" and given back empty, so the
// window returns and keeps what it showed. waitedReply also ends the wait
// the window showed for it. Each window used to write these steps out for
// every reply it hears.
//
//   ReplyHolder<PetCardSkillResponse> next = ui::waitedReply<PetCardSkillResponse>(
//       packet, PetCardSkillResponse::kTypeField, "PetCardSkill", "a damaged skill list");
//   if (!next) return;
//
// Main thread only.
#pragma once

#include <cstdint>

#include "game/net/ResponseDecoding.h"

namespace ui {

// The notice kit's stopWaiting, and the warning "who: what", kept out of
// this header so it stays light.
void stopReplyWait();
void logDamagedReply(const char* who, const char* what);

template <class T>
quorvel::ReplyHolder<T> loggedReply(quorvel::NetPackage* packet, uint16_t typeField, const char* who,
                                    const char* damaged) {
    quorvel::ReplyHolder<T> reply = quorvel::decodeReply<T>(packet, typeField);
    if (!reply) logDamagedReply(who, damaged);
    return reply;
}

template <class T>
quorvel::ReplyHolder<T> waitedReply(quorvel::NetPackage* packet, uint16_t typeField, const char* who,
                                    const char* damaged) {
    stopReplyWait();
    return loggedReply<T>(packet, typeField, who, damaged);
}

}  // namespace ui
