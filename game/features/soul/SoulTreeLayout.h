// Where the soul skill tree puts its nodes and connectors in its container:
// columns 127 units apart, rows 100, a node's position the centre of its
// picture; a grid narrower than the container is centred, a wider one
// widens it. A connector joins a node to its prerequisite when they share a
// row (frame 19) or a column (18 from below, 17 from above).
//
//   soul::TreeLayout at = soul::TreeLayout::of(columns, rows, width, height);
//   node->setPosition(at.centre(n.column, n.row));
#pragma once

#include "engine/base/SGPoint.h"

namespace quorvel {

struct SoulSkillTreeNode;

namespace soul {

struct TreeLayout {
    static constexpr int kColumnStep = 127;
    static constexpr int kRowStep = 100;
    static constexpr int kCentreX = 40;

    static TreeLayout of(int columnCount, int rowCount, float width, float height);
    sg2d::SGPoint centre(int column, int row) const;

    float width = 0;  // the container's width after the layout
    int offsetX = 0;
    int topY = 0;
};

struct Connector {
    static constexpr int kSameRow = 19;
    static constexpr int kFromBelow = 18;
    static constexpr int kFromAbove = 17;

    int frame = 0;
    sg2d::SGPoint position;
};

// The connector from prerequisite p to node n; false when they share
// neither a row nor a column.
bool connectorBetween(const TreeLayout& at, const SoulSkillTreeNode& n, const SoulSkillTreeNode& p, Connector* out);

}  // namespace soul
}  // namespace quorvel
