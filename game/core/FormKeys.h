// A desktop keyboard on the login scene's forms: whether a form is the one
// the keys are meant for, and Tab's walk through its fields.
//
//   if (formkeys::isShown(this)) formkeys::focusNext({nameInput, passwordInput});
//
// Main thread only.
#pragma once

#include <initializer_list>

namespace sg2d {
class SGNode;
}

namespace quorvel {

class TextInputUI;

namespace formkeys {

// The node and every parent visible, on a running scene.
bool isShown(sg2d::SGNode* node);

// The keyboard moves to the field after the one typed into, or last typed
// into (the first when none was), past fields that are missing or hidden,
// round to the start.
void focusNext(std::initializer_list<TextInputUI*> fields);

}  // namespace formkeys

}  // namespace quorvel
