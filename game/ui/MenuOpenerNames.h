// The names registered with MenuOpeners, for a tool that visits every
// window (the window-open benchmark). The game itself opens its windows by
// the names it knows.
#pragma once

#include <string>
#include <vector>

namespace quorvel::menuopeners {

// Every registered name, windows and child pop-ups alike, in name order.
std::vector<std::string> registeredNames();

}  // namespace quorvel::menuopeners
