// The pet-card windows that the hub and the card detail open but that are
// built on their own: the magic array, summoning, the sale list, and a
// card's upgrade, evolution, skill and magic-skill pages. Each registers its
// factory here when it exists; until then a request for it is logged and
// opens nothing. The open magic array is known here too, so the detail and
// the hub can refresh it.
//
//   quorvel::pets::setPageFactory(quorvel::pets::Page::kUpgrade, &makeUpgrade);
//   if (quorvel::MenuController* w = quorvel::pets::makePage(quorvel::pets::Page::kUpgrade, &card, this))
//       stack->addMenu(w, 0);
//
// Main thread only.
#pragma once

namespace quorvel {

class MenuController;
struct PetCardInfo;

namespace pets {

enum class Page { kMagicArray, kSummoning, kSale, kUpgrade, kEvolution, kSkills, kMagicSkills, kCount };

// The page for `card` (the pages copy it; null for the hub's own three),
// opened from `opener`; autoreleased, or null.
using PageFactory = MenuController* (*)(const PetCardInfo* card, MenuController* opener);

void setPageFactory(Page page, PageFactory factory);
MenuController* makePage(Page page, const PetCardInfo* card, MenuController* opener);
const char* pageName(Page page);

// The open magic array window, or null; the array sets and clears it.
MenuController* openMagicArray();
void setOpenMagicArray(MenuController* window);
// The array asks for its data again (0x6634), with the wait shown.
void refreshMagicArray();

}  // namespace pets
}  // namespace quorvel
