// A voice message's way down, beside the bare peer in the same process:
//  - Voice: VoiceRequest::download of a 32 KB file from a loopback server
//    into the voice cache (name check, part file, the HTTP client's worker,
//    the rename, the queued result), until its result is handed out.
//  - Peer: a bare libcurl GET of the same file into a file, on this thread.
//
// Prints the ratio (voice / peer) on standard error.
//
//   bench_voice_download
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "BenchRatioReporter.h"
#include "BenchTempDir.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/net/NHttpClient.h"
#include "game/features/chat/VoiceRequest.h"

namespace {

constexpr size_t kFileBytes = 32 * 1024;

// Answers every request with the same 32 KB, one connection at a time.
class LoopbackServer {
public:
    // The bytes are the low 8 bits of i * 31 + 7: 7, 38, 69 and so on, 255 at i = 8, then 30 at i
    // = 9. As 31 is odd, the pattern repeats every 256 bytes.
    LoopbackServer() : body(kFileBytes, '\0') {
        for (size_t i = 0; i < body.size(); ++i) body[i] = char(i * 31 + 7);
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port is left at 0, so the kernel picks a free one; getsockname then reads back
        // which.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener, 8) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
            std::fprintf(stderr, "bench_voice_download: no loopback port\n");
            return;
        }
        port = ntohs(a.sin_port);
        // Started last: serve reads body, listener and stopping, which are all set by now.
        worker = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // The flag goes up before the listener is shut down: a failed accept returns to the loop's
        // test, which must then end the thread.
        stopping = true;
        ::shutdown(listener, SHUT_RDWR);
        ::close(listener);
        // After a failed bind or listen no thread was started, and there is nothing to join.
        if (worker.joinable()) worker.join();
    }
    // In host byte order; 0 means the constructor failed, which main tests before it runs
    // anything.
    uint16_t port = 0;

private:
    void serve() {
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: audio/amr\r\nConnection: close\r\nContent-Length: " +
                                 std::to_string(body.size()) + "\r\n\r\n";
        while (!stopping) {
            const int c = ::accept(listener, nullptr, nullptr);
            if (c < 0) continue;
            char buf[2048];
            std::string request;
            // The request may arrive in pieces, so reading goes on to the blank line that ends its
            // headers. Its path is not looked at: any file name gets the same body.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::read(c, buf, sizeof buf);
                if (n <= 0) break;
                request.append(buf, size_t(n));
            }
            const std::string reply = head + body;
            size_t sent = 0;
            // One write may take only part of the reply; the next goes on from the first unsent
            // byte.
            while (sent < reply.size()) {
                const ssize_t n = ::write(c, reply.data() + sent, reply.size() - sent);
                if (n <= 0) break;
                sent += size_t(n);
            }
            ::close(c);
        }
    }
    std::string body;
    int listener = -1;
    std::thread worker;
    std::atomic<bool> stopping{false};
};

LoopbackServer* g_server = nullptr;
std::string g_dir;

// Counts the results handed out.
struct Counter : quorvel::VoiceRequestListener {
    // A failed result counts as done too, so the wait in BM_VoiceDownload ends on it; failed then
    // stays set.
    int done = 0;
    bool failed = false;
    void onRequestResult(quorvel::VoiceRequestPack pack) override {
        ++done;
        failed = failed || pack.isFailed();
    }
};

void BM_VoiceDownload(benchmark::State& state) {
    quorvel::VoiceRequest* voice = quorvel::VoiceRequest::getInstance();
    voice->setServer("http://127.0.0.1", g_server->port);
    // Static, as it is never removed from the listeners and must outlive this call; the library
    // may call the function several times to settle its iteration count.
    static Counter counter;
    voice->addListener(&counter);
    int n = 0;
    for (auto _ : state) {
        const int before = counter.done;
        // Four names take turns: n = 5 asks for bench1.amr.
        voice->download("bench" + std::to_string(n++ % 4) + ".amr");
        while (counter.done == before) {
            voice->dispatchResult();
            if (counter.done == before) std::this_thread::yield();
        }
    }
    if (counter.failed) state.SkipWithError("a download failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileBytes));
}
// Wall time, because the transfer runs partly on other threads. It also adds "/real_time" to the
// reported name, which main looks up.
BENCHMARK(BM_VoiceDownload)->UseRealTime()->Unit(benchmark::kMicrosecond);

// libcurl wants the number of bytes taken and ends the transfer with an error on any other; fwrite
// counts items, hence the product.
size_t toFile(char* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<FILE*>(file)) * size;
}

void BM_BareCurlDownload(benchmark::State& state) {
    const std::string url = "http://127.0.0.1:" + std::to_string(g_server->port) + "/upload/bench.amr";
    const std::string path = g_dir + "/bare.amr";
    for (auto _ : state) {
        // Opening the file, making a new handle and the closing flush are all inside the timed
        // loop.
        FILE* f = std::fopen(path.c_str(), "wb");
        CURL* c = curl_easy_init();
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, toFile);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, f);
        // Without this an HTTP status of 400 or more would still return CURLE_OK.
        curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
        if (curl_easy_perform(c) != CURLE_OK) state.SkipWithError("the bare download failed");
        curl_easy_cleanup(c);
        std::fclose(f);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileBytes));
}
BENCHMARK(BM_BareCurlDownload)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Runs before the server starts its thread and before any transfer.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    BenchTempDir temp("voice_download");
    g_dir = temp.path();
    sg2d::SGFileUtilsIOS::setSaveRoot(g_dir + "/");
    qv::FileControl::setRootKind(1);
    int code = 0;
    {
        LoopbackServer server;
        g_server = &server;
        if (server.port == 0) return 1;
        RatioReporter reporter;
        reporter.runOnStandardError(&argc, argv);
        const auto voice = reporter.nanos.find("BM_VoiceDownload/real_time");
        const auto bare = reporter.nanos.find("BM_BareCurlDownload/real_time");
        // A benchmark left out by a filter has no entry here; no ratio is printed then and the
        // exit code is 1.
        if (voice != reporter.nanos.end() && bare != reporter.nanos.end() && bare->second > 0) {
            std::fprintf(stderr, "voice download / bare libcurl: x%.2f\n", voice->second / bare->second);
        } else {
            code = 1;
        }
        // The client goes while the server still stands, and before curl_global_cleanup below.
        qv::NHttpClient::destroyInstance();
        g_server = nullptr;
    }
    curl_global_cleanup();
    return code;
}
