// Frames of a sprite table: for each frame the list of entry indices it
// shows, in drawing order.
#pragma once

#include <cstddef>
#include <vector>

namespace qv {

class CGroup {
public:
    CGroup() = default;
    virtual ~CGroup();
    CGroup(const CGroup&) = delete;
    CGroup& operator=(const CGroup&) = delete;

    void setFrames(const std::vector<std::vector<int>>& frames);
    int getFrameCount() const { return frameCount; }
    // Index count of the frame; 0 for a frame that does not exist.
    int getFrameSize(int frame) const;
    const int* getFrame(int frame) const;

protected:
    int frameCount = 0;
    std::vector<std::vector<int>> frames;
};

}  // namespace qv
