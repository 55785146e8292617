// The client's model of one item container: the worn equipment, the bag, the
// fashion bag, a page of an NPC's goods.
//
// Maps slot numbers to item records, which it retains while they are stored,
// and tells its listeners about every change made through update(). Records
// passed to update() or setItem() become the container's: the caller gives
// up its reference. Kind: 0 worn equipment and NPC goods pages, 1 the bag,
// 2 the second bag. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/SGObject.h"

namespace quorvel {

class PackListener;
class PropItemDetailInfoReponse;
class PropItemDisplay;
class UnitId;

class Pack : public sg2d::SGObject {
public:
    static constexpr uint8_t kOpAdd = 0;
    static constexpr uint8_t kOpRemove = 1;
    static constexpr uint8_t kOpReplace = 2;

    Pack(int16_t size, uint8_t kind);
    ~Pack() override;

    // op 0 or 2 stores the record at its slot, op 1 empties the record's
    // slot and then frees the record passed; every listener is told.
    void update(uint8_t op, PropItemDisplay* record);
    using sg2d::SGObject::update;

    void setItem(int16_t slot, PropItemDisplay* record);
    void removeItem(int16_t slot);
    // Tells every listener of each record (lowest slot first) as removed.
    void clear();

    PropItemDisplay* getItem(int16_t slot) const;
    PropItemDisplay* findItemByTemplateId(uint32_t templateId) const;
    PropItemDisplay* findItemByTemplateIdAndCount(uint32_t templateId, uint16_t count) const;
    PropItemDisplay* findItemByUnitId(const UnitId& unitId) const;
    PropItemDisplay* findItemByName(const std::string& name) const;
    uint32_t countByTemplateId(uint32_t templateId) const;
    PropItemDisplay* getLastItem() const;
    bool hasNewItem() const;
    void clearNewMarks();
    void setItemDetail(int16_t slot, PropItemDetailInfoReponse* detail);
    void copySlotMap(std::map<int16_t, PropItemDisplay*>& destination) const;
    size_t getItemCount() const { return m_items.size(); }

    uint16_t getSize() const { return m_size; }
    void setSize(uint16_t size) { m_size = size; }
    uint32_t getId() const { return m_id; }
    void setId(uint32_t id) { m_id = id; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    uint8_t getKind() const { return m_kind; }
    // The container code the server expects beside a slot number.
    uint8_t getKindCode() const { return uint8_t(m_kind + 1); }
    void markAsUserBag() { m_userBag = true; }
    // Set when the container was replaced: the bag view rebuilds from it.
    void setNeedsRebuild(bool v) { m_needsRebuild = v; }
    bool needsRebuild() const { return m_needsRebuild; }
    bool isUserBag() const { return m_userBag; }

    void addListener(PackListener* listener);
    void removeListener(PackListener* listener);

private:
    void notify(uint8_t op, PropItemDisplay* record);

    bool m_userBag = false;
    bool m_needsRebuild = false;
    uint16_t m_size;
    uint32_t m_id = 0;
    uint8_t m_kind;
    std::map<int16_t, PropItemDisplay*> m_items;
    std::string m_name;
    std::vector<PackListener*> m_listeners;
};

}  // namespace quorvel
