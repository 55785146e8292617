// Renders any tree of engine values (boxes, strings, arrays, dictionaries,
// sets) as indented text, for logs and tests.
#pragma once

#include <string>

#include "engine/base/SGDataVisitor.h"

namespace sg2d {

class SGPrettyPrinter : public SGDataVisitor {
public:
    explicit SGPrettyPrinter(int indentLevel = 0);

    void visitObject(const SGObject* p) override;
    void visit(const SGBool* p) override;
    void visit(const SGInteger* p) override;
    void visit(const SGFloat* p) override;
    void visit(const SGDouble* p) override;
    void visit(const SGString* p) override;
    void visit(const SGArray* p) override;
    void visit(const SGDictionary* p) override;
    void visit(const SGSet* p) override;

    virtual void clear();
    virtual std::string getResult();

    void setIndentLevel(int indentLevel);

private:
    std::string renderChild(const SGObject* child) const;

    int m_nIndentLevel;
    std::string m_sIndentStr;
    std::string m_sResult;
};

}  // namespace sg2d
