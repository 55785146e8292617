// A reference-counted byte string, the text value of property lists.
//
// There is no formatting constructor: format first, then wrap the result.
#pragma once

#include <string>

#include "engine/base/SGObject.h"

namespace sg2d {

class SGString : public SGObject {
public:
    SGString();
    explicit SGString(const char* text);  // null gives the empty text
    explicit SGString(const std::string& text);
    ~SGString() override;

    static SGString* create(const std::string& text);

    const char* getCString() const { return m_sString.c_str(); }
    const std::string& getString() const { return m_sString; }
    unsigned int length() const { return static_cast<unsigned int>(m_sString.size()); }

    // Leading decimal digits (C library rules); 0 for the empty text.
    int intValue() const;
    double doubleValue() const;
    // False for "", "0" and "false" (case-sensitive); true otherwise.
    bool boolValue() const;

    bool isEqual(const SGObject* object) const override;
    SGObject* copyWithZone(SGZone* zone) override;
    void acceptVisitor(SGDataVisitor& visitor) override;

    std::string m_sString;
};

}  // namespace sg2d
