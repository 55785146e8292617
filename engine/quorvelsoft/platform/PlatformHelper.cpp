/*
 * Turns plain calls from the game into calls on SDL, OpenSSL and the engine's own platform
 * classes. The rules that can be computed without the system, such as escaping, saturation,
 * network choice and path splitting, sit in separate functions that the system-facing ones feed
 * with live values. Voice calls are passed on to the shared QVVocieController_C, after the path
 * has been split where one is given. The only state kept here is the idle-timer flag.
 */
#include "engine/quorvelsoft/platform/PlatformHelper.h"

#include <SDL2/SDL.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <sys/utsname.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "engine/platform/linux/SGUrlOpener.h"
#include "engine/quorvelsoft/platform/QVInstallId.h"
#include "engine/quorvelsoft/platform/QVReachability.h"
#include "engine/quorvelsoft/platform/QVSysInfo_ios.h"
#include "engine/quorvelsoft/platform/QVVocieController_C.h"
#include "engine/quorvelsoft/platform/QVWebViewController.h"
#include "engine/quorvelsoft/text/Encodings.h"

namespace {
// Remembers the last request even while SDL video is not running, so the getter answers without
// asking SDL.
bool s_idleTimerDisabled = false;

// A decimal number of at most 4096 digits, nothing else.
bool parseDecimal(const char* text, BIGNUM** out) {
    if (text == nullptr) return false;
    size_t len = std::strlen(text);
    if (len == 0 || len > 4096) return false;
    for (size_t i = 0; i < len; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    // BN_dec2bn allocates the number when *out is null and returns the digits it consumed, so a
    // full match means the whole text was read. Zero is refused. The caller frees *out even after
    // a false return.
    return BN_dec2bn(out, text) == static_cast<int>(len) && !BN_is_zero(*out);
}

// Builds an RSA public key from decimal text, or returns null. The caller frees the key with
// EVP_PKEY_free.
EVP_PKEY* publicKey(const char* exponent, const char* modulus) {
    BIGNUM* e = nullptr;
    BIGNUM* n = nullptr;
    EVP_PKEY* key = nullptr;
    OSSL_PARAM_BLD* bld = nullptr;
    OSSL_PARAM* params = nullptr;
    EVP_PKEY_CTX* ctx = nullptr;
    // The chain stops at the first failure and leaves the later pointers null, which the free
    // functions below accept. An RSA modulus is a product of odd primes, so an even one is
    // malformed. The 256-bit minimum makes a block of at least 32 bytes.
    if (parseDecimal(exponent, &e) && parseDecimal(modulus, &n) && BN_is_odd(n) && BN_num_bits(n) >= 256 &&
        (bld = OSSL_PARAM_BLD_new()) != nullptr && OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_N, n) &&
        OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_E, e) && (params = OSSL_PARAM_BLD_to_param(bld)) != nullptr &&
        (ctx = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr)) != nullptr && EVP_PKEY_fromdata_init(ctx) == 1) {
        if (EVP_PKEY_fromdata(ctx, &key, EVP_PKEY_PUBLIC_KEY, params) != 1) key = nullptr;
    }
    // The numbers are freed last because the builder keeps only references to them until
    // OSSL_PARAM_BLD_to_param has copied their values.
    EVP_PKEY_CTX_free(ctx);
    OSSL_PARAM_free(params);
    OSSL_PARAM_BLD_free(bld);
    BN_free(e);
    BN_free(n);
    return key;
}

// Gives the kernel's system name, for example "Linux", and the text "NULL" when uname fails or
// leaves it empty.
std::string systemModel() {
    struct utsname u;
    if (uname(&u) != 0 || u.sysname[0] == 0) return "NULL";
    return u.sysname;
}
}  // namespace

std::string PlatformHelper::jsonEscape(const std::string& text) {
    std::string out;
    // Unsigned on purpose: as signed values, UTF-8 bytes from 0x80 up would be negative and fall
    // into the control-character branch. Here they pass through unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof(buf), "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

// An empty part becomes the text "NULL". With idfv "a" and an empty idfa, the encoded text is
// {"idfv":"a","idfa":"NULL"}. The model stays outside the JSON, so it is neither escaped nor
// encoded.
std::string PlatformHelper::deviceIdFor(const std::string& model, const std::string& idfv, const std::string& idfa) {
    std::string json = "{\"idfv\":\"" + jsonEscape(idfv.empty() ? "NULL" : idfv) + "\",\"idfa\":\"" +
                       jsonEscape(idfa.empty() ? "NULL" : idfa) + "\"}";
    return "ios-" + (model.empty() ? std::string("NULL") : model) + "-" + qv::base64Encode(json);
}

std::string PlatformHelper::getDeviceId() {
    // Always the vendor-identifier form: a hardware address is never sent.
    std::string idfv;
    // Cleared on failure so that a partly filled value cannot enter the identifier; deviceIdFor
    // then writes "NULL".
    if (!QVInstallId::get(idfv)) idfv.clear();
    return deviceIdFor(systemModel(), idfv, std::string());
}

void PlatformHelper::setIdleTimerDisabled(bool disabled) {
    s_idleTimerDisabled = disabled;
    // The screen saver belongs to SDL's video subsystem, so without it only the flag changes.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        if (disabled) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
}

bool PlatformHelper::isIdleTimerDisabled() { return s_idleTimerDisabled; }

uint64_t PlatformHelper::getSelfMemory() {
    QVSysInfo_ios info;
    return static_cast<uint64_t>(info.selfMemory());
}

uint64_t PlatformHelper::getPhysicMemory() {
    QVSysInfo_ios info;
    return static_cast<uint64_t>(info.physicMemory());
}

uint32_t PlatformHelper::freeDiskKBFromBytes(double bytes) {
    // Negative (a failed query) and NaN give 0; anything past the range saturates.
    if (!(bytes > 0.0)) return 0;
    // As a double this constant is 2^64, the first value that no longer fits uint64_t; converting
    // it would be undefined.
    if (bytes >= 18446744073709551615.0) return 0xFFFFFFFFu;
    uint64_t kb = static_cast<uint64_t>(bytes) >> 10;
    // 1048576 bytes give 1024. 5000000000000 bytes would give 4882812500, above 4294967295, and so
    // saturate.
    return kb > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(kb);
}

uint32_t PlatformHelper::getFreeDiskSpaceKB() {
    QVSysInfo_ios info;
    return freeDiskKBFromBytes(info.freeDiskSpaceInBytes());
}

int PlatformHelper::getCurrentSetting() { return 1; }

void PlatformHelper::openURL(const char* url, int inApp) {
    if (url == nullptr) return;
    if (inApp == 1)
        QVWebViewController::openWithURL(url);
    else
        sg2d::SGUrlOpener::openURL(url);
}

bool PlatformHelper::rsaEncrypt(const std::string& plainText, std::string& output, const char* exponent,
                                const char* modulus) {
    // Cleared first, so every failure path leaves the output empty.
    output.clear();
    EVP_PKEY* key = publicKey(exponent, modulus);
    if (key == nullptr) {
        sg2d::SGLog("PlatformHelper: rsaEncrypt: the public key is malformed");
        return false;
    }
    // The modulus length in bytes, which is also the size of the encrypted block. A 1024-bit key
    // has 128 bytes and takes at most 117 bytes of text, giving 256 hexadecimal digits.
    const size_t keyBytes = static_cast<size_t>(EVP_PKEY_get_size(key));
    bool ok = false;
    // PKCS #1 v1.5 needs 11 bytes of the block for its padding.
    if (plainText.size() + 11 > keyBytes) {
        sg2d::SGLog("PlatformHelper: rsaEncrypt: %zu bytes do not fit a %zu-byte key", plainText.size(), keyBytes);
    } else {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
        std::vector<unsigned char> buffer(keyBytes, 0);
        // Passed in as the buffer's capacity and set by the call to the bytes written; the
        // comparison with keyBytes accepts a full block only.
        size_t outLen = buffer.size();
        if (ctx != nullptr && EVP_PKEY_encrypt_init(ctx) == 1 &&
            EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
            EVP_PKEY_encrypt(ctx, buffer.data(), &outLen, reinterpret_cast<const unsigned char*>(plainText.data()),
                             plainText.size()) == 1 &&
            outLen == keyBytes) {
            static const char digits[] = "0123456789ABCDEF";
            output.reserve(keyBytes * 2);
            for (unsigned char b : buffer) {
                // High half first, so the byte 0x0A is written as "0A" and each byte takes two
                // digits.
                output += digits[b >> 4];
                output += digits[b & 0x0F];
            }
            ok = true;
        } else {
            sg2d::SGLog("PlatformHelper: rsaEncrypt: encryption failed");
        }
        OPENSSL_cleanse(buffer.data(), buffer.size());
        EVP_PKEY_CTX_free(ctx);
    }
    EVP_PKEY_free(key);
    return ok;
}

int PlatformHelper::networkTypeFromStatuses(int localWiFiStatus, int internetStatus) {
    // Local Wi-Fi wins when its status is 1; otherwise the internet status decides. Statuses 0 and
    // 2 give mobile (2), 0 and 0 give none (3), and so does an unexpected value.
    int status = localWiFiStatus == 1 ? 1 : internetStatus;
    return (status == 1 || status == 2) ? status : kNetworkNone;
}

int PlatformHelper::getNetworkConnectedType() {
    int local = QVReachability::reachabilityForLocalWiFi()->currentReachabilityStatus();
    // Returns early so the internet connection is not queried once Wi-Fi is known.
    if (local == 1) return kNetworkWiFi;
    int internet = QVReachability::reachabilityForInternetConnection()->currentReachabilityStatus();
    return networkTypeFromStatuses(local, internet);
}

bool PlatformHelper::splitVoicePath(const char* path, std::string& directory, std::string& fileName) {
    directory.clear();
    fileName.clear();
    if (path == nullptr) return false;
    std::string p = path;
    size_t slash = p.find_last_of('/');
    if (slash == std::string::npos) return false;
    // "voice/a.wav" splits into "voice" and "a.wav". "/a.wav" gives an empty directory and
    // "voice/" an empty file name, and both still return true.
    directory = p.substr(0, slash);
    fileName = p.substr(slash + 1);
    return true;
}

void PlatformHelper::startRecording(const char* path, VoiceRecordFinishCallback finish, VoiceDataCallback data) {
    sg2d::SGLog("ios PlatformHelper::startRecording filepath:%s", path != nullptr ? path : "");
    std::string dir, name;
    // A null path or one without a slash ends here: the controller is not reached and neither
    // callback is called.
    if (!splitVoicePath(path, dir, name)) return;
    sg2d::SGLog("tmppath:%s; tmpname:%s", dir.c_str(), name.c_str());
    QVVocieController_C::getInstance()->goRecording(dir.c_str(), name.c_str(), finish, data);
}

void PlatformHelper::stopRecording(int send) { QVVocieController_C::getInstance()->goRecordingStop(send); }

void PlatformHelper::startPlayVoice(const char* path, VoicePlayFinishCallback finish) {
    std::string dir, name;
    // The same rule as for recording: a path that cannot be split starts nothing, and finish is
    // not called.
    if (!splitVoicePath(path, dir, name)) return;
    sg2d::SGLog("startPlayVoice tmppath:%s; tmpname:%s", dir.c_str(), name.c_str());
    QVVocieController_C::getInstance()->goPlaying(dir.c_str(), name.c_str(), finish);
}

void PlatformHelper::stopPlayVoice() { QVVocieController_C::getInstance()->goPlayingStop(); }

int PlatformHelper::getVoiceMeter() { return QVVocieController_C::getInstance()->getRecordingMeter(); }

int PlatformHelper::signalHost(int value) { return value; }
