/*
 * Wraps one sgArray record in a reference-counted object; most methods forward to the sgArray
 * functions, which do the retaining, shifting and growing. The constructors set the record and the
 * init methods only swap in another fresh one, so the methods use it without a null test. Objects
 * passed in must be non-null and indexes in range, because nothing here checks them.
 */
#include "engine/base/SGArray.h"

#include "engine/base/SGDataVisitor.h"
#include "engine/platform/SGCommon.h"

namespace sg2d {

SGArray::SGArray() : data(sgArrayNew(1)) {}

SGArray::SGArray(uint32_t capacity) : data(sgArrayNew(capacity)) {}

SGArray::~SGArray() { sgArrayFree(data); }

SGArray* SGArray::create() {
    auto* a = new SGArray();
    a->autorelease();
    return a;
}

SGArray* SGArray::createWithCapacity(uint32_t capacity) {
    auto* a = new SGArray(capacity);
    a->autorelease();
    return a;
}

bool SGArray::init() { return initWithCapacity(1); }

bool SGArray::initWithCapacity(uint32_t capacity) {
    sgArray* old = data;
    data = sgArrayNew(capacity);
    // Freed only after the swap, since releasing the old elements may run destructors that use
    // this array.
    sgArrayFree(old);
    return true;
}

bool SGArray::initWithArray(const SGArray* other) {
    if (other == this) return true;
    // Sized up front because sgArrayAppendArray does not grow. The new elements are retained
    // before the old ones are released, so an object held by both lists survives.
    sgArray* fresh = sgArrayNew(other ? other->data->num : 1);
    if (other) sgArrayAppendArray(fresh, other->data);
    sgArray* old = data;
    data = fresh;
    sgArrayFree(old);
    return true;
}

uint32_t SGArray::indexOfObject(const SGObject* object) const { return sgArrayGetIndexOfObject(data, object); }

bool SGArray::containsObject(const SGObject* object) const { return sgArrayContainsObject(data, object); }

void SGArray::addObject(SGObject* object) {
    // Appends come in runs: the common case is one test and a store.
    if (data->num < data->max) {
        object->retain();
        data->arr[data->num++] = object;
        return;
    }
    sgArrayAppendObjectWithResize(data, object);
}

void SGArray::addObjectsFromArray(const SGArray* other) {
    if (other) sgArrayAppendArrayWithResize(data, other->data);
}

void SGArray::insertObject(SGObject* object, uint32_t index) { sgArrayInsertObjectAtIndex(data, object, index); }

void SGArray::removeObject(SGObject* object, bool releaseObj) { sgArrayRemoveObject(data, object, releaseObj); }

void SGArray::removeObjectAtIndex(uint32_t index, bool releaseObj) {
    sgArrayRemoveObjectAtIndex(data, index, releaseObj);
}

void SGArray::removeAllObjects() { sgArrayRemoveAllObjects(data); }

// Inserting before removing lets an object replace itself without its count reaching zero. With
// [A, B, C], index 1 and X, the insert gives [A, X, B, C] and removing index 2 gives [A, X, C].
void SGArray::replaceObjectAtIndex(uint32_t index, SGObject* object) {
    sgArrayInsertObjectAtIndex(data, object, index);
    sgArrayRemoveObjectAtIndex(data, index + 1, true);
}

SGObject* SGArray::copyWithZone(SGZone*) {
    auto* copied = new SGArray(data->num);
    for (uint32_t i = 0; i < data->num && data->arr[i]; ++i) {
        SGObject* c = data->arr[i]->copy();
        if (!c) {
            // Storing null would break every later walk; leave it out.
            SGLog("SGArray: element %u cannot be copied, left out of the copy", i);
            continue;
        }
        copied->addObject(c);
        // The copy's list took its own reference, so the one from copy() is given back.
        c->release();
    }
    return copied;
}

void SGArray::acceptVisitor(SGDataVisitor& visitor) { visitor.visit(this); }

SGArray::Snapshot::Snapshot(const SGArray* array) {
    if (!array) return;
    m_items.reserve(array->data->num);
    for (uint32_t i = 0; i < array->data->num && array->data->arr[i]; ++i) {
        array->data->arr[i]->retain();
        m_items.push_back(array->data->arr[i]);
    }
}

SGArray::Snapshot::~Snapshot() {
    for (SGObject* o : m_items) o->release();
}

}  // namespace sg2d
