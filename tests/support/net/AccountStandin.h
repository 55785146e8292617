// Starts and stops the stand-in HTTP account service
// (tools/standin/account_service.py) for one test, on a loopback port the
// kernel chooses, with the reply script the test gives (JSON, see the
// script's help text). Reads back every request it recorded, with its
// percent-decoded parameters and its decrypted password fields.
#pragma once

#include "tests/support/net/HeldPort.h"
#include "tests/support/net/StandinProcess.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qvtest {

struct AccountRequest {
    std::string method;
    std::string path;
    std::string body;
    std::vector<std::pair<std::string, std::string>> params;
    // Decrypted password fields; a field that did not decrypt is absent
    // from `plain` and listed in `undecryptable`.
    std::map<std::string, std::string> plain;
    std::vector<std::string> undecryptable;
    std::map<std::string, std::string> headers;

    // The first value of key, or "" (found false) when there is none.
    std::string param(const std::string& key, bool* found = nullptr) const;
};

class AccountStandin {
public:
    // The stand-in's test key, as the client's setting holds it.
    static const char* modulus();
    static const char* exponent() { return "65537"; }

    explicit AccountStandin(const std::string& scriptJson = "{}");
    // Serving https with the given PEM certificate and key; url() then names
    // https, and requests() / setScript() are not available.
    AccountStandin(const std::string& scriptJson, const std::string& certFile, const std::string& keyFile);
    ~AccountStandin();

    bool ok() const { return m_port != 0; }
    uint16_t port() const { return m_port; }
    std::string url(const std::string& path = "") const;

    std::vector<AccountRequest> requests();
    // Waits until at least n requests were recorded.
    bool waitRequests(size_t n, int timeoutMs);
    bool setScript(const std::string& scriptJson);
    // Ends the service (as a stopped server): its port refuses from now on,
    // and is given to no other server while this object lives.
    void stop();

    AccountStandin(const AccountStandin&) = delete;
    AccountStandin& operator=(const AccountStandin&) = delete;

private:
    bool fetch(const std::string& method, const std::string& path, const std::string& body, std::string* reply);

    StandinProcess m_process;
    uint16_t m_port = 0;
    HeldPort m_held;
    bool m_tls = false;
};

}  // namespace qvtest
