// The world's item rows: the three containers (bag, second pack, worn
// equipment) as whole lists, changes and item details, and the small
// obtained notices of items and skills with their chat lines (the mounts',
// pet cards', titles' and rewards' are their features'). Containers tell their own
// listeners; the notices and chat lines go where WorldNotices keeps them.
// A short body is logged and applies nothing more.
#include <cstdio>
#include <string>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SendHandler.h"
#include "game/net/WireCounts.h"
#include "game/ui/GameMenu.h"
#include "game/ui/Notices.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldMessageHelpers.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

using worldmessages::isShort;

constexpr uint16_t kTaskListRequest = msg::kTaskListRequest;
constexpr int16_t kEquipCells = 20;
// Pack kinds as the packs are built with them. The codes packOfCode() takes run one higher
// (equipment 1, bag 2, second pack 3), so the two sets must not be mixed.
constexpr uint8_t kEquipKind = 0;
constexpr uint8_t kBagKind = 1;
constexpr uint8_t kSecondPackKind = 2;
constexpr uint8_t kCardFlipMapKind = 16;
// A slot and at least one byte of the details.
constexpr uint32_t kLeastDetailEntry = 3;

// Names in chat lines by quality 0-5; any other quality is white.
constexpr uint32_t kQualityColours[] = {0xFFFFFF, 0xFFFFFF, 0x3D84DC, 0xFF00FF, 0xF19C9F, 0xEB6100};

// Null for a code outside 1-3. applyItems() and attachDetail() both accept a null pack.
Pack* packOfCode(UserData* store, uint8_t code) {
    switch (code) {
        case 1: return store->getEquipItems();
        case 2: return store->getPack1Items();
        case 3: return store->getPack2Items();
        default: return nullptr;
    }
}

// Attaches one item's details to its slot; dropped when the slot is empty.
void attachDetail(Pack* pack, int16_t slot, NetPackage* packet) {
    // Decoding comes before the pack test, so with no pack the entry's bytes are still consumed
    // and the next slot in a list is read from the right place. The release drops this function's
    // own reference whether or not the pack took the details.
    auto* detail = new PropItemDetailInfoReponse();
    if (detail->decode(packet) && pack != nullptr) pack->setItemDetail(slot, detail);
    detail->release();
}

// Reads n items and applies them with op; items added or replaced ask for
// their details with the pack's code.
void applyItems(Pack* pack, NetPackage* packet, uint8_t op, int mark, const char* who) {
    // The pack neither keeps nor frees a record of an operation it does not know.
    if (op != Pack::kOpAdd && op != Pack::kOpRemove && op != Pack::kOpReplace) {
        // Refused before the count is read and before a record is made, so none is left without an
        // owner.
        sg2d::SGLogWarning("GameWorld: %s with operation %d ignored", who, int(op));
        return;
    }
    const uint32_t n = wire::readCount16(packet, PropItemDisplay::kLeastWireSizeWithSlot, who);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        auto* item = new PropItemDisplay(true);
        item->read(packet);
        // Tested after the read, so a half-read record is not applied. With no pack the loop ends
        // at the first item and the rest stays unread.
        if (!packet->isValid() || pack == nullptr) {
            item->release();
            break;
        }
        // A mark below 0 leaves the flag as the item was built and read; 1 sets it and any other
        // value clears it (mark 2 gives 0).
        if (mark >= 0) item->newMark = mark == 1 ? 1 : 0;
        // Copied out first: update() takes the record over and may free it, so the item must not
        // be touched afterwards.
        const uint16_t slot = item->slot;
        pack->update(op, item);
        if (op == Pack::kOpAdd || op == Pack::kOpReplace) SendHandler::sendItem2823(pack->getKindCode(), slot);
    }
}

// The colour as a markup attribute with the alpha forced to FF: 0x3D84DC gives color="FF3D84DC".
// That is 16 characters, well inside the buffer.
std::string colourAttribute(uint32_t rgb) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "color=\"%X\"", unsigned(0xFF000000u | rgb));
    return buf;
}

// True when the channel is in either group. The chat line then puts the item before the fixed text
// instead of after it.
bool otherWordOrder() { return SdkChannel::isTwGroupA() != 0 || SdkChannel::isTwGroupB() != 0; }

std::string text(int table, int id) { return UITextLookup::get(table, id); }

// The pack of that kind decoded whole, or null (logged) so the store keeps
// the one it has.
PacksackResponse* decodedPack(NetPackage* packet, uint8_t kind, const char* what) {
    // The caller owns the pack it gets back and hands it to the store; a pack that failed to
    // decode is released here.
    auto* pack = new PacksackResponse();
    if (pack->decodePack(packet, kind)) return pack;
    sg2d::SGLogWarning("GameWorld: %s message broken, the pack stays as it was", what);
    pack->release();
    return nullptr;
}

}  // namespace

// Quality 2 gives color="FF3D84DC"; -1 or 6 lies outside the table and gives white.
std::string GameWorld::qualityColourAttribute(int quality) {
    const bool known = quality >= 0 && quality < int(sizeof kQualityColours / sizeof kQualityColours[0]);
    return colourAttribute(known ? kQualityColours[quality] : 0xFFFFFF);
}

// True means the message was dealt with, and that includes short and refused ones. Types not
// listed here go on to onItemNotice(), whose answer is returned. Without a data store the answer
// is false for every type.
bool GameWorld::onInventoryMessage(NetPackage* packet) {
    UserData* store = g_userData;
    if (store == nullptr) return false;
    const uint16_t type = packet->getType();
    switch (type) {
        case PacksackResponse::kTypeField: {
            sg2d::SGLogDebug("WorldInventoryMessages: DT_RP_PACKSACK");
            // Decoded before the store is touched: a broken bag returns here, leaving both packs
            // as they were and sending no requests.
            PacksackResponse* bag = decodedPack(packet, kBagKind, "bag");
            if (bag == nullptr) return true;
            store->setPack1(bag);
            // Requested only while the store holds no task list, so a bag sent again does not ask
            // again.
            if (store->getTaskListNotify(false) == nullptr) SendHandler::sendEmptyMessage(kTaskListRequest);
            // A new bag also resets the second pack to an empty one; its contents arrive with
            // their own message, kSecondPack.
            auto* second = new PacksackResponse();
            second->makeEmpty(kSecondPackKind);
            store->setPack2(second);
            SendHandler::sendBag2515();
            return true;
        }
        case msg::kSecondPack: {
            PacksackResponse* second = decodedPack(packet, kSecondPackKind, "second pack");
            if (second == nullptr) return true;
            store->setPack2(second);
            SendHandler::sendFashionBag6814();
            return true;
        }
        case msg::kWornEquipment: {
            // The list is built in a pack of its own and handed to the store once the body read
            // whole, so a short one leaves the old equipment in place. The -1 says that this
            // message has no new-item mark.
            auto* worn = new Pack(kEquipCells, kEquipKind);
            applyItems(worn, packet, Pack::kOpAdd, -1, "worn equipment");
            if (isShort(packet)) {
                worn->release();
                return true;
            }
            store->setEquipItems(worn);
            SendHandler::sendItem2821();
            return true;
        }
        case msg::kBagItemsChanged:
        case msg::kSecondPackItemsChanged: {
            if (type == msg::kBagItemsChanged) sg2d::SGLogDebug("WorldInventoryMessages: DT_NT_PACKSACK_CHANGE");
            // One operation and one mark hold for the whole list. Both are checked before the pack
            // is looked up, so a short header changes nothing.
            const uint8_t op = packet->readByte();
            const uint8_t mark = packet->readByte();
            if (isShort(packet)) return true;
            Pack* pack = type == msg::kBagItemsChanged ? store->getPack1Items() : store->getPack2Items();
            applyItems(pack, packet, op, mark, "pack change");
            // Called for its log line alone; the items read before the body ran out stay applied.
            isShort(packet);
            return true;
        }
        case msg::kWornEquipmentChanged: {
            const uint8_t op = packet->readByte();
            if (isShort(packet)) return true;
            applyItems(store->getEquipItems(), packet, op, -1, "equipment change");
            isShort(packet);
            return true;
        }
        case msg::kBagItemDetails:
        case msg::kSecondPackItemDetails:
        case msg::kWornEquipmentDetails: {
            // Here the message type names the pack; kPackItemDetails below carries a code for it
            // instead and holds a single item.
            Pack* pack = type == msg::kBagItemDetails          ? store->getPack1Items()
                         : type == msg::kSecondPackItemDetails ? store->getPack2Items()
                                                               : store->getEquipItems();
            const uint32_t n = wire::readCount16(packet, kLeastDetailEntry, "item details");
            for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
                const int16_t slot = int16_t(packet->readShort());
                attachDetail(pack, slot, packet);
            }
            isShort(packet);
            return true;
        }
        case msg::kPackItemDetails: {
            if (packet->getFlag() != 0) return true;
            const uint8_t code = packet->readByte();
            if (isShort(packet)) return true;
            Pack* pack = packOfCode(store, code);
            // An unknown code stops before the slot is read. A known code whose pack is null goes
            // on, and attachDetail() decodes the details and drops them.
            if (code < 1 || code > 3) return true;
            const int16_t slot = int16_t(packet->readShort());
            attachDetail(pack, slot, packet);
            isShort(packet);
            return true;
        }
        case msg::kItemObtained:
        case msg::kSecondPackItemObtained:
            onItemObtained(packet);
            return true;
        default:
            return onItemNotice(packet);
    }
}

// Writes the chat line and then, if the player has notices on, the notice. With the card window
// open or on a card-flip map it does neither and leaves the body unread.
void GameWorld::onItemObtained(NetPackage* packet) {
    if (worldmessages::cardWindowOpen()) return;
    if (g_userData != nullptr && g_userData->scene().sceneKind == kCardFlipMapKind) return;
    uint8_t uid[8] = {};
    packet->readUnitIdBytes(uid);
    const std::string name = packet->readString();
    const uint8_t quality = packet->readByte();
    const uint16_t count = packet->readShort();
    const uint16_t icon = packet->readShort();
    const uint16_t value = packet->readShort();
    const uint8_t bound = packet->readByte();
    if (isShort(packet)) return;
    // Server text: escaped before it joins our markup.
    const std::string safeName = qv::escapeMarkup(name);
    // Counts 0 and 1 show the bare name; "Ore" with count 3 becomes "Ore*3".
    const std::string shown = count >= 2 ? qv::formatPlaceholders("{0%s}*{1%d}", safeName, int(count)) : safeName;
    const std::string colour = qualityColourAttribute(quality);
    // The placeholders are numbered by argument position, so the two templates need their
    // arguments in different orders. The colour goes inside the opening tag as its attribute.
    const std::string line = otherWordOrder()
                                 ? qv::formatPlaceholders("<f {0%s}>{1%s}</f><f>{2%s}</f>", colour, shown, text(6, 58))
                                 : qv::formatPlaceholders("{0%s}<f {1%s}>{2%s}</f>", text(6, 58), colour, shown);
    // Added before the switch is tested: turning notices off stops the notice but not the chat
    // line.
    worldmessages::addChatLine(line);
    if (!worldmessages::itemNoticesEnabled()) return;
    worldmessages::ItemNotice n;
    n.kind = 1;
    n.icon = qv::formatPlaceholders("item/{0%d}.png", int(icon));
    // The raw name, not the escaped one, because a notice's name is plain text.
    n.name = name;
    n.extra = quality;
    n.userValue = 1;
    // Built from the last byte down to the first, so byte 0 ends up lowest: bytes 02 01 followed
    // by six zeros give 0x0102, which is 258.
    for (int i = 7; i >= 0; --i) n.itemUid = (n.itemUid << 8) | uid[i];
    n.value = value;
    n.bound = bound == 1 ? 1 : 0;
    n.secondPack = packet->getType() == msg::kSecondPackItemObtained ? 1 : 0;
    worldmessages::pushItemNotice(n);
}

// The skill case fills the notice and breaks out to the push at the end; the achievement tip goes
// straight to the HUD and returns. False leaves the message to other handlers, its body unread.
bool GameWorld::onItemNotice(NetPackage* packet) {
    const uint16_t type = packet->getType();
    const bool on = worldmessages::itemNoticesEnabled();
    worldmessages::ItemNotice n;
    switch (type) {
        case msg::kSkillLearned: {
            // Sent before the switch and the body are looked at, so the query goes out even with
            // notices off or a short body.
            SendHandler::sendSkillStateQuery();
            if (!on) return true;
            const uint16_t icon = packet->readShort();
            n.name = packet->readString();
            if (isShort(packet)) return true;
            n.kind = 3;
            n.icon = qv::formatPlaceholders("skillicon/{0%d}.png", int(icon));
            n.userValue = 3;
            break;
        }
        case msg::kAchievementTip: {
            if (!on) return true;
            const std::string tip = packet->readString();
            if (isShort(packet) || tip.empty()) return true;
            // Without a running scene or its HUD the tip is dropped, yet the message still counts
            // as handled.
            if (GameMenu* hud = GameScene::getInstance() != nullptr ? GameScene::getInstance()->getGameMenu() : nullptr) {
                hud->showAchievementTip(tip);
            }
            return true;
        }
        default:
            return false;
    }
    worldmessages::pushItemNotice(n);
    return true;
}

}  // namespace quorvel
