// Calls back with the node and a caller-owned data pointer (see SGCallFunc.h).
#pragma once

#include "engine/actions/SGCallFuncN.h"

namespace sg2d {

class SGCallFuncND : public SGCallFuncN {
public:
    SGCallFuncND();
    ~SGCallFuncND() override;

    static SGCallFuncND* create(SGObject* selectorTarget, SEL_CallFuncND callback, void* data);

    SGObject* copyWithZone(SGZone* zone) override;
    void execute() override;
    uint32_t getClassTypeInfo() override;

    using SGCallFuncN::initWithTarget;
    virtual bool initWithTarget(SGObject* selectorTarget, SEL_CallFuncND callback, void* data);

    void* getData() const { return m_pData; }

protected:
    SEL_CallFuncND m_pCallFuncND;
    void* m_pData;  // not owned
};

}  // namespace sg2d
