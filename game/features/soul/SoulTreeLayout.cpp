/*
 * Turns the tree's columns and rows into positions, and finds the picture and midpoint of a
 * connector between two nodes. TreeLayout::of fixes the origin once; centre and connectorBetween
 * then measure from it, so nodes and connectors stay aligned.
 */
#include "game/features/soul/SoulTreeLayout.h"

#include "game/net/SoulSkillMessages.h"

namespace quorvel::soul {

namespace {

constexpr int kWidthLess = 47;
constexpr int kHeightMore = 60;
constexpr int kTopMargin = 80;

}  // namespace

TreeLayout TreeLayout::of(int columnCount, int rowCount, float width, float height) {
    TreeLayout at;
    const int needW = columnCount * kColumnStep - kWidthLess;
    at.width = width;
    // With 4 columns needW is 4 * 127 - 47 = 461: a width of 600 gives offsetX 69, a width of 400
    // grows to 461 with offsetX 0.
    if (width > float(needW)) {
        at.offsetX = int((width - float(needW)) * 0.5f);
    } else {
        at.width = float(needW);
    }
    const int needH = rowCount * kRowStep + kHeightMore;
    // Rows taller than the container can make topY negative: 6 rows need 660, so height 400 gives
    // -130 + 80 = -50.
    at.topY = int((height - float(needH)) * 0.5f) + kTopMargin;
    return at;
}

sg2d::SGPoint TreeLayout::centre(int column, int row) const {
    return sg2d::SGPoint(float(offsetX + column * kColumnStep + kCentreX), float(topY + row * kRowStep));
}

bool connectorBetween(const TreeLayout& at, const SoulSkillTreeNode& n, const SoulSkillTreeNode& p, Connector* out) {
    const sg2d::SGPoint item = at.centre(n.column, n.row);
    Connector c;
    if (n.row == p.row) {
        const int px = int(at.centre(p.column, p.row).x);
        c.frame = Connector::kSameRow;
        c.position = sg2d::SGPoint(float(px + int(item.x - float(px)) / 2), item.y);
    } else if (n.column == p.column) {
        const int py = at.topY + p.row * TreeLayout::kRowStep;
        c.frame = p.row > n.row ? Connector::kFromBelow : Connector::kFromAbove;
        c.position = sg2d::SGPoint(item.x, float(py + int(item.y - float(py)) / 2));
    } else {
        return false;
    }
    if (out != nullptr) *out = c;
    return true;
}

}  // namespace quorvel::soul
