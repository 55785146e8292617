/*
 * Builds an effect and its layers from an XML file. createFromFile() loads the tree, read() walks
 * it, and readLayer() fills one layer with the help of smaller readers for its appearance, origin
 * shape, time line and affects. Those readers choose a class by comparing a tag from the file with
 * each class's own tag, and return null when none matches. Ownership moves upwards: parts belong
 * to their layer, layers to the effect, and the effect to the caller.
 */
#include "engine/quorvelsoft/particle/TEffect.h"

#include <memory>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/particle/EditorXml.h"
#include "engine/quorvelsoft/particle/ParticleAffectGravity.h"
#include "engine/quorvelsoft/particle/ParticleAffectVortex.h"
#include "engine/quorvelsoft/particle/ParticleAffectWind.h"
#include "engine/quorvelsoft/particle/ParticleAppearanceImage.h"
#include "engine/quorvelsoft/particle/ParticleAppearanceSprite.h"
#include "engine/quorvelsoft/particle/ParticleLayer.h"
#include "engine/quorvelsoft/particle/ParticleOriginRectangle.h"
#include "engine/quorvelsoft/particle/ParticleOriginRing.h"
#include "engine/quorvelsoft/particle/ParticleTimeNode.h"
#include "engine/quorvelsoft/text/XMLNode.h"

namespace qv_z2u {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Lets a reader create, fill and return an object in one expression. The result of read() is not
// used, so the object is returned in either case and the caller owns it.
template <typename T>
T* created(T* object, const qv::XMLNode* element) {
    object->read(element);
    return object;
}

}  // namespace

TEffect::TEffect() = default;

TEffect::~TEffect() {
    // Particle systems hold plain pointers to these layers, so they have to be finished with the
    // effect before it is deleted.
    for (ParticleLayer* l : layers) delete l;
}

TEffect* TEffect::createFromFile(const std::string& path) {
    // The XML tree lives only until this function returns, so nothing in the effect may keep a
    // pointer into it.
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::loadFromFile(path));
    if (!root) return nullptr;
    auto* effect = new TEffect();
    if (!effect->read(root.get())) {
        // Layers read before the failure are already in the effect's list, so its destructor frees
        // them.
        delete effect;
        return nullptr;
    }
    return effect;
}

bool TEffect::read(const qv::XMLNode* root) {
    const qv::XMLNode* e = editorChild(root, kElement);
    // A file without the effect element is not an error: it gives an effect with no layers, which
    // plays nothing.
    if (!e) return true;
    id = editorInt(e, "id");
    name = editorText(e, "name");
    const qv::XMLNode* particles = editorChild(e, "particles");
    if (const qv::XMLNode* box = editorChild(particles, "bounding__box")) {
        // The box is read in whole numbers and widened to float, unlike the layer values, which
        // are read as floats.
        boundingBox.x = static_cast<float>(editorInt(box, "x"));
        boundingBox.y = static_cast<float>(editorInt(box, "y"));
        boundingBox.width = static_cast<float>(editorInt(box, "width"));
        boundingBox.height = static_cast<float>(editorInt(box, "height"));
    }
    if (const qv::XMLNode* list = editorChild(particles, "layers")) {
        for (const qv::XMLNode* child : list->children) {
            ParticleLayer* layer = readLayer(child);
            if (!layer) return false;
            // Layers that cannot play are kept as well, so a layer's index here equals its
            // position in the file's list.
            layers.push_back(layer);
        }
    }
    return true;
}

ParticleLayer* TEffect::readLayer(const qv::XMLNode* e) {
    auto* l = new ParticleLayer();
    l->alias = editorText(e, "alias");
    l->appearance = readAppearance(editorChild(e, "appearance"));
    l->particleMinAge = editorInt(e, "particle__min__age");
    l->particleMaxAge = editorInt(e, "particle__max__age");
    l->particlesPerFrame = editorInt(e, "particles__per__frame");
    l->particlesCapacity = editorInt(e, "particles__capacity");
    l->particlesContinued = editorBool(e, "particles__continued");
    l->isLocalCoordinate = editorBool(e, "is__local__coordinate");
    l->particlesDelayFrame = editorInt(e, "particles__delay__frame");
    l->originX = editorFloat(e, "origin__x");
    l->originY = editorFloat(e, "origin__y");
    // This angle and the spawn angles go unchanged into cos and sin at a particle's birth, so they
    // stay in radians. Only the spin of a time node is converted.
    l->originRotationAngle = editorFloat(e, "origin__rotation__angle");
    l->originScaleX = editorFloat(e, "origin__scale__x");
    l->originScaleY = editorFloat(e, "origin__scale__y");
    l->originShape = readOriginShape(editorChild(e, "origin__shape"));
    l->spawnOrginAngle = editorBool(e, "spawn__orgin__angle");
    l->spawnAngle = editorFloat(e, "spawn__angle");
    l->spawnAngleRange = editorFloat(e, "spawn__angle__range");
    l->spawnVelocity = editorFloat(e, "spawn__velocity");
    l->spawnVelocityRange = editorFloat(e, "spawn__velocity__range");
    l->spawnAcc = editorFloat(e, "spawn__acc");
    l->spawnAccRange = editorFloat(e, "spawn__acc__range");
    l->spawnDamp = editorFloat(e, "spawn__damp");
    l->spawnDampRange = editorFloat(e, "spawn__damp__range");
    readTimeline(editorChild(e, "timeline"), l);
    readAffects(editorChild(e, "affects"), l);
    // The layer has not been added yet, so the current size of the list is its index. When both
    // parts are absent, the message names the appearance.
    if (!l->isPlayable())
        sg2d::SGLog("TEffect: layer %d \"%s\" of effect %d has no known %s; it will not play",
                    static_cast<int>(layers.size()), l->alias.c_str(), id,
                    l->appearance ? "origin shape" : "appearance");
    return l;
}

ParticleAppearance* TEffect::readAppearance(const qv::XMLNode* element) {
    if (!element) return nullptr;
    // The class attribute decides the type. An unknown one gives null, which makes the layer
    // unplayable without failing the whole effect.
    const std::string kind = editorAttribute(element, "class");
    if (kind == ParticleAppearanceSprite::kTypeTag) return created(new ParticleAppearanceSprite(), element);
    if (kind == ParticleAppearanceImage::kTypeTag) return created(new ParticleAppearanceImage(), element);
    return nullptr;
}

ParticleOriginShape* TEffect::readOriginShape(const qv::XMLNode* element) {
    if (!element) return nullptr;
    // An unknown shape is handled like an unknown appearance: the layer stays in the effect, and
    // spawning passes over it.
    const std::string kind = editorAttribute(element, "class");
    if (kind == ParticleOriginRing::kTypeTag) return created(new ParticleOriginRing(), element);
    if (kind == ParticleOriginRectangle::kTypeTag) return created(new ParticleOriginRectangle(), element);
    return nullptr;
}

void TEffect::readTimeline(const qv::XMLNode* element, ParticleLayer* layer) {
    if (!element || !layer) return;
    // The keys are stored as start, middle nodes, end, and nothing sorts them afterwards. The
    // tracks copy this order, so changing the order of these steps would put keys out of time
    // order.
    if (ParticleTimeNode* n = readTimeNode(editorChild(element, "start"))) layer->timeNodes.push_back(n);
    if (const qv::XMLNode* nodes = editorChild(element, "nodes"))
        for (const qv::XMLNode* child : nodes->children)
            if (ParticleTimeNode* n = readTimeNode(child)) layer->timeNodes.push_back(n);
    if (ParticleTimeNode* n = readTimeNode(editorChild(element, "end"))) layer->timeNodes.push_back(n);
    // A key joins each track whose flag it carries, and may be in several or none. If start and
    // end enable alpha and size but one middle key enables only alpha, the alpha track has three
    // keys and the size track two. A property that no key enables has an empty track.
    for (ParticleTimeNode* n : layer->timeNodes) {
        if (n->enableAlpha) layer->alphaTrack.push_back(n);
        if (n->enableSpin) layer->spinTrack.push_back(n);
        if (n->enableSize) layer->sizeTrack.push_back(n);
        if (n->endSize) layer->endSizeTrack.push_back(n);
        if (n->endSpin) layer->endSpinTrack.push_back(n);
    }
}

ParticleTimeNode* TEffect::readTimeNode(const qv::XMLNode* e) {
    // An absent "start" or "end" gives no node, as a reference does.
    if (!e || e->hasAttribute("reference")) return nullptr;
    auto* n = new ParticleTimeNode();
    n->position = editorFloat(e, "position");
    n->alpha = editorFloat(e, "alpha");
    n->enableAlpha = editorBool(e, "enable__alpha");
    n->color = editorInt(e, "color");
    n->enableColor = editorBool(e, "enable__color");
    n->scaleX = editorFloat(e, "scale__x");
    n->scaleY = editorFloat(e, "scale__y");
    n->enableSize = editorBool(e, "enable__size");
    // Radians become degrees here, computed in double and then narrowed: 1.5707963 gives about 90.
    // The end spin below is stored as read, so the same conversion must not be applied to it.
    n->spin = static_cast<float>(static_cast<double>(editorFloat(e, "spin")) * 180.0 / kPi);
    n->enableSpin = editorBool(e, "enable__spin");
    n->scaleEndX = editorFloat(e, "scale__end__x");
    n->scaleEndY = editorFloat(e, "scale__end__y");
    n->endSize = editorBool(e, "end__size");
    n->spinEnd = editorFloat(e, "spin__end");
    n->endSpin = editorBool(e, "end__spin");
    return n;
}

void TEffect::readAffects(const qv::XMLNode* element, ParticleLayer* layer) {
    if (!element || !layer) return;
    // An affect of unknown kind is skipped and the layer still plays without it, because
    // isPlayable() does not look at affects.
    for (const qv::XMLNode* child : element->children)
        if (ParticleAffect* a = readAffect(child)) layer->affects.push_back(a);
}

ParticleAffect* TEffect::readAffect(const qv::XMLNode* element) {
    if (!element) return nullptr;
    // Affects are told apart by the name of the element itself, not by a class attribute as
    // appearances and shapes are.
    const std::string& kind = element->name;
    if (kind == ParticleAffectVortex::kTypeTag) return created(new ParticleAffectVortex(), element);
    if (kind == ParticleAffectWind::kTypeTag) return created(new ParticleAffectWind(), element);
    if (kind == ParticleAffectGravity::kTypeTag) return created(new ParticleAffectGravity(), element);
    return nullptr;
}

}  // namespace qv_z2u
