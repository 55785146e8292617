// A reference-counted double value, boxed for dictionaries and arrays.
#pragma once

#include "engine/base/SGObject.h"

namespace sg2d {

class SGDouble : public SGObject {
public:
    explicit SGDouble(double v) : m_value(v) {}

    static SGDouble* create(double v);

    double getValue() const { return m_value; }
    void acceptVisitor(SGDataVisitor& visitor) override;

private:
    double m_value;
};

}  // namespace sg2d
