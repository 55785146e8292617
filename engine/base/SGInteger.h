// A reference-counted int value, boxed for dictionaries and arrays.
#pragma once

#include "engine/base/SGObject.h"

namespace sg2d {

class SGInteger : public SGObject {
public:
    explicit SGInteger(int v) : m_value(v) {}

    static SGInteger* create(int v);

    int getValue() const { return m_value; }
    void acceptVisitor(SGDataVisitor& visitor) override;

private:
    int m_value;
};

}  // namespace sg2d
