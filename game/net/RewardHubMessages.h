// The rewards hub pages' messages and the online-time gift bag's: reward
// categories and their entries (0x5300 to 0x5305), resource-download
// rewards (0x5317 / 0x5318: sent by the rewards page, while the same
// numbers run the other way for the update reward's notice and query), the
// achievement points (0x3524's first field, the push 0x531c), the activity
// points (0x5400 / 0x5401) and the walk to an activity (0x2819 / 0x2820),
// the daily sign-in (0x5310 to 0x5315), the gift code (0x4c0c / 0x4c0d) and
// the gift bag (0x530b to 0x530e). Every decoder is bounded and checks its
// counts against the bytes left.
//
//   quorvel::ReplyHolder<quorvel::PKRewardResponse> list =
//       quorvel::decodeReply<quorvel::PKRewardResponse>(packet, quorvel::PKRewardResponse::kTypeField, &text);
//   quorvel::SUBRewardRequest ask(category.id);
//   quorvel::SendHandler::sendRequest(&ask);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/BagReplies.h"
#include "game/net/ItemRequests.h"
#include "game/net/ItemServiceReplies.h"
#include "game/net/MessageTypes.h"
#include "game/net/FieldsRequest.h"
#include "game/net/Request.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

namespace msg::rewardhub {
inline constexpr uint16_t kCategoryQuery = 0x5300, kCategoryList = 0x5301;
inline constexpr uint16_t kEntryQuery = 0x5302, kEntryList = 0x5303;
inline constexpr uint16_t kClaim = 0x5304, kClaimed = 0x5305;
inline constexpr uint16_t kResourceClaim = 0x5317, kResourceReply = 0x5318;
inline constexpr uint16_t kPointsPush = 0x531c;
inline constexpr uint16_t kRoleInfoReply = msg::bag::kAchievementReply;
inline constexpr uint16_t kActivityPointsQuery = 0x5400, kActivityPoints = 0x5401;
inline constexpr uint16_t kGoToActivity = msg::itemservices::kFindSuggestion;
inline constexpr uint16_t kGoToPlace = msg::itemservices::kSuggestionPlace;
inline constexpr uint16_t kSignInQuery = 0x5310, kSignInCalendar = 0x5311;
inline constexpr uint16_t kSignInRewardQuery = 0x5312, kSignInRewards = 0x5313;
inline constexpr uint16_t kSignInClaim = 0x5314, kSignInClaimed = 0x5315;
inline constexpr uint16_t kGiftCode = 0x4c0c, kGiftCodeAnswer = msg::kGiftCodeReply;
inline constexpr uint16_t kGiftState = msg::kTimedEventIcon;
inline constexpr uint16_t kGiftListQuery = 0x530b, kGiftList = 0x530c;
inline constexpr uint16_t kGiftClaim = 0x530d, kGiftClaimed = 0x530e;
}  // namespace msg::rewardhub

// ---- The rewards page.

struct RewardCategoryInfo {
    static constexpr uint32_t kWireSize = 4 + 4 + 1 + 1 + 1;
    uint32_t id = 0;
    uint32_t picture = 0;
    uint8_t claimable = 0;
    uint8_t done = 0;
    uint8_t total = 0;
};

struct RewardEntryInfo {
    static constexpr uint32_t kLeastWireSize = 4 + 4 + 4 + 1 + 2 + 1 + 3 + 3 + 4 + 4 + 1 + 4;
    enum State : uint8_t { kInProgress = 0, kClaimable = 1, kClaimed = 2, kResource = 3 };
    uint32_t id = 0;
    uint32_t itemId = 0;
    uint32_t icon = 0;
    uint8_t quality = 0;
    uint16_t count = 0;
    uint8_t detailKind = 0;
    std::string title;
    std::string description;
    uint32_t progress = 0;
    uint32_t goal = 0;
    uint8_t state = 0;
    uint32_t entryPoints = 0;
};

using PKRewardRequest = FieldsRequest<msg::rewardhub::kCategoryQuery>;

// 0x5301 with flag 0: u16 n, n categories, u32 points maximum.
class PKRewardResponse : public ReplyOf<msg::rewardhub::kCategoryList, PKRewardResponse> {
public:
    void read(NetPackage* packet) override;

    std::vector<RewardCategoryInfo> categories;
    uint32_t pointsMax = 0;
};

class SUBRewardRequest : public U32Request {
public:
    static constexpr uint16_t kType = msg::rewardhub::kEntryQuery;
    explicit SUBRewardRequest(uint32_t categoryId) : U32Request(kType, categoryId) {}
    uint32_t getCategoryId() const { return value; }
    void setCategoryId(uint32_t id) { value = id; }
};

// 0x5303 with flag 0: u32 (unused), the category's three figures, u16 n,
// n entries.
class SUBRewardResponse : public ReplyOf<msg::rewardhub::kEntryList, SUBRewardResponse> {
public:
    void read(NetPackage* packet) override;

    uint8_t claimable = 0;
    uint8_t done = 0;
    uint8_t total = 0;
    std::vector<RewardEntryInfo> entries;
};

// Two u32: the category and the entry.
class RewardEntryRequest : public Request {
public:
    void write(NetPackage* packet) override;
    uint32_t getCategoryId() const { return categoryId; }
    void setCategoryId(uint32_t id) { categoryId = id; }
    uint32_t getEntryId() const { return entryId; }
    void setEntryId(uint32_t id) { entryId = id; }

protected:
    RewardEntryRequest(uint16_t type, uint32_t category, uint32_t entry)
        : Request(type), categoryId(category), entryId(entry) {}
    uint32_t categoryId;
    uint32_t entryId;
};

class GetRewardRequset : public RewardEntryRequest {
public:
    static constexpr uint16_t kType = msg::rewardhub::kClaim;
    GetRewardRequset(uint32_t category, uint32_t entry) : RewardEntryRequest(kType, category, entry) {}
};

class UpdateResRequset : public RewardEntryRequest {
public:
    static constexpr uint16_t kType = msg::rewardhub::kResourceClaim;
    UpdateResRequset(uint32_t category, uint32_t entry) : RewardEntryRequest(kType, category, entry) {}
};

// 0x5318 from the server, flag 0: the pop-up's text and the pack to fetch.
class UpdateResResponse : public ReplyOf<msg::rewardhub::kResourceReply> {
public:
    void read(NetPackage* packet) override;

    std::string text;
    int32_t packId = 0;
};

// 0x3524 (only its first field) and 0x531c with flag 0: the achievement
// points.
class AchievementPointsReply : public ReplyOf<msg::rewardhub::kPointsPush> {
public:
    void read(NetPackage* packet) override;

    uint32_t points = 0;
};

// ---- The activity points page.

struct ActivityPointsBox {
    static constexpr uint32_t kWireSize = 4 + 1 + 4 + 1 + 4;
    enum State : uint8_t { kBelow = 0, kReached = 1, kClaimed = 2 };
    uint32_t threshold = 0;
    uint8_t state = 0;
    uint32_t icon = 0;
    uint32_t itemId = 0;
};

struct ActivityPointsEntry {
    static constexpr uint32_t kLeastWireSize = 4 + 3 + 1 + 1 + 4 + 1 + 4 + 1 + 4 + 1 + 4;
    // The timed kinds: their extra is a countdown, not a level.
    static constexpr uint32_t kTimedA = 1, kTimedB = 2;
    static constexpr uint8_t kFinished = 2, kNoGo = 4;
    uint32_t type = 0;
    std::string name;
    uint8_t total = 0;
    uint8_t done = 0;
    uint32_t points = 0;
    uint8_t state = 0;
    uint32_t icon = 0;
    uint8_t quality = 0;
    uint32_t itemId = 0;
    uint8_t count = 0;
    uint32_t extra = 0;
};

// 0x5401, whatever its flag: u32 points, u8 n boxes, u32 m activities.
class ActivityPointsResponse : public ReplyOf<msg::rewardhub::kActivityPoints, ActivityPointsResponse> {
public:
    void read(NetPackage* packet) override;

    uint32_t points = 0;
    std::vector<ActivityPointsBox> boxes;
    std::vector<ActivityPointsEntry> activities;
};

using ActivityGoToRequest = FieldsRequest<msg::rewardhub::kGoToActivity>;

// ---- The daily sign-in page.

// 0x5311 with flag 0: u16 days signed, u32 the set of signed days (bit
// d - 1 for day d).
class SignInCalendarResponse : public ReplyOf<msg::rewardhub::kSignInCalendar> {
public:
    void read(NetPackage* packet) override;

    uint16_t daysSigned = 0;
    uint32_t signedDays = 0;
};

struct SignInReward {
    static constexpr uint32_t kLeastWireSize = 4 + 3 + 1 + 4 + 4 + 1 + 2 + 1 + 3;
    enum State : uint8_t { kNotYet = 0, kClaimable = 1, kClaimed = 2 };
    uint32_t id = 0;
    std::string text;
    uint8_t state = 0;
    uint32_t itemId = 0;
    uint32_t icon = 0;
    uint8_t quality = 0;
    uint16_t count = 0;
    uint8_t detailKind = 0;
};

// 0x5313 with flag 0: a signed u16 count (0 or less: none), the rewards.
class SignInRewardResponse : public ReplyOf<msg::rewardhub::kSignInRewards, SignInRewardResponse> {
public:
    void read(NetPackage* packet) override;

    std::vector<SignInReward> rewards;
};

// ---- The online-time gift bag.

struct OnLineGiftInfo {
    static constexpr uint32_t kLeastWireSize = 4 + 4 + 1 + 2 + 1 + 3 + 3 + 1;
    enum State : uint8_t { kShown = 0, kPlain = 1, kCurrent = 2 };
    uint32_t itemId = 0;
    uint32_t icon = 0;
    int8_t quality = 0;
    uint16_t count = 0;
    uint8_t detailKind = 0;
    std::string itemName;
    std::string onlineTimeText;
    uint8_t giftState = 0;
};

// 0x530c with flag 0: u16 n, n gifts.
class OnLineBigRewardResponse : public ReplyOf<msg::rewardhub::kGiftList, OnLineBigRewardResponse> {
public:
    void read(NetPackage* packet) override;

    std::vector<OnLineGiftInfo> gifts;
};

}  // namespace quorvel
