// The base of a reply of one type: the class names its type once, here,
// and declares only its fields and its read().
//
//   class SignInCalendarResponse : public ReplyOf<msg::rewardhub::kSignInCalendar> {
//   public:
//       void read(NetPackage* packet) override;
//       uint16_t daysSigned = 0;
//   };
//
// A reply that names itself as the second argument is put back as it was
// made after a failed decode by assigning it a new one, field by field: the
// fields need no list of their own to clear (for a reply whose fields all
// come from its read and own nothing by pointer).
//
// The keepers and the handler tables read the type as X::kTypeField.
#pragma once

#include <cstdint>
#include <type_traits>

#include "game/net/Response.h"

namespace quorvel {

template <uint16_t Type, class Self = void>
class ReplyOf : public Response {
public:
    static constexpr uint16_t kTypeField = Type;
    ReplyOf() : Response(Type) {}

protected:
    // Assigning a reply's fields leaves what the object is (its type, its
    // references) alone.
    ReplyOf& operator=(const ReplyOf&) { return *this; }
    ReplyOf& operator=(ReplyOf&&) noexcept { return *this; }

    void clearDecoded() override {
        if constexpr (!std::is_void_v<Self>) {
            static_cast<Self&>(*this) = Self();
        }
    }
};

}  // namespace quorvel
