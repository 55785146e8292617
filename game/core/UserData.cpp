/*
 * Keeps the player's data while scenes come and go: the read methods decode server messages into
 * it, and the rest of the game reads it back. A decoder works on locals first, checks that the
 * body was long enough, and then commits, so a short message changes nothing. applyToUser() hands
 * the kept values to the local player when a scene starts and saveFromUser() takes them back.
 * Packs, team, quick slots and the counter are reference-counted objects the store holds one
 * reference to; releaseOwned() gives most of them up for both reset() and the destructor. Build a
 * store with create(), since the constructor alone skips the steps in reset().
 */
#include "game/core/UserData.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/ItemFast.h"
#include "game/core/NULLFast.h"
#include "game/core/PvpHooks.h"
#include "game/core/SkillFast.h"
#include "game/ui/TextTable.h"
#include "game/core/StoreWriters.h"
#include "game/core/UndercityTickCount.h"
#include "game/core/UserState.h"
#include "game/core/UserUpdateListener.h"
#include "game/core/ResourceData.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/net/HookList.h"
#include "game/net/Pack.h"
#include "game/net/EquipChangeNotify.h"
#include "game/net/MessageTypes.h"
#include "game/net/PacksackResponse.h"
#include "game/net/SoulAbsorbResponse.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/UnitId.h"
#include "game/world/User.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"

namespace quorvel {

// Starts null. create() returns the new store without putting it here.
UserData* g_userData = nullptr;

namespace {

// The list is a local static, so it is built on first use. A hook added by a static initialiser in
// some other source file therefore works in whatever order the files are initialised.
HookList<UserData::ResetHook>& resetHooks() {
    static HookList<UserData::ResetHook> hooks;
    return hooks;
}

// Built on first use like the hook list. While it holds no function, isPartReady() asks
// ResourceData instead.
std::function<bool(const std::string&)>& partReadyQuery() {
    static std::function<bool(const std::string&)> s_query;
    return s_query;
}

// Entries decoded from one message and not yet in the store: released
// unless handed over.
struct StagedSlots {
    // Starts as null pointers; a slot still null at the end means the message had no entry for it.
    Fast* slots[UserData::kQuickSlotCount] = {};
    ~StagedSlots() {
        for (Fast*& f : slots) {
            SG_SAFE_RELEASE_NULL(f);
        }
    }
    // Takes the entry over in every case: it is kept, or released when the index does not fit. The
    // index can come straight from a message byte, so any value from 0 to 255 may arrive.
    void put(int index, Fast* entry) {
        if (index < 0 || index >= UserData::kQuickSlotCount) {
            sg2d::SGLogWarning("UserData: quick slot %d is past the bar, entry dropped", index);
            entry->release();
            return;
        }
        // Two entries for one position: the earlier one is released and the later one stays.
        SG_SAFE_RELEASE(slots[index]);
        slots[index] = entry;
    }
};

// The caller owns the returned entry and passes it on to StagedSlots::put(). The kind is set after
// read(), so the caller's value stands whatever read() stored.
Fast* readSkillEntry(NetPackage* p, uint8_t kind) {
    SkillFast* entry = new SkillFast();
    entry->read(p);
    entry->setKind(kind);
    return entry;
}

Fast* readItemEntry(NetPackage* p, uint8_t kind) {
    ItemFast* entry = new ItemFast();
    entry->read(p);
    // The count follows the item's own body in the message, so it must be read after
    // entry->read().
    entry->setCount(static_cast<int>(p->readInt()));
    entry->setKind(kind);
    return entry;
}

// A 16-bit count that the store keeps signed: past 0x7FFF it means none.
int signedCount(uint16_t raw) {
    // 5 stays 5, while 0xFFFF becomes -1 as a signed value and so yields 0. The result lies
    // between 0 and 32767 and fits the int16_t counts of the scene.
    const int16_t v = static_cast<int16_t>(raw);
    return v < 0 ? 0 : v;
}

// A counted list of (short, short) pairs of the map entry, into two columns;
// false (logged, naming `what`) when the count is more than the body holds.
bool readShortPairs(NetPackage* p, const char* what, std::vector<int16_t>& first, std::vector<int16_t>& second) {
    // One pair is two shorts, 4 bytes, so a count of 3 needs 12 bytes. The check stands before the
    // resizing, so an impossible count allocates nothing and leaves both columns as they were.
    const int count = signedCount(p->readShort());
    if (!p->hasRoomFor(count, 4)) {
        sg2d::SGLogWarning("UserData: map entry announces %d %s it cannot hold", count, what);
        return false;
    }
    first.resize(count);
    second.resize(count);
    for (int i = 0; i < count; ++i) {
        first[i] = static_cast<int16_t>(p->readShort());
        second[i] = static_cast<int16_t>(p->readShort());
    }
    return true;
}

}  // namespace

UserData::UserData() {
    // An empty slot holds a NULLFast and not a null pointer. replaceQuickSlot() ignores null for
    // the same reason, so code that walks the bar finds an object in each slot.
    for (Fast*& f : quickSlots) {
        f = new NULLFast();
    }
    undercityTick = new UndercityTickCount();
    // The replies windows hear write the store before any window reads it.
    SendHandler::setBeforeListeners(&StoreWriters::writeReply);
    // So do the requests whose sending it keeps.
    SocketController::setBeforeSend(&StoreWriters::writeRequest);
    // reset() calls this too, so a store made with create() goes through the hooks twice; a hook
    // has to bear being run again.
    resetHooks().runAll();
}

UserData::~UserData() {
    // Quick slots and the counter are not covered by releaseOwned(), because reset() replaces them
    // with fresh objects; here they are let go for good.
    releaseOwned();
    for (Fast*& f : quickSlots) {
        SG_SAFE_RELEASE_NULL(f);
    }
    if (undercityTick != nullptr) {
        undercityTick->stop();
    }
    SG_SAFE_RELEASE_NULL(undercityTick);
}

UserData* UserData::create() {
    UserData* data = new UserData();
    data->reset();
    return data;
}

// Runs at each reset() and once more in the destructor, so it has to leave null pointers and empty
// lists behind for the next run. The counts are zeroed together with the lists they describe.
void UserData::releaseOwned() {
    legion_.legionId.reset();
    scene_.ownUnitId.reset();
    role_.equipParts.clear();
    role_.equipValues.clear();
    role_.equipDisplays.clear();
    role_.equipCount = 0;
    scene_.neighbours.clear();
    scene_.neighbourCount = 0;
    scene_.preloadKeys.clear();
    scene_.preloadActors.clear();
    scene_.preloadCount = 0;
    scene_.extraPairsA.clear();
    scene_.extraPairsB.clear();
    scene_.extraPairCount = 0;
    clearParticles();
    // This one is a plain object made in readEquipChange(), not a reference-counted one, so it is
    // deleted and not released.
    delete equipChangeNotify;
    equipChangeNotify = nullptr;
    // A reset also unregisters the listeners. One that still wants gold and diamond changes must
    // add itself again.
    dropUserUpdateListeners();
    SG_SAFE_RELEASE_NULL(pack1);
    SG_SAFE_RELEASE_NULL(pack2);
    SG_SAFE_RELEASE_NULL(equipItems);
    SG_SAFE_RELEASE_NULL(team);
    SG_SAFE_RELEASE_NULL(teamExtra);
    SG_SAFE_RELEASE_NULL(taskList);
    freeSingleConfig();
    releaseAIs();
}

// Brings the store back to the state of a new session. Scene flags are not part of it; they have
// resetSceneFlags().
void UserData::reset() {
    releaseOwned();
    // Has to come after releaseOwned(), whose last step is releaseAIs(); an AI made earlier would
    // be dropped again at once.
    makeProtectionAI();
    notices_.unreadMailCount = 0;
    progress_.bloodSoulHeld = 0;
    travel_.goToMapId = travel_.goToX = travel_.goToY = 0;
    clearQuickSlots();
    skillDisplays.clear();
    progress_.challengeGoals.clear();
    skippedGuides.clear();
    if (undercityTick != nullptr) {
        // The scheduler holds a ticking counter; it must let go of it.
        undercityTick->stop();
    }
    SG_SAFE_RELEASE(undercityTick);
    undercityTick = new UndercityTickCount();
    resetHooks().runAll();
}

void UserData::addResetHook(ResetHook hook) { resetHooks().add(hook); }

// A mission already noted is not added twice, so the list grows by one entry per mission.
void UserData::noteSkippedGuide(int32_t missionId) {
    if (!isGuideSkipped(missionId)) skippedGuides.push_back(missionId);
}

bool UserData::isGuideSkipped(int32_t missionId) const {
    return std::find(skippedGuides.begin(), skippedGuides.end(), missionId) != skippedGuides.end();
}

// Clears what belongs to one scene or event. sealBattleFlag, which getForbiddenReason() also looks
// at, is not touched here.
void UserData::resetSceneFlags() {
    legion_.legionBattleValues.clear();
    sceneFlags_.kind12Entered = 0;
    sceneFlags_.inBattlefield = 0;
    sceneFlags_.worldBossFlag = 0;
    sceneFlags_.endlessTrialFlag = 0;
    sceneFlags_.quizFlag = 0;
}

// Takes the entry over and releases the one it replaces. A null entry changes nothing; to empty a
// slot, pass a NULLFast as clearQuickSlots() does.
void UserData::replaceQuickSlot(int index, Fast* entry) {
    if (entry == nullptr) {
        return;
    }
    if (index < 0 || index >= kQuickSlotCount) {
        sg2d::SGLogWarning("UserData: quick slot %d is past the bar, entry dropped", index);
        entry->release();
        return;
    }
    SG_SAFE_RELEASE(quickSlots[index]);
    quickSlots[index] = entry;
}

void UserData::clearQuickSlots() {
    for (int i = 0; i < kQuickSlotCount; ++i) {
        // Each slot gets a NULLFast of its own, since each slot releases its object separately;
        // one shared object would be released once per slot.
        replaceQuickSlot(i, new NULLFast());
    }
}

// The store keeps its reference, so the returned entry lasts until that slot is replaced. Null
// means the index is outside the bar.
Fast* UserData::getQuickSlot(int index) const {
    return index >= 0 && index < kQuickSlotCount ? quickSlots[index] : nullptr;
}

namespace {

// The role information's worn equipment; false (logged) when the count
// cannot fit the body.
bool readRoleEquipment(NetPackage* p, std::vector<uint8_t>& parts, std::vector<int16_t>& values,
                       std::vector<UserData::EquipDisplay>& displays) {
    // The count is one byte, so there are at most 255 entries; 3 entries need 3 * 11 = 33 bytes.
    // The three columns get the same length, and index i means the same piece of equipment in
    // each.
    const uint8_t n = p->readByte();
    // part u8, value i16, value2 i16, display u16, two dropped i16
    if (!p->hasRoomFor(n, 11)) {
        sg2d::SGLogWarning("UserData: role information announces %u equipment entries it cannot hold", unsigned(n));
        return false;
    }
    parts.assign(n, 0);
    values.assign(n, 0);
    displays.assign(n, UserData::EquipDisplay{});
    for (unsigned i = 0; i < n; ++i) {
        parts[i] = p->readByte();
        values[i] = static_cast<int16_t>(p->readShort());
        displays[i].value = static_cast<int16_t>(p->readShort());
        displays[i].displayId = p->readShort();
        // These two values are not kept, but they must be read so that the next entry starts at
        // the right byte.
        p->readShort();
        p->readShort();
    }
    return true;
}

// The role information's quick slots: the default attack, `count` entries
// and their closing type, the second skill and the special skill, staged;
// false (logged) when the count cannot fit the body.
bool readRoleQuickSlots(NetPackage* p, StagedSlots& staged, uint8_t& count) {
    // The default attack stands before the count in the message. Whatever is staged when this
    // returns false is released by the StagedSlots in readRoleInfo().
    staged.put(UserData::kDefaultAttackSlot, readSkillEntry(p, Fast::kSkill));
    const uint8_t c = p->readByte();
    // The extra one is the closing pair. Two bytes, type and position, are the least an entry can
    // take, so 5 entries need at least 12 bytes; longer entries that run out are noticed through
    // isValid().
    if (!p->hasRoomFor(uint64_t(c) + 1, 2)) {
        sg2d::SGLogWarning("UserData: role information announces %u quick slots it cannot hold", unsigned(c));
        return false;
    }
    uint8_t lastType = 0;
    // Runs one step past the count on purpose. With c = 2, steps 0 and 1 are entries and step 2
    // reads the closing pair, whose type goes into lastType and whose position is dropped.
    for (unsigned i = 0; i <= c && p->isValid(); ++i) {
        const uint8_t type = p->readByte();
        const uint8_t position = p->readByte();
        if (i == c) {
            lastType = type;
            break;
        }
        if (type == 1 || type == 2) {
            staged.put(position, readItemEntry(p, type));
        } else if (type == 0) {
            // What follows the pair depends on its type: an item for 1 and 2, a skill for 0, three
            // bytes to skip for 3, and nothing for other types. A wrong length here would shift
            // everything read after it.
            staged.put(position, readSkillEntry(p, Fast::kSkill));
        } else if (type == 3) {
            p->readByte();
            p->readShort();
        }
    }
    // lastType is also 0 when the loop stopped early, so isValid() is needed to tell a real
    // closing type 0 from a body that ran out.
    if (lastType == 0 && p->isValid()) {
        staged.put(UserData::kSecondSkillSlot, readSkillEntry(p, Fast::kSkill));
    }
    const uint8_t specialType = p->readByte();
    p->readByte();
    // The two bytes before this are present whatever the type, but the skill body follows only for
    // type 4.
    if (specialType == 4 && p->isValid()) {
        staged.put(UserData::kSpecialSkillSlot, readSkillEntry(p, Fast::kSpecialSkill));
    }
    count = c;
    return true;
}

}  // namespace

// The appearance words and the weapon's value from the worn equipment.
void UserData::dressFromEquipment() {
    // Writes only the words of the parts that are worn, so the caller clears the appearance first.
    // If a part occurs twice, the later entry wins.
    for (size_t i = 0; i < role_.equipParts.size() && i < role_.equipDisplays.size() && i < role_.equipValues.size(); ++i) {
        const uint8_t part = role_.equipParts[i];
        // The appearance block has one word per part code 0-20.
        if (part >= kAppearanceCount) {
            sg2d::SGLogWarning("UserData: equipment part %u has no appearance entry, ignored", unsigned(part));
            continue;
        }
        role_.appearance[part] = role_.equipDisplays[i].displayId;
        if (part == 1) {
            // Only the low byte is kept, as a signed value: 300 is 0x012C and gives 0x2C, which is
            // 44, while 200 gives -56.
            role_.weaponValue = static_cast<int8_t>(role_.equipValues[i] & 0xFF);
        }
    }
}

// The reads follow the order of the message, so moving, adding or dropping one shifts all that
// come after it. Reads past the end do not stop the method; one isValid() test near the end
// settles the whole body.
bool UserData::readRoleInfo(NetPackage* p) {
    if (p == nullptr) {
        return false;
    }
    // Everything is read into these first; the store changes only when the
    // whole body was there.
    std::string nName = p->readString();
    const uint8_t nGender = p->readByte();
    const uint8_t nNation = p->readByte();
    const uint8_t nProfession = p->readByte();
    const uint8_t nLevel = p->readByte();
    const uint32_t nExp = p->readInt();
    const uint32_t nExpMax = p->readInt();
    const int32_t nHp = static_cast<int32_t>(p->readInt());
    const int32_t nMaxHp = static_cast<int32_t>(p->readInt());
    const int32_t nMp = static_cast<int32_t>(p->readInt());
    const int32_t nMaxMp = static_cast<int32_t>(p->readInt());
    const uint16_t nMoveSpeed = p->readByte();
    const float nWalk = static_cast<float>(p->readByte());
    const int32_t nGold = static_cast<int32_t>(p->readInt());
    const int32_t nCoupons = static_cast<int32_t>(p->readInt());
    const int32_t nValue4 = static_cast<int32_t>(p->readInt());
    const int32_t nDiamond = static_cast<int32_t>(p->readInt());
    uint8_t legionRaw[8] = {};
    p->readUnitIdBytes(legionRaw);
    std::string nLegionName = p->readString();
    const uint8_t nLegionPosition = p->readByte();
    const uint8_t nLegionFlag = p->readByte();
    // A string the store does not keep; it is read only to get past it.
    p->readString();
    const uint8_t nRoleByte = p->readByte();
    std::vector<uint8_t> nParts;
    std::vector<int16_t> nValues;
    std::vector<EquipDisplay> nDisplays;
    if (!readRoleEquipment(p, nParts, nValues, nDisplays)) {
        return false;
    }
    // Taken while nParts still has its content, which is moved into role_ further down. The length
    // came from one byte, so the cast loses nothing.
    const uint8_t n = uint8_t(nParts.size());

    StagedSlots staged;
    uint8_t c = 0;
    if (!readRoleQuickSlots(p, staged, c)) {
        return false;
    }
    int32_t nSoulPoints = static_cast<int32_t>(p->readInt());
    const int32_t nSoulMax = static_cast<int32_t>(p->readInt());
    // The points may not exceed their maximum: 120 with a maximum of 100 is kept as 100.
    if (nSoulPoints > nSoulMax) {
        nSoulPoints = nSoulMax;
    }
    const uint16_t nHorse = p->readShort();
    const int16_t nRideOffset = static_cast<int16_t>(p->readShort());
    // Here just the value 1 means on. The on-hook query flag further down counts any non-zero
    // byte.
    const uint8_t nSoulSkill = p->readByte() == 1 ? 1 : 0;
    const uint32_t nGuideTags = p->readInt();
    const int32_t nSetting = static_cast<int32_t>(p->readInt());
    const uint8_t nAvatar = p->readByte();
    int32_t nVoice = static_cast<int32_t>(p->readInt());
    // 0 stands for the default of 20 seconds, and anything above 60 is cut: 45 stays 45 and 75
    // becomes 60.
    if (nVoice == 0) {
        nVoice = 20;
    } else if (nVoice > 60) {
        nVoice = 60;
    }
    const uint8_t nOnHookQuery = p->readByte() != 0 ? 1 : 0;
    const uint8_t nGuideB = p->readByte() == 1 ? 1 : 0;
    if (!p->isValid()) {
        sg2d::SGLogWarning("UserData: role information is short, nothing taken from it");
        return false;
    }

    // dressFromEquipment() leaves the parts that are not worn alone, so without this an item taken
    // off would still show.
    for (uint32_t& a : role_.appearance) {
        a = 0;
    }
    role_.name = std::move(nName);
    role_.gender = nGender;
    role_.nation = nNation;
    role_.profession = nProfession;
    role_.level = nLevel;
    role_.exp = nExp;
    role_.expMax = nExpMax;
    role_.hp = nHp;
    role_.maxHp = nMaxHp;
    role_.mp = nMp;
    role_.maxMp = nMaxMp;
    role_.moveSpeed = nMoveSpeed;
    role_.walkSpeedFactor = nWalk;
    money_.gold = nGold;
    money_.coupons = nCoupons;
    role_.roleValue4 = nValue4;
    money_.diamond = nDiamond;
    legion_.legionId = UnitId(legionRaw);
    legion_.legionName = std::move(nLegionName);
    legion_.legionPosition = nLegionPosition;
    legion_.legionFlags = nLegionFlag;
    role_.roleByte = nRoleByte;
    role_.equipCount = n;
    role_.equipParts = std::move(nParts);
    role_.equipValues = std::move(nValues);
    role_.equipDisplays = std::move(nDisplays);
    // Works on the columns in role_, so it must follow the three moves above.
    dressFromEquipment();
    role_.quickSlotCount = c;
    // First empties the whole bar, so that slots the message did not mention do not keep their
    // former entry.
    clearQuickSlots();
    for (int i = 0; i < kQuickSlotCount; ++i) {
        if (staged.slots[i] != nullptr) {
            replaceQuickSlot(i, staged.slots[i]);
            // The bar owns the entry now. Without this line the StagedSlots destructor would
            // release it a second time.
            staged.slots[i] = nullptr;
        }
    }
    role_.soulPoints = nSoulPoints;
    role_.soulMax = nSoulMax;
    role_.horseId = nHorse;
    role_.rideOffset = nRideOffset;
    role_.soulSkillEnabled = nSoulSkill;
    session_.guideTags = nGuideTags;
    role_.settingValue = nSetting;
    session_.avatarState = nAvatar;
    role_.voiceMaxSeconds = nVoice;
    session_.onHookQueryFlag = nOnHookQuery;
    session_.guideFlagB = nGuideB;

    // Sent last, so that whoever reacts to it finds the complete new role in the store.
    SendHandler::sendEmptyMessage(kRoleInfoDoneType);
    return true;
}

// The result is false in two cases: the message was null or broken and the scene is unchanged, or
// the scene was taken but parts of the game data are missing. In the second case missingParts
// names them.
bool UserData::readMapInfo(NetPackage* p) {
    if (p == nullptr) {
        return false;
    }
    uint8_t ownRaw[8] = {};
    p->readUnitIdBytes(ownRaw);
    const float nX = static_cast<float>(p->readShort());
    const float nY = static_cast<float>(p->readShort());
    const uint8_t nDirection = p->readByte();
    // The sense is turned round: the message says whether the map is shown, the store whether it
    // is hidden, so 0 becomes 1.
    const uint8_t nMiniMapHidden = p->readByte() == 0 ? 1 : 0;
    const uint8_t nSingleUser = p->readByte() == 1 ? 1 : 0;
    const uint8_t nSceneKind = p->readByte();
    const uint16_t nMapId = p->readShort();
    const uint16_t nResourceId = p->readShort();
    const uint16_t nMusicId = p->readShort();
    std::string nMapName = p->readString();

    std::vector<int16_t> nKeys, nActors;
    if (!readShortPairs(p, "preload pairs", nKeys, nActors)) return false;
    const int preloads = int(nKeys.size());
    std::vector<int16_t> nA, nB;
    if (!readShortPairs(p, "pairs", nA, nB)) return false;
    const int extras = int(nA.size());
    const int neighbourTotal = signedCount(p->readShort());
    sg2d::SGLogDebug("UserData: neighborNum %d", neighbourTotal);
    // map id u16, kind u8, a string of at least 3 bytes, point count u16
    if (!p->hasRoomFor(neighbourTotal, 8)) {
        sg2d::SGLogWarning("UserData: map entry announces %d neighbours it cannot hold", neighbourTotal);
        return false;
    }
    std::vector<Neighbour> nNeighbours(neighbourTotal);
    for (int i = 0; i < neighbourTotal && p->isValid(); ++i) {
        Neighbour& nb = nNeighbours[i];
        nb.mapId = p->readShort();
        nb.kind = p->readByte();
        nb.name = p->readString();
        const uint16_t points = p->readShort();
        sg2d::SGLogDebug("UserData: pNum %d", int(points));
        // This count is used unsigned, so up to 65535 points can be announced. It is checked
        // against the body, 4 bytes a point, for each neighbour before its list is sized.
        if (!p->hasRoomFor(points, 4)) {
            sg2d::SGLogWarning("UserData: map entry announces %u gateway points it cannot hold", unsigned(points));
            return false;
        }
        nb.points.resize(points);
        for (auto& pt : nb.points) {
            pt.first = static_cast<int16_t>(p->readShort());
            pt.second = static_cast<int16_t>(p->readShort());
        }
    }
    const uint8_t nMapFlag = p->readByte();
    const uint8_t nRiding = p->readInt() != 0 ? 1 : 0;
    // Not stored; it only helps to choose the prompt and the needed parts below.
    const uint32_t mapLevel = p->readInt();
    if (!p->isValid()) {
        sg2d::SGLogWarning("UserData: map entry is short, nothing taken from it");
        return false;
    }

    scene_.ownUnitId = UnitId(ownRaw);
    scene_.position.x = nX;
    scene_.position.y = nY;
    scene_.direction = nDirection;
    scene_.miniMapHidden = nMiniMapHidden;
    scene_.useSingleUser = nSingleUser;
    scene_.sceneKind = nSceneKind;
    // Entering a scene of kind 0 ends a running undercity countdown. The constructor and reset()
    // both leave a counter in place, so it is used without a null test.
    if (scene_.sceneKind == 0) {
        undercityTick->stop();
    }
    // The battlefield flag survives only into a scene of kind 2. Left set elsewhere, it would make
    // getForbiddenReason() go on answering 156.
    if (scene_.sceneKind != 2) {
        sceneFlags_.inBattlefield = 0;
        PvpHooks::purgeBattlefield();
    }
    scene_.mapId = nMapId;
    scene_.mapResourceId = nResourceId;
    scene_.musicId = nMusicId;
    scene_.mapName = std::move(nMapName);
    sg2d::SGLogDebug("UserData: current map:%s", scene_.mapName.c_str());
    scene_.preloadCount = static_cast<int16_t>(preloads);
    scene_.preloadKeys = std::move(nKeys);
    scene_.preloadActors = std::move(nActors);
    scene_.extraPairCount = static_cast<int16_t>(extras);
    scene_.extraPairsA = std::move(nA);
    scene_.extraPairsB = std::move(nB);
    scene_.neighbourCount = static_cast<int16_t>(neighbourTotal);
    scene_.neighbours = std::move(nNeighbours);
    scene_.mapFlag = nMapFlag;
    scene_.ridingAllowed = nRiding;

    // This is the level already in the store, so the role information has to be read before the
    // map entry for the choice below to fit the player.
    const uint32_t playerLevel = role_.level;
    // The map's level goes first. On a level 20 map a level 52 player gets the second text with 52
    // filled in; when both are below 49 the prompt stays as it was.
    if (mapLevel >= 49) {
        partsPrompt = TextTable::getString(9, 37);
    } else if (playerLevel >= 49) {
        partsPrompt = qv::formatPlaceholders(TextTable::getString(9, 38), playerLevel);
    }
    // The higher of the two levels decides. Map 30 with player 48 needs parts 0 and 30; map 20
    // with player 52 needs all four.
    const uint32_t higher = mapLevel > playerLevel ? mapLevel : playerLevel;
    if (higher < 49) {
        setMissingParts({0, 30});
    } else {
        setMissingParts({0, 30, 50, 60});
    }
    return missingParts.empty();
}

void UserData::setPartReadyQuery(std::function<bool(const std::string&)> query) {
    partReadyQuery() = std::move(query);
}

// Part 0 is named "all"; other numbers are padded to three digits, so 30 becomes "030". The
// readiness check and the list of missing parts both use these names.
std::string UserData::partName(int part) {
    return part == 0 ? std::string("all") : qv::formatPlaceholders("{0%03d}", part);
}

// A query that has been set decides alone; ResourceData is asked only when there is none. Setting
// an empty function goes back to ResourceData.
bool UserData::isPartReady(int part) const {
    const auto& query = partReadyQuery();
    if (query) {
        return query(partName(part));
    }
    return ResourceData::getInstance()->isPartLoaded(partName(part));
}

std::vector<int> UserData::listLoadedParts() const {
    std::vector<int> out;
    for (int part : {0, 30, 50, 60}) {
        if (isPartReady(part)) {
            out.push_back(part);
        }
    }
    return out;
}

std::vector<std::string> UserData::missingPartsOf(const std::vector<int>& parts) const {
    std::vector<std::string> names;
    for (int part : parts) {
        if (!isPartReady(part)) names.push_back(partName(part));
    }
    return names;
}

uint64_t UserData::missingOptionalPartsSize() const {
    return ResourceData::getInstance()->getTotalSize(missingOptionalParts());
}

// Does not look for duplicates: adding the same missing part twice lists it twice.
// setMissingParts() starts from an empty list.
void UserData::addMissingPart(int part) {
    if (!isPartReady(part)) {
        missingParts.push_back(partName(part));
    }
}

void UserData::setMissingParts(const std::vector<int>& parts) {
    missingParts.clear();
    for (int part : parts) {
        addMissingPart(part);
    }
}

namespace {
UserData::ArenaQuery s_arenaQuery = nullptr;
}  // namespace

// Returns the former query so that a caller can put it back later. Null is allowed and means the
// player counts as outside the arena.
UserData::ArenaQuery UserData::setArenaQuery(ArenaQuery query) {
    const ArenaQuery previous = s_arenaQuery;
    s_arenaQuery = query;
    return previous;
}

bool UserData::isInArena() const { return s_arenaQuery != nullptr && s_arenaQuery(); }

// Kinds 1, 10 and 17 have a reason in getForbiddenReason() but are not in this list; for them the
// arena query decides.
bool UserData::isInInstanceScene() const {
    switch (scene_.sceneKind) {
        case 2: case 11: case 12: case 13: case 14: case 16: case 18:
            return true;
        default:
            return isInArena();
    }
}

// The value is stored before the listeners are told, so one that reads the store sees the new
// amount. They are told even when it did not change, whereas readRoleInfo() writes the money
// directly and tells nobody.
void UserData::setGold(int v) {
    money_.gold = v;
    tellUserUpdateListeners([](UserUpdateListener* l, int amount) { l->onGoldChanged(amount); }, v);
}

void UserData::setDiamond(int v) {
    money_.diamond = v;
    tellUserUpdateListeners([](UserUpdateListener* l, int amount) { l->onDiamondChanged(amount); }, v);
}

// The callback is a plain function pointer, so the lambdas passed in cannot capture anything and
// the amount travels as an argument. A listener added during the round is not in the copy and
// hears only the next change.
void UserData::tellUserUpdateListeners(void (*tell)(UserUpdateListener*, int), int amount) {
    // A listener may leave, or die, while another is told: walk a copy and
    // skip whoever is no longer registered.
    const std::vector<UserUpdateListener*> listeners = userUpdateListeners;
    for (UserUpdateListener* l : listeners) {
        if (std::find(userUpdateListeners.begin(), userUpdateListeners.end(), l) != userUpdateListeners.end()) {
            tell(l, amount);
        }
    }
}

void UserData::addUserUpdateListener(UserUpdateListener* listener) {
    if (listener == nullptr) {
        return;
    }
    // A listener belongs to one store at a time, so it leaves its former store before joining this
    // one.
    if (listener->store != nullptr && listener->store != this) {
        listener->store->removeUserUpdateListener(listener);
    }
    listener->store = this;
    // Adding a listener again is harmless: it stays registered once and is told once per change.
    if (std::find(userUpdateListeners.begin(), userUpdateListeners.end(), listener) == userUpdateListeners.end()) {
        userUpdateListeners.push_back(listener);
    }
}

void UserData::removeUserUpdateListener(UserUpdateListener* listener) {
    auto found = std::find(userUpdateListeners.begin(), userUpdateListeners.end(), listener);
    // The back pointer is cleared only if the listener was registered here, so a listener of
    // another store stays attached to that one.
    if (found != userUpdateListeners.end()) {
        userUpdateListeners.erase(found);
        listener->store = nullptr;
    }
}

void UserData::dropUserUpdateListeners() {
    for (UserUpdateListener* l : userUpdateListeners) {
        // Without this a listener that outlives the store would keep a dangling pointer, which
        // addUserUpdateListener() follows when it joins another store.
        l->store = nullptr;
    }
    userUpdateListeners.clear();
}

// Returns the number of the first reason that applies, or 0 for none, so the order of the tests
// decides between several. With the battlefield flag set in a scene of kind 11 the answer is 156;
// with ignoreBattlefield, and no arena or seal battle, it is 280. Kinds 12 to 18 in the switch
// have no argument to turn them off.
int UserData::getForbiddenReason(bool ignoreKind1, bool ignoreBattlefield, bool ignoreArena, bool ignoreSealBattle,
                                 bool ignoreKind10, bool allowKind11) const {
    if (!ignoreKind1 && scene_.sceneKind == 1) return 109;
    if (!ignoreBattlefield && sceneFlags_.inBattlefield != 0) return 156;
    if (!ignoreArena && isInArena()) return 232;
    if (!ignoreSealBattle && sceneFlags_.sealBattleFlag != 0) return 243;
    if (!ignoreKind10 && scene_.sceneKind == 10) return 254;
    if (scene_.sceneKind == 11 && !allowKind11) return 280;
    switch (scene_.sceneKind) {
        case 12: return 284;
        case 13: return 275;
        case 14: return 274;
        case 16: return 326;
        case 17: return 343;
        case 18: return 327;
        default: return 0;
    }
}

// Gives the same numbers as scene kinds 14, 13 and 18 in getForbiddenReason(), but from the
// activity flags. With several flags set, the world boss goes before the endless trial and the
// quiz.
int UserData::getQueuedActivityReason() const {
    if (sceneFlags_.worldBossFlag != 0) return 274;
    if (sceneFlags_.endlessTrialFlag != 0) return 275;
    if (sceneFlags_.quizFlag != 0) return 327;
    return 0;
}

void UserData::startUndercityTick(int seconds, uint8_t countUp) {
    if (undercityTick == nullptr) {
        undercityTick = new UndercityTickCount();
    }
    undercityTick->start(seconds, countUp);
}

// The message type is both the choice of body layout and the key the count is kept under. A
// message with a non-zero flag is refused before anything is read from its body.
bool UserData::readBadgeCount(NetPackage* p) {
    if (p == nullptr || p->getFlag() != 0) {
        return false;
    }
    const uint16_t type = p->getType();
    switch (type) {
        case msg::kBadge272e: case msg::kBadge3316: case msg::kBadge3871:
        case msg::kBadge435d: case msg::kBadge435e: case msg::kBadge531d:
        case msg::kBadge5609: case msg::kBadge7416: case msg::kBadgeD06a:
        case msg::kBadgeD06b: case msg::kBadgeD06c: case msg::kBadgeD070: {
            const uint32_t v = p->readInt();
            // break leaves the switch for the warning about a short body at the end, before any
            // count has changed; success returns directly.
            if (!p->isValid()) break;
            badgeWide[type] = v;
            return true;
        }
        case msg::kBadge332c: case msg::kBadge3c10: case msg::kBadge433a:
        case msg::kBadge6204: case msg::kBadge742c: {
            const uint8_t v = p->readByte();
            if (!p->isValid()) break;
            badgeNarrow[type] = v;
            return true;
        }
        case msg::kBadge611d: {
            const uint32_t wide = p->readInt();
            const uint8_t narrow = p->readByte();
            if (!p->isValid()) break;
            // This type has both a wide and a narrow count. They sit in separate maps under the
            // same key, so getBadgeCount() and getBadgeByteCount() each find their own.
            badgeWide[type] = wide;
            badgeNarrow[type] = narrow;
            return true;
        }
        case msg::kBadge6d06: {
            const uint8_t flag = p->readByte();
            if (!p->isValid()) break;
            // With a non-zero flag no count is read: the message counts as handled and the former
            // count stays.
            if (flag != 0) return true;
            const uint32_t v = p->readInt();
            if (!p->isValid()) break;
            badgeWide[type] = v;
            return true;
        }
        case msg::kBadge7b08: {
            const uint8_t reset = p->readByte();  // the notice rule's, kept for the strip
            const uint8_t v = p->readByte();
            if (!p->isValid()) break;
            badgeNarrow[type] = v;
            notices_.lastNoticeReset = reset;
            return true;
        }
        case msg::kBadgeD087: {
            const uint8_t reset = p->readByte();
            const uint32_t v = p->readInt();
            if (!p->isValid()) break;
            badgeWide[type] = v;
            // Both notice types write the same field, so it holds the byte of whichever came last.
            notices_.lastNoticeReset = reset;
            return true;
        }
        default:
            sg2d::SGLogWarning("UserData: message 0x%04x carries no badge count", unsigned(type));
            return false;
    }
    sg2d::SGLogWarning("UserData: badge message 0x%04x is short, nothing taken from it", unsigned(type));
    return false;
}

// 0 also means that no such message has come yet. Types whose count is a single byte are in the
// other map and give 0 here.
uint32_t UserData::getBadgeCount(uint16_t type) const {
    auto found = badgeWide.find(type);
    return found != badgeWide.end() ? found->second : 0;
}

uint8_t UserData::getBadgeByteCount(uint16_t type) const {
    auto found = badgeNarrow.find(type);
    return found != badgeNarrow.end() ? found->second : 0;
}

bool UserData::readEquipChange(NetPackage* p) {
    if (p == nullptr) {
        return false;
    }
    // Decoded aside, so a broken body leaves the kept suggestion alone.
    std::unique_ptr<EquipChangeNotify> fresh(new EquipChangeNotify());
    if (!fresh->decode(p)) {
        return false;
    }
    if (equipChangeNotify == nullptr) {
        equipChangeNotify = fresh.release();
    } else {
        // Only the entries are replaced. The object stays the same, so a pointer to it taken
        // earlier remains valid.
        equipChangeNotify->entries = std::move(fresh->entries);
    }
    return true;
}

bool UserData::readChallengeGoals(NetPackage* p) {
    if (p == nullptr) {
        return false;
    }
    // Read aside: a broken body leaves the kept list as it was.
    std::vector<ChallengeGoalRecord> goals;
    // Still -1 after a failure when the message ended too soon; otherwise it is the index of the
    // goal that could not be read. It only selects the warning.
    int brokenAt = -1;
    if (!ChallengeGoalRecord::readList(p, goals, &brokenAt)) {
        if (brokenAt < 0) {
            sg2d::SGLogWarning("UserData: challenge goal message is short, goals kept");
        } else {
            sg2d::SGLogWarning("UserData: challenge goal %d is broken, goals kept", brokenAt);
        }
        return false;
    }
    progress_.challengeGoals = std::move(goals);
    progress_.challengeGoalsReady = 1;
    return true;
}

bool UserData::readSoulAbsorb(NetPackage* p) {
    if (p == nullptr) return false;
    SoulAbsorbResponse r;
    if (!r.decode(p)) {
        sg2d::SGLogWarning("UserData: soul list is broken, souls kept");
        return false;
    }
    progress_.soulAbsorbRecords = std::move(r.records);
    progress_.soulAbsorbCount = r.count;
    progress_.soulAbsorbLimit = r.limit;
    return true;
}

// A soul may be absorbed when it is not kept yet or is kept at a lower level: with level 3 kept, 4
// is accepted and 3 is not. Soul id 0 is refused.
bool UserData::canAbsorbSoulOf(uint32_t soulId, uint8_t level) const {
    if (role_.soulSkillEnabled == 0 || !canAbsorbSoul() || soulId == 0) return false;
    const auto kept = progress_.soulAbsorbRecords.find(int(soulId));
    return kept == progress_.soulAbsorbRecords.end() || kept->second < level;
}

bool UserData::addPendingTip(NetPackage* p, int kind) {
    if (p == nullptr) {
        return false;
    }
    std::string text = p->readString();
    if (!p->isValid()) {
        sg2d::SGLogWarning("UserData: tip message is short, nothing taken from it");
        return false;
    }
    notices_.pendingTips.emplace_back(kind, std::move(text));
    return true;
}

// Only the state 1 suppresses a notice; a kind with no entry is shown.
bool UserData::isNoticeSuppressed(int kind) const {
    auto found = notices_.noticeStates.find(kind);
    return found != notices_.noticeStates.end() && found->second == 1;
}

// When the skill is not known yet, this sends a query and returns null, so the caller has to ask
// again later; each call until the answer is stored sends another query. A returned pointer leads
// into skillDisplays and ends when reset() clears it.
const SkillDisplay* UserData::getSkillDisplay(int skillId) {
    auto found = skillDisplays.find(skillId);
    if (found != skillDisplays.end()) {
        return &found->second;
    }
    NetPackage* request = NetPackage::create();
    request->writeInt(static_cast<uint32_t>(skillId));
    SocketController::send(kSkillDisplayQueryType, request);
    return nullptr;
}

void UserData::putSkillDisplay(int skillId, const SkillDisplay& display) {
    // emplace() does not overwrite, so the first answer for a skill is kept and repeated ones are
    // ignored.
    skillDisplays.emplace(skillId, display);
}

// Index i of one list belongs to index i of the other, so the two are cleared together.
void UserData::clearParticles() {
    role_.particleIds.clear();
    role_.particleWheres.clear();
}

// Not a plain copy: the unit id and the auto-run values are used up, so a second call without new
// data hands over an empty id and zeros.
void UserData::applyToUser(UserState& user) {
    // The id goes to the new local player; the store keeps none.
    user.unitId = scene_.ownUnitId;
    scene_.ownUnitId.reset();
    user.mapId = scene_.mapId;
    user.moveSpeed = role_.moveSpeed;
    user.name = role_.name;
    // These are the store's own entries, not copies; replacing a slot later releases the entry the
    // state refers to.
    user.quickSlots = quickSlots;
    user.hp = role_.hp;
    user.maxHp = role_.maxHp;
    user.maxMp = role_.maxMp;
    user.mp = role_.mp;
    user.level = role_.level;
    user.expMax = role_.expMax;
    user.exp = role_.exp;
    user.soulMax = role_.soulMax;
    user.soulPoints = role_.soulPoints;
    user.gender = role_.gender;
    user.profession = role_.profession;
    user.avatarState = session_.avatarState;
    user.nation = role_.nation;
    user.titleValue = role_.titleValue;
    user.titleText = role_.titleText;
    user.walkSpeedFactor = role_.walkSpeedFactor;
    user.autoRunTask = travel_.autoRunTask;
    user.autoRunValue = travel_.autoRunValue;
    // The auto-run is meant for one hand-over; left in place it would be given again to the next
    // player object.
    travel_.autoRunTask = 0;
    travel_.autoRunValue = 0;
    user.goToMapId = travel_.goToMapId;
    // The coordinates mean something only with a map id. saveFromUser() may clear just the id and
    // leave old coordinates behind, so they are handed over as 0 then.
    user.goToX = travel_.goToMapId != 0 ? travel_.goToX : 0;
    user.goToY = travel_.goToMapId != 0 ? travel_.goToY : 0;
}

void UserData::keepLevelProgress(uint8_t level, uint32_t exp, uint32_t expMax) {
    role_.level = level;
    role_.exp = exp;
    role_.expMax = expMax;
}

// The way back from applyToUser(). Name, gender, nation and map are not taken from the player; the
// store keeps its own values for them.
void UserData::saveFromUser(const UserState& user) {
    role_.hp = user.hp;
    role_.maxHp = user.maxHp;
    role_.profession = user.profession;
    role_.mp = user.mp;
    role_.maxMp = user.maxMp;
    role_.level = user.level;
    role_.exp = user.exp;
    role_.expMax = user.expMax;
    role_.soulPoints = user.soulPoints;
    role_.soulMax = user.soulMax;
    role_.walkSpeedFactor = user.walkSpeedFactor;
    role_.weaponValue = user.weaponValue;
    role_.moveSpeed = user.moveSpeed;
    role_.horseId = user.horseId;
    role_.rideOffset = user.rideOffset;
    role_.titleValue = user.titleValue;
    role_.titleText = user.titleText;
    // The player's block has 18 words; the store's three further part codes
    // have nothing behind them on the player and read 0.
    for (int i = 0; i < kAppearanceCount; ++i) {
        role_.appearance[i] = i < UserState::kAppearanceCount ? user.appearance[i] : 0;
    }
    // The lists are filled by appending, so without this each save would add the player's
    // particles to those of the save before.
    clearParticles();
    for (const auto& particle : user.particles) {
        role_.particleIds.push_back(particle.first);
        role_.particleWheres.push_back(particle.second);
    }
    if (user.hasPendingCommand) {
        travel_.goToMapId = user.goToMapId;
        travel_.goToX = user.goToX;
        travel_.goToY = user.goToY;
        travel_.autoRunTask = user.autoRunTask;
        travel_.autoRunValue = user.autoRunValue;
    } else {
        // Map id 0 alone means no destination; applyToUser() then passes on zero coordinates too.
        travel_.goToMapId = 0;
    }
}

void UserData::applyToUser(User* user) {
    // Tested before the state is filled, so a null player does not use up the unit id and the
    // auto-run values.
    if (user == nullptr) {
        return;
    }
    UserState state;
    applyToUser(state);
    user->applyState(state);
}

void UserData::saveFromUser(const User* user) {
    if (user == nullptr) {
        return;
    }
    UserState state;
    user->saveState(state);
    saveFromUser(state);
}

namespace {

// Takes over the caller's reference and releases the former pack; null empties the slot. Passing
// the pack already held does nothing, since releasing it first could destroy the very object about
// to be stored.
void takePack(PacksackResponse*& slot, PacksackResponse* pack) {
    if (pack == slot) {
        return;
    }
    SG_SAFE_RELEASE(slot);
    slot = pack;
    if (pack != nullptr && pack->getPack() != nullptr) {
        pack->getPack()->setNeedsRebuild(true);
        pack->getPack()->clearNewMarks();
    }
}

}  // namespace

void UserData::setPack1(PacksackResponse* pack) { takePack(pack1, pack); }

void UserData::setPack2(PacksackResponse* pack) { takePack(pack2, pack); }

Pack* UserData::getPack1Items() const { return pack1 != nullptr ? pack1->getPack() : nullptr; }

Pack* UserData::getPack2Items() const { return pack2 != nullptr ? pack2->getPack() : nullptr; }

// Same ownership rule as takePack(): the caller's reference passes to the store, which releases it
// on replacement or reset. setTeam() and setTeamExtra() follow it too.
void UserData::setEquipItems(Pack* items) {
    if (items == equipItems) {
        return;
    }
    SG_SAFE_RELEASE(equipItems);
    equipItems = items;
}

void UserData::setTeam(sg2d::SGObject* v) {
    if (v != team) {
        SG_SAFE_RELEASE(team);
        team = v;
    }
}

void UserData::setTeamExtra(sg2d::SGObject* v) {
    if (v != teamExtra) {
        SG_SAFE_RELEASE(teamExtra);
        teamExtra = v;
    }
}

// With create false the result may be null. A list made here belongs to the store and is released
// by releaseOwned().
TaskListNotifify* UserData::getTaskListNotify(bool create) {
    if (taskList == nullptr && create) {
        taskList = new TaskListNotifify();
    }
    return taskList;
}

// The order is gender, nation, profession, as loadSingleConfig() reads them. reset() forgets the
// choice through freeSingleConfig(), so it has to be made after a reset and before the
// configuration is loaded.
void UserData::setSingleChoice(uint8_t g, uint8_t n, uint8_t p) {
    singleChoice[0] = g;
    singleChoice[1] = n;
    singleChoice[2] = p;
    hasChoice = true;
}

void UserData::freeSingleConfig() {
    delete singleConfig;
    singleConfig = nullptr;
    hasChoice = false;
}

namespace {

// The "c" value of a child of `list` picked uniformly at random; 0 when
// the list is missing or empty.
uint8_t randomChoice(qv::XMLNode* list) {
    if (list == nullptr || list->children.empty()) {
        return 0;
    }
    // An empty list was turned away above, so the modulus is never zero and the index stays inside
    // the list.
    qv::XMLNode* pick = list->children[size_t(std::rand()) % list->children.size()];
    return uint8_t(pick->getAttributeInt("c"));
}

}  // namespace

// Fills the role and the scene from a local file, where readRoleInfo() and readMapInfo() would use
// server messages. The soul skill is switched on even when the file cannot be used; nothing else
// changes in that case.
bool UserData::loadSingleConfig() {
    role_.soulSkillEnabled = 1;
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::loadFromFile("new_player/singleconfig.xml"));
    qv::XMLNode* user = root ? root->findChild("user") : nullptr;
    if (user == nullptr) {
        sg2d::SGLogWarning("UserData: new_player/singleconfig.xml is missing or has no user part");
        return false;
    }
    for (uint32_t& a : role_.appearance) {
        a = 0;
    }
    if (hasChoice) {
        role_.gender = singleChoice[0];
        role_.nation = singleChoice[1];
        role_.profession = singleChoice[2];
    } else {
        role_.gender = randomChoice(user->findChild("gen"));
        role_.nation = randomChoice(user->findChild("nation"));
        role_.profession = randomChoice(user->findChild("pro"));
    }
    // No server hands out an id here, so a fixed one is made with value 3 and type 3.
    scene_.ownUnitId = UnitId(3);
    scene_.ownUnitId->setType(3);
    // The map part is optional: without it the scene keeps its former values and the load still
    // succeeds.
    if (qv::XMLNode* map = root->findChild("map")) {
        scene_.position.x = float(map->getAttributeInt("x"));
        scene_.position.y = float(map->getAttributeInt("y"));
        scene_.direction = uint8_t(map->getAttributeInt("dir"));
        scene_.mapId = uint16_t(map->getAttributeInt("id"));
        scene_.mapResourceId = scene_.mapId;
        scene_.musicId = uint16_t(map->getAttributeInt("sound"));
        scene_.mapName = TextTable::getString(10, map->getAttributeInt("name"));
    }
    // The former configuration goes only once the new one is complete. Until release() the
    // unique_ptr owns the tree and frees it on the early return.
    delete singleConfig;
    singleConfig = root.release();
    return true;
}

int UserData::getUndercityTick() const {
    // -1 says there is no counter at all, which a counter standing at 0 would not.
    return undercityTick != nullptr ? undercityTick->value : -1;
}

}  // namespace quorvel
