// The notices and the server wait every window uses, so that each kind of
// text meets markup one way only:
//   - red/green/yellow(table, id): our own text-table line, shown as the
//     table writes it (its markup is our content);
//   - redServer/yellowServer/greenServer(text): text from the server or
//     another player, always escaped, so a name can never open a tag;
//   - redOwn(markup): a line we composed ourselves from our own tables and
//     numbers (a formatted placeholder text), never outside text;
//   - centre(text): the big line in the middle; plain text, shown as given
//     whoever wrote it (our tables or the server), so nothing is escaped;
//   - unreadable(): the one red line for a reply that came but could not be
//     read (cut, damaged or empty), so such a reply never ends in silence;
//   - startWaiting/stopWaiting: the full-screen wait for a reply; it ends by
//     itself after kWaitSeconds with a red notice and tells the listener;
//   - refused(packet): the server's refusal of what was waited for: the wait
//     ends and its text shows in red (escaped), so a window's onReceived
//     opens with `if (notice::refused(packet)) return;`.
// All go to the current TopMessage; without one they do nothing.
//
//   quorvel::notice::red(6, 230);
//   quorvel::notice::redServer(Response::readServerMessage(packet));
//   quorvel::notice::startWaiting();
#pragma once

#include <string>

namespace quorvel {

class NetPackage;
class WaitingListener;

namespace notice {

// Of the warning table: "The server's answer could not be read."
inline constexpr int kUnreadableText = 901;
// What a wait lasts when no other time is given.
inline constexpr int kWaitSeconds = 20;

void red(int table, int id);
void green(int table, int id);
void yellow(int table, int id);
void redServer(const std::string& serverText);
void greenServer(const std::string& serverText);
void yellowServer(const std::string& serverText);
void redOwn(const std::string& ownMarkup);
// A notice in another colour (0xRRGGBB); the same split between own and
// outside text.
void own(const std::string& ownMarkup, int rgb);
void server(const std::string& serverText, int rgb);
// The centre line: plain text in, shown as given.
void centre(const std::string& plainText);
// Text kUnreadableText of the warning table in red (a line of our own when
// the table lacks it).
void unreadable();

// messageType names the reply waited for (-1: none in particular); seconds
// below 1 wait kWaitSeconds.
void startWaiting(WaitingListener* listener = nullptr, int seconds = 0, int messageType = -1);
void stopWaiting();

// True when packet is an error reply (its flag set), after ending the wait
// and showing its text with redServer; false, touching nothing, otherwise.
bool refused(NetPackage* packet);

}  // namespace notice
}  // namespace quorvel
