/*
 * Keeps item records in a map ordered by slot and holds one reference for each stored record.
 * Changes made through update() alter the map first and then tell the listeners, while setItem()
 * and removeItem() called directly tell nobody. Lookups walk the map from the lowest slot, return
 * the first match or null, and hand out borrowed pointers that the caller must not release.
 */
#include "game/net/Pack.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "game/net/PackListener.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/UnitId.h"

namespace quorvel {

// The size is only stored; setItem() does not check slots against it.
Pack::Pack(int16_t size, uint8_t kind) : m_size(uint16_t(size)), m_kind(kind) {}

Pack::~Pack() {
    sg2d::SGLogDebug("Pack: release Pack");
    for (auto& entry : m_items) {
        entry.second->release();
    }
}

void Pack::notify(uint8_t op, PropItemDisplay* record) {
    // A copy: a listener may take itself out while it is told.
    std::vector<PackListener*> listeners = m_listeners;
    for (PackListener* listener : listeners) {
        // Checked again before each call, since an earlier listener may have removed this one. A
        // listener added meanwhile is not in the copy and first hears of the next change.
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) {
            listener->onPackChanged(op, record, m_kind);
        }
    }
}

// Consumes the caller's reference for the three known ops: add and replace keep it in the map,
// remove drops it at the end. A null record is ignored and nobody is told.
void Pack::update(uint8_t op, PropItemDisplay* record) {
    if (record == nullptr) {
        return;
    }
    int16_t slot = int16_t(record->slot);
    if (op == kOpAdd || op == kOpReplace) {
        setItem(slot, record);
    } else if (op == kOpRemove) {
        auto it = m_items.find(slot);
        if (it != m_items.end() && it->second == record) {
            // The stored record itself named the slot: one reference to drop.
            m_items.erase(it);
        } else {
            // The record passed is a different object that merely names the slot, so the stored
            // one is released here and the passed one below. An empty slot is fine.
            removeItem(slot);
        }
    }
    // Listeners are told before the release, so a removed record is still alive while they look at
    // it. On a replace they get only the new record; the old one has already been released.
    notify(op, record);
    if (op == kOpRemove) {
        record->release();
    }
}

void Pack::setItem(int16_t slot, PropItemDisplay* record) {
    if (record == nullptr) {
        removeItem(slot);
        return;
    }
    auto it = m_items.find(slot);
    if (it == m_items.end()) {
        m_items.emplace(slot, record);
        return;
    }
    if (it->second == record) {
        return;  // already ours: the caller's reference is the one we hold
    }
    PropItemDisplay* old = it->second;
    // The slot points at the new record before the old one is released, so the map never holds a
    // pointer it has given up.
    it->second = record;
    old->release();
}

void Pack::removeItem(int16_t slot) {
    auto it = m_items.find(slot);
    if (it == m_items.end()) {
        return;
    }
    PropItemDisplay* record = it->second;
    m_items.erase(it);
    record->release();
}

// Unlike update(), tells listeners while the record is still in its slot, so they can still find
// it there.
void Pack::clear() {
    while (!m_items.empty()) {
        int16_t slot = m_items.begin()->first;
        PropItemDisplay* record = m_items.begin()->second;
        notify(kOpRemove, record);
        // Looks the slot up again because a listener may have changed the map. If the record is
        // already gone or replaced, its reference was dropped there and must not be dropped twice.
        auto it = m_items.find(slot);
        if (it != m_items.end() && it->second == record) {
            m_items.erase(it);
            record->release();
        }
    }
}

PropItemDisplay* Pack::getItem(int16_t slot) const {
    auto it = m_items.find(slot);
    return it != m_items.end() ? it->second : nullptr;
}

PropItemDisplay* Pack::findItemByTemplateId(uint32_t templateId) const {
    for (const auto& entry : m_items) {
        if (entry.second->templateId == templateId) {
            return entry.second;
        }
    }
    return nullptr;
}

// Matches one stack of exactly this count: a stack of 5 is not found when asking for 3.
PropItemDisplay* Pack::findItemByTemplateIdAndCount(uint32_t templateId, uint16_t count) const {
    for (const auto& entry : m_items) {
        if (entry.second->templateId == templateId && entry.second->count == count) {
            return entry.second;
        }
    }
    return nullptr;
}

PropItemDisplay* Pack::findItemByUnitId(const UnitId& unitId) const {
    for (const auto& entry : m_items) {
        if (unitId.equals(entry.second->unitId.get())) {
            return entry.second;
        }
    }
    return nullptr;
}

PropItemDisplay* Pack::findItemByName(const std::string& name) const {
    for (const auto& entry : m_items) {
        if (entry.second->name == name) {
            return entry.second;
        }
    }
    return nullptr;
}

// Sums over stacks, so stacks of 20 and 5 give 25.
uint32_t Pack::countByTemplateId(uint32_t templateId) const {
    uint32_t total = 0;
    for (const auto& entry : m_items) {
        if (entry.second->templateId == templateId) {
            total += entry.second->count;
        }
    }
    return total;
}

PropItemDisplay* Pack::getLastItem() const {
    // The map is sorted by slot, so this is the record in the highest occupied slot, not the
    // latest added.
    return m_items.empty() ? nullptr : m_items.rbegin()->second;
}

bool Pack::hasNewItem() const {
    for (const auto& entry : m_items) {
        if (entry.second->newMark != 0) {
            return true;
        }
    }
    return false;
}

void Pack::clearNewMarks() {
    for (auto& entry : m_items) {
        entry.second->newMark = 0;
    }
}

void Pack::setItemDetail(int16_t slot, PropItemDetailInfoReponse* detail) {
    if (PropItemDisplay* record = getItem(slot)) {
        record->setDetail(detail);
    }
}

void Pack::copySlotMap(std::map<int16_t, PropItemDisplay*>& destination) const {
    // Replaces the destination's contents with bare pointers and no added references; they last
    // only as long as something still holds the records.
    destination = m_items;
}

void Pack::addListener(PackListener* listener) {
    // Null and repeated listeners are ignored, so one listener is told once per change. Only the
    // pointer is kept, so a listener must be removed before it is destroyed.
    if (listener != nullptr && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end()) {
        m_listeners.push_back(listener);
    }
}

void Pack::removeListener(PackListener* listener) {
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

}  // namespace quorvel
