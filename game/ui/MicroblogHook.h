// Where the world reaches the microblog share window without naming it:
// the window's opener name (numbers: services; texts: the text), and the
// hook through which it hears that the server confirmed a share. The social
// feature registers both at start-up; the world opens the window by name
// and calls the hook on the confirmation.
//
//   quorvel::MenuOpeners::open(stack, quorvel::MicroblogHook::kWindow, {{services}, {text}});
//   quorvel::MicroblogHook::setConfirmed(&markOpenWindowShared);
//   quorvel::MicroblogHook::confirmed();   // nothing without a hook
#pragma once

namespace quorvel {

class MicroblogHook {
public:
    static constexpr const char* kWindow = "WeiboUI";
    using Confirmed = void (*)();
    static void setConfirmed(Confirmed hook);
    static void confirmed();
};

}  // namespace quorvel
