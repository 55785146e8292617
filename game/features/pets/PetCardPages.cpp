/*
 * Maps a Page value to the factory its window registered, and keeps one pointer to the open magic
 * array. Values outside the enum are turned away both when setting and when making, which keeps
 * the table index in range.
 */
#include "game/features/pets/PetCardPages.h"

#include "engine/platform/SGCommon.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/PetCardMessages.h"
#include "game/ui/WaitedRequest.h"

namespace quorvel::pets {

namespace {

constexpr int kPages = int(Page::kCount);
// Indexed by the enum's value, so the order must follow Page: kUpgrade is 3 and reads
// "PetCardUpgrade".
constexpr const char* kNames[kPages] = {"PetMagicArrayUI", "PetCardObtain", "PetCardSelect", "PetCardUpgrade",
                                        "PetCardEvolution", "PetCardSkill", "PetMagicSkill"};

PageFactory& factoryOf(Page page) {
    // A local static is ready at first use and starts all null, which makePage takes as not
    // registered. The index is checked by the callers.
    static PageFactory factories[kPages] = {};
    return factories[int(page)];
}

MenuController*& magicArray() {
    static MenuController* window = nullptr;
    return window;
}

}  // namespace

const char* pageName(Page page) { return int(page) >= 0 && int(page) < kPages ? kNames[int(page)] : "?"; }

void setPageFactory(Page page, PageFactory factory) {
    if (int(page) >= 0 && int(page) < kPages) factoryOf(page) = factory;
}

MenuController* makePage(Page page, const PetCardInfo* card, MenuController* opener) {
    if (int(page) < 0 || int(page) >= kPages) return nullptr;
    PageFactory factory = factoryOf(page);
    if (factory == nullptr) {
        sg2d::SGLogWarning("PetCardPages: pets: window %s not built yet", pageName(page));
        return nullptr;
    }
    return factory(card, opener);
}

MenuController* openMagicArray() { return magicArray(); }

void setOpenMagicArray(MenuController* window) { magicArray() = window; }

void refreshMagicArray() {
    ui::sendWaited(PetMagicArrayInfoRequest());
}

}  // namespace quorvel::pets
