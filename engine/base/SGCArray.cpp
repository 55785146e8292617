/*
 * Implements two growable pointer lists on malloc blocks: sgArray, which owns a reference to each
 * element, and sgCArray, which only stores addresses. An sgArray insert or resizing append goes
 * through sgArrayEnsureExtraCapacity first, then retains and stores. Removal works the other way
 * round: the record is brought to its final state and only then are elements released, because a
 * release can run code that re-enters the same array.
 */
#include "engine/base/SGCArray.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/SGObject.h"

namespace sg2d {

namespace {

template <typename T>
T* checkedAlloc(T* p) {
    if (!p) std::abort();  // out of memory is fatal for the engine's containers
    return p;
}

// Releases a batch taken out of a record. The record is already consistent,
// so a destructor run by a release may use the array again safely.
void releaseBackwards(const std::vector<SGObject*>& objs) {
    for (auto it = objs.rbegin(); it != objs.rend(); ++it) (*it)->release();
}

}  // namespace

sgArray* sgArrayNew(uint32_t capacity) {
    // Doubling zero stays zero, so the growth loop would never end; a record starts with at least
    // one slot.
    if (capacity == 0) capacity = 1;
    auto* a = checkedAlloc(static_cast<sgArray*>(std::malloc(sizeof(sgArray))));
    a->num = 0;
    a->max = capacity;
    a->arr = checkedAlloc(static_cast<SGObject**>(std::calloc(capacity, sizeof(SGObject*))));
    return a;
}

void sgArrayFree(sgArray*& arr) {
    if (!arr) return;
    // Elements go first, while the record is still valid for destructors that look at it. The
    // caller's pointer becomes null at the end, so freeing it again does nothing.
    sgArrayRemoveAllObjects(arr);
    std::free(arr->arr);
    std::free(arr);
    arr = nullptr;
}

void sgArrayDoubleCapacity(sgArray* arr) {
    arr->max *= 2;
    arr->arr = checkedAlloc(static_cast<SGObject**>(std::realloc(arr->arr, arr->max * sizeof(SGObject*))));
    // realloc leaves the added part undefined; clearing it keeps the unused slots null, as calloc
    // did for the first block.
    std::memset(arr->arr + arr->num, 0, (arr->max - arr->num) * sizeof(SGObject*));
}

// Doubles until the extra elements fit: with num 4, max 4 and extra 5, nine slots are needed and
// max goes 4, 8, 16. The block may move, so pointers into it do not survive this call.
void sgArrayEnsureExtraCapacity(sgArray* arr, uint32_t extra) {
    while (arr->max < arr->num + extra) sgArrayDoubleCapacity(arr);
}

// Compares addresses, so an equal but distinct object is not found.
uint32_t sgArrayGetIndexOfObject(const sgArray* arr, const SGObject* object) {
    for (uint32_t i = 0; i < arr->num; ++i) {
        if (arr->arr[i] == object) return i;
    }
    return SG_INVALID_INDEX;
}

bool sgArrayContainsObject(const sgArray* arr, const SGObject* object) {
    return sgArrayGetIndexOfObject(arr, object) != SG_INVALID_INDEX;
}

void sgArrayAppendObject(sgArray* arr, SGObject* object) {
    object->retain();
    arr->arr[arr->num++] = object;
}

void sgArrayAppendObjectWithResize(sgArray* arr, SGObject* object) {
    sgArrayEnsureExtraCapacity(arr, 1);
    sgArrayAppendObject(arr, object);
}

void sgArrayAppendArray(sgArray* arr, const sgArray* plusArr) {
    // Fixed before the loop because a self-append raises plusArr->num at each step, and the loop
    // would never catch up. [A, B] appended to itself ends as [A, B, A, B].
    const uint32_t n = plusArr->num;  // plusArr may be arr itself
    for (uint32_t i = 0; i < n; ++i) sgArrayAppendObject(arr, plusArr->arr[i]);
}

void sgArrayAppendArrayWithResize(sgArray* arr, const sgArray* plusArr) {
    sgArrayEnsureExtraCapacity(arr, plusArr->num);
    sgArrayAppendArray(arr, plusArr);
}

void sgArrayInsertObjectAtIndex(sgArray* arr, SGObject* object, uint32_t index) {
    sgArrayEnsureExtraCapacity(arr, 1);
    // Elements from index onwards move up one slot: num 3 and index 1 give a tail of 2. With index
    // equal to num the tail is 0 and this is a plain append.
    const uint32_t tail = arr->num - index;
    if (tail > 0) std::memmove(arr->arr + index + 1, arr->arr + index, tail * sizeof(SGObject*));
    object->retain();
    arr->arr[index] = object;
    ++arr->num;
}

void sgArrayRemoveObjectAtIndex(sgArray* arr, uint32_t index, bool releaseObj) {
    SGObject* removed = arr->arr[index];
    // Close the gap before releasing: the release may run a destructor that
    // touches this array again.
    --arr->num;
    const uint32_t tail = arr->num - index;
    if (tail > 0) std::memmove(arr->arr + index, arr->arr + index + 1, tail * sizeof(SGObject*));
    arr->arr[arr->num] = nullptr;
    // With releaseObj false the array's reference is not given up, so it passes to the caller.
    if (releaseObj) removed->release();
}

void sgArrayRemoveObject(sgArray* arr, SGObject* object, bool releaseObj) {
    const uint32_t i = sgArrayGetIndexOfObject(arr, object);
    if (i != SG_INVALID_INDEX) sgArrayRemoveObjectAtIndex(arr, i, releaseObj);
}

void sgArrayRemoveAllObjects(sgArray* arr) {
    if (arr->num == 0) return;
    // The batch carries the array's references over, so the elements stay alive until
    // releaseBackwards runs on an already empty record.
    std::vector<SGObject*> taken(arr->arr, arr->arr + arr->num);
    std::memset(arr->arr, 0, arr->num * sizeof(SGObject*));
    arr->num = 0;
    releaseBackwards(taken);
}

sgCArray* sgCArrayNew(uint32_t capacity) {
    if (capacity == 0) capacity = 1;
    auto* a = checkedAlloc(static_cast<sgCArray*>(std::malloc(sizeof(sgCArray))));
    a->num = 0;
    a->max = capacity;
    a->arr = checkedAlloc(static_cast<void**>(std::malloc(capacity * sizeof(void*))));
    return a;
}

void sgCArrayFree(sgCArray*& arr) {
    if (!arr) return;
    std::free(arr->arr);
    std::free(arr);
    arr = nullptr;
}

void sgCArrayRemoveAllValues(sgCArray* arr) { arr->num = 0; }

bool sgCArrayContainsValue(const sgCArray* arr, const void* value) {
    for (uint32_t i = 0; i < arr->num; ++i) {
        if (arr->arr[i] == value) return true;
    }
    return false;
}

// Relies on a free slot, which sgCArrayNew provides and each append restores. With max 4, the
// fourth value fills the last slot and max becomes 8 at once.
void sgCArrayAppendValue(sgCArray* arr, void* value) {
    arr->arr[arr->num++] = value;
    if (arr->num >= arr->max) {
        arr->max *= 2;
        arr->arr = checkedAlloc(static_cast<void**>(std::realloc(arr->arr, arr->max * sizeof(void*))));
    }
}

void sgCArrayRemoveValue(sgCArray* arr, const void* value) {
    for (uint32_t i = 0; i < arr->num; ++i) {
        if (arr->arr[i] == value) {
            // Shifts the rest down so the order is kept, and stops at the first match; later
            // duplicates stay.
            std::memmove(arr->arr + i, arr->arr + i + 1, (arr->num - i - 1) * sizeof(void*));
            --arr->num;
            return;
        }
    }
}

}  // namespace sg2d
