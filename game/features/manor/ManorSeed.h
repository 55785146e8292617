// The plant standing on an own field: the record of the manor replies that
// carry plants (the manor information, the sowing reply), kept by the field
// it stands on, which counts its time to ripeness down.
//
//   quorvel::ManorSeed* seed = quorvel::ManorSeed::create();
//   seed->read(packet);            // or seed->setRecord(decoded)
//   field->plant(seed);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/SGObject.h"
#include "game/net/ManorFieldRecords.h"

namespace quorvel {

class NetPackage;

class ManorSeed : public sg2d::SGObject {
public:
    // Autoreleased, every field 0 or empty.
    static ManorSeed* create();

    // Reads one plant record; the enclosing reply checks the packet.
    void read(NetPackage* packet);

    const ManorSeedRecord& getRecord() const { return record; }
    void setRecord(const ManorSeedRecord& r) { record = r; }

    uint8_t getFieldIndex() const { return record.fieldIndex; }
    void setFieldIndex(uint8_t v) { record.fieldIndex = v; }
    uint32_t getSeedId() const { return record.seedId; }
    void setSeedId(uint32_t v) { record.seedId = v; }
    const std::string& getName() const { return record.name; }
    void setName(const std::string& v) { record.name = v; }
    float getRemaining() const { return record.remaining; }
    void setRemaining(float v) { record.remaining = v; }
    uint32_t getPlantLook() const { return record.plantLook; }
    void setPlantLook(uint32_t v) { record.plantLook = v; }
    uint32_t getAuxValue() const { return record.auxValue; }
    void setAuxValue(uint32_t v) { record.auxValue = v; }
    uint8_t getQuality() const { return record.quality; }
    void setQuality(uint8_t v) { record.quality = v; }
    uint32_t getTotalTime() const { return record.totalTime; }
    void setTotalTime(uint32_t v) { record.totalTime = v; }

private:
    ManorSeed() = default;
    ManorSeedRecord record;
};

}  // namespace quorvel
