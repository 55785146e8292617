// The full description of one item: a common part, a section chosen by the
// item kind (7 compose, 3 attribute lists, 1 equipment, other plain) and a
// trailing price section chosen by a mode byte.
//
// The item popup decodes every item-detail reply with this one reader (type
// field 0x250a). Unlike other responses it is shared by reference count: the
// popup holds one reference and each item record it is attached to another.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/net/MaterialNeed.h"
#include "game/net/Response.h"

namespace quorvel {

class EquipAttributeBlock;
class UnitId;

class PropItemDetailInfoReponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x250a;  // the bag detail reply

    struct Attribute {
        std::string name;
        uint32_t hidden = 0;
        uint32_t value = 0;
        uint32_t bonus = 0;  // equipment lists only
    };
    struct Range {
        std::string name;
        uint32_t min = 0;
        uint32_t max = 0;
        uint32_t bonusMin = 0;
        uint32_t bonusMax = 0;
    };
    struct GemEntry {
        std::string name;
        uint32_t hidden = 0;
        uint32_t value = 0;
    };
    struct Socket {
        uint32_t gemTemplateId = 0;  // 0: empty, nothing else was sent
        std::string gemName;
        uint8_t gemQuality = 0;
        uint16_t gemIconId = 0;
        std::vector<GemEntry> intEntries;
        std::vector<GemEntry> percentEntries;
    };
    struct SuitMember {
        std::string name;
        uint8_t worn = 0;
    };
    struct SuitBonus {
        std::string text;
        uint8_t active = 0;
        uint8_t pieces = 0;
    };
    struct ExtraLine {
        std::string text;
        uint8_t flag = 1;
    };
    struct EquipmentDetailBlock {
        EquipmentDetailBlock();
        ~EquipmentDetailBlock();
        uint8_t gender = 0;
        uint8_t type = 0;
        uint16_t subType = 0;
        std::vector<uint8_t> professions;
        uint8_t professionAllowed = 0;
        std::string limitText;
        uint32_t hiddenA = 0;
        uint32_t hiddenB = 0;
        uint32_t rating = 0;
        int32_t ratingDelta = 0;
        uint32_t ratingA = 0;
        int32_t ratingADelta = 0;
        uint32_t ratingB = 0;
        int32_t ratingBDelta = 0;
        uint32_t ratingC = 0;
        int32_t ratingCDelta = 0;
        std::vector<Attribute> intAttributes;
        std::vector<Range> ranges;
        std::vector<Attribute> percentAttributes;
        uint8_t refineLevel = 0;  // non-zero: the two refine lists follow
        std::vector<Attribute> refineIntBonuses;
        std::vector<Attribute> refinePercentBonuses;
        uint8_t socketHeader = 0;
        std::vector<Socket> sockets;
        bool hasSuit = false;
        std::string suitName;
        uint8_t suitCountA = 0;
        std::vector<SuitMember> suitMembers;
        std::vector<SuitBonus> suitBonuses;
        std::vector<ExtraLine> extraLines;
        uint16_t plusLevel = 0;
        std::unique_ptr<EquipAttributeBlock> awakening;  // null without the block
    };
    struct Material {
        uint32_t templateId = 0;
        uint16_t iconId = 0;
        uint8_t quality = 0;
        std::string name;
        uint8_t level = 0;
    };
    struct ComposeCandidate {
        std::unique_ptr<UnitId> uid;
        uint32_t templateId = 0;
        uint16_t iconId = 0;
        uint8_t quality = 0;
        std::string name;
        uint8_t level = 0;
        bool confirmNeeded = false;
        uint32_t gemFreeCost = 0;
        uint8_t location = 0;  // 1: in the bag
    };
    using ComposeMaterial = MaterialNeed;
    struct ComposeBlock {
        ComposeBlock();
        ~ComposeBlock();
        bool hasMainMaterial = false;
        Material mainMaterial;
        std::vector<ComposeCandidate> candidates;
        std::vector<ComposeMaterial> materials;
        uint32_t targetTemplateId = 0;
        std::string targetName;
        uint8_t targetQuality = 0;
        uint16_t targetIconId = 0;
        uint32_t cost = 0;
    };
    struct PlainBlock {
        uint8_t type = 0;
        uint32_t amount = 0;
        uint32_t extra = 0;
    };
    // Modes 1 and 5.
    struct PointsPrice {
        bool present = false;
        uint16_t amount = 0;
        uint32_t extraAmount = 0;
        std::string itemName;
        uint8_t itemQuality = 0;
        uint32_t requiredPoints = 0;
        uint32_t limit = 0;
    };
    // Mode 3.
    struct TokenPrice {
        bool present = false;
        uint16_t amount = 0;
        bool hideNote = false;
        std::string note;
        uint32_t extraAmount = 0;
        std::string itemName;
        uint8_t itemQuality = 0;
    };
    // Mode 4.
    struct SpecialPrice {
        bool active = false;
        uint32_t amount = 0;
        uint8_t subKind = 0;
        uint32_t valueA = 0;
        uint32_t valueB = 0;
    };

    PropItemDetailInfoReponse();
    ~PropItemDetailInfoReponse() override;

    void read(NetPackage* packet) override;

    // Common part.
    uint32_t templateId = 0;
    uint16_t iconId = 0;
    std::string name;
    uint16_t count = 0;
    int16_t requiredLevel = 0;  // below 0: no level requirement
    uint8_t quality = 0;
    uint8_t permissionB = 0;
    uint8_t permissionA = 0;
    uint8_t hasTimeLimit = 0;
    uint32_t remainingSeconds = 0;  // only when hasTimeLimit is exactly 1
    uint32_t price = 0;
    std::string description;
    uint32_t flags = 0;
    uint8_t kind = 0;
    uint32_t modeValue = 0;  // mode 2 only

    // Kind section: the one that matches kind is filled.
    std::unique_ptr<ComposeBlock> composeBlock;          // kind 7
    std::vector<Attribute> intAttributes;                // kind 3
    std::vector<Attribute> percentAttributes;            // kind 3
    std::unique_ptr<EquipmentDetailBlock> equipment;     // kind 1
    PlainBlock plainBlock;                               // other kinds

    // Trailing section.
    uint16_t priceKind = 0;
    PointsPrice pointsPrice;
    TokenPrice tokenPrice;
    SpecialPrice specialPrice;

private:
    void readComposeBlock(NetPackage* packet);
    void readEquipment(NetPackage* packet);
    void readTrailer(NetPackage* packet);
};

}  // namespace quorvel
