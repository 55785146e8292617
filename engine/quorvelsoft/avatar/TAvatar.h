// An avatar as the maker's editor exports it: one object XML file per
// avatar id naming a body sprite, part sprites drawn at the same animation
// and frame, and particle emitters. Read once and shared read-only through
// the editor resource manager's cache; the nodes that show it are
// AvatarDisplayNode (body, parts and emitters) and AvatarEffectNode
// (emitters only).
#pragma once

#include <string>
#include <vector>

namespace qv {
class XMLNode;
}

namespace qv_z2u {

class AvatarParticleEmitter;
class AvatarPart;

class TAvatar {
public:
    static constexpr const char* kElement = "com.cell.rpg.template.TAvatar";

    TAvatar();
    virtual ~TAvatar();
    TAvatar(const TAvatar&) = delete;
    TAvatar& operator=(const TAvatar&) = delete;

    // Null when the file cannot be read or parsed or holds no avatar. The
    // caller owns the avatar.
    static TAvatar* createFromFile(const std::string& path);
    // The avatar under a document's root element; null when there is none.
    static TAvatar* createFromTree(const qv::XMLNode* root);

    int id = 0;
    std::string name;
    AvatarPart* body = nullptr;
    std::vector<AvatarPart*> subNodes;
    std::vector<AvatarParticleEmitter*> emitters;
};

}  // namespace qv_z2u
