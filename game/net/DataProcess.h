// The receive pump of the scenes that consume network input.
//
// A scene derives from DataProcess as a secondary base and calls process()
// from its update step on the main thread. process() drains the socket
// controller's received packets first, then the HTTP service's reply records,
// in arrival order; each item passes all its receivers before the next is
// taken:
//   package: processData (the scene, reading the polled package itself),
//            then SendHandler::dispatch (each listener its own reading copy),
//            then the new-player guide, then the package is deleted;
//   record:  processHttpData, then HttpServiceController::dispatch, then the
//            record is deleted.
// While package dispatch is off the socket controller hands out nothing and
// its packages wait; HTTP records are not gated.
//
// The guide is reached through a lookup the guide registers (setGuideLookup);
// without one, or while it returns null, that step is skipped.
#pragma once

namespace quorvel {

struct HttpResponseRecord;
class NetPackage;

class DataProcess {
public:
    // What the pump needs of the new-player guide.
    class Guide {
    public:
        virtual void notifyEvent(NetPackage* packet, int event, int key) = 0;
        virtual void notifyErrorReply(NetPackage* packet, int event, int key) = 0;

    protected:
        ~Guide() = default;
    };
    using GuideLookup = Guide* (*)();
    static constexpr int kGuideEventPackage = 19;

    virtual ~DataProcess() = default;

    virtual void processData(NetPackage* packet) = 0;
    virtual void processHttpData(HttpResponseRecord* record) = 0;

    void process();
    // As process(), but of the socket's packets only those queued when the
    // frame began (SocketController::markFrameStart): an answer that came
    // during the frame is handled in the next, whatever its speed.
    void processFrame();
    void processSocketPackages(bool framed = false);
    void processHttpResponses();
    // Called by the scenes when they have finished one package; no effect.
    void afterPackage() {}

    // The running guide's lookup (null: no guide).
    static void setGuideLookup(GuideLookup lookup);
};

}  // namespace quorvel
