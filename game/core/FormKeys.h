// A desktop keyboard on the login scene's forms: Tab's walk through a
// shown form's fields.
//
//   if (ui::isShownOnScreen(this)) formkeys::focusNext({nameInput, passwordInput});
//
// Main thread only.
#pragma once

#include <initializer_list>

namespace quorvel {

class TextInputUI;

namespace formkeys {

// The keyboard moves to the field after the one typed into, or last typed
// into (the first when none was), past fields that are missing or hidden,
// round to the start.
void focusNext(std::initializer_list<TextInputUI*> fields);

}  // namespace formkeys

}  // namespace quorvel
