// The one escaping function for outside text (names, chat, server notices)
// placed into rich-text markup: the five XML special characters become
// entities, so the text reads back literally and can never open an element,
// a link or a picture. Code that builds attributed strings directly appends
// outside text as a plain run instead.
//
//   std::string xml = "<f color=\"ffffffff\">" + qv::escapeMarkup(name) + "</f>";
#pragma once

#include <string>

namespace qv {

std::string escapeMarkup(const std::string& text);

}  // namespace qv
