/*
 * Makes a dying drag listener leave its stages, looping over a swapped-out list so that joined may
 * change meanwhile.
 */
#include "engine/quorvelsoft/ui/IDragDropListener.h"

#include "engine/quorvelsoft/ui/UIStage.h"

namespace qv {

IDragDropListener::~IDragDropListener() {
    std::vector<UIStage*> stages;
    stages.swap(joined);
    for (UIStage* s : stages) s->forgetDragDropListener(this);
}

}  // namespace qv
