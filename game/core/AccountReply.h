// The status and message of one account-service reply, as the account
// screens read them: the body (already wrapped in "<root>") must be
// well-formed XML as a whole, else it counts as status 0 with an empty
// message; a missing "status" is 0, a missing "message" empty.
//
//   AccountReply reply = AccountReply::parse(record->body);
//   if (reply.accepted()) { ... }
#pragma once

#include <string>

namespace quorvel {

struct AccountReply {
    int status = 0;
    std::string message;
    // False when the body was not well-formed XML: the caller shows its own
    // error text, since there is no message to show.
    bool parsed = false;

    bool accepted() const { return status == 1; }
    static AccountReply parse(const std::string& body);
};

}  // namespace quorvel
