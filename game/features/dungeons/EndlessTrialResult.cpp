/*
 * Shows four numbers handed over at creation, then waits for a button: "b1" sends a join request
 * and closes, "close" only closes. The numbers are constructor arguments because create() runs
 * init on the new object, and init writes them to the labels at once.
 */
#include "game/features/dungeons/EndlessTrialResult.h"
#include "game/ui/SetUpMaker.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

EndlessTrialResult* EndlessTrialResult::create(int value1, int value2, int value3, int value4) {
    return ui::SetUpMaker::setUpOrDrop(new EndlessTrialResult(value1, value2, value3, value4), &EndlessTrialResult::init);
}

bool EndlessTrialResult::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "EndlessTrialResult");
    if (surface == nullptr) return false;
    const std::pair<const char*, int> values[] = {{"2", value1}, {"4", value2}, {"6", value3}, {"8", value4}};
    for (const auto& [label, value] : values) surface->setLabelText(label, qv::intToString(value));
    return true;
}

void EndlessTrialResult::close() { requestClose(); }

void EndlessTrialResult::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "b1") {
        // The waiting notice goes up before the request is sent; the window then closes without
        // staying for a reply.
        notice::startWaiting();
        SendHandler::sendEndlessTrialJoin(nullptr);
        close();
    } else if (name == "close") {
        // The layout's own close button leaves the trial's end without joining again.
        close();
    }
}

}  // namespace quorvel
