/*
 * Holds one reference per member, taken when a pointer enters the set and given back when it
 * leaves or the set dies. Null never enters. Copies take references of their own.
 */
#include "engine/base/SGSet.h"

#include <vector>

#include "engine/base/SGDataVisitor.h"

namespace sg2d {

SGSet::SGSet() = default;

SGSet::SGSet(const SGSet& other) : SGObject(), m_set(other.m_set) {
    for (SGObject* o : m_set) o->retain();
}

SGSet::~SGSet() {
    // Empty the set before releasing, so a member's destructor that looks at
    // this set finds it consistent.
    std::vector<SGObject*> members(m_set.begin(), m_set.end());
    m_set.clear();
    for (SGObject* o : members) o->release();
}

SGSet* SGSet::copy() { return new SGSet(*this); }

SGSet* SGSet::mutableCopy() { return copy(); }

void SGSet::addObject(SGObject* object) {
    if (!object) return;
    if (m_set.insert(object).second) object->retain();
}

void SGSet::removeObject(SGObject* object) {
    auto it = m_set.find(object);
    if (it == m_set.end()) return;
    // Erased before the release, which may destroy the object and run code that looks at this set.
    m_set.erase(it);
    object->release();
}

bool SGSet::containsObject(SGObject* object) const { return m_set.count(object) != 0; }

void SGSet::acceptVisitor(SGDataVisitor& visitor) { visitor.visit(this); }

}  // namespace sg2d
