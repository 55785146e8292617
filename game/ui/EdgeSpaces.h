// The rich-text reader drops the spaces at the edges of each text run; text
// that must keep them (a chat line, a dungeon's description) goes through
// here first. Tags are copied as they stand; in each run of text between
// them the edge spaces become no-break spaces, and the run may be wrapped
// in an element of its own.
//
//   ui::keepEdgeSpaces("<b/> two  words ")          // "<b/>\u00a0two  words\u00a0"
//   ui::keepEdgeSpaces(" a<b/>", "<f>", "</f>")     // "<f>\u00a0a</f><b/>"
#pragma once

#include <string>

namespace ui {

std::string keepEdgeSpaces(const std::string& markup, const char* runOpen = "", const char* runClose = "");

}  // namespace ui
