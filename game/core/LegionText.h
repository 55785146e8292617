// The legion feature's texts by number, from "legion.ini" (section
// "Legion") in the mounted packs. Other features page their lists with two
// of them (204 previous, 205 next). Read afresh on every call.
//
//   std::string next = quorvel::getLegionText(205);
#pragma once

#include <string>

namespace quorvel {

// "------" when the file cannot be read; empty when the key is missing.
std::string getLegionText(int key);

}  // namespace quorvel
