#include "tests/support/net/AccountStandin.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

namespace qvtest {

namespace {

std::string fromHex(const std::string& hex) {
    if (hex == "-" || hex == "=") return std::string();
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(char(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

}  // namespace

const char* AccountStandin::modulus() {
    return "9534927779112161576685697786600950360426208898818112715283999349583743234978"
           "847848349426340445712939858555823392232000445153301657570309999084168901901461";
}

std::string AccountRequest::param(const std::string& key, bool* found) const {
    for (const auto& kv : params)
        if (kv.first == key) {
            if (found) *found = true;
            return kv.second;
        }
    if (found) *found = false;
    return std::string();
}

AccountStandin::AccountStandin(const std::string& scriptJson) {
    // The service ends when its input closes.
    const ScriptFile script(scriptJson);
    if (script.path().empty() || !m_process.start("account_service.py", {"--script-file", script.path()}, true)) return;
    unsigned port = 0;
    if (std::sscanf(m_process.readyLine().c_str(), "READY %u", &port) == 1) m_port = uint16_t(port);
}

AccountStandin::AccountStandin(const std::string& scriptJson, const std::string& certFile,
                               const std::string& keyFile)
    : m_tls(true) {
    const ScriptFile script(scriptJson);
    if (script.path().empty() ||
        !m_process.start("account_service.py", {"--script-file", script.path(), "--tls", certFile, keyFile}, true))
        return;
    unsigned port = 0;
    if (std::sscanf(m_process.readyLine().c_str(), "READY %u", &port) == 1) m_port = uint16_t(port);
}

AccountStandin::~AccountStandin() { stop(); }

void AccountStandin::stop() {
    m_process.stop();
    if (m_port != 0 && !m_held.held()) m_held = HeldPort(m_port);
}

std::string AccountStandin::url(const std::string& path) const {
    return std::string(m_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port) + path;
}

bool AccountStandin::fetch(const std::string& method, const std::string& path, const std::string& body,
                           std::string* reply) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(m_port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return false;
    }
    std::string req = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: " +
                      std::to_string(body.size()) + "\r\n\r\n" + body;
    ::send(fd, req.data(), req.size(), MSG_NOSIGNAL);
    std::string all;
    char buf[4096];
    while (true) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) break;
        ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
        if (n <= 0) break;
        all.append(buf, size_t(n));
        // The service keeps HTTP/1.1 connections open: stop at the length.
        size_t end = all.find("\r\n\r\n");
        if (end != std::string::npos) {
            size_t cl = all.find("Content-Length: ");
            if (cl != std::string::npos && cl < end) {
                size_t length = std::stoul(all.substr(cl + 16));
                if (all.size() >= end + 4 + length) break;
            }
        }
    }
    ::close(fd);
    size_t end = all.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    *reply = all.substr(end + 4);
    return true;
}

std::vector<AccountRequest> AccountStandin::requests() {
    std::vector<AccountRequest> out;
    std::string text;
    if (!fetch("GET", "/__standin/requests", "", &text)) return out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string tag, a, b;
        words >> tag >> a >> b;
        if (tag == "REQ") {
            out.emplace_back();
            out.back().method = a;
            out.back().path = b;
        } else if (out.empty()) {
            continue;
        } else if (tag == "BODY") {
            out.back().body = fromHex(a);
        } else if (tag == "PARAM") {
            out.back().params.emplace_back(fromHex(a), fromHex(b));
        } else if (tag == "PLAIN") {
            if (b == "-") out.back().undecryptable.push_back(a);
            else out.back().plain[a] = fromHex(b);
        } else if (tag == "HEADER") {
            out.back().headers[a] = fromHex(b);
        }
    }
    return out;
}

bool AccountStandin::waitRequests(size_t n, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (requests().size() >= n) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool AccountStandin::setScript(const std::string& scriptJson) {
    std::string reply;
    return fetch("POST", "/__standin/script", scriptJson, &reply) && reply == "ok";
}

}  // namespace qvtest
