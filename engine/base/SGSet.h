// An ordered set of retained objects (the touch sets).
//
// Members are ordered by address, so two sets with the same members iterate
// alike. Removing members while walking invalidates the walk: walk a copy
// (`copy` / `mutableCopy`) when callbacks may change the set.
#pragma once

#include <set>

#include "engine/base/SGObject.h"

namespace sg2d {

class SGSet : public SGObject {
public:
    typedef std::set<SGObject*>::const_iterator const_iterator;

    SGSet();
    // Same members, each retained once more.
    SGSet(const SGSet& other);
    ~SGSet() override;
    SGSet& operator=(const SGSet&) = delete;

    // A new set with the same members; the caller owns it (not autoreleased).
    SGSet* copy();
    SGSet* mutableCopy();

    int count() const { return static_cast<int>(m_set.size()); }
    void addObject(SGObject* object);
    void removeObject(SGObject* object);
    bool containsObject(SGObject* object) const;

    const_iterator begin() const { return m_set.begin(); }
    const_iterator end() const { return m_set.end(); }

    void acceptVisitor(SGDataVisitor& visitor) override;

private:
    std::set<SGObject*> m_set;
};

}  // namespace sg2d
