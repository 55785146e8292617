/*
 * Keeps a node's components in a dictionary that is created on the first add, and passes the
 * node's update on to them. Both ways of removing a single component and the bulk removal go
 * through one detach step, so the exit hook and the clearing of the owner happen in the same order
 * everywhere.
 */
#include "engine/nodes/SGComponentContainer.h"

#include <string>
#include <vector>

#include "engine/base/SGDictionary.h"
#include "engine/nodes/SGComponent.h"
#include "engine/nodes/SGNode.h"

namespace sg2d {

SGComponentContainer::SGComponentContainer(SGNode* owner) : m_pComponents(nullptr), m_pOwner(owner) {}

SGComponentContainer::~SGComponentContainer() { SG_SAFE_RELEASE_NULL(m_pComponents); }

SGComponent* SGComponentContainer::get(const char* name) const {
    if (!name || !m_pComponents) return nullptr;
    return dynamic_cast<SGComponent*>(m_pComponents->objectForKey(std::string(name)));
}

bool SGComponentContainer::add(SGComponent* component) {
    if (!component) return false;
    if (!m_pComponents) {
        m_pComponents = SGDictionary::create();
        // This reference belongs to the container and is given back in its destructor.
        m_pComponents->retain();
        m_pOwner->scheduleUpdate();
    }
    // The name is read once, here, as the key. Renaming an attached component does not move its
    // entry, so lookup by name still needs the old one.
    const std::string name = component->getName();
    if (m_pComponents->objectForKey(name)) return false;
    component->setOwner(m_pOwner);
    m_pComponents->setObject(component, name);
    component->onEnter();
    return true;
}

void SGComponentContainer::detach(SGComponent* component, const char* name) {
    // Keep it alive past the dictionary's release for its onExit.
    component->retain();
    m_pComponents->removeObjectForKey(std::string(name));
    // The owner is cleared only after this call, so onExit can still reach the node.
    component->onExit();
    component->setOwner(nullptr);
    component->release();
}

bool SGComponentContainer::remove(const char* name) {
    if (!m_pComponents || !name) return false;
    SGComponent* component = get(name);
    if (!component) return false;
    detach(component, name);
    return true;
}

bool SGComponentContainer::remove(SGComponent* component) {
    if (!m_pComponents) return false;
    SGDictElement* element = nullptr;
    SGDICT_FOREACH(m_pComponents, element) {
        if (element->getObject() == component) {
            // The key is copied because detach removes the entry it is read from.
            const std::string key = element->getStrKey();
            detach(component, key.c_str());
            break;
        }
    }
    return true;
}

void SGComponentContainer::removeAll() {
    if (!m_pComponents) return;
    SGDictElement* element = nullptr;
    SGDICT_FOREACH(m_pComponents, element) {
        SGComponent* component = static_cast<SGComponent*>(element->getObject());
        const std::string key = element->getStrKey();
        detach(component, key.c_str());
    }
    m_pOwner->unscheduleUpdate();
}

void SGComponentContainer::visit(float dt) {
    if (!m_pComponents || m_pComponents->count() == 0) return;
    // An update may detach other components: hold them all for the walk.
    std::vector<SGObject*> held;
    held.reserve(m_pComponents->count());
    SGDictElement* element = nullptr;
    SGDICT_FOREACH(m_pComponents, element) {
        element->getObject()->retain();
        held.push_back(element->getObject());
    }
    // A component detached earlier in this walk still gets its update, with a null owner by then.
    for (SGObject* component : held) component->update(dt);
    for (SGObject* component : held) component->release();
}

bool SGComponentContainer::isEmpty() const { return !m_pComponents || m_pComponents->count() == 0; }

}  // namespace sg2d
