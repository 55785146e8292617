// The word on a list's page button ("back", "next"): green, underlined,
// centred on the button, upright in a y-down layout. The rows of a paged
// list are copies of one template; the page buttons are copies too, with
// this word on top.
//
//   ui::putPageButtonWord(clone, UITextLookup::get(2, 33), 18);
#pragma once

#include <string>

#include "game/ui/UiForward.h"

namespace ui {

// Null when the label cannot be made (the button is then left bare).
sg2d::SGLabelTTF* putPageButtonWord(sg2d::SGNode* button, const std::string& word, float fontSize);

}  // namespace ui
