// The engine's ordered, retaining array of objects.
//
// Elements are retained while stored and are never null. `data` is the C
// array record (SGCArray.h); engine code may walk it directly by index.
//
// Walking while callbacks may change the array:
//   - SGARRAY_FOREACH re-reads the count after every step and never keeps a
//     pointer into the block, so appends and removals cannot make it read
//     freed memory (a removal may skip the next element).
//   - SGArray::Snapshot retains every element for the length of the walk, so
//     an element removed (even destroyed by the array) meanwhile stays valid
//     until the walk ends; use it when callbacks may remove elements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/base/SGCArray.h"
#include "engine/base/SGObject.h"

namespace sg2d {

class SGArray : public SGObject {
public:
    SGArray();
    explicit SGArray(uint32_t capacity);
    ~SGArray() override;

    static SGArray* create();
    static SGArray* createWithCapacity(uint32_t capacity);

    bool init();
    bool initWithCapacity(uint32_t capacity);
    // Shallow: the other's elements, each retained once more.
    bool initWithArray(const SGArray* other);

    uint32_t count() const { return data->num; }
    uint32_t capacity() const { return data->max; }
    // No bounds check: keep index < count().
    SGObject* objectAtIndex(uint32_t index) const { return data->arr[index]; }
    // SG_INVALID_INDEX when absent.
    uint32_t indexOfObject(const SGObject* object) const;
    bool containsObject(const SGObject* object) const;

    void addObject(SGObject* object);
    void addObjectsFromArray(const SGArray* other);
    void insertObject(SGObject* object, uint32_t index);
    void removeObject(SGObject* object, bool releaseObj = true);
    void removeObjectAtIndex(uint32_t index, bool releaseObj = true);
    void removeAllObjects();
    void replaceObjectAtIndex(uint32_t index, SGObject* object);

    // Deep copy: every element's own copy; not autoreleased.
    SGObject* copyWithZone(SGZone* zone) override;
    void acceptVisitor(SGDataVisitor& visitor) override;

    // Retains every element of an array for as long as it lives.
    class Snapshot {
    public:
        explicit Snapshot(const SGArray* array);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

        std::vector<SGObject*>::const_iterator begin() const { return m_items.begin(); }
        std::vector<SGObject*>::const_iterator end() const { return m_items.end(); }
        size_t size() const { return m_items.size(); }

    private:
        std::vector<SGObject*> m_items;
    };

    sgArray* data;
};

}  // namespace sg2d

#define SG_ARRAY_CAT2_(a, b) a##b
#define SG_ARRAY_CAT_(a, b) SG_ARRAY_CAT2_(a, b)

// for (each element, first to last); stops at a null slot. __object__ may be
// a pointer to any SGObject subclass: elements are cast to its type.
#define SGARRAY_FOREACH(__array__, __object__)                                                      \
    for (uint32_t SG_ARRAY_CAT_(sgIdx_, __LINE__) = 0;                                               \
         (__array__) != nullptr && SG_ARRAY_CAT_(sgIdx_, __LINE__) < (__array__)->data->num &&       \
         ((__object__) = static_cast<std::remove_reference_t<decltype(__object__)>>(                 \
             (__array__)->data->arr[SG_ARRAY_CAT_(sgIdx_, __LINE__)])) != nullptr;                     \
         ++SG_ARRAY_CAT_(sgIdx_, __LINE__))

// for (each element, last to first); stops at a null slot.
#define SGARRAY_FOREACH_REVERSE(__array__, __object__)                                              \
    for (uint32_t SG_ARRAY_CAT_(sgIdx_, __LINE__) = (__array__) ? (__array__)->data->num : 0;         \
         SG_ARRAY_CAT_(sgIdx_, __LINE__) > 0 &&                                                      \
         SG_ARRAY_CAT_(sgIdx_, __LINE__) <= (__array__)->data->num &&                                \
         ((__object__) = static_cast<std::remove_reference_t<decltype(__object__)>>(                 \
             (__array__)->data->arr[SG_ARRAY_CAT_(sgIdx_, __LINE__) - 1])) != nullptr;                 \
         --SG_ARRAY_CAT_(sgIdx_, __LINE__))
