// A watcher of every surface the decoder builds (the new-player guide, the
// menu layer): surfaces entering the scene, clicks on any of them, and
// surfaces being destroyed. Register with UEEditDecode::addDecodeListener and
// remove it before it dies.
#pragma once

#include "game/ui/UiForward.h"

namespace ui {

class UESurfaceNode;

class UEDecodeListener {
public:
    virtual ~UEDecodeListener() = default;
    virtual void onSurfaceEnter(UESurfaceNode* surface) = 0;
    virtual void onComponentClicked(UESurfaceNode* surface, qv_uiedit::UEComponent* component) = 0;
    virtual void onSurfaceRemoved(UESurfaceNode* surface) = 0;
};

}  // namespace ui
