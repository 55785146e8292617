// How the card selection window talks to the page that opened it: the
// upgrade and evolution pages open it to choose material cards and take the
// choice back here; the skill page implements it too but opens none. Each
// page also takes its own card through onCardSelected when it is made.
//
//   class PetCardUpgrade : public quorvel::MenuController, public quorvel::PetCardSelectListener { ... };
//   listener->onCardsSelected(ticked);   // the records stay the window's: copy what you keep
//
// Main thread only.
#pragma once

#include <vector>

namespace quorvel {

struct PetCardInfo;

class PetCardSelectListener {
public:
    virtual ~PetCardSelectListener() = default;
    // The card the page works on; each page's create calls it once.
    virtual void onCardSelected(PetCardInfo* card) = 0;
    // The ticked cards in ticking order (upgrade sources for the upgrade
    // page); they belong to the selection window.
    virtual void onCardsSelected(const std::vector<PetCardInfo*>& cards) = 0;
    // The page's card, or null.
    virtual PetCardInfo* getSelectedCard() = 0;
    // The page's materials: a copy of its pointers, not of the records.
    virtual std::vector<PetCardInfo*> getSelectedCards() = 0;
    // True when the page node is not visible.
    virtual bool isPageHidden() = 0;
    // The page's close request.
    virtual void closePage() = 0;
};

}  // namespace quorvel
