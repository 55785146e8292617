// A small persistent key-value store for flags kept across launches.
//
// Values live in a store file of our own in the save root
// ("UserDefault.plist", written to a temporary file and renamed by `flush`).
// The older "UserDefault.xml" in the caches directory is still honoured: a
// value found there moves into the store the first time its key is read or
// written, and its entry is removed from the old file.
//
//   SGUserDefault* ud = SGUserDefault::sharedUserDefault();
//   ud->setBoolForKey("isRecharged", true);
//   ud->setIntegerForKey("rechargeType", 2);
//   ud->flush();
#pragma once

#include <string>

namespace sg2d {

class SGUserDefault {
public:
    static SGUserDefault* sharedUserDefault();
    // Forgets the singleton; values already set stay in the store.
    static void purgeSharedUserDefault();

    bool getBoolForKey(const char* pKey);
    bool getBoolForKey(const char* pKey, bool defaultValue);
    int getIntegerForKey(const char* pKey);
    int getIntegerForKey(const char* pKey, int defaultValue);

    void setBoolForKey(const char* pKey, bool value);
    void setIntegerForKey(const char* pKey, int value);

    // Writes the store to disk; false when that failed.
    bool flush();

    // Path of the former file, fixed on the first sharedUserDefault.
    static const std::string& getXMLFilePath();
    // Path of the store file under the current save root.
    static std::string getStoreFilePath();

private:
    SGUserDefault() = default;
};

}  // namespace sg2d
