// The HTTP account service's reply queue and listener registry.
//
// The service's worker thread queues reply records (queueResponse); the main
// thread's receive pump pops them one at a time, oldest first, and hands each
// to the listeners of its request code through dispatch(). The queue is
// guarded by its own mutex; the registry is main-thread only.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvel {

class HttpResponseRecord;
class HttpServiceListener;

class HttpServiceController {
public:
    static HttpServiceController* getInstance();
    // Deletes the instance and every record still queued.
    static void destroyInstance();

    // Any thread; takes ownership of the record.
    void queueResponse(HttpResponseRecord* record);
    // Main thread; the oldest record (now the caller's) or null.
    HttpResponseRecord* popResponse();
    size_t queuedCount();
    // Main thread; every listener of the record's code, in registration
    // order; the record is not destroyed.
    void dispatch(HttpResponseRecord* record);

    static void addListener(uint32_t code, HttpServiceListener* listener);
    static void removeListener(uint32_t code, HttpServiceListener* listener);
    static void removeListenerFromAll(HttpServiceListener* listener);
    static size_t listenerCount(uint32_t code);

    HttpServiceController(const HttpServiceController&) = delete;
    HttpServiceController& operator=(const HttpServiceController&) = delete;

private:
    HttpServiceController();
    ~HttpServiceController();

    struct Queue;
    Queue* m_queue;
};

}  // namespace quorvel
