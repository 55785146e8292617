// One entry a key, each named by who registered it: a second, different
// entry for a taken key is refused and logged, the same one again is taken
// as done. The message handlers and the store's writers are two such tables
// keyed by message type; the world's commands (by name) and pop-up lapses
// (by id) are two more. Main thread only.
//
//   OwnedTable<Entry> t{"MessageHandlers", "handler", "is heard by"};
//   t.add(0x4a04, Entry{&onMail}, "MailFeature");
//   // "MessageHandlers: 0x4a04 is heard by MailFeature already, Other refused"
//
//   OwnedTable<Entry, std::string> c{{"GameWorld", "answer", "is", "command ", "", "'s"}};
//   // "GameWorld: command fast is Mine's already, Other's refused"
//
// Entry has `fn` (compared and tested for null) and `owner`.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/platform/SGCommon.h"

namespace quorvel {

// The words of a table's log lines: "<module>: <keyBefore><key><keyAfter>
// <verb> <owner><ownerAfter> already, <other><ownerAfter> refused".
struct OwnedWords {
    const char* module;
    const char* what;  // what an entry is, for "X gave no <what> for <key>"
    const char* verb;
    const char* keyBefore = "";
    const char* keyAfter = "";
    const char* ownerAfter = "";
};

template <class Entry, class Key = uint16_t>
class OwnedTable {
public:
    explicit OwnedTable(const OwnedWords& words) : words_(words) {}
    OwnedTable(const char* module, const char* what, const char* verb) : words_{module, what, verb} {}

    bool add(const Key& key, Entry entry, const char* owner) {
        entry.owner = owner != nullptr ? owner : "?";
        if (entry.fn == nullptr) {
            sg2d::SGLogWarning("%s: %s%s gave no %s for %s%s%s", words_.module, entry.owner.c_str(),
                               words_.ownerAfter, words_.what, words_.keyBefore, keyName(key).c_str(),
                               words_.keyAfter);
            return false;
        }
        auto found = entries.find(key);
        if (found != entries.end()) {
            if (found->second.fn == entry.fn) return true;
            sg2d::SGLogWarning("%s: %s%s%s %s %s%s already, %s%s refused", words_.module, words_.keyBefore,
                               keyName(key).c_str(), words_.keyAfter, words_.verb, found->second.owner.c_str(),
                               words_.ownerAfter, entry.owner.c_str(), words_.ownerAfter);
            return false;
        }
        entries.emplace(key, std::move(entry));
        return true;
    }
    const Entry* find(const Key& key) const {
        auto found = entries.find(key);
        return found != entries.end() ? &found->second : nullptr;
    }
    const char* ownerOf(const Key& key) const {
        const Entry* e = find(key);
        return e != nullptr ? e->owner.c_str() : nullptr;
    }
    void remove(const Key& key) { entries.erase(key); }

private:
    // A message type reads as the wire shows it (0x4a04), a number as
    // itself, a name as it is.
    static std::string keyName(const Key& key) {
        if constexpr (std::is_same_v<Key, uint16_t>) {
            char text[8];
            snprintf(text, sizeof text, "0x%x", unsigned(key));
            return text;
        } else if constexpr (std::is_integral_v<Key>) {
            return std::to_string(key);
        } else {
            return std::string(key);
        }
    }

    std::unordered_map<Key, Entry> entries;
    OwnedWords words_;
};

}  // namespace quorvel
