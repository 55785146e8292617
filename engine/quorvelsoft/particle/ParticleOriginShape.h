// Where a particle of a layer is born: an origin shape picks a point in the
// layer's spawn space, optionally inside the area the particle system gives
// (its spawn bounds). Shapes are read from the effect file, chosen by the
// editor's class name, and owned by their layer.
#pragma once

namespace qv {
class Rectangle2D;
class XMLNode;
}  // namespace qv

namespace qv_z2u {

class ParticleOriginShape {
public:
    virtual ~ParticleOriginShape() = default;
    // Fills the shape from its element; missing fields read 0.
    virtual bool read(const qv::XMLNode* element) = 0;
    // Writes (or adds to) point; area may be null.
    virtual void placeSpawnPoint(float point[2], const qv::Rectangle2D* area) = 0;
};

}  // namespace qv_z2u
