// A hash map from a string or an integer key to a retained object.
//
// The first insertion fixes the key type for the dictionary's whole life;
// never mix string and integer keys in one dictionary. Iteration is in
// insertion order (replacing a key's object moves it to the end). String keys
// keep at most their last 256 characters.
//
// Walking: SGDICT_FOREACH takes the next element before running the body, so
// the body may remove the element it is on. To remove other elements, collect
// their keys first and remove after the walk.
#pragma once

#include <cstddef>
#include <string>

#include <uthash.h>

#include "engine/base/SGObject.h"

namespace sg2d {

class SGArray;

class SGDictElement {
public:
    static constexpr int kMaxKeyLength = 256;

    const char* getStrKey() const { return m_szKey; }
    int getIntKey() const { return m_iKey; }
    SGObject* getObject() const { return m_pObject; }

private:
    friend class SGDictionary;
    SGDictElement(const char* key, size_t len, SGObject* object);
    SGDictElement(int key, SGObject* object);

    char m_szKey[kMaxKeyLength + 1];
    int m_iKey;
    SGObject* m_pObject;

public:
    UT_hash_handle hh;
};

class SGDictionary : public SGObject {
public:
    enum SGDictType { kSGDictUnknown = 0, kSGDictStr = 1, kSGDictInt = 2 };

    SGDictionary();
    ~SGDictionary() override;

    static SGDictionary* create();
    // Read from a property-list file through the file utilities; null when
    // the file cannot be read. The first is autoreleased, the second is owned
    // by the caller.
    static SGDictionary* createWithContentsOfFile(const char* path);
    static SGDictionary* createWithContentsOfFileThreadSafe(const char* path);

    unsigned int count() const;
    int getDictType() const { return m_eDictType; }

    // Not retained for the caller; null when absent.
    SGObject* objectForKey(const std::string& key) const;
    SGObject* objectForKey(int key) const;

    void setObject(SGObject* object, const std::string& key);
    void setObject(SGObject* object, int key);

    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(int key);
    // Each element of keys must be an SGString.
    void removeObjectsForKeys(SGArray* keys);
    void removeAllObjects();

    // Null when empty; else an autoreleased array of the keys (SGString or
    // SGInteger boxes) whose element holds exactly object.
    SGArray* allKeysForObject(SGObject* object) const;

    // A new dictionary of copies of the values; the caller owns it.
    SGObject* copyWithZone(SGZone* zone) override;
    void acceptVisitor(SGDataVisitor& visitor) override;

    // Insertion-order walk (see SGDICT_FOREACH).
    SGDictElement* firstElement() const { return m_pElements; }
    static SGDictElement* nextElement(const SGDictElement* e) {
        return e ? static_cast<SGDictElement*>(e->hh.next) : nullptr;
    }

private:
    void setObjectUnSafe(SGObject* object, const char* key, size_t len);
    void setObjectUnSafe(SGObject* object, int key);
    void removeElement(SGDictElement* element);

    SGDictElement* m_pElements = nullptr;
    SGDictType m_eDictType = kSGDictUnknown;
};

}  // namespace sg2d

#define SG_DICT_CAT2_(a, b) a##b
#define SG_DICT_CAT_(a, b) SG_DICT_CAT2_(a, b)

// for (each element in insertion order); `__el__` is an SGDictElement*.
#define SGDICT_FOREACH(__dict__, __el__)                                                             \
    for (sg2d::SGDictElement* SG_DICT_CAT_(sgNext_, __LINE__) =                                      \
             ((__el__) = (__dict__) ? (__dict__)->firstElement() : nullptr,                          \
             sg2d::SGDictionary::nextElement(__el__));                                               \
         (__el__) != nullptr;                                                                         \
         (__el__) = SG_DICT_CAT_(sgNext_, __LINE__),                                                  \
                       SG_DICT_CAT_(sgNext_, __LINE__) = sg2d::SGDictionary::nextElement(__el__))
