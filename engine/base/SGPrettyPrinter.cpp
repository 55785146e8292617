/*
 * Appends the text of each visited value to one result string, which grows until cleared.
 * Containers write their tags at the current indent and raise the level for their entries. Each
 * entry is rendered by a fresh printer starting at that level, whose text is then appended, so
 * nesting recurses through acceptVisitor.
 */
#include "engine/base/SGPrettyPrinter.h"

#include <cstdio>

#include "engine/base/SGArray.h"
#include "engine/base/SGBool.h"
#include "engine/base/SGDictionary.h"
#include "engine/base/SGDouble.h"
#include "engine/base/SGFloat.h"
#include "engine/base/SGInteger.h"
#include "engine/base/SGSet.h"
#include "engine/base/SGString.h"

namespace sg2d {

namespace {

template <typename... Args>
std::string format(const char* fmt, Args... args) {
    char buf[64];
    // snprintf returns the full length even when it truncates. Up to 63 characters fit in buf with
    // the terminator; longer text, such as a huge double or a deep indent, is formatted again into
    // a string of the exact size.
    const int n = std::snprintf(buf, sizeof buf, fmt, args...);
    if (n < 0) return std::string();
    if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), fmt, args...);
    out.resize(static_cast<size_t>(n));
    return out;
}

}  // namespace

SGPrettyPrinter::SGPrettyPrinter(int indentLevel) { setIndentLevel(indentLevel); }

void SGPrettyPrinter::clear() { m_sResult.clear(); }

std::string SGPrettyPrinter::getResult() { return m_sResult; }

void SGPrettyPrinter::setIndentLevel(int indentLevel) {
    // A negative level is stored as given but indents by nothing, so the paired +1 and -1 in the
    // containers still return to it.
    m_nIndentLevel = indentLevel;
    m_sIndentStr.assign(indentLevel > 0 ? static_cast<size_t>(indentLevel) : 0, '\t');
}

std::string SGPrettyPrinter::renderChild(const SGObject* child) const {
    // The child printer copies the level at this moment, so containers must raise it before
    // rendering entries.
    SGPrettyPrinter v(m_nIndentLevel);
    // acceptVisitor is not const; rendering never changes the value.
    const_cast<SGObject*>(child)->acceptVisitor(v);
    return v.getResult();
}

void SGPrettyPrinter::visitObject(const SGObject* p) { m_sResult += format("%p", static_cast<const void*>(p)); }

void SGPrettyPrinter::visit(const SGBool* p) { m_sResult += p->getValue() ? "true" : "false"; }

void SGPrettyPrinter::visit(const SGInteger* p) { m_sResult += format("%d", p->getValue()); }

void SGPrettyPrinter::visit(const SGFloat* p) { m_sResult += format("%f", static_cast<double>(p->getValue())); }

void SGPrettyPrinter::visit(const SGDouble* p) { m_sResult += format("%lf", p->getValue()); }

void SGPrettyPrinter::visit(const SGString* p) { m_sResult += p->getString(); }

void SGPrettyPrinter::visit(const SGArray* p) {
    m_sResult += "\n" + m_sIndentStr + "<array>\n";
    setIndentLevel(m_nIndentLevel + 1);
    // Stops at the first null slot, even if num is larger. An array holding the integer 5 at level
    // 0 gives a newline, <array>, then a tab and "00: 5", then </array>.
    for (uint32_t i = 0; i < p->data->num && p->data->arr[i]; ++i) {
        if (i > 0) m_sResult += "\n";
        m_sResult += format("%s%02d: ", m_sIndentStr.c_str(), static_cast<int>(i));
        m_sResult += renderChild(p->data->arr[i]);
    }
    setIndentLevel(m_nIndentLevel - 1);
    m_sResult += "\n" + m_sIndentStr + "</array>";
}

void SGPrettyPrinter::visit(const SGDictionary* p) {
    m_sResult += "\n" + m_sIndentStr + "<dict>\n";
    setIndentLevel(m_nIndentLevel + 1);
    bool first = true;
    for (SGDictElement* e = p->firstElement(); e; e = SGDictionary::nextElement(e)) {
        if (!first) m_sResult += "\n";
        first = false;
        m_sResult += m_sIndentStr + e->getStrKey() + ": ";
        m_sResult += renderChild(e->getObject());
    }
    setIndentLevel(m_nIndentLevel - 1);
    m_sResult += "\n" + m_sIndentStr + "</dict>";
}

void SGPrettyPrinter::visit(const SGSet* p) {
    m_sResult += "\n" + m_sIndentStr + "<set>\n";
    setIndentLevel(m_nIndentLevel + 1);
    bool first = true;
    for (SGObject* o : *p) {
        if (!first) m_sResult += "\n";
        first = false;
        m_sResult += m_sIndentStr;
        m_sResult += renderChild(o);
    }
    setIndentLevel(m_nIndentLevel - 1);
    // Unlike arrays and dictionaries, a set ends with a newline, so a blank line follows it when
    // another entry comes next.
    m_sResult += "\n" + m_sIndentStr + "</set>\n";
}

}  // namespace sg2d
