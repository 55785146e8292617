/*
 * Converts the stored text afresh on each call, so a change to the public member shows at once in
 * numbers, truth and equality.
 */
#include "engine/base/SGString.h"

#include <cstdlib>

#include "engine/base/SGDataVisitor.h"

namespace sg2d {

SGString::SGString() = default;

SGString::SGString(const char* text) : m_sString(text ? text : "") {}

SGString::SGString(const std::string& text) : m_sString(text) {}

SGString::~SGString() = default;

SGString* SGString::create(const std::string& text) {
    auto* s = new SGString(text);
    s->autorelease();
    return s;
}

// Parsing stops at the first character that does not fit: "12px" gives 12, "3.9" gives 3.
int SGString::intValue() const {
    if (m_sString.empty()) return 0;
    return std::atoi(m_sString.c_str());
}

double SGString::doubleValue() const {
    if (m_sString.empty()) return 0.0;
    return std::atof(m_sString.c_str());
}

// The match is exact, so "0.0" and "False" are true.
bool SGString::boolValue() const {
    return !(m_sString.empty() || m_sString == "0" || m_sString == "false");
}

bool SGString::isEqual(const SGObject* object) const {
    const auto* other = dynamic_cast<const SGString*>(object);
    return other && other->m_sString == m_sString;
}

// The zone is ignored; the caller owns the copy, unlike create's autoreleased string.
SGObject* SGString::copyWithZone(SGZone*) { return new SGString(m_sString); }

void SGString::acceptVisitor(SGDataVisitor& visitor) { visitor.visit(this); }

}  // namespace sg2d
