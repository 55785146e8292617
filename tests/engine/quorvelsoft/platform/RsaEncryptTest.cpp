#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>
#include <vector>

#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "support/base/TestRegex.h"

namespace {

// A key pair made for the test, with its public half as decimal strings.
class RsaKey {
public:
    explicit RsaKey(unsigned bits) {
        key_ = EVP_RSA_gen(bits);
        if (key_ == nullptr) return;
        BIGNUM* n = nullptr;
        BIGNUM* e = nullptr;
        EVP_PKEY_get_bn_param(key_, OSSL_PKEY_PARAM_RSA_N, &n);
        EVP_PKEY_get_bn_param(key_, OSSL_PKEY_PARAM_RSA_E, &e);
        char* nd = BN_bn2dec(n);
        char* ed = BN_bn2dec(e);
        modulus = nd;
        exponent = ed;
        OPENSSL_free(nd);
        OPENSSL_free(ed);
        BN_free(n);
        BN_free(e);
    }
    ~RsaKey() { EVP_PKEY_free(key_); }
    bool ok() const { return key_ != nullptr; }

    bool decryptHex(const std::string& hex, std::string& plain) {
        std::vector<unsigned char> bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key_, nullptr);
        std::vector<unsigned char> out(bytes.size());
        size_t len = out.size();
        bool ok = EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
                  EVP_PKEY_decrypt(ctx, out.data(), &len, bytes.data(), bytes.size()) == 1;
        EVP_PKEY_CTX_free(ctx);
        if (ok) plain.assign(reinterpret_cast<char*>(out.data()), len);
        return ok;
    }

    std::string exponent, modulus;

private:
    EVP_PKEY* key_ = nullptr;
};

RsaKey& key512() {
    static RsaKey k(512);
    return k;
}

TEST(RsaEncrypt, OutputDecryptsWithThePrivateKey) {
    RsaKey& k = key512();
    ASSERT_TRUE(k.ok());
    for (std::string plain : {std::string("secret-password"), std::string(), std::string(53, 'x'),
                              std::string("a\0b", 3)}) {
        std::string out = "stale";
        ASSERT_TRUE(PlatformHelper::rsaEncrypt(plain, out, k.exponent.c_str(), k.modulus.c_str()));
        EXPECT_TRUE(qvtest::regexMatches(out, "[0-9A-F]{128}")) << out;
        std::string back;
        ASSERT_TRUE(k.decryptHex(out, back));
        EXPECT_EQ(back, plain);
    }
}

TEST(RsaEncrypt, PaddingIsRandomisedPerCall) {
    RsaKey& k = key512();
    std::string a, b;
    ASSERT_TRUE(PlatformHelper::rsaEncrypt("same", a, k.exponent.c_str(), k.modulus.c_str()));
    ASSERT_TRUE(PlatformHelper::rsaEncrypt("same", b, k.exponent.c_str(), k.modulus.c_str()));
    EXPECT_NE(a, b);
}

TEST(RsaEncrypt, TooLongTextIsAReportedFailureWithTheOutputCleared) {
    RsaKey& k = key512();
    std::string out = "previous content";
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(PlatformHelper::rsaEncrypt(std::string(54, 'p') + "TOPSECRET", out, k.exponent.c_str(),
                                            k.modulus.c_str()));
    std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(out.empty());
    // The plain text never reaches the log.
    EXPECT_EQ(log.find("TOPSECRET"), std::string::npos);
    EXPECT_NE(log.find("rsaEncrypt"), std::string::npos);
}

struct BadKey {
    const char* exponent;
    const char* modulus;
};

class RsaBadKey : public ::testing::TestWithParam<BadKey> {};

TEST_P(RsaBadKey, MalformedKeysFailWithTheOutputCleared) {
    std::string out = "previous content";
    EXPECT_FALSE(PlatformHelper::rsaEncrypt("pw", out, GetParam().exponent, GetParam().modulus));
    EXPECT_TRUE(out.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RsaBadKey,
    ::testing::Values(BadKey{"65537", nullptr}, BadKey{nullptr, "123"}, BadKey{"65537", ""}, BadKey{"", "12345"},
                      BadKey{"65537", "12a45"}, BadKey{"65537", "-12345"}, BadKey{"0", "1234567"},
                      BadKey{"65537", "0"}, BadKey{"65537", "1234567890"},  // far too small
                      BadKey{"65537", " 12345"}));

TEST(RsaEncrypt, ALargerKeyGivesItsOwnBlockSize) {
    RsaKey k(1024);
    ASSERT_TRUE(k.ok());
    std::string out;
    ASSERT_TRUE(PlatformHelper::rsaEncrypt(std::string(117, 'y'), out, k.exponent.c_str(), k.modulus.c_str()));
    EXPECT_EQ(out.size(), 256u);
    std::string back;
    ASSERT_TRUE(k.decryptHex(out, back));
    EXPECT_EQ(back, std::string(117, 'y'));
    EXPECT_FALSE(PlatformHelper::rsaEncrypt(std::string(118, 'y'), out, k.exponent.c_str(), k.modulus.c_str()));
}

}  // namespace
