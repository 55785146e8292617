// The particle effects of one owner node (a unit), keyed by effect id, with
// one process-wide cap on the number of live effects so that a crowded scene
// cannot drown the device in particles. The cap is read once from the packs'
// "parameter.ini" ([particlenum] number, 10 when missing or not a number).
//
//   quorvel::ParticleManage* m = new quorvel::ParticleManage(unit, upperNode);
//   if (!m->addEffect(12, 1)) { /* refused: the scene is full */ }
//   m->removeEffect(12);
//   delete m;                      // the effects stay with their parents
//
// The manager holds a reference to each effect; the parents draw them. Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "game/ui/UiForward.h"

namespace qv {
class AvatarEffectNode;
class IniSimpleToolA;
}

namespace quorvel {

class ParticleManage {
public:
    static constexpr int16_t kDefaultLimit = 10;

    ParticleManage(sg2d::SGNode* owner, sg2d::SGNode* upperNode);
    virtual ~ParticleManage();

    // True when the id is held afterwards or the id has no effect resource;
    // false when the global cap refuses it.
    bool addEffect(int32_t id, int layer);
    qv::AvatarEffectNode* findEffect(int32_t id) const;
    void removeEffect(int32_t id);
    void removeAllEffects();
    int getCount() const { return int(effects.size()); }
    int isEmpty() const { return effects.empty() ? 1 : 0; }
    // ids and layers need room for getCount entries; layer 2 means the
    // effect hangs under the upper node, 1 anywhere else.
    void listEffects(int32_t* ids, int32_t* layers) const;
    void refreshParticleParent();
    void syncEffects(int first, int second, float scaleX);
    void setChildrenVisible(bool visible);

    // The process-wide count and cap.
    static int16_t getEffectCount();
    static int16_t getEffectLimit();
    // The cap a loaded parameter.ini gives (null: none loaded).
    static int16_t limitFromIni(qv::IniSimpleToolA* ini);
    // Forgets the cap (read again on the next construction) and the count.
    static void resetForTest();

    ParticleManage(const ParticleManage&) = delete;
    ParticleManage& operator=(const ParticleManage&) = delete;

private:
    static void readLimit();
    void dropEntry(std::map<int32_t, qv::AvatarEffectNode*>::iterator it);

    std::map<int32_t, qv::AvatarEffectNode*> effects;
    sg2d::SGNode* owner = nullptr;
    sg2d::SGNode* upperNode = nullptr;
    sg2d::SGNode* ownerParent = nullptr;
};

}  // namespace quorvel
