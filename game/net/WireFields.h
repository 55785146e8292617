// Reading a record's fields in the order the wire has them, each at the
// width its declared type has: u8, u16, u32 and u64 (little-endian, signed
// types read as their unsigned width), strings as the packet writes them and
// unit ids as their eight bytes.
//
//   wire::readFields(p, e.id, e.name, e.level);       // u32, string, u8
//   wire::readEach(p, n, entries, [p](Entry& e) { wire::readFields(p, e.id, e.name); });
//   wire::readEachNew(p, n, missions);                // std::vector<TaskListNotifyMission*>
//   wire::releaseEach(missions);                      // the owner lets them go
//   wire::releaseEach(gems, &Gem::item);              // records that hold one each
//
// A short packet reads zeroes and empty strings from where it ran out and is
// left invalid, as each of its own readers does; the reply's decode reports
// it. A field whose wire width is not its type's is read by hand.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/net/NetPackage.h"

namespace quorvel {
class UnitId;
}  // namespace quorvel

namespace quorvel::wire {

// A short packet leaves the id as it was.
void readField(NetPackage* packet, UnitId& id);

template <class T>
void readField(NetPackage* packet, T& field) {
    if constexpr (std::is_same_v<T, std::string>) {
        field = packet->readString();
    } else {
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>,
                      "a wire field is an integer of 1, 2, 4 or 8 bytes or a string");
        static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8);
        if constexpr (sizeof(T) == 1) {
            field = T(packet->readByte());
        } else if constexpr (sizeof(T) == 2) {
            field = T(packet->readShort());
        } else if constexpr (sizeof(T) == 4) {
            field = T(packet->readInt());
        } else {
            field = T(packet->readLong());
        }
    }
}

template <class... Fields>
void readFields(NetPackage* packet, Fields&... fields) {
    (readField(packet, fields), ...);
}

// n entries read by readOne into list, after what it holds; stops at the
// first entry that ran past the packet (that entry is kept: the decode's
// failure clears the reply). n is a checked count (WireCounts.h).
template <class T, class ReadOne>
void readEach(NetPackage* packet, uint32_t n, std::vector<T>& list, ReadOne&& readOne) {
    list.reserve(list.size() + n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        T entry{};
        readOne(entry);
        list.push_back(std::move(entry));
    }
}

// The same for a list that holds its entries by pointer: each is made with
// new T(args...) and read by its own read(). The list's owner frees them;
// n is a checked count, as for readEach.
template <class T, class... Args>
void readEachNew(NetPackage* packet, uint32_t n, std::vector<T*>& list, const Args&... args) {
    list.reserve(list.size() + n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        T* entry = new T(args...);
        entry->read(packet);
        list.push_back(entry);
    }
}

// Lets every entry of such a list go (the list holds one reference to each)
// and empties it: the owner's clear and destructor.
template <class T>
void releaseEach(std::vector<T*>& list) {
    for (T* entry : list) entry->release();
    list.clear();
}

// The same for a list of records that each may hold one counted object in
// the member named: `wire::releaseEach(gems, &Gem::item);`.
template <class Record, class T>
void releaseEach(std::vector<Record>& list, T* Record::*held) {
    for (Record& r : list) {
        if (r.*held != nullptr) (r.*held)->release();
    }
    list.clear();
}

}  // namespace quorvel::wire
