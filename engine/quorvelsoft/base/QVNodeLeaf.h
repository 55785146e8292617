// A childless engine-layer node whose visit only translates to its position
// and draws: no matrix push, no rotation, scale or anchor, no children. The
// particle display node stands on it.
#pragma once

#include "engine/quorvelsoft/base/QVBaseNode.h"

namespace qv {

class QVNodeLeaf : public QVBaseNode {
public:
    QVNodeLeaf();
    ~QVNodeLeaf() override;

    void visit() override;
};

}  // namespace qv
