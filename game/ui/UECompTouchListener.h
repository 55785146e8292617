// What a screen hears of the surface it loaded: clicks, touch starts and
// moves of its components, and the surface's drag and drop. Every operation
// does nothing by default; a screen takes it as a secondary base and binds
// itself with UEEditDecode::bindCurrentSurface.
#pragma once

#include <string>

#include "game/ui/UiForward.h"

namespace qv {
class TouchEvent;
}  // namespace qv

namespace ui {

class UESurfaceNode;

class UECompTouchListener {
public:
    virtual void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
        (void)name;
        (void)component;
    }
    virtual void onComponentTouchMoved(UESurfaceNode* surface, qv_uiedit::UEComponent* component,
                                       const qv::TouchEvent* event) {
        (void)surface;
        (void)component;
        (void)event;
    }
    virtual void onSurfaceComponentClicked(UESurfaceNode* surface, qv_uiedit::UEComponent* component) {
        (void)surface;
        (void)component;
    }
    virtual void onComponentTouchBegan(UESurfaceNode* surface, qv_uiedit::UEComponent* component) {
        (void)surface;
        (void)component;
    }
    virtual void onDragStop(qv::UICompoment* target, qv::UICompoment* source) {
        (void)target;
        (void)source;
    }
    virtual void onDragStart(qv::UICompoment* component) { (void)component; }

protected:
    ~UECompTouchListener() = default;
};

}  // namespace ui
