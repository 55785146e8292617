/*
 * Attaches particle effects to a unit's nodes and counts them against a process-wide cap. Each
 * manager maps effect ids to nodes and holds one reference per entry, while the parent nodes draw
 * them. The first manager constructed reads the cap from parameter.ini, and later ones share it
 * and the count. Removing an entry detaches the effect, whereas deleting the manager only gives up
 * its references and its share of the count.
 */
#include "game/core/ParticleManage.h"

#include "engine/base/SGArray.h"
#include "engine/nodes/SGNode.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/avatar/AvatarEffectNode.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/MyResourceManager.h"

namespace quorvel {

namespace {
int16_t g_particleEffectCount = 0;
// Negative means not read yet; the constructor then reads it.
int16_t g_particleEffectLimit = -1;
}  // namespace

int16_t ParticleManage::getEffectCount() { return g_particleEffectCount; }
int16_t ParticleManage::getEffectLimit() { return g_particleEffectLimit; }

void ParticleManage::resetForTest() {
    g_particleEffectCount = 0;
    g_particleEffectLimit = -1;
}

int16_t ParticleManage::limitFromIni(qv::IniSimpleToolA* ini) {
    const char* text = ini ? ini->GetValue("particlenum", "number", nullptr) : nullptr;
    if (!text) return kDefaultLimit;
    // The upper bound 32767 is the largest int16_t, so the final cast cannot change the value.
    // Zero is accepted as a real cap.
    int value = 0;
    // A value that is no count must not leave the cap unread (which would
    // refuse every effect): it reads as the default.
    if (!qv::parseInt(text, value) || value < 0 || value > 32767) {
        sg2d::SGLog("ParticleManage: parameter.ini number \"%s\" is not a count; using %d", text,
                    int(kDefaultLimit));
        return kDefaultLimit;
    }
    return int16_t(value);
}

void ParticleManage::readLimit() {
    qv::IniSimpleToolA ini;
    g_particleEffectLimit = limitFromIni(ini.loadFile("parameter.ini") == 0 ? &ini : nullptr);
}

ParticleManage::ParticleManage(sg2d::SGNode* o, sg2d::SGNode* upper)
    : owner(o), upperNode(upper), ownerParent(o ? o->getParent() : nullptr) {
    if (g_particleEffectLimit < 0) readLimit();
}

ParticleManage::~ParticleManage() {
    const int n = int(effects.size());
    // Clamped at zero because resetForTest may have cleared the count while this manager still
    // held effects.
    g_particleEffectCount = int16_t(g_particleEffectCount > n ? g_particleEffectCount - n : 0);
    for (const auto& entry : effects) entry.second->release();
}

bool ParticleManage::addEffect(int32_t id, int layer) {
    // An id already held counts as success and stays under its present parent, even when another
    // layer is asked for.
    if (effects.count(id)) return true;
    if (g_particleEffectCount > g_particleEffectLimit) return false;
    qv::AvatarEffectNode* effect = MyResourceManager::getInstance(1)->createAvatarEffectNode(id);
    if (!effect) return true;
    ++g_particleEffectCount;
    if (layer == 2) {
        if (upperNode) upperNode->addChild(effect, 10);
    } else if (owner) {
        owner->addChild(effect);
    }
    // The world node is the owner's parent as cached here, so refreshParticleParent must run after
    // the owner moves to another parent.
    if (ownerParent) effect->setWorldNode(ownerParent);
    // Held by a reference too, so an effect its parent dropped is still safe to ask.
    effect->retain();
    effects[id] = effect;
    return true;
}

qv::AvatarEffectNode* ParticleManage::findEffect(int32_t id) const {
    auto it = effects.find(id);
    return it == effects.end() ? nullptr : it->second;
}

// The effect pointer is copied out first, since erasing invalidates the iterator, and the
// manager's reference is released last so the node stays valid through the detaching.
void ParticleManage::dropEntry(std::map<int32_t, qv::AvatarEffectNode*>::iterator it) {
    qv::AvatarEffectNode* effect = it->second;
    if (effect && effect->getParent()) {
        effect->removeFromParentLater(true);
        if (g_particleEffectCount > 0) --g_particleEffectCount;
    }
    effects.erase(it);
    if (effect) effect->release();
}

void ParticleManage::removeEffect(int32_t id) {
    auto it = effects.find(id);
    if (it != effects.end()) dropEntry(it);
}

void ParticleManage::removeAllEffects() {
    while (!effects.empty()) dropEntry(effects.begin());
}

// Entries come in ascending id order, the order of the map. Either array may be null when only the
// other is wanted.
void ParticleManage::listEffects(int32_t* ids, int32_t* layers) const {
    int i = 0;
    for (const auto& [id, effect] : effects) {
        if (ids) ids[i] = id;
        if (layers) layers[i] = (upperNode && effect->getParent() == upperNode) ? 2 : 1;
        ++i;
    }
}

void ParticleManage::refreshParticleParent() {
    ownerParent = owner ? owner->getParent() : nullptr;
    for (const auto& entry : effects) entry.second->setWorldNode(ownerParent);
}

void ParticleManage::syncEffects(int first, int second, float scaleX) {
    for (const auto& entry : effects) {
        entry.second->setScaleX(scaleX);
        entry.second->setAnimateFrame(first, second);
    }
}

// Affects all children of both nodes, not just the effects held here, so other things hung under
// the unit change too.
void ParticleManage::setChildrenVisible(bool visible) {
    for (sg2d::SGNode* parent : {owner, upperNode}) {
        if (!parent || !parent->getChildren()) continue;
        sg2d::SGArray* children = parent->getChildren();
        for (unsigned i = 0; i < children->count(); ++i) {
            auto* child = dynamic_cast<sg2d::SGNode*>(children->objectAtIndex(i));
            // The first child that is no node ends the walk for this parent; the other parent is
            // still handled.
            if (!child) break;
            child->setVisible(visible);
        }
    }
}

}  // namespace quorvel
