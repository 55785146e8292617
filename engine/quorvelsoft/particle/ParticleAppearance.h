// How the particles of a layer look: an image of an image set or a frame of
// a sprite, both from one of the editor's cell resources (named by kind and
// project, bound later by the editor resource manager). One appearance
// serves every particle of its layer: prepare once per frame, render once
// per particle at the drawing context's current origin.
#pragma once

#include <string>

namespace qv {
class CellResource;
class Graphics2D;
class XMLNode;
}  // namespace qv

namespace qv_z2u {

class ParticleAppearance {
public:
    // Which kind of cell resource holds the picture.
    enum ResourceKind { kActor = 0, kAvatar = 1, kEffect = 2 };

    virtual ~ParticleAppearance();

    virtual bool read(const qv::XMLNode* element) = 0;
    // False when nothing is bound to draw.
    virtual bool prepare(qv::Graphics2D& g) = 0;
    virtual void render(qv::Graphics2D& g) = 0;
    // The bound resource reloads pictures that were unloaded.
    virtual void reloadResource();
    // Binds the picture (a CSpriteMeta for sprites, an ITiles for images)
    // of the resource; (null, null) unbinds.
    virtual bool setResource(void* picture, qv::CellResource* resource) = 0;

    // "SCREEN" gives additive blending, anything else (absent included)
    // normal alpha blending.
    static void readBlend(const qv::XMLNode* element, unsigned int& src, unsigned int& dst);
    // "ACTOR" 0, "AVATAR" 1, "EFFECT" or anything else 2.
    static int readResourceKind(const qv::XMLNode* element);

    int resourceKind = kActor;
    std::string projectName;
    std::string spriteName;

protected:
    qv::CellResource* resource = nullptr;
};

}  // namespace qv_z2u
