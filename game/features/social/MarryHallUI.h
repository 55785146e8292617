// The wedding halls the server offers now, one card each side by side in a
// horizontal list; a card's button asks to enter that hall. The marriage
// NPC's dialog opens it by name; it asks for the list at once and builds the
// screen when the list arrives:
//
//   quorvel::MenuOpeners::open(stack, "MarryHallUI");
//
// A refused list closes it with the server's text; the answer to an entry
// changes nothing in the window. Its registrations leave with it. Main
// thread only.
#pragma once

#include <string>
#include <vector>

#include "game/net/ListenerTable.h"
#include "game/net/MarriageMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MarryHallUI : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kOpenerName = "MarryHallUI";
    static constexpr const char* kLayout = "jiehun/ui_jiehun2.gui.xml";
    static constexpr const char* kCard = "1111";
    static constexpr const char* kSpan = "{0%s} ~ {1%s}";

    static MarryHallUI* create();
    ~MarryHallUI() override;

    bool init() override;
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::vector<WeddingHallsResponse::Hall>& getHalls() const { return halls; }
    // The cards made, in hall order.
    const std::vector<ui::UEPFileNode*>& getCards() const { return cards; }

private:
    MarryHallUI();
    void onHalls(NetPackage* packet);
    void buildCards(size_t from);

    ui::UESurfaceNode* surface = nullptr;
    std::vector<WeddingHallsResponse::Hall> halls;
    std::vector<ui::UEPFileNode*> cards;  // children of the list, not held
    ListenerTable listening;
};

}  // namespace quorvel
