// A reference-counted bool value, boxed for dictionaries and arrays.
#pragma once

#include "engine/base/SGObject.h"

namespace sg2d {

class SGBool : public SGObject {
public:
    explicit SGBool(bool v) : m_value(v) {}

    static SGBool* create(bool v);

    bool getValue() const { return m_value; }
    void acceptVisitor(SGDataVisitor& visitor) override;

private:
    bool m_value;
};

}  // namespace sg2d
