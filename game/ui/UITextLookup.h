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
    // The string tables by number (TextTable::getTablePath names the file).
    static constexpr int kMenu = 0;             // txt/menu.txt
    static constexpr int kUtil = 1;             // txt/utilext.txt
    static constexpr int kNpcMenu = 2;          // txt/npcmenu.txt
    static constexpr int kAttribute = 3;        // txt/attribute.txt
    static constexpr int kShop = 4;             // txt/shop.txt
    static constexpr int kTaskList = 5;         // txt/tasklist.txt
    static constexpr int kWarning = 6;          // txt/warning.txt
    static constexpr int kSocial = 7;           // txt/social.txt
    static constexpr int kRoleIntro = 8;        // txt/roleintro.txt
    static constexpr int kDownload = 9;         // res://download.txt
    static constexpr int kSingle = 10;          // txt/single.txt
    static constexpr int kVip = 11;             // txt/vip.txt
    static constexpr int kManor = 12;           // txt/manor.txt
    static constexpr int kFace = 13;            // txt/face.txt
    static constexpr int kCdKeyExchange = 14;   // txt/cdkey-exchange.txt
    static constexpr int kLoadingRes = 15;      // res://txt/loadingres.txt
    static constexpr int kContact = 16;         // txt/contact.txt
    static constexpr int kTest = 17;            // txt/test.txt
    static constexpr int kLoadingString = 18;   // txt/loadingString.txt
    static constexpr int kSquare = 19;          // txt/square.txt
    static constexpr int kWakeUp = 20;          // txt/wakeup.txt
    static constexpr int kPetCard = 21;         // txt/petcard.txt

    typedef std::string (*Lookup)(int table, int id);

    static std::string get(int table, int id);
    // Null goes back to the string tables.
    static void set(Lookup lookup);
};

}  // namespace quorvel
