// A named piece of behaviour attached to a node through its component
// container: it learns when it is attached (onEnter) and detached (onExit)
// and receives its owner's per-frame update.
//
//   SGComponent* c = SGComponent::create();
//   c->setName("mover");
//   node->addComponent(c);   // schedules the node's update
#pragma once

#include <string>

#include "engine/base/SGObject.h"

namespace sg2d {

class SGNode;

class SGComponent : public SGObject {
public:
    SGComponent();
    ~SGComponent() override;

    static SGComponent* create();

    virtual bool init();
    virtual void onEnter();
    virtual void onExit();
    void update(float dt) override;

    const char* getName() const { return m_strName.c_str(); }
    void setName(const char* name) { m_strName = name ? name : ""; }
    // The owner is not retained.
    SGNode* getOwner() const { return m_pOwner; }
    void setOwner(SGNode* owner) { m_pOwner = owner; }
    bool isEnabled() const { return m_bEnabled; }
    void setEnabled(bool enabled) { m_bEnabled = enabled; }

protected:
    SGNode* m_pOwner;
    std::string m_strName;
    bool m_bEnabled;
};

}  // namespace sg2d
