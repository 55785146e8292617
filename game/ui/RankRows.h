// What the ranking tables of every feature draw alike: a row cloned from
// the layout's row template, its place (a medal for places 1 to 3, else the
// number) and its columns "2", "3", ... in their colours; the list emptied
// around its template; and the own-place line under the label "paihang"
// (a link to the own row while ranked). The leaderboards of the arena and
// the achievements and the legion's rankings draw through these.
//
//   ui::UEPFileNode* row = ui::rank::cloneRow(surface, "1", i, x, y, "MyBoard");
//   ui::rank::showPlace(row, place, ui::rank::colour(ui::rank::kPlaceRgb), "MyBoard");
//   ui::rank::showColumns(row, {name, level}, ui::rank::colour(ui::rank::kTextRgb));
//   ui::rank::drawOwnPlaceLine(surface, {caption + "12", true, "MyOwnRow"});
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "game/ui/UiForward.h"

namespace ui {

class UEPFileNode;
class UESurfaceNode;

namespace rank {

// The own row's colour, the other rows' place and text, and the own-place
// line's while ranked and while not.
inline constexpr int kOwnRgb = 0xF09600, kPlaceRgb = 0xF5F5A0, kTextRgb = 0xFFFFFF;
inline constexpr int kRankedRgb = 0x00FF00, kNotRankedRgb = 0xFFFFFF;
// Places 1 to 3 show the medals place + 19 of the game atlas's "youjian".
inline constexpr int kMedalBase = 19;

// 0xRRGGBB as a label's colour.
qv::QVColor4F colour(int rgb);

// Medal `frame` on a 32-pixel square sized to its picture; frame 0 or a
// missing picture leaves the square empty (`who` names the window in the log).
qv::UICompoment* medal(int frame, const char* who);

// A clone of the template tagged with index, shown at (x, y); null (logged)
// when the template cannot be cloned.
UEPFileNode* cloneRow(UESurfaceNode* surface, const std::string& templ, int index, float x, float y, const char* who);

// The place in the row's label "1": places 1 to 3 as their medal at the
// label's right, any other as its number.
void showPlace(UEPFileNode* row, int64_t place, const qv::QVColor4F& colour, const char* who);

// The row's labels "2", "3", ... in order.
void showColumns(UEPFileNode* row, const std::vector<std::string>& columns, const qv::QVColor4F& colour);

// Empties the list at once; the template, when it sits in the list, stays.
void emptyList(UESurfaceNode* surface, qv::UIScrollView* list, const std::string& templ);

struct OwnPlaceLine {
    std::string text;
    bool ranked = false;      // green and a link named linkName, else white
    std::string linkName;
    float fontSize = 20;
    // The line's middle on the label's, or lowered by half an empty line's
    // height as the legion battle's boards place it.
    bool byEmptyLine = false;
};

// Redraws the line under the label "paihang", replacing what an earlier
// call drew; false without that label.
bool drawOwnPlaceLine(UESurfaceNode* surface, const OwnPlaceLine& line);

}  // namespace rank
}  // namespace ui
