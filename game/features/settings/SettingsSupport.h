// What the settings window and its panels share: their texts, the rich
// platform lines of the contact panel, and the two web addresses of the
// guide-link panel, which are settings of the resource tree
// ("res://system.ini", section [Links], keys "guide" and "forum").
//
//   PlatformHelper::openURL((quorvel::guideSiteAddress() + "/mobile/index.html").c_str(), 1);
//
// Main thread only.
#pragma once

#include <string>

namespace quorvel {

class TextShow;

constexpr const char* kLinksIniPath = "res://system.ini";
constexpr const char* kLinksSection = "Links";

// Text `id` of string table `table`.
std::string settingsText(int table, int id);
// A rich line as wide as `width`, white by default, with the black outline
// effect (8); the text table's own markup is kept. Null when it cannot be
// made.
TextShow* platformLine(const std::string& text, int width);
// "" when the tree does not set it.
std::string guideSiteAddress();
std::string forumAddress();

}  // namespace quorvel
