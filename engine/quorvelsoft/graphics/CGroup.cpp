/*
 * Holds a copy of the frame lists, with frameCount kept equal to their number.
 */
#include "engine/quorvelsoft/graphics/CGroup.h"

namespace qv {

CGroup::~CGroup() = default;

void CGroup::setFrames(const std::vector<std::vector<int>>& f) {
    frames = f;
    frameCount = static_cast<int>(frames.size());
}

int CGroup::getFrameSize(int frame) const {
    if (frame < 0 || frame >= frameCount) return 0;
    return static_cast<int>(frames[static_cast<size_t>(frame)].size());
}

// The pointer is valid until the next setFrames; getFrameSize gives its length.
const int* CGroup::getFrame(int frame) const {
    if (frame < 0 || frame >= frameCount) return nullptr;
    return frames[static_cast<size_t>(frame)].data();
}

}  // namespace qv
