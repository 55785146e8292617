// What the two server lists of the login scene share: the chosen area and
// server, the number of areas and the loaded layout.
#pragma once

#include <cstdint>
#include <string>

#include "engine/layers_scenes/SGLayer.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/UECompTouchListener.h"

namespace ui {
class UESurfaceNode;
}

namespace quorvel {

class SelectServerListBase : public sg2d::SGLayer, public NetPackageListener, public ui::UECompTouchListener {
public:
    ~SelectServerListBase() override = default;

    uint8_t getSelectedServer() const { return selectedServer; }
    uint8_t getSelectedArea() const { return selectedArea; }
    uint8_t getAreaCount() const { return areaCount; }
    ui::UESurfaceNode* getSurface() const { return surface; }

protected:
    uint8_t selectedServer = 0;
    uint8_t selectedArea = 0;
    uint8_t areaCount = 0;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
