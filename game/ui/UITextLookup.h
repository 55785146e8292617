// Where the game widgets take their fixed texts (button labels, countdown
// and time-out wording): the string tables by default, or a lookup set by
// whoever needs other texts (tests).
//
//   std::string ok = quorvel::UITextLookup::get(0, 143);
#pragma once

#include <string>

namespace quorvel {

class UITextLookup {
public:
    typedef std::string (*Lookup)(int table, int id);

    static std::string get(int table, int id);
    // Null goes back to the string tables.
    static void set(Lookup lookup);
};

}  // namespace quorvel
