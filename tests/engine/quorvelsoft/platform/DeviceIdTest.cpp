#include <gtest/gtest.h>

#include "engine/platform/SGFileUtils.h"
#include <openssl/evp.h>

#include <thread>
#include <vector>

#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/platform/QVDeviceIdentifier.h"
#include "engine/quorvelsoft/platform/QVInstallId.h"
#include "support/base/TestRegex.h"
#include "support/qv/QVTestRoots.h"

namespace {

std::string base64Decode(const std::string& b64) {
    std::vector<unsigned char> out(b64.size());
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(b64.data()),
                            static_cast<int>(b64.size()));
    if (n < 0) return "<bad>";
    size_t pad = 0;
    if (!b64.empty() && b64.back() == '=') ++pad;
    if (b64.size() > 1 && b64[b64.size() - 2] == '=') ++pad;
    return std::string(reinterpret_cast<char*>(out.data()), static_cast<size_t>(n) - pad);
}

// Splits "ios-<model>-<base64>" and decodes the JSON.
bool parseDeviceId(const std::string& id, std::string& model, std::string& json) {
    if (id.rfind("ios-", 0) != 0) return false;
    size_t dash = id.find('-', 4);
    if (dash == std::string::npos) return false;
    model = id.substr(4, dash - 4);
    json = base64Decode(id.substr(dash + 1));
    return true;
}

TEST(DeviceId, HasTheVendorFormWithTheInstallIdAndNoHardwareAddress) {
    qvtest::QVTestRoots roots;
    std::string id = PlatformHelper::getDeviceId();
    std::string model, json;
    ASSERT_TRUE(parseDeviceId(id, model, json)) << id;
    EXPECT_FALSE(model.empty());
    std::vector<std::string> m;
    ASSERT_TRUE(qvtest::Regex(R"re(\{"idfv":"([0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12})","idfa":"NULL"\})re").matches(json, &m))
        << json;
    std::string mac;
    if (QVDeviceIdentifier::macaddressQv(mac)) {
        EXPECT_EQ(json.find(mac), std::string::npos);
        EXPECT_EQ(id.find(mac), std::string::npos);
    }
    std::string saved;
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(roots.save(QVInstallId::fileName()), saved));
    EXPECT_EQ(saved, m[1] + "\n");
}

TEST(DeviceId, IsStableAcrossRunsAndNewPerInstall) {
    qvtest::QVTestRoots roots;
    std::string first = PlatformHelper::getDeviceId();
    // A later run reads the saved id back.
    EXPECT_EQ(PlatformHelper::getDeviceId(), first);
    EXPECT_EQ(PlatformHelper::getDeviceId(), first);
    // A fresh install (no saved id) gets another one.
    ASSERT_EQ(std::remove(roots.save(QVInstallId::fileName()).c_str()), 0);
    std::string second = PlatformHelper::getDeviceId();
    EXPECT_NE(second, first);
    EXPECT_EQ(PlatformHelper::getDeviceId(), second);
}

TEST(DeviceId, ADamagedSavedIdIsReplacedOnce) {
    qvtest::QVTestRoots roots;
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.save(QVInstallId::fileName()), "\"},\"x\":\"evil"));
    std::string a, b;
    ASSERT_TRUE(QVInstallId::get(a));
    EXPECT_TRUE(QVInstallId::isWellFormed(a));
    ASSERT_TRUE(QVInstallId::get(b));
    EXPECT_EQ(a, b);
}

TEST(DeviceId, ConcurrentFirstRunsAgreeOnOneId) {
    qvtest::QVTestRoots roots;
    // Engine singletons are main-thread objects: make the file utilities here
    // so the threads race only on the id file itself.
    sg2d::SGFileUtils::sharedFileUtils();
    std::string ids[4];
    std::vector<std::thread> threads;
    for (std::string& s : ids) threads.emplace_back([&s] { QVInstallId::get(s); });
    for (std::thread& t : threads) t.join();
    for (const std::string& s : ids) EXPECT_EQ(s, ids[0]);
}

TEST(DeviceId, ValuesAreEscapedInTheJson) {
    std::string model, json;
    ASSERT_TRUE(parseDeviceId(PlatformHelper::deviceIdFor("Linux", "a\"b\\c\n", ""), model, json));
    EXPECT_EQ(model, "Linux");
    EXPECT_EQ(json, "{\"idfv\":\"a\\\"b\\\\c\\n\",\"idfa\":\"NULL\"}");
    std::string id = PlatformHelper::deviceIdFor("", "", "");
    ASSERT_TRUE(parseDeviceId(id, model, json));
    EXPECT_EQ(model, "NULL");
    EXPECT_EQ(json, "{\"idfv\":\"NULL\",\"idfa\":\"NULL\"}");
    EXPECT_EQ(id, "ios-NULL-eyJpZGZ2IjoiTlVMTCIsImlkZmEiOiJOVUxMIn0=");
}

TEST(DeviceId, WellFormedIds) {
    EXPECT_TRUE(QVInstallId::isWellFormed("3F2504E0-4F89-41D3-9A0C-0305E82C3301"));
    EXPECT_FALSE(QVInstallId::isWellFormed("3F2504E0-4F89-41D3-9A0C-0305E82C330"));
    EXPECT_FALSE(QVInstallId::isWellFormed("3F2504E0x4F89-41D3-9A0C-0305E82C3301"));
    EXPECT_FALSE(QVInstallId::isWellFormed("3F2504E0-4F89-41D3-9A0C-0305E82C33\"1"));
}

}  // namespace
