// A reply taken in one call: decoded, and one that did not decode (or was
// an error reply) logged as "who: what" and given back empty, so the
// window returns and keeps what it showed. waitedReply also ends the wait
// the window showed for it. answer shows a refusal's text in red (escaped)
// where those two log it as damaged; waitedAnswer also ends the wait. All
// four are `take` with its two choices.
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

// How a reply is taken: whether the wait ends first, and whether a refusal
// shows its text (else it is logged as damaged with the rest).
struct Taking {
    bool endsWait;
    bool showsRefusal;
};

template <class T>
quorvel::ReplyHolder<T> take(quorvel::NetPackage* packet, uint16_t typeField, const char* who, const char* damaged,
                             Taking how) {
    if (how.endsWait) stopReplyWait();
    std::string refusal;
    quorvel::ReplyHolder<T> reply = quorvel::decodeReply<T>(packet, typeField, how.showsRefusal ? &refusal : nullptr);
    if (reply) return reply;
    if (how.showsRefusal) {
        refusedOrDamaged(packet, refusal, who, damaged);
    } else {
        logDamagedReply(who, damaged);
    }
    return reply;
}

template <class T>
quorvel::ReplyHolder<T> loggedReply(quorvel::NetPackage* packet, uint16_t typeField, const char* who,
                                    const char* damaged) {
    return take<T>(packet, typeField, who, damaged, {false, false});
}

template <class T>
quorvel::ReplyHolder<T> waitedReply(quorvel::NetPackage* packet, uint16_t typeField, const char* who,
                                    const char* damaged) {
    return take<T>(packet, typeField, who, damaged, {true, false});
}

template <class T>
quorvel::ReplyHolder<T> answer(quorvel::NetPackage* packet, uint16_t typeField, const char* who, const char* damaged) {
    return take<T>(packet, typeField, who, damaged, {false, true});
}

template <class T>
quorvel::ReplyHolder<T> waitedAnswer(quorvel::NetPackage* packet, uint16_t typeField, const char* who,
                                     const char* damaged) {
    return take<T>(packet, typeField, who, damaged, {true, true});
}

}  // namespace ui
