// Calls back with the node the action runs on (see SGCallFunc.h).
#pragma once

#include "engine/actions/SGCallFunc.h"

namespace sg2d {

class SGCallFuncN : public SGCallFunc, public TypeInfo {
public:
    SGCallFuncN();
    ~SGCallFuncN() override;

    static SGCallFuncN* create(SGObject* selectorTarget, SEL_CallFuncN callback);

    SGObject* copyWithZone(SGZone* zone) override;
    void execute() override;

    // Answers the identity of SGCallFunc, shared by the node variants.
    uint32_t getClassTypeInfo() override;
    using SGCallFunc::initWithTarget;
    virtual bool initWithTarget(SGObject* selectorTarget, SEL_CallFuncN callback);

protected:
    SEL_CallFuncN m_pCallFuncN;
};

}  // namespace sg2d
