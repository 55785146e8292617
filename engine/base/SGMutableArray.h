// A typed, retaining array over a vector (the game's unit lists).
//
// Null is never stored by add/insert. Walk by index and re-read count() after
// every callback, or walk a retained copy, when callbacks may change it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/base/SGObject.h"

namespace sg2d {

template <typename T>
class SGMutableArray : public SGObject {
public:
    SGMutableArray() = default;
    ~SGMutableArray() override { removeAllObjects(true); }

    size_t count() const { return m_data.size(); }
    T* objectAtIndex(size_t index) const { return index < m_data.size() ? m_data[index] : nullptr; }
    const std::vector<T*>& data() const { return m_data; }
    bool containsObject(const T* object) const {
        return std::find(m_data.begin(), m_data.end(), object) != m_data.end();
    }

    void addObject(T* object) {
        if (!object) return;
        object->retain();
        m_data.push_back(object);
    }

    void insertObjectAtIndex(T* object, size_t index) {
        if (!object) return;
        object->retain();
        if (index < m_data.capacity() && index <= m_data.size()) {
            m_data.insert(m_data.begin() + static_cast<std::ptrdiff_t>(index), object);
        } else {
            // Past the end: append, after making room for index + 1.
            m_data.reserve(index + 1);
            m_data.push_back(object);
        }
    }

    void replaceObjectAtIndex(size_t index, T* object, bool releaseObj = true) {
        if (index >= m_data.size()) return;
        T* old = m_data[index];
        if (object) object->retain();
        m_data[index] = object;
        if (releaseObj && old) old->release();
    }

    void removeObject(T* object, bool releaseObj = true) {
        if (!object || m_data.empty()) return;
        auto it = std::find(m_data.begin(), m_data.end(), object);
        if (it == m_data.end()) return;
        m_data.erase(it);
        if (releaseObj) object->release();
    }

    void removeAllObjects(bool releaseObj = true) {
        // Detach first: a destructor run by a release may use this array.
        std::vector<T*> taken;
        taken.swap(m_data);
        if (releaseObj) {
            for (T* o : taken) {
                if (o) o->release();
            }
        }
    }

private:
    std::vector<T*> m_data;
};

}  // namespace sg2d
