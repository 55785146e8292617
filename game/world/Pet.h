// The pet of a player on the map: driven by the server exactly like a
// monster, with an owner, a quality-coloured name, an owner line under it, a
// size factor, and a low-detail picture (actor 1082) for other players' pets
// when the device or the display level asks for less.
//
//   Pet* p = Pet::create();
//   p->setSizePercent(150);
//   p->setActor(2301, 0, 0, 85.0f);
//   p->setDisplayScale(10);          // picture and shadow at 1.5
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/UnitId.h"
#include "game/world/Monster.h"

namespace quorvel {

class Pet : public Monster {
public:
    static constexpr int kLowDetailActor = 1082;
    static constexpr int kOwnerTag = 20;

    static Pet* create();
    ~Pet() override;

    void setDisplayScale(int tenths) override;
    void showHeadInfo(int show) override;
    void setActor(int actorId, int a, int b, float c) override;

    // The quality class (0-5) of a pet-card type; 0 until pet cards exist.
    static int qualityClassOf(int petCardType);

    void setOwnerId(const UnitId* id) { ownerId = id; }
    // The same, the pet owning the id from here on.
    void takeOwnerId(UnitId* id);
    bool isOwnedBy(const UnitId* id) const;
    void setOwnerText(const std::string& t) { ownerText = t; }
    void setOwnerTextColour(uint8_t code) { ownerTextColour = code; }
    void setPetCardType(uint8_t type) { petCardType = type; }
    void setIsOwnPet(uint8_t flag) { isOwnPet = flag; }
    void setSizePercent(int p) { sizeFactor = float(p) / 100.0f; }
    void setPetFlag(int8_t v) { petFlag = v; }
    void setNation(uint8_t v) { nation = v; }
    uint8_t getNation() const { return nation; }
    int8_t getPetFlag() const { return petFlag; }
    void setLowDetail(uint8_t on);
    void reloadActor();
    void placeLabels();

    float getDisplayScale() const { return displayScale; }
    uint16_t getActorId() const { return actorId; }
    uint8_t isLowDetail() const { return lowDetail; }

private:
    float labelBase() const;

    int8_t petFlag = 0;
    std::string ownerText;
    float displayScale = 1.0f;
    uint8_t lowDetail = 0;
    uint16_t actorId = 0;
    uint8_t isOwnPet = 0;
    const UnitId* ownerId = nullptr;
    uint8_t petCardType = 1;
    float sizeFactor = 1.0f;
    uint8_t ownerTextColour = 1;
    int scaleTenths = 10;
    uint8_t nation = 0;
    std::unique_ptr<UnitId> ownedOwnerId;
};

}  // namespace quorvel
