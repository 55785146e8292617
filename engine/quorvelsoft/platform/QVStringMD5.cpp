/*
 * Hashes the text in one OpenSSL call, then appends each digest byte to out as two digits.
 */
#include "engine/quorvelsoft/platform/QVStringMD5.h"

#include <openssl/evp.h>

#include <cstdio>

bool QVStringMD5::stringFromMD5(const std::string& text, std::string& out) {
    out.clear();
    if (text.empty()) return false;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr) != 1 || len != 16) return false;
    char hex[3];
    for (unsigned int i = 0; i < len; ++i) {
        // Zero padding writes byte 5 as 05, keeping the length at 32.
        std::snprintf(hex, sizeof(hex), "%02x", digest[i]);
        out += hex;
    }
    return true;
}
