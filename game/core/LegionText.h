// The legion feature's texts by number, from "legion.ini" (section
// "Legion") in the mounted packs. Other features page their lists with two
// of them (204 previous, 205 next). Read afresh on every call. Other
// sections of the file (the legion battle's "LeaderBoard") are read by
// name.
//
//   std::string next = quorvel::getLegionText(205);
#pragma once

#include <optional>
#include <string>

namespace quorvel {

// "------" when the file cannot be read; empty when the key is missing.
std::string getLegionText(int key);

// The key's text in that section: nothing when the file cannot be read,
// empty when the key is missing.
std::optional<std::string> findLegionText(const std::string& section, int key);

}  // namespace quorvel
