// The stable's list: one row per mount in the scroll pane "k2" of the
// mount window's surface, built from the surface's row templates: the head
// icon, the name in its quality's colour, the level, the riding status, a
// "new" mark and the selection mark. Rows report their taps to the mount
// window as clicks of "leixing" tagged 100 + row. It keeps which row is
// selected and which shows the riding text; the windows that list mounts
// (the stable, the inheritance picker) read and set these.
//
//   quorvel::MountsList* list = quorvel::MountsList::create(surface);
//   surface->addChild(list);
//   list->setMounts(records, true);
//
// A child of the surface; never on a window stack. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/net/MountMessages.h"
#include "game/ui/MenuController.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MountsList : public MenuController {
public:
    // Row children's tags: the index is added.
    static constexpr int kRowTag = 1, kCanvasTag = 100, kStatusBoxTag = 1000, kStatusTextTag = 1500;
    static constexpr int kMarkTag = 2000, kNewMarkTag = 2500, kLevelBoxTag = 3000, kLevelTextTag = 3500;
    static constexpr int kNameTag = 4000, kHeadTag = 5000;
    // Rows past this are listed but never selected.
    static constexpr int kMostSelectable = 127;
    static constexpr int kNoSelection = kMostSelectable + 1;
    // Up to five rows the pane does not bounce.
    static constexpr size_t kBouncingRows = 6;
    static constexpr int kMostSeparators = 4;
    // Text (table, id) of the ridden mount's status.
    static constexpr int kRidingText = 172;

    static MountsList* create(ui::UESurfaceNode* surface);
    bool init() override { return true; }
    void close() override {}

    // Builds every row; with selectFirst the ridden row (else the first) is selected.
    void setMounts(const std::vector<MountRecord>& records, bool selectFirst);
    void drawSeparators(int count);
    // Moves the selection mark to the row canvas `component` of index i.
    void selectRow(qv_uiedit::UEComponent* component, int index);
    // Redraws the level, name and icon of the record's row.
    void refreshRow(const std::vector<MountRecord>& records, const MountRecord& record);
    void setNewMarkVisible(ui::UEPCanvas* row, int index, bool visible);
    // The row's status text: cleared, then `text` in white when not empty.
    void setStatusText(ui::UEPCanvas* row, int index, const std::string& text);

    // A row index; past kMostSelectable (or negative) nothing is selected.
    void setSelectedIndex(int index);
    int getSelectedIndex() const { return selectedIndex; }
    bool hasSelection() const { return selectedIndex <= kMostSelectable; }
    ui::UEPCanvas* getSelectedRow() const { return selectedRow; }
    ui::UEPCanvas* getRiddenRow() const { return riddenRow; }
    int getRiddenIndex() const { return riddenIndex; }
    void setRidden(ui::UEPCanvas* row, int index);
    // The row canvas of index i, or null.
    ui::UEPCanvas* rowCanvas(int index) const;
    size_t getSeparatorCount() const { return separators.size(); }

private:
    struct Templates;
    explicit MountsList(ui::UESurfaceNode* surface) : surface(surface) {}
    sg2d::SGNode* createRow(int y, const Templates& t, const MountRecord& record, int index);

    ui::UESurfaceNode* surface;
    int selectedIndex = 0;
    ui::UEPCanvas* selectedRow = nullptr;
    int selectedMarkTag = 0;
    ui::UEPCanvas* riddenRow = nullptr;
    int riddenIndex = 0;
    std::vector<sg2d::SGNode*> separators;  // children of "wk2"
    // The row nodes in the scroll content, by index: their tags (index + 1)
    // meet the template's (100) from the hundredth row on.
    std::vector<sg2d::SGNode*> rows;
};

}  // namespace quorvel
