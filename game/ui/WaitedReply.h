// A reply taken in one call: decoded, and one that did not decode (or was
// an error reply) logged as "who: what" and given back empty, so the
// window returns and keeps what it showed. waitedReply also ends the wait
// the window showed for it. answer shows a refusal's text in red (escaped)
// where those two log it as damaged; waitedAnswer also ends the wait. Each window used to write these steps out for
// every reply it hears.
//
//   ReplyHolder<PetCardSkillResponse> next = ui::waitedReply<PetCardSkillResponse>(
//       packet, PetCardSkillResponse::kTypeField, "PetCardSkill", "a damaged skill list");
//   if (!next) return;
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ResponseDecoding.h"

namespace ui {

// The notice kit's stopWaiting, and the warning "who: what", kept out of
// this header so it stays light.
void stopReplyWait();
void logDamagedReply(const char* who, const char* what);
// A refusal (an error reply) shows its text; anything else is logged as damaged.
void refusedOrDamaged(quorvel::NetPackage* packet, const std::string& refusal, const char* who, const char* what);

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

template <class T>
quorvel::ReplyHolder<T> answer(quorvel::NetPackage* packet, uint16_t typeField, const char* who, const char* damaged) {
    std::string refusal;
    quorvel::ReplyHolder<T> reply = quorvel::decodeReply<T>(packet, typeField, &refusal);
    if (!reply) refusedOrDamaged(packet, refusal, who, damaged);
    return reply;
}

template <class T>
quorvel::ReplyHolder<T> waitedAnswer(quorvel::NetPackage* packet, uint16_t typeField, const char* who,
                                     const char* damaged) {
    stopReplyWait();
    return answer<T>(packet, typeField, who, damaged);
}

}  // namespace ui
