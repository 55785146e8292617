/*
 * Keeps flags as strings in an in-memory map that is backed by a plist file, and drains an older
 * XML file into it. A getter asks the old file first; a value found there goes through the
 * matching setter into the store and is written out at once, otherwise the store answers. A setter
 * removes the old entry and changes the map only, so its value reaches the disk at the next flush
 * or synchronise. The store is a static of its own, which is why it outlives the singleton.
 */
#include "engine/platform/SGUserDefault.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include <tinyxml2.h>

#include "engine/base/SGDictionary.h"
#include "engine/base/SGString.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGFileUtils.h"
#include "engine/platform/SGFileUtilsIOS.h"

namespace sg2d {

namespace {

SGUserDefault* s_sharedUserDefault = nullptr;
std::string s_xmlFilePath;
bool s_xmlPathComputed = false;

// The platform store: values by key, loaded from its file on first use
// (and again when the save root moves), written out by synchronise().
class Store {
public:
    static Store& get() {
        static Store store;
        return store;
    }

    void setValue(const std::string& key, const std::string& value) {
        // Loading clears the map, so it has to come before the assignment or it would wipe the new
        // value.
        ensureLoaded();
        m_values[key] = value;
        m_dirty = true;
    }

    // When the key is missing, out is left as it was.
    bool value(const std::string& key, std::string* out) {
        ensureLoaded();
        auto it = m_values.find(key);
        if (it == m_values.end()) return false;
        *out = it->second;
        return true;
    }

    bool synchronise() {
        ensureLoaded();
        return writeOut();
    }

private:
    bool writeOut() {
        // With no change since the last load or save there is nothing to write, and that counts as
        // success.
        if (!m_dirty) return true;
        SGDictionary* dict = new SGDictionary();
        for (const auto& kv : m_values) {
            SGString* s = new SGString(kv.second);
            dict->setObject(s, kv.first);
            s->release();
        }
        // A fresh account has no save root yet.
        std::error_code ec;
        // The error_code form does not throw; a directory that cannot be made shows up as a failed
        // write just below.
        std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ec);
        bool ok = SGFileUtils::sharedFileUtils()->writeToFile(dict, m_path);
        dict->release();
        if (ok) {
            // Cleared only after a successful write, so a failed save is tried again by the next
            // synchronise.
            m_dirty = false;
        } else {
            SGLog("SGUserDefault: cannot save %s", m_path.c_str());
        }
        return ok;
    }

    void ensureLoaded() {
        // The path is worked out anew on each access, which is how a moved save root is noticed.
        std::string path = SGUserDefault::getStoreFilePath();
        if (m_loaded && path == m_path) return;
        // Has to run before m_values and m_path change, because writeOut saves the current map to
        // the current path.
        if (m_loaded && m_dirty) writeOut();  // nothing set under the old root is lost
        m_values.clear();
        m_dirty = false;
        m_path = path;
        // Set before the file is read, so a missing or unreadable file also counts as loaded and
        // is not tried again on each access.
        m_loaded = true;
        // This open only tests for the file: a missing one is normal and gives an empty store
        // without a log line, unlike one that exists but cannot be parsed.
        FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr) return;
        std::fclose(f);
        SGDictionary* dict = SGFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(path);
        if (dict == nullptr) {
            SGLog("SGUserDefault: store file %s is unreadable; starting empty", path.c_str());
            return;
        }
        SGDictElement* e = nullptr;
        SGDICT_FOREACH(dict, e) {
            // Entries that are not strings are skipped.
            SGString* s = dynamic_cast<SGString*>(e->getObject());
            if (s != nullptr) m_values[e->getStrKey()] = s->getString();
        }
        dict->release();
    }

    std::map<std::string, std::string> m_values;
    std::string m_path;
    bool m_loaded = false;
    bool m_dirty = false;
};

// The former file, parsed; null when there is nothing to find in it.
class LegacyFile {
public:
    // Finds the key's element; deletes an empty file as the old code did.
    tinyxml2::XMLElement* find(const char* key) {
        // The element returned belongs to m_doc, so it may be used only while this LegacyFile
        // lives.
        if (key == nullptr) return nullptr;
        const std::string& path = SGUserDefault::getXMLFilePath();
        FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr) return nullptr;
        std::fclose(f);
        unsigned long size = 0;
        unsigned char* bytes = SGFileUtils::sharedFileUtils()->getFileData(path.c_str(), "rb", &size);
        if (bytes == nullptr) {
            SGLog("SGUserDefault: can not read xml file");
            return nullptr;
        }
        // Parse copies the text into the document, so the bytes can be freed straight away.
        m_doc.Parse(reinterpret_cast<const char*>(bytes), size);
        delete[] bytes;
        tinyxml2::XMLElement* root = m_doc.RootElement();
        if (root == nullptr) {
            SGLog("SGUserDefault: read root node error");
            return nullptr;
        }
        tinyxml2::XMLElement* child = root->FirstChildElement();
        if (child == nullptr) {
            // Removing the last entry leaves a root without children on disk; the next lookup ends
            // up here and deletes the file.
            std::remove(path.c_str());
            return nullptr;
        }
        for (; child != nullptr; child = child->NextSiblingElement()) {
            // With duplicate keys the first element wins.
            if (std::string(child->Name()) == key) return child;
        }
        return nullptr;
    }

    // Deletes the element and saves the document over the old file. The element and its text must
    // not be used afterwards.
    void remove(tinyxml2::XMLElement* element) {
        if (element == nullptr) return;
        tinyxml2::XMLNode* parent = element->Parent();
        if (parent != nullptr) parent->DeleteChild(element);
        if (m_doc.SaveFile(SGUserDefault::getXMLFilePath().c_str()) != tinyxml2::XML_SUCCESS) {
            SGLog("SGUserDefault: cannot save %s", SGUserDefault::getXMLFilePath().c_str());
        }
    }

private:
    // Whitespace is kept, so a text of " true " does not equal "true".
    tinyxml2::XMLDocument m_doc{true, tinyxml2::PRESERVE_WHITESPACE};
};

void deleteLegacyEntry(const char* key) {
    LegacyFile legacy;
    tinyxml2::XMLElement* el = legacy.find(key);
    if (el != nullptr) legacy.remove(el);
}

// Stops at the first character that is not a digit: "12abc" gives 12, and "abc" gives 0.
int parseDecimal(const char* text) { return static_cast<int>(std::strtol(text, nullptr, 10)); }

}  // namespace

SGUserDefault* SGUserDefault::sharedUserDefault() {
    if (s_sharedUserDefault == nullptr) {
        // Fixed for the singleton's life; a purge lets the next one look again.
        s_xmlPathComputed = false;
        getXMLFilePath();
        s_sharedUserDefault = new SGUserDefault();
    }
    return s_sharedUserDefault;
}

void SGUserDefault::purgeSharedUserDefault() {
    delete s_sharedUserDefault;
    s_sharedUserDefault = nullptr;
}

const std::string& SGUserDefault::getXMLFilePath() {
    if (!s_xmlPathComputed) {
        s_xmlFilePath = SGFileUtils::sharedFileUtils()->getWritablePathOfKind(
                            SGFileUtilsIOS::kWritablePathCaches) +
                        "UserDefault.xml";
        s_xmlPathComputed = true;
    }
    return s_xmlFilePath;
}

// Not cached, unlike the XML path, so it follows the save root.
std::string SGUserDefault::getStoreFilePath() { return SGFileUtilsIOS::getSaveRoot() + "/UserDefault.plist"; }

bool SGUserDefault::getBoolForKey(const char* pKey) { return getBoolForKey(pKey, false); }

bool SGUserDefault::getBoolForKey(const char* pKey, bool defaultValue) {
    if (pKey == nullptr) return defaultValue;
    {
        LegacyFile legacy;
        tinyxml2::XMLElement* el = legacy.find(pKey);
        if (el != nullptr) {
            const char* text = el->GetText();
            if (text != nullptr) {
                // Only the exact text "true" counts; "1" or "True" in the old file reads as false.
                bool value = std::string(text) == "true";
                setBoolForKey(pKey, value);  // also drops the legacy entry
                // The entry has just left the old file, so until this write the value exists only
                // in memory.
                Store::get().synchronise();
                return value;
            }
            // An element without text holds no value: it is dropped and the store is asked
            // instead.
            legacy.remove(el);
        }
    }
    std::string stored;
    if (Store::get().value(pKey, &stored)) return SGString(stored).boolValue();
    return defaultValue;
}

int SGUserDefault::getIntegerForKey(const char* pKey) { return getIntegerForKey(pKey, 0); }

int SGUserDefault::getIntegerForKey(const char* pKey, int defaultValue) {
    if (pKey == nullptr) return defaultValue;
    {
        LegacyFile legacy;
        tinyxml2::XMLElement* el = legacy.find(pKey);
        if (el != nullptr) {
            const char* text = el->GetText();
            if (text != nullptr) {
                int value = parseDecimal(text);
                // The setter parses the old file for itself and removes the entry there; this
                // document and its text are not touched.
                setIntegerForKey(pKey, value);
                Store::get().synchronise();
                return value;
            }
            legacy.remove(el);
        }
    }
    std::string stored;
    if (Store::get().value(pKey, &stored)) return SGString(stored).intValue();
    return defaultValue;
}

void SGUserDefault::setBoolForKey(const char* pKey, bool value) {
    if (pKey == nullptr) return;
    // The getters look in the old file first, so an entry left there would hide the new value and
    // then overwrite it in the store.
    deleteLegacyEntry(pKey);
    Store::get().setValue(pKey, value ? "1" : "0");
}

void SGUserDefault::setIntegerForKey(const char* pKey, int value) {
    if (pKey == nullptr) return;
    deleteLegacyEntry(pKey);
    Store::get().setValue(pKey, std::to_string(value));
}

bool SGUserDefault::flush() { return Store::get().synchronise(); }

}  // namespace sg2d
