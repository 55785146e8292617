// The client of the HTTP account service: each account operation becomes one
// POST of key=value pairs (every value percent-encoded) to the service, and
// each successful reply comes back to the main thread as a record of its
// request code and text.
//
// Password fields go out RSA-encrypted (PKCS #1 v1.5 under the service's
// public key, a setting: "res://account.ini" [RSA] "modulus" in decimal and
// "exponent"), as upper-case hexadecimal. An operation whose password cannot
// be encrypted is refused (false, one log line): nothing goes out with an
// empty field. With no network an operation sets the socket controller's
// last error to 8 and sends nothing.
//
// The service address comes from "system.ini" [IP] "address" and "port"
// (ServerAddressConfig; the resource tree's, else a copy repaired in the
// save area); without an address the built-in host and the account
// service's port 18702 are used and saved to the save area. An address may carry its scheme; an https:// one
// is used with peer and host checks. The update check sends
// the build number its caller passes.
//
//   HttpServiceController* s = HttpServiceController::getInstance();
//   s->addListener(HttpServiceController::kLogin, this);
//   if (!s->login(name, password, appid, channel, 0, ostype, version, "", "")) { /* notice */ }
//   // every frame, in the scene's pump:
//   while (HttpResponseRecord* r = s->popResponse()) { s->dispatch(r); delete r; }
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/quorvelsoft/net/NHttpListener.h"

namespace quorvel {

class HTTPPackageListener;
struct HttpResponseRecord;

class HttpServiceController : public qv::NHttpListener {
public:
    enum RequestCode : uint16_t {
        kCheckUpdate = 1,
        kLogin = 2,
        kRegisterAccount = 3,
        kGetServerList = 4,
        kCheckUsername = 5,
        kCheckPassword = 6,
        kRequestSmsVerification = 7,
        kChangePassword = 8,
        kBindPhoneNumber = 9,
        kVerifyBindPhoneNumber = 16,
        kUnbindPhoneNumber = 17,
        kVerifyUnbindPhoneNumber = 18,
    };
    static constexpr int kStallLimit = 30;

    static HttpServiceController* getInstance();
    // The singleton when it exists; never creates it.
    static HttpServiceController* peekInstance();
    // Deletes the singleton; it stops the HTTP client first, so no reply
    // reaches the deleted object. The next getInstance reads the
    // configuration afresh.
    static void destroyInstance();

    ~HttpServiceController() override;

    // Each returns false when the request was not sent (no network, or a
    // password that could not be encrypted).
    // svn: the client build number the caller has (the constants are above this floor).
    bool checkUpdate(int appid, const std::string& mac, int channel, int version, int ostype, int svn);
    bool login(const std::string& username, const std::string& password, int appid, int channel, int logintype,
               int ostype, int version, const std::string& expansion, const std::string& sdkversion);
    bool registerAccount(const std::string& username, const std::string& password, int appid, int channel,
                         int logintype, int ostype, const std::string& mac);
    bool getServerList(int appid, int version, const std::string& username);
    bool checkUsername(int appid, const std::string& username);
    bool checkPassword(int appid, const std::string& password);
    bool requestSmsVerification(int appid, const std::string& msisdn);
    bool changePassword(int appid, const std::string& username, const std::string& oldpwd,
                        const std::string& newpwd);
    bool bindPhoneNumber(int appid, const std::string& username, const std::string& password,
                         const std::string& msisdn);
    bool verifyBindPhoneNumber(int appid, const std::string& username, const std::string& password,
                               const std::string& verificationcode);
    bool unbindPhoneNumber(int appid, const std::string& username, const std::string& password,
                           const std::string& msisdn);
    bool verifyUnbindPhoneNumber(int appid, const std::string& username, const std::string& password,
                                 const std::string& verificationcode);

    bool postRequest(int requestCode, const std::string& parameters);

    // Any thread; the service takes the record (finished replies, and records
    // that tests queue directly).
    void queueResponse(HttpResponseRecord* record);
    // The oldest finished reply, owned by the caller; null when none.
    HttpResponseRecord* popResponse();
    void addListener(uint16_t requestCode, HTTPPackageListener* listener);
    void removeListener(uint16_t requestCode, HTTPPackageListener* listener);
    void removeListenerEverywhere(HTTPPackageListener* listener);
    void dispatch(HttpResponseRecord* record);
    size_t queuedCount();
    size_t listenerCount(uint16_t requestCode) const;

    // HTTP worker thread.
    void onHttpFinished(qv::NHttpResponse* response) override;

    const std::string& getBaseUrl() const { return baseUrl; }
    int getPort() const { return port; }
    void setServiceAddress(const std::string& address, int port);
    void setPublicKey(const std::string& exponent, const std::string& modulus);
    // Seconds without progress before a request is given up (kStallLimit).
    void setStallLimit(int seconds) { stallLimit = seconds; }

    // Unreserved characters stay, every other byte becomes %XX.
    static std::string percentEncode(const std::string& value);
    // "system.ini" [IP] through ServerAddressConfig: the resource tree's
    // when it names an address, else the save area's repaired copy. Without
    // either: the built-in host and 18702, written back to the save area.
    static void readServiceAddress(std::string& address, int& port);

    HttpServiceController(const HttpServiceController&) = delete;
    HttpServiceController& operator=(const HttpServiceController&) = delete;

private:
    HttpServiceController();
    // False, with a log line naming the operation, when it cannot be done.
    bool encrypt(const std::string& plain, std::string& hex, const char* operation);

    std::string baseUrl;
    int port = 0;
    std::deque<HttpResponseRecord*> replies;
    std::map<uint16_t, std::set<HTTPPackageListener*>> listeners;
    std::mutex repliesLock;
    std::string rsaExponent = "65537";
    std::string rsaModulus;
    int stallLimit = kStallLimit;
};

}  // namespace quorvel
