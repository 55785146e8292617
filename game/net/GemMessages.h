// The gem screens' replies and the fashion composition messages:
//
//   0x580b  MountMaterialResponse   the inlay page's sockets and gems
//   0x5f01  GemCompInfoResponse     one gem's composition terms
//   0x5f19  GemChangeInfoResponse   a gem's conversion terms and targets
//   0x5f2d  GemExchangeInfoResponse a gem's exchange targets
//   0x5f11  FashionCompResponse::read, 0x5f13 FashionCompResponse::readMaterials
//   0x5f14  FashionCompRequest      the fashion composition itself
//
// Every reader takes its body whole or fails: counts are checked against
// the bytes left before anything is allocated, and the keeper checks the
// packet once at the end (decode() for the responses, readWhole /
// readMaterialsWhole for the fashion record). Item records are
// PropItemDisplay read without a slot, owned (one reference) by the reply.
//
//   std::string text;
//   ReplyHolder<MountMaterialResponse> r = decodeReply<MountMaterialResponse>(
//       packet, MountMaterialResponse::kTypeField, &text);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/net/Request.h"
#include "game/net/ReplyOf.h"
#include "game/net/UnitId.h"

namespace quorvel {

class PropItemDisplay;

namespace msg::gems {
inline constexpr uint16_t kPunchQuery = 0x5800, kPunchInfo = 0x5801, kOpenSockets = 0x5802, kSocketsOpened = 0x5803;
inline constexpr uint16_t kInlay = 0x5804, kInlaid = 0x5805, kMaterialQuery = 0x580a, kMaterials = 0x580b;
inline constexpr uint16_t kCompInfoQuery = 0x5f00, kCompInfo = 0x5f01, kCompose = 0x5f02, kComposed = 0x5f03;
inline constexpr uint16_t kChangeInfoQuery = 0x5f18, kChangeInfo = 0x5f19, kChange = 0x5f20, kChanged = 0x5f21;
inline constexpr uint16_t kExchangeInfoQuery = 0x5f2c, kExchangeInfo = 0x5f2d, kExchange = 0x5f2e, kExchanged = 0x5f2f;
inline constexpr uint16_t kFashionInfo = 0x5f11, kFashionMaterials = 0x5f13, kFashionCompose = 0x5f14;
inline constexpr uint16_t kFashionComposed = 0x5f15;
// 0x5f19's flag that is no error: the source was used up, nothing follows.
inline constexpr uint8_t kChangeUsedUp = 2;
}  // namespace msg::gems

// One gem item record without its slot; the caller checks the packet after.
[[nodiscard]] PropItemDisplay* readMountMaterialItem(NetPackage* packet);

class MountMaterialResponse : public ReplyOf<msg::gems::kMaterials> {
public:
    struct Inlaid {
        uint8_t socket = 0;
        PropItemDisplay* gem = nullptr;  // owned
    };
    ~MountMaterialResponse() override;
    void read(NetPackage* packet) override;

    uint16_t result = 0;
    std::string message;
    uint16_t refineLevel = 0;
    uint8_t openSockets = 0;
    std::vector<Inlaid> inlaidGems;
    std::vector<PropItemDisplay*> candidateGems;  // owned

private:
    void clear();

protected:
    void clearDecoded() override;
};

class GemCompInfoResponse : public ReplyOf<msg::gems::kCompInfo> {
public:
    ~GemCompInfoResponse() override;
    void read(NetPackage* packet) override;

    uint16_t maxCount = 0;
    PropItemDisplay* sourceGem = nullptr;  // owned
    uint16_t sourcePerComposition = 0;
    PropItemDisplay* extraMaterial = nullptr;  // owned
    uint16_t extraPerComposition = 0;
    uint32_t goldPerComposition = 0;
    PropItemDisplay* resultGem = nullptr;  // owned
};

class GemChangeInfoResponse : public ReplyOf<msg::gems::kChangeInfo> {
public:
    struct Target {
        PropItemDisplay* choice = nullptr;   // owned; its count caps the quantity
        PropItemDisplay* product = nullptr;  // owned
    };
    ~GemChangeInfoResponse() override;
    void read(NetPackage* packet) override;

    PropItemDisplay* sourceGem = nullptr;  // owned
    uint32_t goldPerUnit = 0;
    PropItemDisplay* material = nullptr;  // owned
    uint32_t materialPerUnit = 0;
    uint8_t materialWaived = 0;
    std::vector<Target> targets;

private:
    void clear();

protected:
    void clearDecoded() override;
};

// A gem as the exchange lists it.
struct GemExchangeEntry {
    uint32_t templateId = 0;
    std::string name;
    uint16_t count = 0;
    uint16_t iconId = 0;
    uint8_t quality = 0;
    uint8_t detailParam = 0;
    static constexpr uint32_t kLeastWireSize = 4 + 3 + 2 + 2 + 1 + 1;
    void read(NetPackage* packet);
};

class GemExchangeInfoResponse : public ReplyOf<msg::gems::kExchangeInfo, GemExchangeInfoResponse> {
public:
    void read(NetPackage* packet) override;

    GemExchangeEntry sourceGem;
    std::vector<GemExchangeEntry> targets;
    uint32_t goldPerUnit = 0;
};

// 0x5f14: the fashion item, the mode (3 with the alternative option, else
// 2), a u16 count and the chosen materials' ids.
class FashionCompRequest : public Request {
public:
    FashionCompRequest() : Request(msg::gems::kFashionCompose) {}
    void write(NetPackage* packet) override;

    UnitId fashionId;
    uint8_t mode = 2;
    std::vector<UnitId> materials;
};

// The fashion composition's terms (0x5f11) and materials (0x5f13), one
// record filled by two replies. Not a Response: each read reports whether
// its body was whole.
class FashionCompResponse {
public:
    struct Named {
        std::string name;
        uint16_t value = 0;
    };
    struct Term {
        uint32_t value1 = 0;
        uint16_t value2 = 0;
        uint8_t value3 = 0;
    };
    struct Material {
        UnitId id;
        uint16_t value1 = 0;
        uint16_t value2 = 0;
        uint8_t value3 = 0;
        std::string name;
        uint32_t value4 = 0;
        uint8_t ownFlag = 0;
        bool selected = false;  // the player's choice, never the wire's
        bool clientFlag = false;
        static constexpr uint32_t kLeastWireSize = 8 + 2 + 2 + 1 + 3 + 4 + 1;
    };

    FashionCompResponse() = default;
    virtual ~FashionCompResponse() = default;

    // Both false when the body ran short or held a count it cannot; a
    // refused material list keeps no entries and leaves materialsLoaded
    // false.
    [[nodiscard]] virtual bool read(NetPackage* packet);
    [[nodiscard]] virtual bool readMaterials(NetPackage* packet);

    UnitId fashionId;
    uint16_t value1 = 0;
    uint8_t value2 = 0;
    std::string name;
    uint16_t value3 = 0;
    uint16_t value4 = 0;
    uint32_t value5 = 0;
    uint32_t value6 = 0;
    std::vector<Named> named;
    std::unique_ptr<Term> single;
    std::vector<Term> terms;

    std::vector<uint32_t> requirementIds;
    std::vector<uint16_t> requirementCounts;
    std::vector<Material> materials;
    bool materialsLoaded = false;
};

}  // namespace quorvel
