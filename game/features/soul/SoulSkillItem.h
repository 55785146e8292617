// The controller of one slot of the soul skill pack: an invisible component
// of the slot's size (node tag 1 in the slot) that drives the slot's own
// parts: the icon into "x2", the level digits into "dengji", the equipped
// marker "x1" and the lock "x3". It draws nothing itself. Main thread only.
#pragma once

#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

struct SoulSkillEntry;

class SoulSkillItem : public ui::UIComponent {
public:
    static constexpr int kNodeTag = 1;

    // entry: the skill the slot shows, or null for an empty or locked slot;
    // it must outlive the item (the pack's list holds it).
    static SoulSkillItem* create(const SoulSkillEntry* entry, ui::UEPFileNode* slot);

    void setRecord(const SoulSkillEntry* entry);
    void setLocked();
    bool isLocked() const { return locked; }
    bool isEquipped() const;
    void setEquipped(bool equipped);
    const SoulSkillEntry* getEntry() const { return entry; }
    ui::UEPFileNode* getSlot() const { return slotNode; }

private:
    SoulSkillItem() = default;
    void clear();
    void showPart(const char* name, bool shown) const;

    const SoulSkillEntry* entry = nullptr;
    bool locked = false;
    ui::UEPFileNode* slotNode = nullptr;
};

}  // namespace quorvel
