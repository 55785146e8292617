// Visitor over the engine's property-list style values.
//
// Every value class's acceptVisitor calls the matching operation with itself;
// a plain SGObject calls visitObject. SGPrettyPrinter is the one visitor.
#pragma once

namespace sg2d {

class SGObject;
class SGBool;
class SGInteger;
class SGFloat;
class SGDouble;
class SGString;
class SGArray;
class SGDictionary;
class SGSet;

class SGDataVisitor {
public:
    virtual ~SGDataVisitor() = default;

    virtual void visitObject(const SGObject* p) = 0;
    virtual void visit(const SGBool* p) = 0;
    virtual void visit(const SGInteger* p) = 0;
    virtual void visit(const SGFloat* p) = 0;
    virtual void visit(const SGDouble* p) = 0;
    virtual void visit(const SGString* p) = 0;
    virtual void visit(const SGArray* p) = 0;
    virtual void visit(const SGDictionary* p) = 0;
    virtual void visit(const SGSet* p) = 0;
};

}  // namespace sg2d
