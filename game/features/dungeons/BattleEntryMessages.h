// The answers to joining and leaving the seal battle (0x6501, 0x6505) and
// the world boss (0x6901, 0x6903), heard through the message table: the
// store keeps their switches; a refused join or leave shows the server's
// reason (a refused seal-battle leave shows nothing).
#pragma once

namespace quorvel::battleentry {

// Registers the handlers (again harmlessly); called by registerDungeonsFeature.
void registerMessages();

}  // namespace quorvel::battleentry
