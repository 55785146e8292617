// A reference-counted float value, boxed for dictionaries and arrays.
#pragma once

#include "engine/base/SGObject.h"

namespace sg2d {

class SGFloat : public SGObject {
public:
    explicit SGFloat(float v) : m_value(v) {}

    static SGFloat* create(float v);

    float getValue() const { return m_value; }
    void acceptVisitor(SGDataVisitor& visitor) override;

private:
    float m_value;
};

}  // namespace sg2d
