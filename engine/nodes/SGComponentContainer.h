// The components of one node, by name.
//
// Every node owns one container (created with the node, deleted with it).
// The first add schedules the owner's per-frame update, which forwards to
// `visit`; removeAll unschedules it. Not reference counted.
#pragma once

namespace sg2d {

class SGComponent;
class SGDictionary;
class SGNode;

class SGComponentContainer {
public:
    explicit SGComponentContainer(SGNode* owner);
    virtual ~SGComponentContainer();

    // Null for a null or unknown name.
    virtual SGComponent* get(const char* name) const;
    // False when a component of the same name is already attached.
    virtual bool add(SGComponent* component);
    virtual bool remove(const char* name);
    // True also when the component was not attached.
    virtual bool remove(SGComponent* component);
    virtual void removeAll();
    virtual void visit(float dt);

    bool isEmpty() const;

private:
    void detach(SGComponent* component, const char* name);

    SGDictionary* m_pComponents;  // null until the first add
    SGNode* m_pOwner;             // not retained
};

}  // namespace sg2d
