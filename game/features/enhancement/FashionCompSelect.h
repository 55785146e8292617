// The fashion composition's material selection: one row per candidate of
// the composition window's record (icon, name, experience, a tick), up to
// twelve ticks, and the running totals (experience chosen, experience still
// missing for the next level, the level the item would reach). "b1" hands
// the ticks to the composition window; "close" leaves its selection as it
// was. Opened only by the composition window, on its own stack:
//
//   stack->addMenu(quorvel::FashionCompSelect::create(record, openLevel), 0);
//
// It reads the record without owning it; the composition window detaches it
// (and so closes it) before that record goes. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class FashionComp;
class FashionRecord;

class FashionCompSelect : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "shizhuanghecheng/ui_shizhuanghecheng1.gui.xml";
    // Texts of table 6: too many ticks, every level paid for (at the
    // alternative level 20 the second of each pair).
    static constexpr int kTextTooMany = 266, kTextTooMany20 = 507, kTextAllPaid = 267, kTextAllPaid20 = 508;

    static FashionCompSelect* create(FashionRecord* record, int16_t openLevel);
    ~FashionCompSelect() override;

    void close() override;
    bool isSameMenu(MenuController* other) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    void toggleMaterial(int row, bool on);
    void showMaterialDetail(int row);
    // For the new-player guide: the tick of the first item of that template
    // in the bag panel's shown pack that has a row here, or null.
    ui::UEPToggleButton* findToggleByTemplateId(uint32_t templateId);
    // Forgets the record and asks to close, without a word to the window.
    void detach();

    ui::UESurfaceNode* getSurface() const { return surface; }
    qv_uiedit::UEComponent* rowOf(int row) const;

private:
    FashionCompSelect(FashionRecord* record, int16_t openLevel);
    bool buildList();
    void setFreeMarksVisible(bool visible);
    void showTotals();
    FashionComp* composition();
    qv_uiedit::UEComponent* totalLabel(const std::string& name) const;

    ui::UESurfaceNode* surface = nullptr;
    FashionRecord* record = nullptr;  // the composition window's
    int16_t openLevel = 0;
};

}  // namespace quorvel
