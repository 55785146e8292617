// Effect object files for the particle tests, written the way the editor
// writes them: a wrapper root, the effect element, every field a child
// element. Each layer field can be left out to test the readers' defaults.
#pragma once

#include <string>
#include <vector>

namespace effecttest {

struct TimeNode {
    float position = 0;
    float alpha = 1;
    bool enableAlpha = false;
    float scaleX = 1, scaleY = 1;
    bool enableSize = false;
    float spin = 0;  // radians, as in the file
    bool enableSpin = false;
    float scaleEndX = 1, scaleEndY = 1;
    bool endSize = false;
    float spinEnd = 0;
    bool endSpin = false;
    bool reference = false;
};

struct Layer {
    std::string alias = "layer";
    // Whole elements (see the helpers below); empty leaves them out.
    std::string appearance;
    std::string originShape;
    std::string affects;  // the children of "affects"
    int minAge = 10, maxAge = 10;
    int perFrame = 1;
    int capacity = 8;
    int delay = -1;  // below 0: element left out
    std::string continued = "true";
    std::string local = "true";
    float originX = 0, originY = 0, originRotation = 0, originScaleX = 1, originScaleY = 1;
    bool spawnOriginAngle = false;
    float angle = 0, angleRange = 0, velocity = 0, velocityRange = 0, acc = 0, accRange = 0, damp = 1,
          dampRange = 0;
    // First is "start", last is "end", the rest go in "nodes"; fewer than
    // two leaves "start" / "end" out.
    std::vector<TimeNode> nodes;
    bool withTimeline = true;
};

std::string timeNode(const std::string& tag, const TimeNode& n);
std::string layer(const Layer& l);
// `layers` are whole layer elements.
std::string effect(int id, const std::string& name, const std::vector<std::string>& layers,
                   const std::string& box = "<bounding__box><x>-10</x><y>-20</y><width>120</width>"
                                            "<height>80</height></bounding__box>");

std::string ring(float r1, float r2);
std::string rectangle(float x, float y, float w, float h, const char* border = nullptr,
                      const char* range = nullptr);
std::string spriteAppearance(const std::string& project, const std::string& sprite, int anim, int frame,
                             const char* blend = "NORMAL", const char* resType = "EFFECT");
std::string imageAppearance(const std::string& project, const std::string& images, int index,
                            const char* blend = "NORMAL", const char* resType = "EFFECT");
std::string gravity(float x, float y);
std::string wind(float x, float y);
std::string vortex(float angle, float force);

}  // namespace effecttest
