// The types of the server messages the client handles without a decoder
// class of its own, each named once here and compared by name wherever it
// is handled (the world's dispatcher, the login and game scenes). A type
// that has a decoder carries its name there instead: `PacksackResponse::
// kTypeField`, `UserData::kRoleInfoType`, `UserData::kMapInfoType` and the
// like. Requests are sent through the SendHandler sender of their name.
//
//   switch (packet->getType()) { case msg::kLogoutReply: onLogoutReply(packet); break; }
//
// Grouped by the type's high byte, the server module that sends it. Types
// the client treats alike (the data store's badge counts, the refusals and
// notices shown as they come) keep their number after the shared name.
#pragma once

#include <cstdint>

namespace quorvel::msg {

// Module 0x10.
inline constexpr uint16_t kLoginReply = 0x1003;
// The values rise within each module. Keep new ones in that order, so that a number used twice
// stands out: two equal constants compile here, and the clash shows only when both label cases of
// one switch or when MessageHandlers refuses the second handler.
inline constexpr uint16_t kRegisterRefusal = 0x1004;
// The refusal and the reply are two types, 0x1004 and 0x1005, so code that waits for one does not
// see the other.
inline constexpr uint16_t kRegisterReply = 0x1005;
inline constexpr uint16_t kServerAssigned = 0x1007;
inline constexpr uint16_t kPasswordChangeReply = 0x1011;
inline constexpr uint16_t kServerStatePush = 0x1024;
// Separate from kServerAssigned (0x1007), so the type alone tells the two assignments apart.
inline constexpr uint16_t kReconnectAssigned = 0x1049;

// Module 0x11.
inline constexpr uint16_t kKickedToLogin = 0x1105;
inline constexpr uint16_t kLinkNotice = 0x1114;

// Module 0x20.
inline constexpr uint16_t kCreateRoleReply = 0x2001;
inline constexpr uint16_t kRoleListReply = 0x2003;
inline constexpr uint16_t kEnterGameReply = 0x2007;
inline constexpr uint16_t kLogoutReply = 0x2009;
inline constexpr uint16_t kBackToRoleSelectReply = 0x200d;
inline constexpr uint16_t kServerLoginReply = 0x200f;
inline constexpr uint16_t kServerNotice = 0x2028;

// Module 0x22.
inline constexpr uint16_t kRoleRefusal2201 = 0x2201;
// MessageHandlers looks a message up by its whole type, so one handler for both role refusals has
// to be added twice, once for 0x2201 and once for 0x2203.
inline constexpr uint16_t kRoleRefusal2203 = 0x2203;
inline constexpr uint16_t kOtherPlayerInfoReply = 0x2207;
inline constexpr uint16_t kRoleNotice = 0x2211;
inline constexpr uint16_t kPetCardDetailReply = 0x2215;

// Module 0x24.
inline constexpr uint16_t kTeamMemberHp = 0x2430;
inline constexpr uint16_t kRobotMateAdded = 0x2434;
// Adding, updating and removing a robot mate are three types, unlike the task list, where the
// single type 0x271c carries an op byte for the same three cases.
inline constexpr uint16_t kRobotMateUpdated = 0x2435;
inline constexpr uint16_t kRobotMateRemoved = 0x2436;

// Module 0x25.
inline constexpr uint16_t kBagItemsChanged = 0x2504;
inline constexpr uint16_t kItemObtained = 0x250f;
inline constexpr uint16_t kBagItemDetails = 0x2516;

// Module 0x27.
inline constexpr uint16_t kTaskCompleted = 0x272a;
// The badge types are spread over many modules, so no range test can cover them; each has to be
// compared by name.
inline constexpr uint16_t kBadge272e = 0x272e;
// More types of module 0x27 are named elsewhere: 0x2702 to 0x2708 and 0x270f in MissionRequests.h,
// and 0x271c as the template argument of MissionChangeNotify's base.
inline constexpr uint16_t kProfessionChangeReply = 0x2730;

// Module 0x28.
inline constexpr uint16_t kWornEquipment = 0x2801;
inline constexpr uint16_t kWornEquipmentChanged = 0x2806;
inline constexpr uint16_t kAppearancePartChanged = 0x2807;
inline constexpr uint16_t kEquipmentWear = 0x280e;
inline constexpr uint16_t kPlayerParticles = 0x2818;
inline constexpr uint16_t kWornEquipmentDetails = 0x2822;
// Close in name to kBagItemDetails (0x2516) and kSecondPackItemDetails (0x6815). All are plain
// uint16_t values, so the compiler does not notice when one is used for another.
inline constexpr uint16_t kPackItemDetails = 0x2824;

// Module 0x29.
inline constexpr uint16_t kDepotReply = 0x2910;

// Module 0x2a.
inline constexpr uint16_t kRoleTextReply = 0x2a01;
inline constexpr uint16_t kProtectionCooldown = 0x2a03;
inline constexpr uint16_t kItemSound = 0x2a04;

// Module 0x33.
inline constexpr uint16_t kBadge3316 = 0x3316;
inline constexpr uint16_t kBadge332c = 0x332c;
inline constexpr uint16_t kSoulSkillSlot = 0x3355;
// One letter away from kSoulSkillStates (0x335f); either name compiles in the other's place.
inline constexpr uint16_t kSoulSkillState = 0x3356;
inline constexpr uint16_t kSkillNotice = 0x3358;
inline constexpr uint16_t kSoulSkillStates = 0x335f;

// Module 0x34.
inline constexpr uint16_t kQuickSlotSet = 0x3400;
inline constexpr uint16_t kQuickSlotCleared = 0x3401;
// 0x3402 has no name here, but a gap in a module does not prove a number free, because types with
// a decoder class are named in that class.
inline constexpr uint16_t kQuickSlotRefused = 0x3403;
inline constexpr uint16_t kQuickSlotCooldown = 0x3404;
inline constexpr uint16_t kQuickSlotState = 0x3407;
// MissionRequests.h gives this value a second name, kGuideTagReply. A change here reaches both,
// and the two names cannot label separate cases of one switch.
inline constexpr uint16_t kGuideTags = 0x3411;

// Module 0x35.
inline constexpr uint16_t kLevelUp = 0x3502;
inline constexpr uint16_t kExperienceGained = 0x3505;
inline constexpr uint16_t kCurrencyChanged = 0x350c;
// Distinct from kProfessionChangeReply (0x2730), which belongs to module 0x27; handling one leaves
// the other unheard.
inline constexpr uint16_t kProfessionChanged = 0x3514;
inline constexpr uint16_t kSoulPoints = 0x3515;
inline constexpr uint16_t kSoulGainEffect = 0x3516;
inline constexpr uint16_t kSkillLearned = 0x3519;
inline constexpr uint16_t kSoulButtonShown = 0x351a;
inline constexpr uint16_t kSecondaryGuideAsked = 0x351b;
inline constexpr uint16_t kOwnPlayerValue = 0x351c;
inline constexpr uint16_t kValueReward = 0x351d;
inline constexpr uint16_t kValueChangeEffect = 0x3520;

// Module 0x37.
inline constexpr uint16_t kDeathWindow = 0x3700;
inline constexpr uint16_t kAutoRevive = 0x3702;

// Module 0x38.
inline constexpr uint16_t kRefusal381e = 0x381e;
// 0x3838 of this module is named kMissionPublishReply in MissionRequests.h.
inline constexpr uint16_t kBadge3871 = 0x3871;
inline constexpr uint16_t kPlayerSecondText = 0x38f5;

// Module 0x3c.
inline constexpr uint16_t kActivityReply = 0x3c05;
inline constexpr uint16_t kHudHighlightValue = 0x3c08;
// Goes with kMicroblogShareOffer, although that offer is 0x4a0a in another module, so the high
// byte does not group the two.
inline constexpr uint16_t kMicroblogConfirm = 0x3c0e;
inline constexpr uint16_t kBadge3c10 = 0x3c10;

// Module 0x43.
inline constexpr uint16_t kDungeonInvitation = 0x4303;
inline constexpr uint16_t kDungeonInvitationClosed = 0x4305;
inline constexpr uint16_t kDungeonReply430e = 0x430e;
inline constexpr uint16_t kLegionKickConfirm = 0x430f;
inline constexpr uint16_t kCallFriendClosed = 0x4311;
inline constexpr uint16_t kCallFriendInvitation = 0x4314;
// The dungeon notices are not consecutive: 0x4316, 0x4325, 0x434e and 0x4380 have score, countdown
// and invitation-free types between them, so a test from the first to the last would also catch
// types such as kDungeonScore4338.
inline constexpr uint16_t kDungeonNotice4316 = 0x4316;
inline constexpr uint16_t kDungeonNotice4325 = 0x4325;
inline constexpr uint16_t kDungeonScore4338 = 0x4338;
inline constexpr uint16_t kSoulSkillRestricted = 0x4339;
inline constexpr uint16_t kBadge433a = 0x433a;
inline constexpr uint16_t kDungeonCountdownStarted = 0x4344;
// Starting and clearing the countdown are separate types, 0x4344 and 0x4345, so code that keeps a
// countdown has to handle both.
inline constexpr uint16_t kDungeonCountdownCleared = 0x4345;
inline constexpr uint16_t kRobotChallengeResult = 0x4348;
inline constexpr uint16_t kDungeonNotice434e = 0x434e;
inline constexpr uint16_t kBadge435d = 0x435d;
inline constexpr uint16_t kBadge435e = 0x435e;
// The kind is in the name and cannot be computed from the value: kind 7 is 0x4375, kind 5 is
// 0x5316 and kind 4 is 0x6404. Code that needs the kind has to map each type to it.
inline constexpr uint16_t kRewardObtainedKind7 = 0x4375;
inline constexpr uint16_t kChallengeGoalUpdate = 0x4377;
inline constexpr uint16_t kTimedMessage4378 = 0x4378;
inline constexpr uint16_t kDungeonStars = 0x4379;
inline constexpr uint16_t kDungeonNotice4380 = 0x4380;
inline constexpr uint16_t kDungeonAttempts = 0x4381;
inline constexpr uint16_t kDungeonTickStart = 0x4382;

// Module 0x44.
inline constexpr uint16_t kSystemNotice = 0x4408;

// Module 0x4a.
inline constexpr uint16_t kUnreadMailCount = 0x4a04;
inline constexpr uint16_t kRechargeNotice = 0x4a06;
inline constexpr uint16_t kSystemChatLine = 0x4a08;
inline constexpr uint16_t kRateAppOffer = 0x4a09;
// MicroblogShareOffer takes this constant as the template argument of its ReplyOf base, so a
// change here changes the type of that decoder too.
inline constexpr uint16_t kMicroblogShareOffer = 0x4a0a;
inline constexpr uint16_t kCommentOffer = 0x4a0c;

// Module 0x4c.
inline constexpr uint16_t kPurchaseConfirm = 0x4c16;
// A second confirmation type beside kPurchaseConfirm (0x4c16). The two differ by 2, and 0x4c17
// between them has no name here.
inline constexpr uint16_t kPurchaseConfirmAgain = 0x4c18;
inline constexpr uint16_t kPurchaseReceipt = 0x4c1e;

// Module 0x53.
inline constexpr uint16_t kHudHighlight5308 = 0x5308;
inline constexpr uint16_t kTimedEventIcon = 0x5309;
// Shares its stem with kTaken540b and kTakenD0a2. The three lie in different modules, and the
// suffix is the only part of the name that tells them apart.
inline constexpr uint16_t kTaken530a = 0x530a;
inline constexpr uint16_t kRewardObtainedKind5 = 0x5316;
inline constexpr uint16_t kStripGiftIcon = 0x5317;
inline constexpr uint16_t kBadge531d = 0x531d;
inline constexpr uint16_t kLoginRewardReady = 0x531e;

// Module 0x54.
inline constexpr uint16_t kTaken540b = 0x540b;

// Module 0x56.
inline constexpr uint16_t kVipScreenData = 0x5601;
inline constexpr uint16_t kVipLevel = 0x5608;
inline constexpr uint16_t kBadge5609 = 0x5609;

// Module 0x59.
inline constexpr uint16_t kProtectionSettings5909 = 0x5909;
// Both protection settings types, 0x5909 and 0x590b, need their own case or registration; 0x590a
// between them is not named here.
inline constexpr uint16_t kProtectionSettings590b = 0x590b;
inline constexpr uint16_t kAutoFightStarted = 0x590f;
inline constexpr uint16_t kAutoFightStopped = 0x5911;

// Module 0x5c.
inline constexpr uint16_t kBattlefieldInvitation = 0x5c02;
inline constexpr uint16_t kBattlefieldOver = 0x5c04;
inline constexpr uint16_t kBattlefieldEntered = 0x5c05;
inline constexpr uint16_t kBattlefieldNotice = 0x5c16;
inline constexpr uint16_t kArenaEntryNotice = 0x5c23;
inline constexpr uint16_t kArenaFightState = 0x5c25;
inline constexpr uint16_t kArenaFightResult = 0x5c26;
inline constexpr uint16_t kArenaBattleAgain = 0x5c2c;
inline constexpr uint16_t kAnnouncement = 0x5c2d;
inline constexpr uint16_t kDuelInvitation = 0x5c31;
inline constexpr uint16_t kPvpNotice5c33 = 0x5c33;
inline constexpr uint16_t kArenaLearningResult = 0x5c34;
inline constexpr uint16_t kPvpNotice5c35 = 0x5c35;

// Module 0x5f.
inline constexpr uint16_t kDecompositionResult = 0x5f09;

// Module 0x60.
inline constexpr uint16_t kPlayerMount = 0x6000;
// Its plain namesake is kItemObtained (0x250f) in module 0x25; a handler for that one does not
// receive this type.
inline constexpr uint16_t kItemObtainedKind2 = 0x6012;

// Module 0x61.
inline constexpr uint16_t kBadge611d = 0x611d;
inline constexpr uint16_t kStoreFlag611e = 0x611e;

// Module 0x62.
inline constexpr uint16_t kQuizFinished = 0x6203;
inline constexpr uint16_t kBadge6204 = 0x6204;

// Module 0x64.
inline constexpr uint16_t kRewardObtainedKind4 = 0x6404;
inline constexpr uint16_t kPlayerTitle = 0x6405;

// Module 0x65.
inline constexpr uint16_t kStoreFlagOn6501 = 0x6501;
inline constexpr uint16_t kFloatingText = 0x6503;
// On and off are separate types here, 0x6501 and 0x6505, as they are with 0x6901 and 0x6903.
// kStoreFlag611e and kStoreFlag6c54 have one type each. The distance between on and off is 4 in
// this module and 2 in the other, so neither can be derived from its partner.
inline constexpr uint16_t kStoreFlagOff6505 = 0x6505;

// Module 0x66.
inline constexpr uint16_t kPetCardObtained = 0x662e;

// Module 0x67.
inline constexpr uint16_t kStoreList6717 = 0x6717;

// Module 0x68.
inline constexpr uint16_t kSecondPack = 0x6801;
// The second pack's types mirror the bag's only in part. The changed items are 0x2504 and 0x6804,
// with the same low byte, but the obtained item is 0x250f against 0x6809 and the details 0x2516
// against 0x6815. Swapping the high byte therefore does not turn one family into the other.
inline constexpr uint16_t kSecondPackItemsChanged = 0x6804;
inline constexpr uint16_t kSecondPackItemObtained = 0x6809;
inline constexpr uint16_t kSecondPackItemDetails = 0x6815;

// Module 0x69.
inline constexpr uint16_t kStoreFlagOn6901 = 0x6901;
inline constexpr uint16_t kStoreFlagOff6903 = 0x6903;
inline constexpr uint16_t kNoticeWindow = 0x6905;

// Module 0x6a.
inline constexpr uint16_t kTradingRunSettlement = 0x6a05;
inline constexpr uint16_t kTradingRunCountdown = 0x6a0b;

// Module 0x6b.
inline constexpr uint16_t kLegionBattleResult = 0x6b02;

// Module 0x6c.
inline constexpr uint16_t kStoreValue6c51 = 0x6c51;
inline constexpr uint16_t kStoreFlag6c54 = 0x6c54;
inline constexpr uint16_t kEndlessTrialEntry = 0x6c60;

// Module 0x6d.
inline constexpr uint16_t kBadge6d06 = 0x6d06;

// Module 0x6f.
inline constexpr uint16_t kQuizReply6f01 = 0x6f01;
inline constexpr uint16_t kQuizInvitation = 0x6f02;
inline constexpr uint16_t kQuizReply6f04 = 0x6f04;
inline constexpr uint16_t kQuizResult = 0x6f0c;

// Module 0x70.
inline constexpr uint16_t kSnowBattleInvitation = 0x7002;
inline constexpr uint16_t kSnowBattleTeamInvitation7015 = 0x7015;
inline constexpr uint16_t kSnowBattleNotice = 0x7017;
inline constexpr uint16_t kSnowBattleTeamInvitation7018 = 0x7018;

// Module 0x72.
inline constexpr uint16_t kMarriageNotice7203 = 0x7203;
// Module 0x72 is shared with msg::marriage in MarriageMessages.h, which names 0x7200, 0x7201,
// 0x7204, 0x7205, 0x7213, 0x7214, 0x7225 and 0x7226. Look there as well before naming another
// number of this module.
inline constexpr uint16_t kMarriageProposal = 0x7206;
inline constexpr uint16_t kMarriageNotice7208 = 0x7208;
inline constexpr uint16_t kMarriageCountdown = 0x7212;
inline constexpr uint16_t kDivorceConfirm = 0x7228;
inline constexpr uint16_t kPlayerThirdText = 0x7229;
inline constexpr uint16_t kPartnersLinked = 0x7230;

// Module 0x73.
inline constexpr uint16_t kAvatarProfessions = 0x7303;
inline constexpr uint16_t kAvatarOpened = 0x7305;
inline constexpr uint16_t kAvatarState = 0x7307;
inline constexpr uint16_t kAvatarNotice = 0x7310;
inline constexpr uint16_t kStripTimer = 0x7329;
inline constexpr uint16_t kStripIconFlag = 0x7337;
inline constexpr uint16_t kPlayerAvatarState = 0x7338;

// Module 0x74.
inline constexpr uint16_t kBadge7416 = 0x7416;
inline constexpr uint16_t kBadge742c = 0x742c;

// Module 0x76.
inline constexpr uint16_t kStripTimedIcon = 0x7601;
// Clearing the timed icon is a type of its own, one above kStripTimedIcon (0x7601).
inline constexpr uint16_t kStripTimedIconCleared = 0x7602;

// Module 0x79.
inline constexpr uint16_t kTickCountdownStart = 0x7904;
inline constexpr uint16_t kSacrificeQuestion = 0x790c;
inline constexpr uint16_t kTimedMessage790f = 0x790f;
// The request to collect a legion under-city object; its wait is named by it.
inline constexpr uint16_t kUnderCityCollect = 0x7920;
// One above the request kUnderCityCollect (0x7920). In msg::marriage a reply's number follows its
// request's, but the names here do not pair these two, so do not infer a pair from neighbouring
// numbers.
inline constexpr uint16_t kSacrificeOffer = 0x7921;
inline constexpr uint16_t kSacrificeNotice = 0x7922;

// Module 0x7a.
inline constexpr uint16_t kStoreList7a09 = 0x7a09;

// Module 0x7b.
inline constexpr uint16_t kBadge7b08 = 0x7b08;

// Module 0x90.
inline constexpr uint16_t kNpcRecords = 0x9002;
// From module 0x90 on, the values no longer fit a signed 16-bit integer: 0x9003 is 36867, and an
// int16_t would hold it as -28669, which does not compare equal to this constant. Keep message
// types in uint16_t or something wider.
inline constexpr uint16_t kMonsterRecords = 0x9003;
inline constexpr uint16_t kChangeMapReply = 0x9005;
inline constexpr uint16_t kUnitsAppear = 0x9006;
inline constexpr uint16_t kUnitLeaves = 0x9007;
inline constexpr uint16_t kPlayerDetails = 0x9008;
inline constexpr uint16_t kObjectState9009 = 0x9009;
inline constexpr uint16_t kNpcState = 0x900c;
inline constexpr uint16_t kRoleRecordUpdate = 0x900e;
// Units appear under two types, 0x9006 and this one, so a dispatcher that knows only kUnitsAppear
// misses the messages sent as 0x900f.
inline constexpr uint16_t kUnitsAppear900f = 0x900f;
// The numbers are hexadecimal: 0x9010 comes straight after 0x900f and is 7 above kObjectState9009,
// not 1.
inline constexpr uint16_t kObjectState9010 = 0x9010;
inline constexpr uint16_t kRoleRecords = 0x9011;
inline constexpr uint16_t kMapResourceCheck = 0x9013;

// Module 0x91.
inline constexpr uint16_t kUnitAction = 0x9101;
inline constexpr uint16_t kOwnSkillRefused = 0x9103;
inline constexpr uint16_t kSkillCast = 0x9104;
inline constexpr uint16_t kOwnPlayerDamaged = 0x9105;
// Damage to the own player has a separate type, kOwnPlayerDamaged (0x9105).
inline constexpr uint16_t kUnitDamaged = 0x9106;
// Not the same type as kUnitDead (0x9903), whose module also holds kUnitRevived (0x9904).
inline constexpr uint16_t kUnitKilled = 0x9107;
inline constexpr uint16_t kUnitChange = 0x9108;
inline constexpr uint16_t kSkillHit = 0x9109;
inline constexpr uint16_t kOwnPlayerValues = 0x910b;
// The own player's values come under 0x910b and 0x910c, and kOwnPlayerValue (0x351c), without the
// final s, is a third type in another module.
inline constexpr uint16_t kOwnPlayerValues910c = 0x910c;
inline constexpr uint16_t kActionResult = 0x910f;
inline constexpr uint16_t kOwnCastFinished = 0x9110;
inline constexpr uint16_t kUnitActionByNumber = 0x9111;
inline constexpr uint16_t kMoveRejected = 0x9114;
inline constexpr uint16_t kBottomMessage = 0x9115;

// Module 0x93.
inline constexpr uint16_t kOwnPlayerPath = 0x9301;

// Module 0x94.
inline constexpr uint16_t kUnitFlag = 0x9400;

// Module 0x99.
inline constexpr uint16_t kUnitDead = 0x9903;
inline constexpr uint16_t kUnitRevived = 0x9904;

// Module 0xab.
inline constexpr uint16_t kSkillDisplayData = 0xab03;

// Module 0xac.
inline constexpr uint16_t kUnitValue = 0xac00;

// Module 0xad.
inline constexpr uint16_t kSingleModeAttributes = 0xad01;
inline constexpr uint16_t kSingleModeMonsters = 0xad02;
inline constexpr uint16_t kSingleModeSkills = 0xad06;

// Module 0xd0.
inline constexpr uint16_t kAchievementTip = 0xd008;
inline constexpr uint16_t kFriendRequest = 0xd00d;
// Where the number starts with a letter, the suffix writes that letter as a capital: 0xd013 ends
// the name as D013. A case-sensitive search for d013 finds this value but not the uses of the
// name.
inline constexpr uint16_t kSocialRefusalD013 = 0xd013;
inline constexpr uint16_t kSocialNotice = 0xd015;
inline constexpr uint16_t kSocialRefusalD017 = 0xd017;
inline constexpr uint16_t kSocialRefusalD019 = 0xd019;
inline constexpr uint16_t kSocialRefusalD01b = 0xd01b;
inline constexpr uint16_t kSocialRefusalD021 = 0xd021;
inline constexpr uint16_t kSocialRefusalD023 = 0xd023;
inline constexpr uint16_t kTeamInvitation = 0xd026;
inline constexpr uint16_t kSystemNoticeD027 = 0xd027;
inline constexpr uint16_t kTeamCreated = 0xd028;
inline constexpr uint16_t kTeamMemberAdded = 0xd029;
inline constexpr uint16_t kTeamMemberRemoved = 0xd02a;
inline constexpr uint16_t kTeamRemoved = 0xd02b;
inline constexpr uint16_t kTeamLeaderChanged = 0xd02c;
// The second type for a team member's HP; the plain name kTeamMemberHp is 0x2430 in module 0x24.
// Code that follows team HP has to compare with both.
inline constexpr uint16_t kTeamMemberHpD02e = 0xd02e;
inline constexpr uint16_t kManorHarvestReady = 0xd04e;
inline constexpr uint16_t kLegionLevel = 0xd069;
inline constexpr uint16_t kBadgeD06a = 0xd06a;
// 0x6a to 0x6c are consecutive low bytes, but the badge types of this module go on at 0xd070 and
// 0xd087, so a range over the first three leaves two out.
inline constexpr uint16_t kBadgeD06b = 0xd06b;
inline constexpr uint16_t kBadgeD06c = 0xd06c;
inline constexpr uint16_t kBadgeD070 = 0xd070;
inline constexpr uint16_t kBadgeD087 = 0xd087;
// Its module differs from that of kLegionBattleResult (0x6b02), so the two legion battle types
// cannot be selected by one high byte.
inline constexpr uint16_t kLegionBattleInfo = 0xd091;
inline constexpr uint16_t kTakenD0a2 = 0xd0a2;

}  // namespace quorvel::msg
