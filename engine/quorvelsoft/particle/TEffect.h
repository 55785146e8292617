// A particle effect as the maker's editor exports it: one object XML file
// per effect id, holding the effect's bounding box and its particle layers.
// The model is read once (createFromFile) and then shared read-only by
// every particle system that plays it; only the appearances' bindings
// change afterwards (the editor resource manager sets them).
//
//   qv_z2u::TEffect* e = qv_z2u::TEffect::createFromFile("z2u/.../teffect.obj/7.xml");
//   if (e) { auto* system = qv::ParticleSystem::node(e); ... }   // e outlives it
//
// Missing elements read as the empty value of their kind; a layer whose
// appearance or origin shape is of a kind this reader does not know is kept
// (so indices stay those of the file) but never plays, and says so once.
#pragma once

#include <string>
#include <vector>

#include "engine/quorvelsoft/graphics/Rectangle2D.h"

namespace qv {
class XMLNode;
}

namespace qv_z2u {

class ParticleAffect;
class ParticleAppearance;
class ParticleLayer;
class ParticleOriginShape;
class ParticleTimeNode;

class TEffect {
public:
    static constexpr const char* kElement = "com.cell.rpg.template.TEffect";

    TEffect();
    virtual ~TEffect();
    TEffect(const TEffect&) = delete;
    TEffect& operator=(const TEffect&) = delete;

    // Null when the file cannot be read or parsed, or read refuses it. The
    // caller owns the effect.
    static TEffect* createFromFile(const std::string& path);

    // Fills the effect from the document's root element. A document without
    // the effect element reads as an empty effect.
    virtual bool read(const qv::XMLNode* root);
    virtual ParticleLayer* readLayer(const qv::XMLNode* element);
    // Null for a null element or a "class" this reader does not know.
    virtual ParticleAppearance* readAppearance(const qv::XMLNode* element);
    virtual ParticleOriginShape* readOriginShape(const qv::XMLNode* element);
    virtual void readTimeline(const qv::XMLNode* element, ParticleLayer* layer);
    // Null for an element carrying the attribute "reference".
    virtual ParticleTimeNode* readTimeNode(const qv::XMLNode* element);
    virtual void readAffects(const qv::XMLNode* element, ParticleLayer* layer);
    // Null for an element name this reader does not know.
    virtual ParticleAffect* readAffect(const qv::XMLNode* element);

    std::string name;
    int id = 0;
    std::vector<ParticleLayer*> layers;
    qv::Rectangle2D boundingBox;
};

}  // namespace qv_z2u
