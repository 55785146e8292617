// Something told about the touches of the UI components it is attached to
// (UICompoment::addTouchListener). It is not owned by the components; when it
// dies it leaves every component it joined, so none calls it afterwards.
//
//   class Clicks : public qv::ITouchListener {
//       void onTouchEnded(qv::UICompoment* c, const qv::TouchEvent* e) override { ... }
//   };
#pragma once

#include <vector>

namespace qv {

class TouchEvent;
class UICompoment;

class ITouchListener {
public:
    ITouchListener() = default;
    virtual ~ITouchListener();
    // A copy joins none of the original's components.
    ITouchListener(const ITouchListener&) {}
    ITouchListener& operator=(const ITouchListener&) { return *this; }

    virtual void onTouchBegan(UICompoment* component, const TouchEvent* event) = 0;
    virtual void onTouchMoved(UICompoment* component, const TouchEvent* event) = 0;
    virtual void onTouchEnded(UICompoment* component, const TouchEvent* event) = 0;

private:
    friend class UICompoment;
    // Components whose listener sets hold this listener.
    std::vector<UICompoment*> joined;
};

}  // namespace qv
