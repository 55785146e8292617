// Bodies of the enhancement pages' replies, written from the wire layouts:
// refining state (0x2b41), socket punching (0x5801) and awakening (0x7702).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tests/game/net/TestBody.h"

namespace enhancetest {

using nettest::Body;

struct RefiningMaterial {
    uint32_t templateId = 9001;
    uint16_t iconId = 12;
    uint8_t quality = 2;
    std::string name = "Iron Ore";
    uint16_t needed = 3;
    uint16_t owned = 5;
};

struct RefiningAttribute {
    std::string name;
    uint32_t value = 0;
};

struct RefiningBody {
    int8_t level = 3;
    std::vector<RefiningMaterial> materials = {RefiningMaterial()};
    uint32_t cost = 1200;
    std::string message;
    std::vector<RefiningAttribute> currentValues = {{"Attack", 40}};
    std::vector<RefiningAttribute> currentPercents;
    std::vector<RefiningAttribute> afterValues = {{"Attack", 48}};
    std::vector<RefiningAttribute> afterPercents;
    uint32_t exp = 50;
    uint32_t expMax = 200;
    uint32_t luckyTemplateId = 7001;
    uint32_t luckyIconId = 13;
    uint8_t luckyQuality = 1;
    uint16_t luckyOwned = 3;
    uint32_t luckyMax = 2;

    Body build() const {
        Body b;
        b.u8(uint8_t(level)).u8(0).u8(uint32_t(materials.size()));
        for (const RefiningMaterial& m : materials) {
            b.u32(m.templateId).u16(m.iconId).u8(m.quality).str(m.name).u16(m.needed).u16(m.owned);
        }
        b.u32(cost).str(message);
        for (const auto* list : {&currentValues, &currentPercents, &afterValues, &afterPercents}) {
            b.u8(uint32_t(list->size()));
            for (const RefiningAttribute& a : *list) b.str(a.name).u32(0).u32(a.value);
        }
        return b.u32(exp).u32(expMax).u32(luckyTemplateId).u32(luckyIconId).u8(luckyQuality).u16(luckyOwned)
            .u32(luckyMax);
    }
};

struct PunchGem {
    uint8_t socket = 2;
    uint16_t iconId = 13;
};

struct PunchBody {
    uint16_t refineLevel = 4;
    uint8_t openSockets = 3;
    uint32_t money = 500;
    uint16_t needed = 3;
    uint16_t owned = 2;
    std::string materialName = "Drill";
    std::vector<PunchGem> gems;
    std::string confirmText = "Open the next socket?";

    Body build() const {
        Body b;
        b.u16(0).str("").u16(refineLevel).u8(openSockets).u8(1).u32(money).u32(0);
        nettest::ItemFields material;
        material.count = needed;
        material.name = materialName;
        material.iconId = 12;
        material.templateId = 8001;
        nettest::itemRecord(b, material, false);
        b.u16(owned).u32(0).u8(uint32_t(gems.size()));
        for (const PunchGem& g : gems) {
            nettest::ItemFields gem;
            gem.iconId = g.iconId;
            gem.name = "Ruby";
            gem.kind = 3;
            b.u8(g.socket);
            nettest::itemRecord(b, gem, false);
        }
        return b.str(confirmText);
    }
};

struct WakeLine {
    std::string name;
    uint32_t a = 0;
    uint32_t b = 0;
};

struct WakeBonus {
    std::string text;
    uint8_t active = 0;
    uint8_t pieces = 2;
};

struct WakeRecord {
    std::vector<WakeLine> kind0 = {{"Attack", 0, 40}};
    std::vector<WakeLine> ranges;
    std::vector<WakeLine> kind1;
    std::vector<std::string> extra;
    bool hasSet = false;
    std::string setName = "Wolf Set";
    uint8_t setA = 1;
    uint8_t setB = 4;
    std::vector<WakeBonus> bonuses;

    void write(Body& b) const {
        for (const auto* list : {&kind0, &ranges, &kind1}) {
            b.u8(uint32_t(list->size()));
            for (const WakeLine& l : *list) b.str(l.name).u32(l.a).u32(l.b);
        }
        b.u8(uint32_t(extra.size()));
        for (const std::string& e : extra) b.str(e);
        b.u8(hasSet ? 1 : 0);
        if (!hasSet) return;
        b.str(setName).u8(setA).u8(setB).u8(uint32_t(bonuses.size()));
        for (const WakeBonus& x : bonuses) b.str(x.text).u8(x.active).u8(x.pieces);
    }
};

struct WakeMaterialFields {
    uint32_t templateId = 9100;
    std::string name = "Soul Dust";
    uint16_t iconId = 12;
    uint8_t quality = 3;
    uint32_t owned = 5;
    uint32_t needed = 3;
};

struct WakeBody {
    std::string name = "Iron Sword";
    uint16_t refineLevel = 2;
    uint8_t currentDirection = 0;
    uint8_t level = 0;
    WakeRecord current;
    std::array<std::string, 4> refusals;
    std::array<std::vector<WakeMaterialFields>, 4> materials = {
        std::vector<WakeMaterialFields>{WakeMaterialFields()}, std::vector<WakeMaterialFields>{WakeMaterialFields()},
        std::vector<WakeMaterialFields>{WakeMaterialFields()}, std::vector<WakeMaterialFields>{WakeMaterialFields()}};
    std::array<WakeRecord, 4> directions;

    Body build() const {
        Body b;
        b.str(name).u16(0).u8(0).u16(refineLevel).u8(currentDirection).u8(level);
        current.write(b);
        for (const std::string& r : refusals) b.str(r);
        for (const auto& list : materials) {
            b.u8(uint32_t(list.size()));
            for (const WakeMaterialFields& m : list) b.u32(m.templateId).str(m.name).u16(m.iconId).u8(m.quality).u32(m.owned).u32(m.needed);
        }
        for (const WakeRecord& r : directions) r.write(b);
        return b;
    }
};

}  // namespace enhancetest
