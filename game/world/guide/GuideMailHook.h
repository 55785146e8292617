// The guide's mail selection (its action 27): the mail feature fills the
// hook with its inbox's selection, so the guide never names the mail
// window. The hook answers 1 selected, -1 no such mail, 0 not yet (no page),
// kNoInbox without an inbox, where the action passes as it always did.
//
//   quorvel::GuideMailHook::selectMail() = &selectInInbox;
//
// Main thread only.
#pragma once

#include <string>

namespace quorvel {

struct GuideMailHook {
    using SelectMail = int (*)(int kind, const std::string& name);
    static constexpr int kNoInbox = 2;
    static SelectMail& selectMail() {
        static SelectMail hook = nullptr;
        return hook;
    }
};

}  // namespace quorvel
