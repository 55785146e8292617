// The request side of the game protocol and the listener registry.
//
// One static operation per client message builds its packet and hands it to
// SocketController::send. Listeners register per message type; dispatch()
// hands every listener of a packet's type its own reading copy (the body from
// its first byte). Dispatch walks a snapshot of the type's listeners: one
// added during the walk waits for the next packet, one removed during it is
// not called. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

class NetPackage;
class NetPackageListener;
class Request;
class UnitId;

class SendHandler {
public:
    // Listener registry.
    static void addListener(uint16_t type, NetPackageListener* listener);
    static void removeListener(uint16_t type, NetPackageListener* listener);
    static void removeListenerFromAll(NetPackageListener* listener);
    static void dispatch(NetPackage* packet);
    // Run first by every dispatch, before the listeners and whether or not
    // one listens: the data store's writers of the replies windows hear
    // (game/core/StoreWriters.h), which the store installs when it is made.
    using BeforeListeners = bool (*)(NetPackage* packet);
    static void setBeforeListeners(BeforeListeners hook);
    static size_t listenerCount(uint16_t type);
    // Registrations over every type.
    static size_t listenerCount();

    static void sendRequest(Request* request);
    static void sendEmptyMessage(uint16_t type);

    // Account module 0x10.
    static void sendLogin(uint8_t loginKind, const std::string& userName,
                          const std::string& passwordOrToken, uint32_t osType,
                          uint32_t versionNumber, uint16_t channelId, const std::string& deviceId);
    static void sendRegister(const std::string& account, const std::string& password,
                             uint16_t channelId, const std::string& deviceId, uint8_t tutorialTried);
    static void sendSelectServer(const std::string& userName, uint32_t serverNumber, uint32_t serverId);
    static void sendChangePassword(const std::string& account, const std::string& oldPassword,
                                   const std::string& newPassword, const std::string& newPasswordAgain);
    static void sendCheckAccountName(const std::string& accountName);
    static void sendCheckPassword(const std::string& password);
    static void sendBindPhone(const std::string& account, const std::string& password,
                              const std::string& phoneNumber);
    static void sendVerifyBindPhone(const std::string& account, const std::string& password,
                                    const std::string& verificationCode);
    static void sendUnbindPhone(const std::string& account, const std::string& password,
                                const std::string& phoneNumber);
    static void sendVerifyUnbindPhone(const std::string& account, const std::string& password,
                                      const std::string& verificationCode);
    static void sendRequestSmsCode(const std::string& phoneNumber);
    static void sendDeviceInfo(const std::string& deviceId);
    static void sendUpdateCheck(uint32_t versionNumber, uint32_t osType, uint16_t channelId);
    static void sendReconnectLogin(const std::string& userName, uint32_t serverNumber,
                                   uint32_t serverId, uint64_t loginTime, const std::string& sign,
                                   uint32_t osType, uint16_t channelId, uint32_t svnNumber,
                                   const std::string& deviceId);

    // Link module 0x11.
    static void sendHeartbeat();

    // Role module 0x20. withSecondInput: the channel sends the creation
    // scene's second input (the regional, default-app and App Store channels).
    static void CreateRole(uint32_t serverId, const std::string& userName,
                           const std::string& roleName, uint8_t race, uint8_t profession,
                           uint8_t gender, uint8_t nameFromServer, bool withSecondInput,
                           const std::string& secondInput);
    static void sendGetRoleList(uint32_t serverId, const std::string& userName);
    static void sendDeleteRole(uint32_t roleId, uint32_t serverId);
    static void sendEnterGame(const std::string& userName, const std::string& serverTicket,
                              uint32_t serverId, const std::string& deviceId, uint32_t osType,
                              uint32_t channelId);
    static void sendLogout();
    static void sendEnterSlicedDownload();
    static void sendBackToRoleSelect();
    static void sendServerLogin(const std::string& userName, const std::string& serverTicket);
    // The server id comes from the login record.
    static void sendCheckRoleName(const std::string& roleName);
    static void sendLeaveServer();

    // Role creation queries and the timer report.
    static void sendRandomRoleNameQuery();
    static void sendRaceSuggestionQuery();
    static void sendTickReport(double elapsedSeconds);

    // The game's requests. Each takes its body values in body order (v1, v2...
    // where a field has no name of its own) and returns false when it was
    // refused: a body that would pass the packet's length limit, or a list
    // longer than its count field can say, is not sent at all (one log line).
    // u64 values go low 32-bit word first; unit ids as their eight bytes.

    // ---- Requests of world, combat, skills and character (SendHandlerWorld.cpp).

    // Module 0x2a (Role).
    static bool sendRole2A02(uint8_t v1);
    static bool sendRole2A05(const UnitId& v1, const std::string& v2);

    // Module 0x33 (Skill).
    static bool sendSkill3300();
    static bool sendSkill3302(uint32_t v1);
    static bool sendSkill3304(uint32_t v1);
    static bool sendSkill3306(uint32_t v1);
    static bool sendSkill330E();
    static bool sendSkillDetailQuery(uint32_t skillId);
    static bool sendSkill3312(uint32_t v1, uint8_t v2);
    static bool sendSkill3317(uint32_t v1, uint32_t v2);
    static bool sendSkillLearn(uint32_t skillId);
    static bool sendSkill3322(uint32_t v1);
    static bool sendSkill3324(uint32_t v1, uint32_t v2);
    static bool sendSkill3326(uint32_t v1, uint32_t v2);
    static bool sendSkill3328(uint32_t v1, uint32_t v2);
    static bool sendSkill332A();
    static bool sendSoulSkillListQuery();
    static bool sendSkill3352(uint32_t v1);
    static bool sendSoulSkillDelete(uint32_t v1);
    static bool sendSkill3359();
    static bool sendSkill335B(uint8_t v1);
    static bool sendSkillStateQuery();
    static bool sendSkill3380();
    static bool sendSkill3382(uint32_t v1);
    static bool sendSkill3384(uint32_t v1);

    // Module 0x34 (Role).
    // The unit id is eight zero bytes when none is given.
    static bool sendRole3402(uint8_t v1, const UnitId* unitId);
    static bool sendRole3405(uint8_t v1, const UnitId& v2);
    static bool sendRole340C(uint8_t v1);
    static bool sendRole340E(uint8_t v1, uint8_t v2);
    static bool sendRole3412(uint32_t v1);
    // Sent when the main menu panel opens.
    static bool sendMainMenuOpened();

    // Module 0x35 (Attribute).
    static bool sendAttribute3517();
    static bool sendAttribute3521();
    static bool sendRoleInfoQuery();

    // Module 0x3c (Activity).
    static bool sendActivityListQuery();

    // Module 0x37 (Revive).
    static bool sendRevive(uint8_t reviveMode);

    // Module 0x50 (WorldMap).
    static bool sendWorldMapQuery();

    // Module 0x59 (OnHook).
    static bool sendOnHookSettingsQuery();
    static bool sendOnHookQuery();
    static bool sendOnHook5910();
    static bool sendOnHookSelectItemQuery(uint8_t v1);
    static bool sendPickupSettingsItemDetailQuery(uint32_t v1);

    // Module 0x64 (Title).
    static bool sendTitleListQuery();
    static bool sendTitle6402(uint32_t v1);

    // Module 0x73 (Avatar).
    static bool sendAvatar7302();
    static bool sendAvatar7304(uint8_t v1);
    static bool sendAvatarChange();
    static bool sendAvatar730E();
    static bool sendAvatar7320();
    static bool sendAvatarItemDetailQuery(uint16_t v1, const UnitId& v2);
    static bool sendAvatar7327(uint8_t v1);
    static bool sendAvatar732A();
    static bool sendAvatar732C();
    static bool sendAvatarBuy(uint8_t v1);

    // Module 0x74 (AvatarSkill).
    static bool sendAvatarSkill7400();
    static bool sendAvatarSkill7402(uint32_t v1);
    static bool sendAvatarSkill7404(uint32_t v1);
    static bool sendAvatarSkill7406(uint32_t v1);
    static bool sendAvatarSkill740E();
    static bool sendAvatarSkill7410(uint32_t v1);
    static bool sendAvatarSkill7412(uint32_t v1, uint8_t v2);
    static bool sendAvatarSkill7420(uint32_t v1);
    static bool sendAvatarSkill7422(uint32_t v1);
    static bool sendAvatarSkill7424(uint32_t v1, uint32_t v2);
    static bool sendAvatarSkill7426(uint32_t v1, uint32_t v2);
    static bool sendAvatarSkill7428(uint32_t v1, uint32_t v2);
    static bool sendAvatarSkill742A();

    // Module 0x90 (Move).
    // x and y are positions in pixels, sent as tiles: divided by 32 and truncated
    // (a position off the u16 range of tiles is held at its nearest end).
    static bool sendMove(float x, float y, uint8_t direction);
    // u32 count, then the values.
    static bool sendMove9012(const std::vector<uint32_t>& values);

    // Module 0x91 (Combat).
    // The mode (0 or 2) travels in the header's flag byte.
    static bool sendUseSkill(uint16_t skillId, uint16_t x, uint16_t y, uint8_t direction, uint16_t v5,
                             uint16_t target, uint8_t mode);
    // The unit id is eight zero bytes when none is given.
    static bool sendCombat9102(const UnitId* unitId, uint32_t v2);
    static bool sendCombat910E(const UnitId& v1, uint16_t v2);
    static bool sendCombat9113();

    // Module 0x93 (World).
    // Writes v1, then 1 when v2 or v3 is above 0 (else 0), then v2 and v3.
    static bool sendWorld9300(uint16_t v1, int16_t v2, int16_t v3);

    // Module 0xa3 (World).
    static bool sendWorldA302();

    // Module 0xab (World).
    static bool sendWorldAB02(uint32_t v1);

    // Module 0xac (World).
    static bool sendWorldAC01();

    // Module 0xad (Tutorial).
    static bool sendTutorialAD04(uint32_t v1, const UnitId& v2);
    static bool sendTutorialAD05();
    // ---- Requests of items, bag, depot, equipment and shops (SendHandlerItems.cpp).

    // Module 0x25 (Bag).
    static bool sendBagEntryQuery();
    static bool sendBagQuery();
    static bool sendBagItemDetailQuery(uint16_t v1, const UnitId& v2);
    static bool sendBagUnlockSlots(uint32_t v1);
    static bool sendBagAddSlots(uint32_t v1);
    static bool sendWorldItemDetailQuery(const UnitId& v1);
    static bool sendBag2513();
    static bool sendBag2515();

    // Module 0x26 (NpcShop).
    static bool sendNpcShop2607();
    static bool sendNpcShopItemDetailQuery(const UnitId& v1, uint8_t v2, const UnitId& v3, uint8_t v4);
    static bool sendNpcShop260E();
    static bool sendNpcShop2613();
    static bool sendNpcShop2616();

    // Module 0x28 (Item).
    static bool sendItem2800();
    static bool sendItem2802(uint16_t v1, const UnitId& v2);
    static bool sendItem2804(uint16_t v1, const UnitId& v2);
    static bool sendEquipmentItemDetailQuery(uint16_t v1, const UnitId& v2);
    static bool sendRepairQuery(uint8_t mode, const UnitId& itemId);
    static bool sendRepair(uint8_t mode, const UnitId& itemId);
    static bool sendItem2813(uint16_t v1, const UnitId& v2);
    static bool sendFindRepairNpc();
    static bool sendItem2821();
    static bool sendItem2823(uint8_t v1, uint16_t v2);

    // Module 0x29 (Depot).
    static bool sendDepotQuery(const UnitId& v1);
    static bool sendDepotSort(const UnitId& v1);
    static bool sendDepot2905(const UnitId& v1, uint16_t v2, const UnitId& v3, uint16_t v4);
    static bool sendDepotItemDetailQuery(const UnitId& v1, uint16_t v2, const UnitId& v3);
    static bool sendDepot2909(const UnitId& v1, uint16_t v2, const UnitId& v3, uint16_t v4);
    static bool sendDepot290B(const UnitId& v1, uint16_t v2, const UnitId& v3, uint16_t v4);
    static bool sendDepotUnlockSlots(const UnitId& v1, uint32_t v2);
    static bool sendDepotAddSlots(const UnitId& v1, uint32_t v2);

    // Module 0x2b (Refining).
    static bool sendMailItemDetailQuery(const UnitId& v1, const UnitId& v2);
    static bool sendMissionRewardItemDetailQuery(uint32_t v1, const UnitId& v2);
    static bool sendOtherPlayerEquipmentDetailQuery(uint32_t v1, const UnitId& v2);
    static bool sendRefiningMaterialsQuery(uint8_t v1, uint16_t v2, const UnitId& v3);
    static bool sendRefining2B42(uint8_t v1, uint8_t v2, uint16_t v3, const UnitId& v4);
    static bool sendRefining2B44(uint8_t v1, uint16_t v2, const UnitId& v3);
    static bool sendRefining2B46(uint8_t v1, uint8_t v2, uint16_t v3, const UnitId& v4);
    static bool sendRefining2B52(uint8_t v1, uint16_t v2, const UnitId& v3);
    static bool sendItemLettering(const UnitId& itemId, const std::string& engravedText, uint8_t v3);
    static bool sendRefining2B62(uint8_t v1, uint8_t v2, uint32_t v3);

    // Module 0x40 (Market).
    static bool sendMarket4000(const UnitId& v1, const UnitId& v2, uint16_t v3, uint32_t v4, uint8_t v5);
    static bool sendMarket4002(const UnitId& v1, const UnitId& v2);
    static bool sendMarket4004(const UnitId& v1, uint32_t v2, uint8_t v3, uint8_t v4, uint8_t v5, uint8_t v6,
                               uint8_t v7, uint8_t v8, uint8_t v9, uint8_t v10, const std::string& v11);
    static bool sendMarket4006(const UnitId& v1, const UnitId& v2);
    static bool sendMarket4008(const UnitId& v1, uint8_t v2, uint32_t v3);
    static bool sendMarket400A(const UnitId& v1, uint32_t v2, uint8_t v3, uint8_t v4, uint8_t v5, uint8_t v6);
    static bool sendMarket400C(const UnitId& v1);
    static bool sendSupplyOrderItemDetailQuery(const UnitId& v1, uint32_t v2, uint8_t v3);
    static bool sendMarketOrderItemDetailQuery(const UnitId& v1, const UnitId& v2);
    static bool sendMarket4012(const UnitId& v1, uint32_t v2, uint32_t v3, uint32_t v4, uint8_t v5);
    static bool sendMarketListItem(const UnitId& itemId, uint8_t v2, uint32_t v3);
    static bool sendMarketSearch(const UnitId& v1, uint32_t v2, uint8_t v3, uint8_t v4, uint8_t v5,
                                 uint8_t v6, uint8_t v7, uint8_t v8, uint8_t v9, uint8_t v10,
                                 const std::string& v11);
    static bool sendMarket401A(const UnitId& v1, const UnitId& v2);
    static bool sendMarket401C(const UnitId& v1, uint8_t v2, const UnitId& v3, uint32_t v4, uint32_t v5);
    static bool sendMarket401F(const UnitId& v1, uint32_t v2);
    static bool sendMarket4021(const UnitId& v1);
    static bool sendMarket4023(const UnitId& v1, uint32_t v2, uint32_t v3, uint8_t v4, uint8_t v5);
    static bool sendMarket4025(const UnitId& v1, uint32_t v2, uint32_t v3, uint8_t v4);
    static bool sendMarket4030(const UnitId& v1, uint32_t v2, uint32_t v3, uint8_t v4);
    static bool sendCoinExchangeCancel(const UnitId& v1, const UnitId& v2);
    static bool sendMarket4034(const UnitId& v1, uint8_t v2, uint32_t v3);
    static bool sendMarket4035(const UnitId& v1, uint8_t v2, uint32_t v3, uint32_t v4, uint32_t v5,
                               uint8_t v6);
    static bool sendCoinExchangeBuy(const UnitId& v1, const UnitId& v2);
    static bool sendMarket4039();

    // Module 0x4e (Shop).
    static bool sendShop4E00();
    static bool sendShop4E02(uint16_t v1);
    static bool sendShopGoodsDetailQuery(uint32_t v1);
    static bool sendShopBuy(uint16_t goodsId, uint16_t count);
    static bool sendShop4E08(uint16_t v1, uint16_t v2, const std::string& v3);
    // v1, then only the non-zero entries of the list, in order.
    static bool sendShop4E0A(uint16_t v1, const std::array<uint16_t, 6>& list);
    static bool sendShop4E0C();
    static bool sendShop4E0E(uint16_t v1, uint8_t v2, uint8_t v3);
    // v1, then only the non-zero entries of the list, in order.
    static bool sendShop4E10(uint16_t v1, const std::array<uint16_t, 6>& list);
    static bool sendShopBuyWithGold(uint16_t goodsId, uint16_t count);

    // Module 0x58 (Inlay).
    static bool sendPunchMaterialQuery(uint8_t v1, const UnitId& itemId);
    static bool sendInlay5802(uint8_t v1, const UnitId& v2, uint8_t v3);
    static bool sendInlay5804(uint8_t v1, const UnitId& v2, const UnitId& v3);
    static bool sendInlay5806(uint8_t v1, const UnitId& v2, uint8_t v3);
    static bool sendInlay5808(uint8_t v1, const UnitId& v2, uint8_t v3);
    static bool sendInlayMaterialQuery(uint8_t v1, const UnitId& itemId);
    static bool sendGemInlayItemDetailQuery(uint8_t v1, const UnitId& v2, uint32_t v3);
    static bool sendInlay580E(uint8_t v1, const UnitId& v2, uint8_t v3);

    // Module 0x5f (Compose).
    static bool sendGemCompInfoQueryById(uint8_t v1, uint32_t v2);
    static bool sendGemCompInfoQueryByUnit(uint8_t v1, uint8_t v2, const UnitId& v3, uint8_t v4);
    static bool sendCompose5F02ById(uint8_t v1, uint32_t v2, uint16_t v3);
    static bool sendCompose5F02ByUnit(uint8_t v1, uint8_t v2, const UnitId& v3, uint8_t v4, uint16_t v5);
    static bool sendGemDetailQuery(uint32_t v1);
    // Byte 1 and the second unit id when one is given, else byte 0.
    static bool sendCompose5F06(const UnitId& unitId, const UnitId* second, uint8_t v3);
    static bool sendCompose5F08(const UnitId& v1);
    static bool sendGemUnmount(const UnitId& itemId, uint8_t v2);
    static bool sendCompose5F0C(const UnitId& v1, uint8_t v2);
    static bool sendCompose5F0E(const UnitId& v1, uint8_t v2);
    static bool sendCompose5F10(const UnitId& v1, uint8_t v2);
    static bool sendCompose5F12(const UnitId& v1, uint8_t v2);
    static bool sendCompose5F16ByUnit(const UnitId& v1, uint8_t v2, const UnitId& v3, uint8_t v4);
    static bool sendCompose5F16ById(const UnitId& v1, uint8_t v2, uint64_t v3, uint8_t v4);
    static bool sendCompose5F18(uint32_t v1);
    static bool sendCompose5F20(uint32_t v1, uint32_t v2, uint32_t v3);
    static bool sendGemSelectItemDetailQuery(uint32_t v1);
    static bool sendCompose5F24(const UnitId& v1);
    static bool sendCompose5F26(const UnitId& v1);
    static bool sendCompose5F28(uint32_t v1);
    static bool sendCompose5F2A(uint32_t v1);
    static bool sendCompose5F2C(uint32_t v1);
    static bool sendCompose5F2E(uint32_t v1, uint32_t v2, uint32_t v3);
    static bool sendExchangeGemItemDetailQuery(uint32_t v1, uint8_t v2);

    // Module 0x68 (FashionBag).
    static bool sendFashionBag6800();
    static bool sendFashionBagQuery();
    static bool sendFashionBagItemDetailQuery(uint16_t v1, const UnitId& v2);
    static bool sendFashionBag6810();
    static bool sendWorldFashionItemDetailQuery(const UnitId& v1);
    static bool sendFashionBag6814();

    // Module 0x77 (ItemWake).
    static bool sendItemWake(uint8_t v1, const UnitId& itemId);
    static bool sendItemWakeConfirm(uint8_t v1, const UnitId& v2, uint8_t v3);

    // Module 0x7b (MysteryShop).
    static bool sendMysteryShop7B00();
    static bool sendMysteryShopBuy(uint8_t v1);
    static bool sendMysteryShopRefresh(uint8_t v1);
    static bool sendMysteryShopItemDetailQuery(uint32_t v1);
    // ---- Requests of social, chat, mail, team and legion (SendHandlerSocial.cpp).

    // Module 0x22 (Social).
    // Kind 0, the player id, an empty name.
    static bool sendFriendOperationById(uint32_t playerId, uint8_t flag);
    static bool sendFriendOperation(uint8_t kind, uint32_t playerId, const std::string& name, uint8_t flag);
    // Kind 1, player id 0, the name.
    static bool sendFriendOperationByName(const std::string& name, uint8_t flag);
    static bool sendSocial2202(uint32_t v1, uint8_t v2);
    static bool sendPlayerInfoQuery(uint32_t playerId);
    static bool sendSocial220A();
    static bool sendOtherPlayerItemDetailQuery(uint32_t v1, const UnitId& v2, uint32_t v3, uint16_t v4);
    static bool sendSocial2210ById(uint32_t playerId);
    static bool sendSocial2210ByName(const std::string& playerName);
    static bool sendSocial2212(uint32_t v1);
    static bool sendSocial2214(uint32_t v1, const UnitId& v2);

    // Module 0x38 (LegionCheck).
    static bool sendLegionCheck386C(uint8_t v1, uint32_t v2);
    static bool sendLegionCheck386E();

    // Module 0x44 (ChatChannel).
    static bool sendChatChannel4400(uint32_t v1);
    static bool sendChatChannel4402();
    static bool sendChatLinkItemDetailQuery(uint32_t v1, const UnitId& v2);

    // Module 0x48 (Mail).
    static bool sendMail4804(uint8_t v1, uint8_t v2, uint16_t v3);
    static bool sendMail4806(const UnitId& v1);
    static bool sendMailTakeAttachment(const UnitId& v1);
    static bool sendMailDelete(const UnitId& v1);

    // Module 0x6b (LegionBattle).
    static bool sendLegionBattle6B03();

    // Module 0x72 (Marriage).
    static bool sendMarriage7200();
    static bool sendMarriage7202(uint8_t v1);
    static bool sendMarriage7204(const UnitId& v1);
    static bool sendMarriage7207(uint8_t v1, uint8_t v2);
    static bool sendMarriage7210(uint32_t v1);
    static bool sendMarriage7213(uint8_t v1);
    static bool sendMarriage7217();
    static bool sendMarriageDivorce();
    static bool sendMarriage7221();
    static bool sendMarriageForcedDivorce();
    static bool sendMarriage7225();
    static bool sendMarriage7227();

    // Module 0x79 (LegionUnderCity).
    static bool sendLegionUnderCity7901();
    static bool sendLegionUnderCity7903(uint32_t v1);
    static bool sendLegionUnderCityLeave();
    static bool sendLegionUnderCity7907();
    static bool sendLegionUnderCity7909(uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4);
    static bool sendUnderCitySacrificeQuery(const UnitId& v1);
    static bool sendLegionUnderCity790D(const UnitId& v1, const UnitId& v2, uint32_t v3,
                                        const std::string& v4);
    static bool sendLegionUnderCity7920(const UnitId& v1);

    // Module 0x80 (Chat).
    // v1, the receiver, the text, a byte count of strings, the strings, v5.
    static bool sendSecreteChatMessage(uint32_t v1, const std::string& receiverName, const std::string& text,
                                       const std::vector<std::string>& strings, uint8_t v5);
    // The channel, the text, a byte count of strings, the strings, v4.
    static bool sendChatMessage(uint32_t channel, const std::string& text,
                                const std::vector<std::string>& strings,
                                uint8_t v4);
    static bool sendChat8006(uint32_t v1);

    // Module 0xd0 (General).
    static bool sendGeneralD004(uint8_t v1, uint8_t v2);
    static bool sendGeneralD014(uint32_t v1);
    static bool sendTeamKick(uint32_t v1);
    static bool sendGeneralD018(uint32_t v1);
    static bool sendGeneralD01A(uint32_t v1);
    static bool sendTeamListQuery();
    static bool sendTeamTransferLeader(uint32_t v1);
    static bool sendGeneralD030(uint32_t v1, uint32_t v2, uint8_t v3);
    static bool sendGeneralD031(uint8_t v1, uint32_t v2, uint8_t v3);
    static bool sendGeneralD032();
    static bool sendPetCardRankingQuery();
    static bool sendGeneralD061();
    static bool sendGeneralD066(uint32_t v1);
    static bool sendGeneralD085(const std::string& v1);
    static bool sendLegionBattleInfoQuery();
    static bool sendLegionBattlePersonRankingQuery(uint32_t v1);
    static bool sendGeneralD097();
    static bool sendGeneralD0A0();
    // ---- Requests of missions, activities, rewards and payment (SendHandlerMissions.cpp).

    // Module 0x27 (Mission).
    static bool sendNpcMissionListQuery(const UnitId& v1);
    static bool sendMission2720();
    static bool sendMission2722(uint8_t v1);
    static bool sendMission2724(uint8_t v1);
    static bool sendMission2726(uint8_t v1);
    static bool sendMission2728(uint8_t v1);
    static bool sendMission272C(uint8_t v1);
    static bool sendMission2731(uint8_t v1);

    // Module 0x36 (NpcQuestion).
    static bool sendNpcQuestionTopicQuery(uint32_t v1);
    static bool sendNpcQuestion3602(const UnitId& v1, uint32_t v2, uint32_t v3);
    static bool sendNpcQuestion3604(const UnitId& v1);
    static bool sendNpcQuestion3606(const UnitId& v1);

    // Module 0x3c (Activity).
    static bool sendActivity3C06(uint32_t v1);
    static bool sendActivityEntryItemDetailQuery(uint32_t v1, uint32_t v2);
    static bool sendActivity3C0B(uint32_t v1, uint32_t v2);
    static bool sendActivity3C0D(uint32_t v1);
    // Writes 1 and the login record's role id.
    static bool sendActivity3C10();

    // Module 0x4c (Recharge).
    static bool sendRecharge4C00(uint16_t v1);
    static bool sendRecharge4C02(uint8_t v1, uint32_t v2, const std::string& v3, const std::string& v4,
                                 uint16_t v5);
    static bool sendCdKeyExchange(const std::string& giftCode);
    static bool sendRecharge4C12(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C14(uint32_t v1, uint16_t v2);
    // v1, v2, a u16 count and the u32 list, a u16 count and the u64 list.
    static bool sendRecharge4C17(uint16_t v1, uint32_t v2, const std::vector<uint32_t>& list1,
                                 const std::vector<uint64_t>& list2);
    static bool sendRecharge4C19(uint32_t v1, uint16_t v2, const std::string& v3, const std::string& v4);
    static bool sendRecharge4C1B(uint16_t v1, const std::string& v2);
    static bool sendRecharge4C1D(uint32_t v1, uint16_t v2, const std::string& v3);
    static bool sendRecharge4C20(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C22(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C24(const std::string& v1, uint8_t v2, uint32_t v3, const std::string& v4,
                                 const std::string& v5, uint16_t v6);
    static bool sendRecharge4C26(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C28(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C2A(uint16_t v1, const std::string& v2);
    static bool sendRecharge4C2C(const std::string& v1, uint32_t v2, uint16_t v3, const std::string& v4,
                                 const std::string& v5, const std::string& v6);
    static bool sendRecharge4C2E(const std::string& v1, const std::string& v2, const std::string& v3,
                                 const std::string& v4);
    static bool sendRecharge4C30(uint32_t v1, uint32_t v2, const std::string& v3, const std::string& v4);
    static bool sendRecharge4C32(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C34(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C36(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C38(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C3A(uint32_t v1, uint16_t v2, const std::string& v3, const std::string& v4,
                                 const std::string& v5, const std::string& v6, const std::string& v7,
                                 const std::string& v8);
    static bool sendRecharge4C3E(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C40(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C42(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C44(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C46(uint16_t v1, const std::string& v2, const std::string& v3);
    static bool sendRecharge4C48(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C50(uint16_t v1);
    static bool sendRecharge4C52(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C54(uint16_t v1, const std::string& v2);
    static bool sendRecharge4C56(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C58(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C5A(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C5C(uint32_t v1, uint16_t v2);
    static bool sendRecharge4C5E(uint16_t v1, const std::string& v2, const std::string& v3,
                                 const std::string& v4, const std::string& v5, const std::string& v6,
                                 const std::string& v7, const std::string& v8, const std::string& v9,
                                 const std::string& v10, const std::string& v11, const std::string& v12,
                                 const std::string& v13);
    static bool sendRecharge4C60(uint32_t v1, uint16_t v2);

    // Module 0x53 (Reward).
    static bool sendRewardItemDetailQuery(uint32_t v1, uint32_t v2);
    static bool sendReward530B();
    static bool sendReward530D();
    static bool sendReward5310();
    static bool sendReward5312();
    static bool sendReward5314(uint32_t v1);
    static bool sendReward5318();
    static bool sendReward531A();
    static bool sendReward531F();
    static bool sendLoginRewardClaim(uint32_t v1);

    // Module 0x54 (ActivityPoints).
    static bool sendActivityPoints5400();
    static bool sendActivityRewardItemDetailQuery(uint32_t v1);

    // Module 0x65 (Event).
    static bool sendEvent6500();
    static bool sendEvent6504(const UnitId& v1);

    // Module 0x6d (Roulette).
    static bool sendRoulette6D00(uint8_t v1);
    static bool sendRoulette6D02(uint8_t v1);
    static bool sendRouletteRewardDetailQuery(uint32_t v1);

    // Module 0x6f (Quiz).
    static bool sendQuiz6F03(uint8_t v1);
    static bool sendQuiz6F08();
    static bool sendQuizLeave();

    // Module 0x70 (Event).
    static bool sendEvent7000();
    static bool sendEvent7003(uint8_t v1);
    static bool sendEvent7008(uint8_t v1);
    static bool sendEvent7009();
    static bool sendEvent7016();
    static bool sendEvent7019();

    // Module 0x78 (Fountain).
    static bool sendFountain7801();
    static bool sendFountain7803(uint8_t v1);
    static bool sendWishItemDetailQuery(uint32_t v1);
    // ---- Requests of dungeons, PvP, pets, mounts, soul stones and manor (SendHandlerDungeons.cpp).

    // Module 0x43 (Dungeon).
    static bool sendDungeon4300(uint32_t v1);
    static bool sendDungeon4304(uint32_t v1, uint32_t v2);
    static bool sendDungeon4306();
    static bool sendLeaveInstance();
    static bool sendDungeon430B(uint8_t v1);
    static bool sendDungeon430D(uint32_t v1);
    static bool sendDungeon4310(uint32_t v1);
    static bool sendDungeon4312(uint32_t v1, const std::string& v2);
    static bool sendDungeon4315(uint32_t v1, uint32_t v2);
    static bool sendUnderCityRewardDetailQuery(uint8_t v1);
    static bool sendDungeon431B();
    static bool sendDungeon431D();
    static bool sendDungeon431F(uint32_t v1);
    static bool sendDungeon4321(uint32_t v1);
    static bool sendDungeon4323();
    static bool sendDungeon433B();
    static bool sendDungeon433D();
    static bool sendDungeon4340();
    static bool sendDungeon4342();
    static bool sendDungeon4346();
    static bool sendRobotChallengeRefresh();
    static bool sendDungeon434B(uint8_t v1);
    static bool sendSurrender();
    static bool sendRobotChallengeRewardDetailQuery(uint8_t v1);
    static bool sendDungeon4370(uint32_t v1);
    static bool sendDungeon4372();
    static bool sendDungeon4374();

    // Module 0x5c (Battlefield).
    static bool sendBattlefield5C00(uint8_t v1, const UnitId& v2);
    static bool sendBattlefield5C03(uint8_t v1);
    static bool sendBattlefield5C09();
    static bool sendBattlefieldListQuery();
    static bool sendBattlefield5C0D();
    static bool sendBattlefield5C0F();
    static bool sendBattlefield5C30(uint32_t v1);
    static bool sendBattlefield5C32(uint8_t v1);
    static bool sendAwardsArticlesQuery(uint8_t v1);
    static bool sendBattlefield5C27();
    static bool sendBattlefield5C40(uint8_t v1);
    static bool sendBattlefield5C42(uint8_t v1);

    // Module 0x60 (Mount).
    static bool sendMount6001();
    static bool sendMount6005(uint64_t v1);
    static bool sendMount6007(uint64_t v1);
    static bool sendMount6009(uint8_t v1, uint64_t v2);
    static bool sendMount600B(uint64_t v1);
    static bool sendMount600D(uint64_t v1);
    static bool sendMount600F(uint64_t v1);
    static bool sendMount6013(uint64_t v1);
    static bool sendMount6015(uint8_t v1, uint64_t v2, uint64_t v3);
    static bool sendMount6017(uint64_t v1, uint64_t v2);
    static bool sendMount6019(uint64_t v1);
    static bool sendMount601B(uint64_t v1);
    static bool sendMount601D(uint64_t v1);
    static bool sendMount601F(uint64_t v1);

    // Module 0x61 (BloodSoul).
    static bool sendBloodSoul6100(uint8_t v1);
    static bool sendBloodSoul6102();
    static bool sendBloodSoul6104(uint8_t v1, uint64_t v2);
    static bool sendBloodSoul6108(uint64_t v1);
    static bool sendBloodSoul610A(uint64_t v1);
    static bool sendBloodSoul610C(uint64_t v1);
    static bool sendBloodSoul610E(uint64_t v1, uint64_t v2);
    static bool sendBloodSoul6110();
    static bool sendBloodSoulLock(uint64_t v1, uint8_t v2);
    static bool sendBloodSoul6115(uint64_t v1, uint32_t v2);
    static bool sendBloodSoul6117(uint64_t v1, uint32_t v2);
    static bool sendBloodSoul6119(uint64_t v1);
    static bool sendBloodSoulQuickUpgrade(uint64_t v1);

    // Module 0x63 (Manor).
    static bool sendManor6302();
    static bool sendManor6303(uint8_t v1, uint8_t v2);
    static bool sendManor6304(uint32_t v1);
    static bool sendManorOpenField(uint8_t v1);
    static bool sendManor6307(uint8_t v1, uint32_t v2);
    static bool sendManor6309(uint8_t v1);
    static bool sendManorHarvestNow(uint8_t v1, uint8_t v2);
    static bool sendManor630E(uint32_t v1, uint8_t v2);
    static bool sendManor630F(uint8_t v1);
    static bool sendManor6310(uint8_t v1);
    static bool sendManor6311();
    static bool sendManorEnterGame(uint8_t v1);
    static bool sendManor6313(uint32_t v1);
    static bool sendManor6314();
    static bool sendManor6316();
    static bool sendManor6318(uint32_t v1);

    // Module 0x66 (PetAssist).
    static bool sendPetAssist663F();

    // Module 0x67 (SoulStone).
    static bool sendSoulStone6700();
    static bool sendSoulStone6702(uint16_t v1);
    static bool sendSoulStone6704(uint16_t v1, uint16_t v2);
    static bool sendSoulStone6706(uint16_t v1, uint16_t v2);
    static bool sendSoulStone6708(uint16_t v1);
    static bool sendSoulStone670A(uint16_t v1, uint16_t v2, uint16_t v3);
    static bool sendSoulStoneItemDetailQuery(uint32_t v1);
    static bool sendSoulStone670E(uint16_t v1);
    static bool sendSoulStone6711(uint16_t v1, uint16_t v2);
    static bool sendSoulStone6712(uint16_t v1, uint16_t v2);

    // Module 0x69 (WorldBoss).
    static bool sendWorldBoss6900();
    // The unit id when one is given, else an empty body.
    static bool sendWorldBossLeave(const UnitId* unitId = nullptr);

    // Module 0x6c (EndlessTrial).
    static bool sendEndlessTrial6C50();
    // The NPC's unit id when one is given, else an empty body.
    static bool sendEndlessTrialJoin(const UnitId* npcId = nullptr);
    static bool sendEndlessTrial6C61(uint8_t v1);

    // Module 0x7a (Star).
    static bool sendStar7A00();
    static bool sendStar7A03(uint32_t v1);
    static bool sendStar7A05(uint32_t v1, uint32_t v2);
    static bool sendStar7A07(uint32_t v1, uint32_t v2);
};

}  // namespace quorvel
