#include "game/net/HttpServiceController.h"

#include <cstdio>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/net/NHttpClient.h"
#include "engine/quorvelsoft/net/NHttpRequest.h"
#include "engine/quorvelsoft/net/NHttpResponse.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/net/HTTPPackageListener.h"
#include "game/net/HttpResponseRecord.h"
#include "game/net/ServerAddressConfig.h"
#include "game/net/SocketController.h"

namespace quorvel {

namespace {

HttpServiceController* s_instance = nullptr;

// key=value pairs joined by "&", every value percent-encoded, so no value
// can add a key of its own.
class Params {
public:
    Params& add(const char* key, const std::string& value) {
        if (!text.empty()) text += '&';
        text += key;
        text += '=';
        text += HttpServiceController::percentEncode(value);
        return *this;
    }
    Params& add(const char* key, int value) { return add(key, std::to_string(value)); }

    std::string text;
};

}  // namespace

HttpServiceController* HttpServiceController::getInstance() {
    if (s_instance == nullptr) s_instance = new HttpServiceController();
    return s_instance;
}

HttpServiceController* HttpServiceController::peekInstance() { return s_instance; }

void HttpServiceController::destroyInstance() {
    HttpServiceController* service = s_instance;
    s_instance = nullptr;
    delete service;
}

std::string HttpServiceController::percentEncode(const std::string& value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (unsigned char c : value) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

void HttpServiceController::readServiceAddress(std::string& address, int& portOut) {
    // The tree's own address wins: a copy repaired in the save area by an
    // earlier start stands in only while the tree names none.
    const char* saved = "save://system.ini";
    const char* path = !ServerAddressConfig::hasAddress(ServerAddressConfig::kDefaultPath) &&
                               ServerAddressConfig::hasAddress(saved)
                           ? saved
                           : ServerAddressConfig::kDefaultPath;
    ServerAddressConfig::read(path, address, portOut, ServerAddressConfig::kBuiltInServicePort, true);
    address = qv::trim(address);
}

HttpServiceController::HttpServiceController() {
    std::string address;
    int p = 0;
    readServiceAddress(address, p);
    setServiceAddress(address, p);
    qv::IniSimpleToolA keyIni;
    if (keyIni.loadFile("res://account.ini") == 0) {
        rsaExponent = keyIni.GetValue("RSA", "exponent", "65537");
        rsaModulus = keyIni.GetValue("RSA", "modulus", "");
    }
    if (rsaModulus.empty())
        sg2d::SGLog("HttpServiceController: no public key is set; operations with a password are refused");
}

HttpServiceController::~HttpServiceController() {
    // No transfer may finish into this object once it is gone.
    qv::NHttpClient::destroyInstance();
    std::lock_guard<std::mutex> lock(repliesLock);
    for (HttpResponseRecord* r : replies) delete r;
    replies.clear();
}

void HttpServiceController::setServiceAddress(const std::string& address, int p) {
    if (qv::startsWith(address, "http://") || qv::startsWith(address, "https://"))
        baseUrl = address;
    else
        baseUrl = "http://" + address;
    port = (p >= 0 && p <= 65535) ? p : 0;
}

void HttpServiceController::setPublicKey(const std::string& exponent, const std::string& modulus) {
    rsaExponent = exponent;
    rsaModulus = modulus;
}

bool HttpServiceController::encrypt(const std::string& plain, std::string& hex, const char* operation) {
    if (!rsaModulus.empty() &&
        PlatformHelper::rsaEncrypt(plain, hex, rsaExponent.c_str(), rsaModulus.c_str()))
        return true;
    hex.clear();
    sg2d::SGLog("HttpServiceController: %s refused: the password could not be encrypted", operation);
    return false;
}

bool HttpServiceController::checkUpdate(int appid, const std::string& mac, int channel, int version, int ostype,
                                        int svn) {
    Params p;
    p.add("appid", appid).add("type", 29).add("mac", mac).add("channel", channel).add("version", version);
    p.add("ostype", ostype).add("svn", svn);
    return postRequest(kCheckUpdate, p.text);
}

bool HttpServiceController::login(const std::string& username, const std::string& password, int appid,
                                  int channel, int logintype, int ostype, int version, const std::string& expansion,
                                  const std::string& sdkversion) {
    Params p;
    p.add("appid", appid).add("type", 2).add("channel", channel).add("ostype", ostype).add("logintype", logintype);
    p.add("username", username).add("version", version);
    if (!password.empty()) {
        std::string hex;
        if (!encrypt(password, hex, "login")) return false;
        p.add("password", hex);
    }
    if (!expansion.empty()) p.add("expansion", expansion);
    if (!sdkversion.empty()) p.add("sdkversion", sdkversion);
    p.add("mac", PlatformHelper::getDeviceId());
    return postRequest(kLogin, p.text);
}

bool HttpServiceController::registerAccount(const std::string& username, const std::string& password, int appid,
                                            int channel, int logintype, int ostype, const std::string& mac) {
    std::string hex;
    if (!encrypt(password, hex, "registerAccount")) return false;
    Params p;
    p.add("appid", appid).add("type", 1).add("channel", channel).add("ostype", ostype).add("logintype", logintype);
    p.add("username", username).add("password", hex).add("mac", mac);
    return postRequest(kRegisterAccount, p.text);
}

bool HttpServiceController::getServerList(int appid, int version, const std::string& username) {
    Params p;
    p.add("appid", appid).add("type", 101).add("version", version).add("username", username);
    return postRequest(kGetServerList, p.text);
}

bool HttpServiceController::checkUsername(int appid, const std::string& username) {
    Params p;
    p.add("appid", appid).add("type", 15).add("username", username);
    return postRequest(kCheckUsername, p.text);
}

bool HttpServiceController::checkPassword(int appid, const std::string& password) {
    // The service reads this field as typed (it checks the password's form,
    // not an account), so it is sent so; an https:// service address, whose
    // certificate libcurl verifies, is what keeps it from the network.
    Params p;
    p.add("appid", appid).add("type", 16).add("password", password);
    return postRequest(kCheckPassword, p.text);
}

bool HttpServiceController::requestSmsVerification(int appid, const std::string& msisdn) {
    Params p;
    p.add("appid", appid).add("type", 26).add("msisdn", msisdn);
    return postRequest(kRequestSmsVerification, p.text);
}

bool HttpServiceController::changePassword(int appid, const std::string& username, const std::string& oldpwd,
                                           const std::string& newpwd) {
    std::string oldHex, newHex;
    if (!encrypt(oldpwd, oldHex, "changePassword") || !encrypt(newpwd, newHex, "changePassword")) return false;
    Params p;
    p.add("appid", appid).add("type", 3).add("username", username).add("oldpwd", oldHex).add("newpwd", newHex);
    return postRequest(kChangePassword, p.text);
}

namespace {

bool phoneOperation(HttpServiceController* service, int code, int type, int appid, const std::string& username,
                    const std::string& hex, const char* lastKey, const std::string& lastValue) {
    Params p;
    p.add("appid", appid).add("type", type).add("username", username).add("password", hex).add(lastKey, lastValue);
    return service->postRequest(code, p.text);
}

}  // namespace

bool HttpServiceController::bindPhoneNumber(int appid, const std::string& username, const std::string& password,
                                            const std::string& msisdn) {
    std::string hex;
    if (!encrypt(password, hex, "bindPhoneNumber")) return false;
    return phoneOperation(this, kBindPhoneNumber, 22, appid, username, hex, "msisdn", msisdn);
}

bool HttpServiceController::verifyBindPhoneNumber(int appid, const std::string& username,
                                                  const std::string& password, const std::string& verificationcode) {
    std::string hex;
    if (!encrypt(password, hex, "verifyBindPhoneNumber")) return false;
    return phoneOperation(this, kVerifyBindPhoneNumber, 23, appid, username, hex,
                          "verificationcode", verificationcode);
}

bool HttpServiceController::unbindPhoneNumber(int appid, const std::string& username, const std::string& password,
                                              const std::string& msisdn) {
    std::string hex;
    if (!encrypt(password, hex, "unbindPhoneNumber")) return false;
    return phoneOperation(this, kUnbindPhoneNumber, 24, appid, username, hex, "msisdn",
                          msisdn);
}

bool HttpServiceController::verifyUnbindPhoneNumber(int appid, const std::string& username,
                                                    const std::string& password,
                                                    const std::string& verificationcode) {
    std::string hex;
    if (!encrypt(password, hex, "verifyUnbindPhoneNumber")) return false;
    return phoneOperation(this, kVerifyUnbindPhoneNumber, 25, appid, username, hex,
                          "verificationcode", verificationcode);
}

bool HttpServiceController::postRequest(int requestCode, const std::string& parameters) {
    int network = PlatformHelper::getNetworkConnectedType();
    sg2d::SGLogDebug("HttpServiceController: -----------------PlatformHelper::getNetworkConnectedType()---------: %d",
                network);
    if (network == PlatformHelper::kNetworkNone) {
        SocketController::setLastError(SocketController::kErrorNoNetwork);
        return false;
    }
    auto* request = new qv::NHttpRequest();
    request->url = baseUrl;
    request->port = static_cast<uint16_t>(port);
    request->method = 2;
    request->postData.assign(parameters.begin(), parameters.end());
    request->userTag = requestCode;
    request->stallLimit = stallLimit;
    request->listener = this;
    qv::NHttpClient::getInstance()->addRequest(request);
    return true;
}

void HttpServiceController::onHttpFinished(qv::NHttpResponse* response) {
    int code = response->request->userTag;
    sg2d::SGLogDebug("HttpServiceController: HttpServiceController Complete: %d", code);
    // A reply that came but could not be read whole (cut, shorter than it
    // said, or empty) is given as an unreadable body, so its reader says so
    // at once; so is a transfer whose connection failed, marked unreachable,
    // so the player learns the server cannot be reached instead of waiting.
    // Another status, or a server that took the connection and fell silent,
    // is left to the caller's wait.
    const bool answered = response->responseCode == 200 || response->responseCode == 206;
    const bool unreachable = response->connectFailed;
    if (!response->done && !answered && !unreachable) return;
    auto* record = new HttpResponseRecord();
    record->requestCode = code;
    record->unreachable = unreachable;
    if (response->done && !response->body.empty()) {
        record->body = "<root>";
        record->body.append(response->body.begin(), response->body.end());
        record->body += "</root>";
    } else if (unreachable) {
        sg2d::SGLogWarning("HttpServiceController: request %d got no reply: the service cannot be reached", code);
    } else {
        sg2d::SGLogWarning("HttpServiceController: the reply to request %d could not be read", code);
    }
    queueResponse(record);
}

void HttpServiceController::queueResponse(HttpResponseRecord* record) {
    if (record == nullptr) return;
    std::lock_guard<std::mutex> lock(repliesLock);
    replies.push_back(record);
}

HttpResponseRecord* HttpServiceController::popResponse() {
    std::lock_guard<std::mutex> lock(repliesLock);
    if (replies.empty()) return nullptr;
    HttpResponseRecord* r = replies.front();
    replies.pop_front();
    return r;
}

size_t HttpServiceController::queuedCount() {
    std::lock_guard<std::mutex> lock(repliesLock);
    return replies.size();
}

size_t HttpServiceController::listenerCount(uint16_t requestCode) const {
    auto it = listeners.find(requestCode);
    return it == listeners.end() ? 0 : it->second.size();
}

void HttpServiceController::addListener(uint16_t requestCode, HTTPPackageListener* listener) {
    if (listener != nullptr) listeners[requestCode].insert(listener);
}

void HttpServiceController::removeListener(uint16_t requestCode, HTTPPackageListener* listener) {
    auto it = listeners.find(requestCode);
    if (it != listeners.end()) it->second.erase(listener);
}

void HttpServiceController::removeListenerEverywhere(HTTPPackageListener* listener) {
    for (auto& entry : listeners) entry.second.erase(listener);
}

void HttpServiceController::dispatch(HttpResponseRecord* record) {
    if (record == nullptr) return;
    auto it = listeners.find(static_cast<uint16_t>(record->requestCode));
    if (it == listeners.end()) return;
    // A listener may remove itself or another one during its call: walk a
    // copy and skip whoever left meanwhile.
    std::vector<HTTPPackageListener*> current(it->second.begin(), it->second.end());
    for (HTTPPackageListener* l : current) {
        auto again = listeners.find(static_cast<uint16_t>(record->requestCode));
        if (again == listeners.end() || again->second.count(l) == 0) continue;
        l->onHttpPackage(record);
    }
}

}  // namespace quorvel
