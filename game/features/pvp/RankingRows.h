// The pvp rankings' tables, over the rows every ranking shares
// (game/ui/RankRows.h): a row with a medal for the first three ranks and the
// own row in orange; the list filled from the template's place and pitch;
// the own-rank line (a link to the own row when ranked) and the own-figure
// line below the table. The leaderboard's pages and the achievement
// ranking draw through these. A table builds its rows as they scroll into
// view (a list of 120 rows would otherwise be one dropped frame), and the
// own row at once, for the link to scroll to.
//
//   pvp::RankRow row{rank, own, {name, profession, ...}};
//   ownRow = table.fill(surface, list, "1", rows, ownIndex);   // a pvp::RankList member
//   pvp::drawOwnRankLine(surface, line);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/ScrollRows.h"
#include "game/ui/UiForward.h"

namespace quorvel::pvp {

// Text table 6: the own-rank line's opening words.
inline constexpr int kOwnRankText = 535;
inline constexpr const char* kLinkNone = "";

// One table row: its rank, whether it is the player's, and the texts of
// the labels "2", "3", ... in order.
struct RankRow {
    int64_t rank = 0;
    bool own = false;
    std::vector<std::string> columns;
};

// A clone of the template tagged with index, placed at (x, y); null when
// the template cannot be cloned.
ui::UEPFileNode* buildRankRow(ui::UESurfaceNode* surface, const std::string& templ, int index, int x, int y,
                              const RankRow& row);

// One list's rows: row i at the template's place plus i pitches, built
// when it comes into view. The surface and the list belong to the owner,
// which keeps this beside them.
class RankList {
public:
    RankList();
    RankList(const RankList&) = delete;
    RankList& operator=(const RankList&) = delete;

    // Empties the list, sizes it for every entry and builds the rows in view
    // and the row at ownIndex. Gives the row to link to: that row when there
    // is one, else null.
    sg2d::SGNode* fill(ui::UESurfaceNode* surface, qv::UIScrollView* list, const std::string& templ,
                       std::vector<RankRow> rows, int64_t ownIndex);
    // Row `index`, built now if it was not; null when there is none.
    ui::UEPFileNode* row(int index);
    int rowCount() const { return int(table.size()); }
    const ui::ScrollRows& scrollRows() const { return rows; }

private:
    void buildRow(int index);

    ui::ScrollRows rows;
    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* list = nullptr;
    std::string templ;
    std::vector<RankRow> table;
    std::vector<ui::UEPFileNode*> nodes;  // held by the list while it shows them
    int x = 0, top = 0, pitch = 0;
};

// The two lines below a table.
struct OwnRankLine {
    std::string linkName;    // the link area's name when ranked
    std::string rankText;    // empty: not ranked (the "legion.ini" text shows)
    int fontSize = 20;
    int figureText = 0;      // text table 6 entry before the figure
    int32_t figure = 0;
};

// Redraws both lines, replacing what an earlier call drew; false (nothing
// drawn) when "legion.ini" cannot be read.
bool drawOwnRankLine(ui::UESurfaceNode* surface, const OwnRankLine& line);

// Signed and unsigned decimal, as the columns show them.
std::string signedText(uint32_t value);
std::string unsignedText(uint32_t value);

}  // namespace quorvel::pvp
