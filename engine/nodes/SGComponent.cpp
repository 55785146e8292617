/*
 * Supplies the neutral defaults of a component: creation hands back an autoreleased, enabled
 * object without an owner, and its lifecycle hooks do nothing until a subclass overrides them.
 */
#include "engine/nodes/SGComponent.h"

namespace sg2d {

SGComponent::SGComponent() : m_pOwner(nullptr), m_bEnabled(true) {}

SGComponent::~SGComponent() = default;

SGComponent* SGComponent::create() {
    SGComponent* component = new SGComponent();
    if (!component->init()) {
        delete component;
        return nullptr;
    }
    component->autorelease();
    return component;
}

bool SGComponent::init() { return true; }
void SGComponent::onEnter() {}
void SGComponent::onExit() {}
void SGComponent::update(float) {}

}  // namespace sg2d
