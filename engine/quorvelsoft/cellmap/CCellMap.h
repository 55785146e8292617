// Base of the engine layer's tile map nodes: an engine-layer node that map
// nodes derive from, so that world code can hold any kind of map node.
#pragma once

#include "engine/quorvelsoft/base/QVNode.h"

namespace qv {

class CCellMap : public QVNode {
public:
    CCellMap();
    ~CCellMap() override;
};

}  // namespace qv
