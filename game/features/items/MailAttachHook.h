// Where the item popup's mail actions go: attaching a bag item to the mail
// being written (action 12) and taking an attachment back (action 13). The
// mail window fills the hook at start-up; the popup asks it, so the item
// floor never names the mail window. An empty hook, or a hook that answers
// false because no compose page is shown, is "no mail window".
//
//   quorvel::MailAttachHook& hook = quorvel::MailAttachHook::get();
//   if (hook.attach == nullptr || !hook.attach(item, 1)) { /* no mail window */ }
//
// Main thread only.
#pragma once

namespace quorvel {

class PropItemDisplay;

struct MailAttachHook {
    // Adds count of the bag item to the letter; false without a compose page.
    bool (*attach)(PropItemDisplay* bagItem, int count) = nullptr;
    // Takes the attachment back; false when it is none of the letter's.
    bool (*detach)(PropItemDisplay* attachment) = nullptr;
    // The count the compose page's bag panel shows in a cell; -1 without one.
    int (*bagCellCount)(int cell) = nullptr;

    static MailAttachHook& get() {
        static MailAttachHook hook;
        return hook;
    }
};

}  // namespace quorvel
