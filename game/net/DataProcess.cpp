#include "game/net/DataProcess.h"

#include <algorithm>
#include <cstddef>

#include "engine/platform/SGCommon.h"
#include "game/net/HttpResponseRecord.h"
#include "game/net/HttpServiceController.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"

namespace quorvel {

namespace {
DataProcess::GuideLookup g_guideLookup = nullptr;
}

void DataProcess::setGuideLookup(GuideLookup lookup) {
    g_guideLookup = lookup;
}

void DataProcess::process() {
    processSocketPackages();
    processHttpResponses();
}

void DataProcess::processFrame() {
    processSocketPackages(true);
    processHttpResponses();
}

// A pass takes only the packets queued when it began (at least one poll),
// a framed pass only those queued when its frame began: the answer to a
// request a handler sends waits for the next pass, however quickly the peer
// answers, so what one pass does never hangs on the peer's speed.
void DataProcess::processSocketPackages(bool framed) {
    size_t budget = framed ? SocketController::getQueuedAtFrameStart() : SocketController::getQueuedCount();
    if (framed && budget == 0) {
        // A closed link goes once its queue is drained. Not by a poll: a
        // packet that came since the count would be taken and lost.
        (void)SocketController::releaseClosedLink();
        return;
    }
    for (budget = std::max<size_t>(1, budget); budget > 0; --budget) {
        NetPackage* packet = SocketController::pollReceived();
        if (packet == nullptr) break;
        processData(packet);
        SendHandler::dispatch(packet);
        if (Guide* guide = g_guideLookup != nullptr ? g_guideLookup() : nullptr) {
            if (packet->getFlag() == 0) {
                guide->notifyEvent(packet, kGuideEventPackage, 0);
            } else {
                guide->notifyErrorReply(packet, kGuideEventPackage, 0);
            }
        }
        delete packet;
    }
}

void DataProcess::processHttpResponses() {
    HttpServiceController* service = HttpServiceController::getInstance();
    while (HttpResponseRecord* record = service->popResponse()) {
        sg2d::SGLogDebug("DataProcess: HTTP--receive:0x%x", record->requestCode);
        processHttpData(record);
        service->dispatch(record);
        delete record;
    }
}

}  // namespace quorvel
