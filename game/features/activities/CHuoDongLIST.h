// The activity list's drawing: one row per record in the pan "xiangmu"
// (copies of the row template "leibie"), the selected activity's detail in
// the pan "nrk", the join button's picture, and the rows' countdowns,
// ticked once a second in the available view. The tick finds each
// countdown by its row's tags and rewrites it only when the shown number
// changes; it makes no nodes.
//
// Made by the activity list for each list reply and added to its canvas
// "waikuang"; the rows live in the list's surface, so they are cleared
// before each build. Never on a window stack. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ActivityMessages.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CHuoDong;
class TextShow;

class CHuoDongLIST : public MenuController, public ui::ActionListener {
public:
    static constexpr int kToggleTag = 100;
    static constexpr int kIconTag = 1000;
    static constexpr int kTimeTextTag = 2000;
    static constexpr int kTimeCanvasTag = 3000;
    static constexpr int kRowTag = 100000;
    static constexpr int kRewardsPerLine = 4;

    static CHuoDongLIST* create(ui::UESurfaceNode* surface);
    ~CHuoDongLIST() override;

    bool init() override { return true; }
    void close() override {}
    void update(float dt) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    void clearRows();
    void clearDetail();
    void buildList(bool scrollToSelected);
    void startTick();
    // One countdown step over every row (what the tick does each second).
    void tick();
    void selectRow(int index);
    void showDetail(const std::string& description, const std::string& rewardText, const std::string& extraText,
                    const ActivityRewards& rewards);
    void setJoinButtonStyle(uint16_t style);

    static std::string formatTimesText(const ActivityRecord& r);
    static std::string formatTimeLeft(uint32_t seconds);
    // The countdown line of a record, empty when it shows none; red tells
    // the colour.
    static std::string timeText(const ActivityRecord& r, bool& red);

    int getSelectedRow() const { return selectedRow; }
    void setSelectedRow(int row) { selectedRow = row; }
    size_t getRowCount() const { return rows.size(); }
    sg2d::SGNode* getRow(size_t i) const { return i < rows.size() ? rows[i] : nullptr; }
    // The countdown text of row i (found by its tags), or null.
    TextShow* getTimeText(int i) const;
    // The colour (0xRRGGBB) its countdown was last written in; 0 without one.
    int getTimeColour(int i) const { return i >= 0 && size_t(i) < colours.size() ? colours[size_t(i)] : 0; }
    // Where the reward item k of the detail pane sits (for the tests).
    std::vector<sg2d::SGNode*> getRewardNodes() const { return rewardNodes; }
    bool isTicking() const { return ticking; }

private:
    CHuoDongLIST() = default;
    sg2d::SGNode* buildRow(const ActivityRecord& r, int index, float y, bool available);
    float addRewards(sg2d::SGNode* content, float y, const ActivityRewards& rewards);
    float addText(sg2d::SGNode* content, float y, const std::string& text, const char* colour, float width);
    float addHeader(sg2d::SGNode* content, float y, const char* picture, bool& loaded);

    ui::UESurfaceNode* surface = nullptr;
    int selectedRow = 0;
    bool ticking = false;
    double elapsed = 0;
    std::vector<sg2d::SGNode*> rows;
    // The number each row's countdown shows, and its unit (0 none).
    std::vector<uint64_t> shown;
    std::vector<int> colours;
    std::vector<sg2d::SGNode*> rewardNodes;
};

}  // namespace quorvel
