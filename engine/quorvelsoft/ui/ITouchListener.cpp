/*
 * Makes a dying touch listener leave its components, looping over a swapped-out list so that
 * joined may change meanwhile.
 */
#include "engine/quorvelsoft/ui/ITouchListener.h"

#include "engine/quorvelsoft/ui/UICompoment.h"

namespace qv {

ITouchListener::~ITouchListener() {
    std::vector<UICompoment*> components;
    components.swap(joined);
    for (UICompoment* c : components) c->forgetTouchListener(this);
}

}  // namespace qv
