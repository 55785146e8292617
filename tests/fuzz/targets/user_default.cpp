// The user defaults: the store file and the older XML file it takes values
// from (the first byte picks which file the rest becomes).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/platform/SGUserDefault.h"
#include "tests/fuzz/support/FuzzSupport.h"
#include "support/qv/QVTestTempDir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (size == 0) return 0;
    const std::string store = sg2d::SGUserDefault::getStoreFilePath();
    const std::string old = sg2d::SGUserDefault::getXMLFilePath();
    std::remove(store.c_str());
    std::remove(old.c_str());
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    qvtest::QVTestTempDir::writeFile((data[0] & 1) ? old : store, body);
    sg2d::SGUserDefault::purgeSharedUserDefault();
    sg2d::SGUserDefault* ud = sg2d::SGUserDefault::sharedUserDefault();
    (void)ud->getBoolForKey("isRecharged");
    (void)ud->getIntegerForKey("rechargeType", 3);
    ud->setIntegerForKey("fuzz", 1);
    (void)ud->flush();
    sg2d::SGUserDefault::purgeSharedUserDefault();
    return 0;
}
