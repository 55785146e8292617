// The tables of this file hash their keys with the standard library's string
// hash (a word at a time) instead of uthash's default, which goes a byte at a
// time: a lookup is mostly its hash. Only this file adds to or searches the
// tables; their walks follow insertion order, whatever the hash.
#include <functional>
#include <string_view>
// Must be defined before SGDictionary.h pulls in uthash.h, which takes up its own default
// otherwise. Integer keys pass through it too, as the bytes of an int, hence the cast by way of
// const void*. The result is cut to unsigned, the width uthash stores.
#define HASH_FUNCTION(keyptr, keylen, hashv)                                                            \
    (hashv) = static_cast<unsigned>(                                                                  \
        std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(                      \
                                                           static_cast<const void*>(keyptr)),         \
                                                       static_cast<size_t>(keylen))))

#include "engine/base/SGDictionary.h"

#include <cstring>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/base/SGDataVisitor.h"
#include "engine/base/SGInteger.h"
#include "engine/base/SGString.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGFileUtils.h"

namespace sg2d {

namespace {

// Long keys keep their last kMaxKeyLength characters.
void truncatedKey(const std::string& key, const char** out, size_t* len) {
    // The result points into key's own buffer, so it is valid only while key lives unchanged. A
    // key of 300 characters gives an offset of 44 and a length of 256; one of 256 or fewer is
    // passed on whole.
    const size_t n = key.size();
    const size_t max = SGDictElement::kMaxKeyLength;
    *out = key.c_str() + (n > max ? n - max : 0);
    *len = n > max ? max : n;
}

}  // namespace

// Takes over a reference the caller has already retained. len must not exceed kMaxKeyLength, or
// the copy and its terminator overrun m_szKey; setObject() ensures this through truncatedKey().
SGDictElement::SGDictElement(const char* key, size_t len, SGObject* object)
    : m_iKey(0), m_pObject(object), hh() {
    std::memcpy(m_szKey, key, len);
    m_szKey[len] = '\0';
}

// The empty string keeps getStrKey() terminated on an integer element.
SGDictElement::SGDictElement(int key, SGObject* object) : m_iKey(key), m_pObject(object), hh() {
    m_szKey[0] = '\0';
}

SGDictionary::SGDictionary() = default;

SGDictionary::~SGDictionary() { removeAllObjects(); }

// The caller gets no reference of its own and must retain the result to keep it past the current
// pool.
SGDictionary* SGDictionary::create() {
    auto* d = new SGDictionary();
    d->autorelease();
    return d;
}

SGDictionary* SGDictionary::createWithContentsOfFileThreadSafe(const char* path) {
    if (!path) return nullptr;
    return SGFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(path);
}

SGDictionary* SGDictionary::createWithContentsOfFile(const char* path) {
    SGDictionary* d = createWithContentsOfFileThreadSafe(path);
    if (d) d->autorelease();
    return d;
}

unsigned int SGDictionary::count() const { return m_pElements ? HASH_COUNT(m_pElements) : 0; }

SGObject* SGDictionary::objectForKey(const std::string& key) const {
    // With no insertion yet there is no key type to contradict, so the miss is silent; only a real
    // mismatch is logged.
    if (m_eDictType == kSGDictUnknown) return nullptr;
    if (m_eDictType != kSGDictStr) {
        SGLog("SGDictionary: string key looked up in an integer-keyed dictionary");
        return nullptr;
    }
    SGDictElement* e = nullptr;
    SGDictElement* head = m_pElements;
    HASH_FIND(hh, head, key.data(), static_cast<unsigned>(key.size()), e);
    return e ? e->m_pObject : nullptr;
}

SGObject* SGDictionary::objectForKey(int key) const {
    if (m_eDictType == kSGDictUnknown) return nullptr;
    if (m_eDictType != kSGDictInt) {
        SGLog("SGDictionary: integer key looked up in a string-keyed dictionary");
        return nullptr;
    }
    SGDictElement* e = nullptr;
    SGDictElement* head = m_pElements;
    // Hashes and compares the raw bytes of the int, so key must have the same type as m_iKey.
    HASH_FIND_INT(head, &key, e);
    return e ? e->m_pObject : nullptr;
}

void SGDictionary::setObject(SGObject* object, const std::string& key) {
    if (!object) {
        SGLog("SGDictionary: null object for key \"%s\" ignored", key.c_str());
        return;
    }
    // The type is fixed only after the null check: a refused null object leaves an untyped
    // dictionary open to either kind of key.
    if (m_eDictType == kSGDictUnknown) m_eDictType = kSGDictStr;
    if (m_eDictType != kSGDictStr) {
        SGLog("SGDictionary: string key \"%s\" refused by an integer-keyed dictionary", key.c_str());
        return;
    }
    const char* k = nullptr;
    size_t len = 0;
    truncatedKey(key, &k, &len);
    // Searched under the stored (possibly shortened) key, so setting a long
    // key twice replaces instead of adding a second element.
    SGDictElement* e = nullptr;
    HASH_FIND(hh, m_pElements, k, static_cast<unsigned>(len), e);
    if (e) {
        // Setting the same object again changes neither its reference count nor its place in the
        // order.
        if (e->m_pObject == object) return;
        SGObject* old = e->m_pObject;
        old->retain();  // keeps it alive until the new element is in place
        // Remove and add, not overwrite: with keys a, b, c, a new object for a leaves the order b,
        // c, a.
        removeElement(e);
        setObjectUnSafe(object, k, len);
        old->release();
        return;
    }
    setObjectUnSafe(object, k, len);
}

void SGDictionary::setObject(SGObject* object, int key) {
    if (!object) {
        SGLog("SGDictionary: null object for key %d ignored", key);
        return;
    }
    if (m_eDictType == kSGDictUnknown) m_eDictType = kSGDictInt;
    if (m_eDictType != kSGDictInt) {
        SGLog("SGDictionary: integer key %d refused by a string-keyed dictionary", key);
        return;
    }
    SGDictElement* e = nullptr;
    HASH_FIND_INT(m_pElements, &key, e);
    if (e) {
        if (e->m_pObject == object) return;
        SGObject* old = e->m_pObject;
        // With a count of 1, this makes it 2, removeElement() brings it back to 1, and the final
        // release destroys the object only once its successor can be found.
        old->retain();
        removeElement(e);
        setObjectUnSafe(object, key);
        old->release();
        return;
    }
    setObjectUnSafe(object, key);
}

// Expects a non-null object, a string-typed dictionary and a key not yet present: uthash does not
// check for duplicates here.
void SGDictionary::setObjectUnSafe(SGObject* object, const char* key, size_t len) {
    object->retain();
    auto* e = new SGDictElement(key, len, object);
    // uthash keeps the key pointer and does not copy the key, so it must be the element's own
    // buffer and never the caller's string.
    HASH_ADD_KEYPTR(hh, m_pElements, e->m_szKey, static_cast<unsigned>(len), e);
}

void SGDictionary::setObjectUnSafe(SGObject* object, int key) {
    object->retain();
    auto* e = new SGDictElement(key, object);
    HASH_ADD_INT(m_pElements, m_iKey, e);
}

void SGDictionary::removeElement(SGDictElement* e) {
    // Unlink before the release: the object's destructor may use this
    // dictionary again.
    HASH_DEL(m_pElements, e);
    SGObject* o = e->m_pObject;
    delete e;
    o->release();
}

void SGDictionary::removeObjectForKey(const std::string& key) {
    // Also returns for a dictionary that never held anything. The type check keeps string bytes
    // from being compared with integer keys.
    if (m_eDictType != kSGDictStr) return;
    SGDictElement* e = nullptr;
    HASH_FIND(hh, m_pElements, key.data(), static_cast<unsigned>(key.size()), e);
    if (e) removeElement(e);
}

void SGDictionary::removeObjectForKey(int key) {
    if (m_eDictType != kSGDictInt) return;
    SGDictElement* e = nullptr;
    HASH_FIND_INT(m_pElements, &key, e);
    if (e) removeElement(e);
}

void SGDictionary::removeObjectsForKeys(SGArray* keys) {
    if (!keys) return;
    SGArray::Snapshot walk(keys);
    for (SGObject* o : walk) {
        // The cast gives null for a box of another class, so one wrong entry is skipped and the
        // rest are still removed.
        auto* s = dynamic_cast<SGString*>(o);
        if (s) {
            removeObjectForKey(s->getString());
        } else {
            SGLog("SGDictionary: removeObjectsForKeys skips a key that is not a string");
        }
    }
}

// The key type stays fixed afterwards: an emptied string dictionary still refuses integer keys.
void SGDictionary::removeAllObjects() {
    if (!m_pElements) return;
    // Detach the whole table first, then release: destructors that use this
    // dictionary see it empty instead of half torn down.
    std::vector<SGDictElement*> taken;
    taken.reserve(HASH_COUNT(m_pElements));
    for (SGDictElement* e = m_pElements; e; e = static_cast<SGDictElement*>(e->hh.next)) taken.push_back(e);
    // Frees uthash's own bookkeeping and nulls the head, but not the elements; from here only
    // taken reaches them.
    HASH_CLEAR(hh, m_pElements);
    for (SGDictElement* e : taken) {
        SGObject* o = e->m_pObject;
        delete e;
        o->release();
    }
}

SGArray* SGDictionary::allKeysForObject(SGObject* object) const {
    if (count() == 0) return nullptr;
    SGArray* keys = SGArray::createWithCapacity(count());
    for (SGDictElement* e = m_pElements; e; e = static_cast<SGDictElement*>(e->hh.next)) {
        // Compares pointers, not contents: an equal but separate object does not match. A filled
        // dictionary without a match gives an empty array, not null.
        if (e->m_pObject != object) continue;
        SGObject* key = nullptr;
        if (m_eDictType == kSGDictStr) {
            key = new SGString(e->m_szKey);
        } else {
            key = new SGInteger(e->m_iKey);
        }
        keys->addObject(key);
        key->release();
    }
    return keys;
}

// Walks in insertion order, so the copy has the same order. If no value is copied, the new
// dictionary's key type stays open even where the source's is fixed.
SGObject* SGDictionary::copyWithZone(SGZone*) {
    auto* copied = new SGDictionary();
    for (SGDictElement* e = m_pElements; e; e = static_cast<SGDictElement*>(e->hh.next)) {
        SGObject* value = e->m_pObject->copy();
        if (!value) {
            SGLog("SGDictionary: value of key \"%s\" cannot be copied, left out of the copy",
                  m_eDictType == kSGDictStr ? e->m_szKey : "(integer)");
            continue;
        }
        if (m_eDictType == kSGDictStr) {
            copied->setObject(value, std::string(e->m_szKey));
        } else {
            copied->setObject(value, e->m_iKey);
        }
        // setObject() took its own reference, so this drops the one that came with the copy.
        value->release();
    }
    return copied;
}

// Passing this with its static type picks the visitor's overload for dictionaries.
void SGDictionary::acceptVisitor(SGDataVisitor& visitor) { visitor.visit(this); }

}  // namespace sg2d
