// The program's one HTTP client: a singleton with one worker thread that
// performs queued requests strictly one after another over libcurl.
//
// Users queue from the main thread with addRequest; the worker performs each
// request and calls the request's own listener on the worker thread. A
// request without a listener has its response parked until the client is
// destroyed. The worker wakes on an unnamed semaphore that counts queued
// requests. destroyInstance stops the worker, waiting for it to abandon a
// transfer in progress (that transfer's listener is not called), and deletes
// whatever was still queued or parked.
//
//   qv::NHttpClient::getInstance()->addRequest(request);
//   double speed = qv::NHttpClient::getInstance()->getDownloadSpeed();
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

namespace qv {

class NHttpRequest;
class NHttpResponse;

class NHttpClient {
public:
    static NHttpClient* getInstance();
    static void destroyInstance();
    // The singleton when it exists, else null; never creates it.
    static NHttpClient* peekInstance();

    virtual ~NHttpClient();

    // Starts the worker when it is not running, then queues the request
    // (owned from here on). A null request is ignored.
    void addRequest(NHttpRequest* request);

    // Average download speed of the running (or last) transfer, bytes/s.
    double getDownloadSpeed() const { return downloadSpeed.load(); }
    size_t getParkedCount();
    bool isStarted() const { return started.load(); }

    // The parts of the URL rule, for tests: false leaves the text whole and
    // the port 80.
    static bool splitPort(const std::string& address, std::string& url, uint16_t& port);

    NHttpClient(const NHttpClient&) = delete;
    NHttpClient& operator=(const NHttpClient&) = delete;

    // libcurl callbacks (worker thread); public so the C shims can reach them.
    size_t writeBody(const char* data, size_t length);
    size_t writeHeader(const char* data, size_t length);
    int progress(int64_t total, int64_t received);

private:
    NHttpClient();
    void startWorker();
    void workerLoop();
    void perform(NHttpResponse* response);
    void finish(NHttpResponse* response, bool transferOk);

    std::atomic<double> downloadSpeed{0.0};
    // Running transfer (worker thread only).
    uint32_t lastReceived = 0;
    int64_t stallSince = 0;  // monotonic seconds; 0 while bytes move
    int64_t announcedSize = 0;
    // Bytes of the final reply as they came over the wire, before libcurl
    // undid a gzip or deflate encoding; -1 when unknown.
    int64_t wireSize = -1;
    // The final reply's headers ended with their blank line: libcurl takes a
    // reply cut inside its headers for a whole one with no body.
    bool headersEnded = false;
    void* transfer = nullptr;
    NHttpResponse* currentResponse = nullptr;

    std::deque<NHttpRequest*> requests;
    std::vector<NHttpResponse*> parkedResponses;
    std::mutex requestsLock;
    std::mutex parkedLock;
    std::counting_semaphore<> wakeup{0};
    std::thread worker;
    std::atomic<bool> stopping{false};
    std::atomic<bool> started{false};
};

}  // namespace qv
