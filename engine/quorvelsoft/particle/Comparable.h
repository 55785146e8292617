// An ordering between objects of one kind, for containers that may sort
// them. Kinds whose file order is their order answer 0 for every pair.
#pragma once

namespace qv {

template <typename T>
class Comparable {
public:
    virtual ~Comparable() = default;
    // Negative, 0 or positive as this comes before, with or after other.
    virtual int compareTo(T other) = 0;
};

}  // namespace qv
