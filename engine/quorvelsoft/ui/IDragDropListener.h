// Something told when a drag starts and when it ends on a UI stage
// (UIStage::addDragDropListener). Not owned by the stage; when it dies it
// leaves every stage it joined.
#pragma once

#include <vector>

namespace qv {

class UICompoment;
class UIStage;

class IDragDropListener {
public:
    IDragDropListener() = default;
    virtual ~IDragDropListener();
    IDragDropListener(const IDragDropListener&) {}
    IDragDropListener& operator=(const IDragDropListener&) { return *this; }

    virtual void onDragStart(UICompoment* source) = 0;
    // `target` is null when nothing took the drop.
    virtual void onDragStop(UICompoment* target, UICompoment* source) = 0;

private:
    friend class UIStage;
    std::vector<UIStage*> joined;
};

}  // namespace qv
