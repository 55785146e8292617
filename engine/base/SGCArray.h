// The C array records under SGArray, the scheduler's timer lists, the action
// manager's action lists and the dispatchers' pending lists.
//
// sgArray retains what it stores and never holds null; sgCArray holds plain
// pointers and retains nothing. Both are contiguous blocks that double when
// full and never shrink. Walk them by index and re-read `num` after every
// callback: a callback may append (moving the block) or remove.
#pragma once

#include <cstdint>

namespace sg2d {

class SGObject;

inline constexpr uint32_t SG_INVALID_INDEX = 0xFFFFFFFFu;

struct sgArray {
    uint32_t num;
    uint32_t max;
    SGObject** arr;
};

struct sgCArray {
    uint32_t num;
    uint32_t max;
    void** arr;
};

// A capacity of 0 becomes 1.
sgArray* sgArrayNew(uint32_t capacity);
// Releases every element (last to first), then frees the record.
void sgArrayFree(sgArray*& arr);
void sgArrayDoubleCapacity(sgArray* arr);
void sgArrayEnsureExtraCapacity(sgArray* arr, uint32_t extra);
uint32_t sgArrayGetIndexOfObject(const sgArray* arr, const SGObject* object);
bool sgArrayContainsObject(const sgArray* arr, const SGObject* object);
// Needs room already made (sgArrayEnsureExtraCapacity).
void sgArrayAppendObject(sgArray* arr, SGObject* object);
void sgArrayAppendObjectWithResize(sgArray* arr, SGObject* object);
void sgArrayAppendArray(sgArray* arr, const sgArray* plusArr);
void sgArrayAppendArrayWithResize(sgArray* arr, const sgArray* plusArr);
// index <= num.
void sgArrayInsertObjectAtIndex(sgArray* arr, SGObject* object, uint32_t index);
void sgArrayRemoveObjectAtIndex(sgArray* arr, uint32_t index, bool releaseObj = true);
// Removes the first occurrence; nothing when absent.
void sgArrayRemoveObject(sgArray* arr, SGObject* object, bool releaseObj = true);
void sgArrayRemoveAllObjects(sgArray* arr);

sgCArray* sgCArrayNew(uint32_t capacity);
void sgCArrayFree(sgCArray*& arr);
void sgCArrayRemoveAllValues(sgCArray* arr);
bool sgCArrayContainsValue(const sgCArray* arr, const void* value);
// Grows right after filling, so there is always room for the next append.
void sgCArrayAppendValue(sgCArray* arr, void* value);
void sgCArrayRemoveValue(sgCArray* arr, const void* value);

}  // namespace sg2d
