// One sprite of an avatar (the body or a part such as a weapon): the cell
// resource it comes from and the sprite's name inside it.
#pragma once

#include <string>

namespace qv {
class XMLNode;
}

namespace qv_z2u {

class AvatarPart {
public:
    // Missing fields read empty or 0.
    void read(const qv::XMLNode* element);

    std::string projectName;
    std::string objectId;
    // Read and kept; drawing does not use them.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

}  // namespace qv_z2u
