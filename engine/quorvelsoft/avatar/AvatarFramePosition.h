// Where an avatar's emitter stands from one frame of one animation on: an
// offset, a z order and whether it is hidden there.
#pragma once

namespace qv {
class XMLNode;
}

namespace qv_z2u {

class AvatarFramePosition {
public:
    static constexpr const char* kElement = "com.cell.rpg.template.TAvatar_-FramePosition";

    void read(const qv::XMLNode* element);

    int animate = 0;
    int frame = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool hide = false;
};

}  // namespace qv_z2u
