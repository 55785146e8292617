// The sample world's answers, read from its stand-in modules
// (tools/standin/world_*.py) and framed as the client receives them, for a
// run that opens a window with the reply its caller would have been handed,
// without the screens that lead there:
//
//   std::unique_ptr<quorvel::NetPackage> list = runtest::standinAnswer("world_pvp", "0x5c0b");
//   ... decodeReply<quorvel::BattlefieldListResponse>(list.get(), ...);
//
// The module's answers (as its merge(into) adds them to the world's, else
// its replies()) give the request's actions; the first that sends
// a success is taken, its body encoded as the stand-in encodes it (state
// items read from the world as a session starts). pushActions gives the
// actions a module prints for one of its pushes, to hand the game server
// later (runtest::push sends them at once).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quorvel {
class NetPackage;
}

namespace runtest {

// The first success the module answers `request` (its hex type, as the
// module spells it: "0x5c0b") with, or null (logged) when the module gives
// none. With `body` (hex), only an answer for a request body that begins so
// (its "if_body") or for any body.
std::unique_ptr<quorvel::NetPackage> standinAnswer(const std::string& module, const std::string& request,
                                                   const std::string& body = "");
// The actions (one JSON object each) the module (its file name:
// "world_dungeons.py") prints for its push `which`; none when it has none.
std::vector<std::string> pushActions(const std::string& module, const std::string& which);

}  // namespace runtest
