// The social feature's plain notices, heard through the message table: the
// refusals of friend and team requests, the answer to an invitation and the
// marriage's notices.
#pragma once

namespace quorvel::socialnotices {

// Registers the handlers (again harmlessly); called by registerSocialFeature.
void registerMessages();

}  // namespace quorvel::socialnotices
