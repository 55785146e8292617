/*
 * Decodes the gem and fashion replies and writes the composition request. Item records are created
 * by readMountMaterialItem() and kept in the reply's raw pointers; drop() gives their reference
 * back, both before a second read and in the destructor. The fashion record holds no such items
 * and is filled by two separate reads that touch different fields.
 */
#include "game/net/GemMessages.h"

#include "game/net/FieldsRequest.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// Nulling the caller's pointer through the reference makes a second drop() do nothing, so clearing
// can run before a read and again in the destructor.
void drop(PropItemDisplay*& item) {
    if (item != nullptr) item->release();
    item = nullptr;
}

}  // namespace

PropItemDisplay* readMountMaterialItem(NetPackage* packet) {
    // The new item is returned even when the packet ran short, so the caller owns one reference in
    // either case and has to store it where it will be dropped.
    auto* item = new PropItemDisplay(false);
    item->read(packet);
    return item;
}

MountMaterialResponse::~MountMaterialResponse() { clear(); }

void MountMaterialResponse::clear() {
    for (Inlaid& g : inlaidGems) drop(g.gem);
    inlaidGems.clear();
    for (PropItemDisplay*& g : candidateGems) drop(g);
    candidateGems.clear();
}

void MountMaterialResponse::read(NetPackage* p) {
    clear();
    wire::readFields(p, result, message, refineLevel, openSockets);
    const uint32_t n = wire::readCount8(p, 1 + PropItemDisplay::kLeastWireSize, "MountMaterialResponse");
    wire::readEach(p, n, inlaidGems, [&](Inlaid& g) {
        g.socket = p->readByte();  // the socket byte comes before its record
        g.gem = readMountMaterialItem(p);
    });
    const uint32_t m = wire::readCount8(p, PropItemDisplay::kLeastWireSize, "MountMaterialResponse");
    candidateGems.reserve(m);
    // Each item is stored as soon as it is made, so one cut short is still in the list and clear()
    // releases it.
    for (uint32_t i = 0; i < m && p->isValid(); ++i) candidateGems.push_back(readMountMaterialItem(p));
}

GemCompInfoResponse::~GemCompInfoResponse() {
    drop(sourceGem);
    drop(extraMaterial);
    drop(resultGem);
}

void GemCompInfoResponse::read(NetPackage* p) {
    drop(sourceGem);
    drop(extraMaterial);
    drop(resultGem);
    maxCount = p->readShort();
    sourceGem = readMountMaterialItem(p);
    // The amount needed follows the item it belongs to, here and for the extra material, so items
    // and numbers are read alternately.
    sourcePerComposition = p->readShort();
    extraMaterial = readMountMaterialItem(p);
    wire::readFields(p, extraPerComposition, goldPerComposition);
    resultGem = readMountMaterialItem(p);
}

GemChangeInfoResponse::~GemChangeInfoResponse() { clear(); }

void GemChangeInfoResponse::clear() {
    drop(sourceGem);
    drop(material);
    for (Target& t : targets) {
        drop(t.choice);
        drop(t.product);
    }
    targets.clear();
}

void GemChangeInfoResponse::read(NetPackage* p) {
    clear();
    sourceGem = readMountMaterialItem(p);
    goldPerUnit = p->readInt();
    material = readMountMaterialItem(p);
    wire::readFields(p, materialPerUnit, materialWaived);
    // A target is two full item records, hence twice the least item size in the count's check.
    const uint32_t n = wire::readCount8(p, 2 * PropItemDisplay::kLeastWireSize, "GemChangeInfoResponse");
    wire::readEach(p, n, targets, [&](Target& t) {
        t.choice = readMountMaterialItem(p);
        t.product = readMountMaterialItem(p);
    });
}

void GemExchangeEntry::read(NetPackage* p) {
    wire::readFields(p, templateId, name, count, iconId, quality, detailParam);
}

void GemExchangeInfoResponse::read(NetPackage* p) {
    targets.clear();
    sourceGem.read(p);
    const uint32_t n = wire::readCount16(p, GemExchangeEntry::kLeastWireSize, "GemExchangeInfoResponse");
    targets.resize(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) targets[i].read(p);
    // The price stands after the list here, unlike in GemChangeInfoResponse, where it precedes the
    // targets.
    goldPerUnit = p->readInt();
}

void FashionCompRequest::write(NetPackage* p) {
    fields::write(p, fashionId);
    p->writeByte(mode);
    // The ids follow the count without separators: three materials make a body of 8 + 1 + 2 + 3 *
    // 8 = 35 bytes.
    p->writeShort(uint16_t(materials.size()));
    for (const UnitId& id : materials) {
        fields::write(p, id);
    }
}

bool FashionCompResponse::read(NetPackage* p) {
    named.clear();
    single.reset();
    terms.clear();
    wire::readField(p, fashionId);
    wire::readFields(p, value1, value2, name, value3, value4, value5, value6);
    // Counts are read in their full signed 16 bits: a narrower counter would
    // wrap on a long list and leave its tail unread.
    const uint32_t n = wire::readSignedCount16(p, wire::kLeastString + 2, "FashionCompResponse");
    named.resize(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        named[i].name = p->readString();
        named[i].value = p->readShort();
    }
    // This 16-bit number works as a presence flag: 1 and 5 alike bring one term, while 0 or
    // 0xFFFF, which is -1 as signed, leaves single null.
    if (int16_t(p->readShort()) > 0) {
        single = std::make_unique<Term>();
        single->value1 = p->readInt();
        single->value2 = p->readShort();
        single->value3 = p->readByte();
    }
    const uint32_t c = wire::readSignedCount16(p, 4 + 2 + 1, "FashionCompResponse");
    terms.resize(c);
    for (uint32_t i = 0; i < c && p->isValid(); ++i) {
        terms[i].value1 = p->readInt();
        terms[i].value2 = p->readShort();
        terms[i].value3 = p->readByte();
    }
    return p->isValid();
}

bool FashionCompResponse::readMaterials(NetPackage* p) {
    materialsLoaded = false;
    requirementIds.clear();
    requirementCounts.clear();
    materials.clear();
    const uint32_t a = wire::readSignedCount16(p, 4 + 2, "FashionCompResponse");
    requirementIds.resize(a);
    requirementCounts.resize(a);
    for (uint32_t i = 0; i < a && p->isValid(); ++i) {
        requirementIds[i] = p->readInt();
        requirementCounts[i] = p->readShort();
    }
    const uint32_t b = wire::readSignedCount16(p, Material::kLeastWireSize, "FashionCompResponse");
    // The list is rebuilt from new elements, so selected and clientFlag, which the body does not
    // carry, start false again after a reload.
    materials.resize(b);
    for (uint32_t i = 0; i < b && p->isValid(); ++i) {
        Material& m = materials[i];
        wire::readField(p, m.id);
        wire::readFields(p, m.value1, m.value2, m.value3, m.name, m.value4, m.ownFlag);
    }
    // The flag was lowered at the start and rises only here, after the last entry, so true means
    // the lists are complete; a loaded list can still be empty.
    materialsLoaded = p->isValid();
    if (!materialsLoaded) {
        requirementIds.clear();
        requirementCounts.clear();
        materials.clear();
    }
    return materialsLoaded;
}

// Goes further than clear(), which skips the plain fields because read() overwrites them all.
void MountMaterialResponse::clearDecoded() {
    clear();
    result = 0;
    message.clear();
    refineLevel = 0;
    openSockets = 0;
}

void GemChangeInfoResponse::clearDecoded() {
    clear();
    goldPerUnit = 0;
    materialPerUnit = 0;
    materialWaived = 0;
}

}  // namespace quorvel
