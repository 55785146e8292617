#include "game/net/PropItemDetailInfoReponse.h"

#include "game/net/EquipAttributeBlock.h"
#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {

constexpr const char* kWho = "PropItemDetailInfoReponse";
using Detail = PropItemDetailInfoReponse;

// (string, u32, u32): the name, a number kept but not shown, the value.
Detail::Attribute readShortAttribute(NetPackage* packet) {
    Detail::Attribute a;
    a.name = packet->readString();
    a.hidden = packet->readInt();
    a.value = packet->readInt();
    return a;
}

// (string, u32, u32) entries, as kind 3 and the gem entries carry them.
void readShortAttributes(NetPackage* packet, uint32_t n, std::vector<Detail::Attribute>& into) {
    into.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        into.push_back(readShortAttribute(packet));
    }
}

// (string, u32, u32, u32, u32) entries whose third number is dropped.
void readEquipAttributes(NetPackage* packet, uint32_t n, std::vector<Detail::Attribute>& into) {
    into.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        Detail::Attribute a = readShortAttribute(packet);
        packet->readInt();
        a.bonus = packet->readInt();
        into.push_back(std::move(a));
    }
}

void readGemEntries(NetPackage* packet, std::vector<Detail::GemEntry>& into) {
    uint32_t n = wire::readSignedCount8(packet, wire::kLeastString + 8, kWho);
    into.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        Detail::GemEntry e;
        e.name = packet->readString();
        e.hidden = packet->readInt();
        e.value = packet->readInt();
        into.push_back(std::move(e));
    }
}

constexpr uint32_t kShortAttribute = wire::kLeastString + 8;
constexpr uint32_t kEquipAttribute = wire::kLeastString + 16;

}  // namespace

Detail::EquipmentDetailBlock::EquipmentDetailBlock() = default;
Detail::EquipmentDetailBlock::~EquipmentDetailBlock() = default;
Detail::ComposeBlock::ComposeBlock() = default;
Detail::ComposeBlock::~ComposeBlock() = default;

PropItemDetailInfoReponse::PropItemDetailInfoReponse() : Response(kTypeField) {}

PropItemDetailInfoReponse::~PropItemDetailInfoReponse() = default;

void PropItemDetailInfoReponse::read(NetPackage* packet) {
    templateId = packet->readInt();
    iconId = packet->readShort();
    name = packet->readString();
    count = packet->readShort();
    requiredLevel = int16_t(packet->readShort());
    quality = packet->readByte();
    permissionB = packet->readByte();
    permissionA = packet->readByte();
    hasTimeLimit = packet->readByte();
    remainingSeconds = hasTimeLimit == 1 ? packet->readInt() : 0;
    price = packet->readInt();
    description = packet->readString();
    flags = packet->readInt();
    kind = packet->readByte();
    if (!packet->isValid()) {
        return;
    }
    if (kind == 7) {
        readComposeBlock(packet);
    } else if (kind == 3) {
        readShortAttributes(packet, wire::readSignedCount8(packet, kShortAttribute, kWho), intAttributes);
        readShortAttributes(packet, wire::readSignedCount8(packet, kShortAttribute, kWho), percentAttributes);
    } else if (kind == 1) {
        readEquipment(packet);
    } else {
        plainBlock.type = packet->readByte();
        plainBlock.amount = packet->readInt();
        plainBlock.extra = packet->readInt();
    }
    if (packet->isValid()) {
        readTrailer(packet);
    }
    if (!packet->isValid()) {
        // a damaged reply keeps none of its blocks and lists
        composeBlock.reset();
        equipment.reset();
        intAttributes.clear();
        percentAttributes.clear();
    }
}

void PropItemDetailInfoReponse::readComposeBlock(NetPackage* packet) {
    composeBlock = std::make_unique<ComposeBlock>();
    ComposeBlock& c = *composeBlock;
    c.hasMainMaterial = packet->readByte() == 1;
    if (c.hasMainMaterial) {
        c.mainMaterial.templateId = packet->readInt();
        c.mainMaterial.iconId = packet->readShort();
        c.mainMaterial.quality = packet->readByte();
        c.mainMaterial.name = packet->readString();
        c.mainMaterial.level = packet->readByte();
        uint32_t n = wire::readSignedCount16(packet, 22 + wire::kLeastString, kWho);
        c.candidates.reserve(n);
        for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
            ComposeCandidate e;
            e.uid.reset(packet->readUnitId());
            e.templateId = packet->readInt();
            e.iconId = packet->readShort();
            e.quality = packet->readByte();
            e.name = packet->readString();
            e.level = packet->readByte();
            e.confirmNeeded = packet->readByte() == 1;
            e.gemFreeCost = packet->readInt();
            e.location = packet->readByte();
            c.candidates.push_back(std::move(e));
        }
    }
    uint32_t n = wire::readSignedCount16(packet, MaterialNeed::kLeastSize, kWho);
    c.materials.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        ComposeMaterial m;
        m.read(packet);
        c.materials.push_back(std::move(m));
    }
    c.targetTemplateId = packet->readInt();
    c.targetName = packet->readString();
    c.targetQuality = packet->readByte();
    c.targetIconId = packet->readShort();
    c.cost = packet->readInt();
}

void PropItemDetailInfoReponse::readEquipment(NetPackage* packet) {
    equipment = std::make_unique<EquipmentDetailBlock>();
    EquipmentDetailBlock& e = *equipment;
    e.gender = packet->readByte();
    e.type = packet->readByte();
    e.subType = packet->readShort();
    uint32_t n = wire::readCount8(packet, 1, kWho);
    e.professions.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        e.professions.push_back(packet->readByte());
    }
    e.professionAllowed = packet->readByte();
    e.limitText = packet->readString();
    e.hiddenA = packet->readInt();
    e.hiddenB = packet->readInt();
    e.rating = packet->readInt();
    e.ratingDelta = int32_t(packet->readInt());
    e.ratingA = packet->readInt();
    e.ratingADelta = int32_t(packet->readInt());
    e.ratingB = packet->readInt();
    e.ratingBDelta = int32_t(packet->readInt());
    e.ratingC = packet->readInt();
    e.ratingCDelta = int32_t(packet->readInt());

    readEquipAttributes(packet, wire::readSignedCount8(packet, kEquipAttribute, kWho), e.intAttributes);
    n = wire::readSignedCount8(packet, kEquipAttribute, kWho);
    e.ranges.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        Range r;
        r.name = packet->readString();
        r.min = packet->readInt();
        r.max = packet->readInt();
        r.bonusMin = packet->readInt();
        r.bonusMax = packet->readInt();
        e.ranges.push_back(std::move(r));
    }
    readEquipAttributes(packet, wire::readSignedCount8(packet, kEquipAttribute, kWho), e.percentAttributes);
    e.refineLevel = packet->readByte();
    if (e.refineLevel != 0) {
        readEquipAttributes(packet, wire::readCount8(packet, kEquipAttribute, kWho), e.refineIntBonuses);
        readEquipAttributes(packet, wire::readCount8(packet, kEquipAttribute, kWho), e.refinePercentBonuses);
    }

    e.socketHeader = packet->readByte();
    n = wire::readCount8(packet, 4, kWho);
    e.sockets.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        Socket s;
        s.gemTemplateId = packet->readInt();
        if (s.gemTemplateId != 0) {
            s.gemName = packet->readString();
            s.gemQuality = packet->readByte();
            s.gemIconId = packet->readShort();
            readGemEntries(packet, s.intEntries);
            readGemEntries(packet, s.percentEntries);
        }
        e.sockets.push_back(std::move(s));
    }

    e.hasSuit = packet->readByte() == 1;
    if (e.hasSuit) {
        e.suitName = packet->readString();
        e.suitCountA = packet->readByte();
        n = wire::readCount8(packet, wire::kLeastString + 1, kWho);
        e.suitMembers.reserve(n);
        for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
            SuitMember m;
            m.name = packet->readString();
            m.worn = packet->readByte();
            e.suitMembers.push_back(std::move(m));
        }
        n = wire::readCount8(packet, wire::kLeastString + 2, kWho);
        e.suitBonuses.reserve(n);
        for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
            SuitBonus b;
            b.text = packet->readString();
            b.active = packet->readByte();
            b.pieces = packet->readByte();
            e.suitBonuses.push_back(std::move(b));
        }
    }

    n = wire::readSignedCount8(packet, wire::kLeastString, kWho);
    e.extraLines.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        ExtraLine line;
        line.text = packet->readString();
        e.extraLines.push_back(std::move(line));
    }
    e.plusLevel = packet->readShort();
    if (packet->readByte() == 1 && packet->isValid()) {
        e.awakening = std::make_unique<EquipAttributeBlock>();
        e.awakening->read(packet);
    }
}

void PropItemDetailInfoReponse::readTrailer(NetPackage* packet) {
    priceKind = packet->readByte();
    switch (priceKind) {
        case 1:
        case 5:
            pointsPrice.present = packet->readByte() != 0;
            pointsPrice.amount = packet->readShort();
            if (pointsPrice.present) {
                pointsPrice.extraAmount = packet->readInt();
                pointsPrice.itemName = packet->readString();
                pointsPrice.itemQuality = packet->readByte();
                pointsPrice.requiredPoints = packet->readInt();
                pointsPrice.limit = packet->readInt();
            }
            break;
        case 2:
            modeValue = packet->readInt();
            break;
        case 3:
            tokenPrice.present = packet->readByte() != 0;
            tokenPrice.amount = packet->readShort();
            tokenPrice.hideNote = packet->readByte() == 1;
            tokenPrice.note = packet->readString();
            if (tokenPrice.present) {
                tokenPrice.extraAmount = packet->readInt();
                tokenPrice.itemName = packet->readString();
                tokenPrice.itemQuality = packet->readByte();
            }
            break;
        case 4:
            specialPrice.active = packet->readByte() == 1;
            specialPrice.amount = packet->readInt();
            specialPrice.subKind = packet->readByte();
            specialPrice.valueA = packet->readInt();
            specialPrice.valueB = packet->readInt();
            break;
        default:
            break;
    }
}

}  // namespace quorvel
