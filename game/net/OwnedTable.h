// One entry a message type, each named by who registered it: a second,
// different entry for a taken type is refused and logged, the same one
// again is taken as done. The message handlers and the store's writers
// are two such tables. Main thread only.
//
//   OwnedTable<Entry> t{"MessageHandlers", "handler", "is heard by"};
//   t.add(0x4a04, Entry{&onMail}, "MailFeature");
//
// Entry has `fn` (compared and tested for null) and `owner`.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/platform/SGCommon.h"

namespace quorvel {

template <class Entry>
class OwnedTable {
public:
    OwnedTable(const char* module, const char* what, const char* verb) : module_(module), what_(what), verb_(verb) {}

    bool add(uint16_t type, Entry entry, const char* owner) {
        entry.owner = owner != nullptr ? owner : "?";
        if (entry.fn == nullptr) {
            sg2d::SGLogWarning("%s: %s gave no %s for 0x%x", module_, entry.owner.c_str(), what_, unsigned(type));
            return false;
        }
        auto found = entries.find(type);
        if (found != entries.end()) {
            if (found->second.fn == entry.fn) return true;
            sg2d::SGLogWarning("%s: 0x%x %s %s already, %s refused", module_, unsigned(type), verb_,
                               found->second.owner.c_str(), entry.owner.c_str());
            return false;
        }
        entries.emplace(type, std::move(entry));
        return true;
    }
    const Entry* find(uint16_t type) const {
        auto found = entries.find(type);
        return found != entries.end() ? &found->second : nullptr;
    }
    const char* ownerOf(uint16_t type) const {
        const Entry* e = find(type);
        return e != nullptr ? e->owner.c_str() : nullptr;
    }
    void remove(uint16_t type) { entries.erase(type); }

private:
    std::unordered_map<uint16_t, Entry> entries;
    const char* module_;
    const char* what_;
    const char* verb_;
};

}  // namespace quorvel
