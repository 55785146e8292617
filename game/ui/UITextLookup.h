// Where the game widgets take their fixed texts (button labels, countdown
// and time-out wording): the string tables by default, or a lookup set by
// whoever needs other texts (tests). The tables are named here once, each
// after the file it is read from, so a window never numbers one itself.
//
//   std::string ok = quorvel::UITextLookup::get(quorvel::UITextLookup::kMenu, 143);
#pragma once

#include <string>

namespace quorvel {

class UITextLookup {
public:
    // The string tables, each named after its file (TextTable::getTablePath;
    // kUtil is txt/utilext.txt).
    static constexpr int kMenu = 0, kUtil = 1, kNpcMenu = 2, kAttribute = 3, kShop = 4, kTaskList = 5;
    static constexpr int kWarning = 6, kSocial = 7, kRoleIntro = 8, kDownload = 9, kSingle = 10, kVip = 11;
    static constexpr int kManor = 12, kFace = 13, kCdKeyExchange = 14, kLoadingRes = 15, kContact = 16;
    static constexpr int kTest = 17, kLoadingString = 18, kSquare = 19, kWakeUp = 20, kPetCard = 21;

    typedef std::string (*Lookup)(int table, int id);

    static std::string get(int table, int id);
    // Null goes back to the string tables.
    static void set(Lookup lookup);
};

}  // namespace quorvel
