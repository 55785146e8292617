// Drives every answer of a stand-in world module (StandinAnswers.h) through a
// test's decoder: each answer on its own packet with its type, flag and body,
// then checks the reader stayed valid and read the body to its end. A
// refusal (a failure action) is its text; an answer the decoder does not
// know fails the test.
// Also what a pushed reply decoded to, in the push cases' words.
//
//   const auto seen = nettest::decodeEveryAnswer(all, [](const nettest::StandinAnswer& a, quorvel::NetPackage* p) {
//       switch (p->getType()) { case 0x3607: p->readString(); return true; default: return false; }
//   });
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/WireCounts.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace nettest {

// A pushed reply decoded as the push cases expect it: "ok:<size>", "fail",
// or "error:<the server's message>".
template <class T, class Size>
std::string outcome(quorvel::NetPackage* packet, uint16_t typeField, Size size) {
    std::string message;
    auto r = quorvel::decodeReply<T>(packet, typeField, &message);
    if (r == nullptr) {
        return message.empty() ? "fail" : "error:" + message;
    }
    std::string out = "ok:" + std::to_string(size(*r));
    return out;
}

// The money push (0x350c) as the world's reader takes it: u8 currency, the
// change, the total, a text, u8 shown. Returns the change; the currency in
// *currency.
inline int32_t readMoneyPush(quorvel::NetPackage* p, int* currency = nullptr) {
    const int kind = p->readByte();
    if (currency != nullptr) *currency = kind;
    const int32_t change = int32_t(p->readInt());
    p->readInt();
    p->readString();
    p->readByte();
    return change;
}

// A bag push (0x2504, the fashion bag's 0x6804): u8 op, u8 new mark, u16 n
// and the records with their slots; their names as "a;b;", the op in *op.
inline std::string bagPushNames(quorvel::NetPackage* p, int* op = nullptr) {
    const int operation = p->readByte();
    if (op != nullptr) *op = operation;
    p->readByte();
    const uint16_t n = p->readShort();
    std::string names;
    for (uint16_t i = 0; i < n && p->isValid(); ++i) {
        auto* item = new quorvel::PropItemDisplay(true);
        item->read(p);
        names += item->name + ";";
        item->release();
    }
    return names;
}

// The item list of the bag's and the world's readers (GameWorld's
// applyItems): a u16 count, then that many item records with their slot.
// Returns the count.
inline uint32_t readItemRecords(quorvel::NetPackage* p) {
    const uint32_t n = quorvel::wire::readCount16(p, quorvel::PropItemDisplay::kLeastWireSizeWithSlot, "test");
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        auto* item = new quorvel::PropItemDisplay(true);
        item->read(p);
        item->release();
    }
    return n;
}

// Returns the reply types seen ("0x3607").
template <class Decode>
std::set<std::string> decodeEveryAnswer(const std::vector<StandinAnswer>& all, Decode decode) {
    std::set<std::string> seen;
    for (const StandinAnswer& a : all) {
        SCOPED_TRACE(a.request + " -> " + a.reply);
        PacketPtr p = reply(uint16_t(std::stoi(a.reply, nullptr, 16)), a.body, uint8_t(a.flag));
        if (a.failure) {
            EXPECT_FALSE(p->readString().empty()) << "a refusal says why";
        } else if (!decode(a, p.get())) {
            ADD_FAILURE() << "an answer the test does not know";
            continue;
        }
        seen.insert(a.reply);
        EXPECT_TRUE(p->isValid());
        EXPECT_EQ(p->remaining(), 0u);
    }
    return seen;
}

}  // namespace nettest
