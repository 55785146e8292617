/*
 * Decodes an item's description in one forward pass, where values already read decide which bytes
 * come next. The common part ends with the kind, which picks one section reader; the price trailer
 * follows whichever section was read. Optional parts hang on marker bytes or on a level or id
 * being non-zero, so a field skipped or read out of turn shifts everything after it. The section
 * readers rely on the packet to remember a failure, and read() checks it between sections and once
 * more at the end.
 */
#include "game/net/PropItemDetailInfoReponse.h"

#include "game/net/EquipAttributeBlock.h"
#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

constexpr const char* kWho = "PropItemDetailInfoReponse";
using Detail = PropItemDetailInfoReponse;

// (string, u32, u32): the name, a number kept but not shown, the value.
Detail::Attribute readShortAttribute(NetPackage* packet) {
    // The bonus isn't on the wire in this form and stays 0.
    Detail::Attribute a;
    wire::readFields(packet, a.name, a.hidden, a.value);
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
        // The dropped number must still be read, or the bonus would be taken from its four bytes.
        packet->readInt();
        a.bonus = packet->readInt();
        into.push_back(std::move(a));
    }
}

// Reads its own count byte first, so a socket's two lists are read by two calls in a row.
void readGemEntries(NetPackage* packet, std::vector<Detail::GemEntry>& into) {
    uint32_t n = wire::readSignedCount8(packet, wire::kLeastString + 8, kWho);
    wire::readEach(packet, n, into, [&](Detail::GemEntry& e) {
        wire::readFields(packet, e.name, e.hidden, e.value);
    });
}

// Least bytes of an entry, which bound the counts read below: an empty string plus two u32 (8), or
// plus four u32 (16).
constexpr uint32_t kShortAttribute = wire::kLeastString + 8;
constexpr uint32_t kEquipAttribute = wire::kLeastString + 16;

}  // namespace

// Defined here, not in the header, because the blocks own UnitId and EquipAttributeBlock through
// unique_ptr, and the header only forward-declares those types.
Detail::EquipmentDetailBlock::EquipmentDetailBlock() = default;
Detail::EquipmentDetailBlock::~EquipmentDetailBlock() = default;
Detail::ComposeBlock::ComposeBlock() = default;
Detail::ComposeBlock::~ComposeBlock() = default;

PropItemDetailInfoReponse::PropItemDetailInfoReponse() : Response(kTypeField) {}

PropItemDetailInfoReponse::~PropItemDetailInfoReponse() = default;

void PropItemDetailInfoReponse::read(NetPackage* packet) {
    wire::readFields(packet, templateId, iconId, name, count, requiredLevel, quality, permissionB, permissionA,
                     hasTimeLimit);
    // The seconds are on the wire only when the marker is exactly 1; for any other value the price
    // comes next.
    remainingSeconds = hasTimeLimit == 1 ? packet->readInt() : 0;
    wire::readFields(packet, price, description, flags, kind);
    // Without this check a kind taken from a packet that ran out could choose a section.
    if (!packet->isValid()) {
        return;
    }
    if (kind == 7) {
        readComposeBlock(packet);
    } else if (kind == 3) {
        // The count is an argument, so it is read before the entries; the second list then starts
        // with its own count.
        readShortAttributes(packet, wire::readSignedCount8(packet, kShortAttribute, kWho), intAttributes);
        readShortAttributes(packet, wire::readSignedCount8(packet, kShortAttribute, kWho), percentAttributes);
    } else if (kind == 1) {
        readEquipment(packet);
    } else {
        // Every kind other than 1, 3 and 7 takes this form, so a new kind with another layout
        // needs its own branch.
        wire::readFields(packet, plainBlock.type, plainBlock.amount, plainBlock.extra);
    }
    if (packet->isValid()) {
        readTrailer(packet);
    }
    // The common fields, the plain block and the prices keep whatever was read, so validity has to
    // be judged by the packet and not by them.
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
    // Without a main material neither it nor the candidate list is sent, and the material count
    // follows the marker directly.
    if (c.hasMainMaterial) {
        c.mainMaterial.templateId = packet->readInt();
        c.mainMaterial.iconId = packet->readShort();
        wire::readFields(packet, c.mainMaterial.quality, c.mainMaterial.name, c.mainMaterial.level);
        // Of the 22 bytes, 14 are the numbers and flags (4 + 2 + 1 + 1 + 1 + 4 + 1), which leaves
        // 8 for the unit id.
        uint32_t n = wire::readSignedCount16(packet, 22 + wire::kLeastString, kWho);
        wire::readEach(packet, n, c.candidates, [&](ComposeCandidate& e) {
            // The candidate takes ownership of the id the packet hands out.
            e.uid.reset(packet->readUnitId());
            wire::readFields(packet, e.templateId, e.iconId, e.quality, e.name, e.level);
            e.confirmNeeded = packet->readByte() == 1;
            wire::readFields(packet, e.gemFreeCost, e.location);
        });
    }
    uint32_t n = wire::readSignedCount16(packet, MaterialNeed::kLeastSize, kWho);
    wire::readEach(packet, n, c.materials, [&](ComposeMaterial& m) {
        m.read(packet);
    });
    wire::readFields(packet, c.targetTemplateId, c.targetName, c.targetQuality, c.targetIconId, c.cost);
}

void PropItemDetailInfoReponse::readEquipment(NetPackage* packet) {
    equipment = std::make_unique<EquipmentDetailBlock>();
    EquipmentDetailBlock& e = *equipment;
    wire::readFields(packet, e.gender, e.type, e.subType);
    // This count is followed by single bytes, hence a least size of 1.
    uint32_t n = wire::readCount8(packet, 1, kWho);
    e.professions.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        e.professions.push_back(packet->readByte());
    }
    wire::readFields(packet, e.professionAllowed, e.limitText, e.hiddenA, e.hiddenB, e.rating, e.ratingDelta, e.ratingA,
                     e.ratingADelta, e.ratingB, e.ratingBDelta, e.ratingC, e.ratingCDelta);

    readEquipAttributes(packet, wire::readSignedCount8(packet, kEquipAttribute, kWho), e.intAttributes);
    n = wire::readSignedCount8(packet, kEquipAttribute, kWho);
    wire::readEach(packet, n, e.ranges, [&](Range& r) {
        wire::readFields(packet, r.name, r.min, r.max, r.bonusMin, r.bonusMax);
    });
    readEquipAttributes(packet, wire::readSignedCount8(packet, kEquipAttribute, kWho), e.percentAttributes);
    e.refineLevel = packet->readByte();
    // At level 0 not even the two counts are sent, and the next byte is already the socket header.
    if (e.refineLevel != 0) {
        readEquipAttributes(packet, wire::readCount8(packet, kEquipAttribute, kWho), e.refineIntBonuses);
        readEquipAttributes(packet, wire::readCount8(packet, kEquipAttribute, kWho), e.refinePercentBonuses);
    }

    e.socketHeader = packet->readByte();
    // An empty socket is just its u32 id of 0, so 4 bytes is the least an entry can take.
    n = wire::readCount8(packet, 4, kWho);
    wire::readEach(packet, n, e.sockets, [&](Socket& s) {
        s.gemTemplateId = packet->readInt();
        if (s.gemTemplateId != 0) {
            wire::readFields(packet, s.gemName, s.gemQuality, s.gemIconId);
            readGemEntries(packet, s.intEntries);
            readGemEntries(packet, s.percentEntries);
        }
    });

    e.hasSuit = packet->readByte() == 1;
    // Without a suit the name and both lists are absent, and the extra lines' count comes next.
    if (e.hasSuit) {
        wire::readFields(packet, e.suitName, e.suitCountA);
        n = wire::readCount8(packet, wire::kLeastString + 1, kWho);
        wire::readEach(packet, n, e.suitMembers, [&](SuitMember& m) {
            wire::readFields(packet, m.name, m.worn);
        });
        n = wire::readCount8(packet, wire::kLeastString + 2, kWho);
        wire::readEach(packet, n, e.suitBonuses, [&](SuitBonus& b) {
            wire::readFields(packet, b.text, b.active, b.pieces);
        });
    }

    n = wire::readSignedCount8(packet, wire::kLeastString, kWho);
    wire::readEach(packet, n, e.extraLines, [&](ExtraLine& line) {
        // Only the text is sent; the line's flag keeps its default of 1.
        line.text = packet->readString();
    });
    e.plusLevel = packet->readShort();
    // The marker is read first and validity tested after, so a marker read past the end can't
    // create the block.
    if (packet->readByte() == 1 && packet->isValid()) {
        e.awakening = std::make_unique<EquipAttributeBlock>();
        e.awakening->read(packet);
    }
}

// The mode tells which price structure was filled; the others are left untouched, and an unlisted
// mode reads nothing more.
void PropItemDetailInfoReponse::readTrailer(NetPackage* packet) {
    priceKind = packet->readByte();
    switch (priceKind) {
        case 1:
        case 5:
            pointsPrice.present = packet->readByte() != 0;
            pointsPrice.amount = packet->readShort();
            // The amount is sent either way; the five fields after it only when the marker is
            // non-zero.
            if (pointsPrice.present) {
                wire::readFields(packet, pointsPrice.extraAmount, pointsPrice.itemName, pointsPrice.itemQuality,
                                 pointsPrice.requiredPoints, pointsPrice.limit);
            }
            break;
        case 2:
            modeValue = packet->readInt();
            break;
        case 3:
            tokenPrice.present = packet->readByte() != 0;
            tokenPrice.amount = packet->readShort();
            tokenPrice.hideNote = packet->readByte() == 1;
            // The note is sent even when hideNote is set, and it precedes the optional item
            // fields.
            tokenPrice.note = packet->readString();
            if (tokenPrice.present) {
                wire::readFields(packet, tokenPrice.extraAmount, tokenPrice.itemName, tokenPrice.itemQuality);
            }
            break;
        case 4:
            specialPrice.active = packet->readByte() == 1;
            wire::readFields(packet, specialPrice.amount, specialPrice.subKind, specialPrice.valueA,
                             specialPrice.valueB);
            break;
        default:
            break;
    }
}

}  // namespace quorvel
