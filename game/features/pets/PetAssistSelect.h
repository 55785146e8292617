// The card list from which the player fills one slot of the pet magic
// array: slot 0 is the main card (the chosen card is called out), slots 1
// to 4 the assists. It asks the server for the candidates, shows them as
// rows, and a touched row sends the choice and closes; the array window
// hears the answer.
//
//   if (auto* w = quorvel::PetAssistSelect::create(3)) hud->addMenu(w, 0);
//
// Hidden until the list arrives; a refused list closes it. A second list
// rebuilds the rows; a row knows its card by its place among the rows
// shown, so a row of the list replaced reaches none. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/NetPackageListener.h"
#include "game/net/PetCardRecords.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PetAssistSelect : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "zhaohuan/ui_zhaohuan12.gui.xml";
    static constexpr int kMainSlot = 0, kLastSlot = 4;
    static constexpr int kRowTagBase = 0;

    // Autoreleased; null without its layout. Asks for the candidates.
    static PetAssistSelect* create(int slot);
    ~PetAssistSelect() override;

    bool init() override;
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    int getSlot() const { return slot; }
    const std::vector<PetCardInfo>& getCandidates() const { return candidates; }
    // The rows shown, in list order.
    const std::vector<qv_uiedit::UEComponent*>& getRows() const { return rows; }

private:
    explicit PetAssistSelect(int slot) : slot(slot) {}
    bool loadLayout();
    void buildList();
    void clearRows();
    void fillRow(const PetCardInfo* card, qv_uiedit::UEComponent* row);
    void confirmSelection(uint64_t cardId);
    // The candidate whose shown row has `icon` as its icon canvas, or null.
    const PetCardInfo* candidateOf(sg2d::SGNode* icon) const;

    ui::UESurfaceNode* surface = nullptr;
    int slot = 0;
    std::vector<PetCardInfo> candidates;
    std::vector<qv_uiedit::UEComponent*> rows;  // children of the list's content
};

}  // namespace quorvel
