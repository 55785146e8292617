/*
 * Builds an avatar object from an editor XML tree and owns what it builds. createFromFile loads
 * the tree and hands it to createFromTree, which lets the parts and emitters read their own
 * elements. The avatar keeps values rather than pointers into the tree, so the tree can be freed
 * afterwards. The destructor deletes the body, the parts and the emitters.
 */
#include "engine/quorvelsoft/avatar/TAvatar.h"

#include <memory>

#include "engine/quorvelsoft/avatar/AvatarPart.h"
#include "engine/quorvelsoft/avatar/AvatarParticleEmitter.h"
#include "engine/quorvelsoft/particle/EditorXml.h"
#include "engine/quorvelsoft/text/XMLNode.h"

namespace qv_z2u {

TAvatar::TAvatar() = default;

TAvatar::~TAvatar() {
    delete body;
    for (AvatarPart* p : subNodes) delete p;
    for (AvatarParticleEmitter* e : emitters) delete e;
}

TAvatar* TAvatar::createFromFile(const std::string& path) {
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::loadFromFile(path));
    return root ? createFromTree(root.get()) : nullptr;
}

TAvatar* TAvatar::createFromTree(const qv::XMLNode* root) {
    const qv::XMLNode* e = editorChild(root, kElement);
    if (!e) return nullptr;
    auto* a = new TAvatar();
    a->id = editorInt(e, "id");
    a->name = editorText(e, "name");
    if (const qv::XMLNode* body = editorChild(e, "body")) {
        a->body = new AvatarPart();
        a->body->read(body);
        if (const qv::XMLNode* subs = editorChild(body, "sub__nodes")) {
            // Each child becomes a part whatever its element name, in file order; without a body
            // element no parts are read.
            for (const qv::XMLNode* c : subs->children) {
                auto* part = new AvatarPart();
                part->read(c);
                a->subNodes.push_back(part);
            }
        }
    }
    if (const qv::XMLNode* particles = editorChild(e, "particles")) {
        for (const qv::XMLNode* c : particles->children) {
            auto* emitter = new AvatarParticleEmitter();
            emitter->read(c);
            a->emitters.push_back(emitter);
        }
    }
    return a;
}

}  // namespace qv_z2u
