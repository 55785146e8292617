// Request senders: dungeons, PvP, pets, mounts, soul stones and manor.
#include "game/net/SendHandler.h"
#include "game/net/SendHandlerFields.h"

namespace quorvel {

bool SendHandler::sendDungeon4300(uint32_t v1) { return sendfields::send(0x4300, v1); }

bool SendHandler::sendDungeon4304(uint32_t v1, uint32_t v2) { return sendfields::send(0x4304, v1, v2); }

bool SendHandler::sendDungeon4306() { return sendfields::send(0x4306); }

bool SendHandler::sendLeaveInstance() { return sendfields::send(0x4308); }

bool SendHandler::sendDungeon430B(uint8_t v1) { return sendfields::send(0x430b, v1); }

bool SendHandler::sendDungeon430D(uint32_t v1) { return sendfields::send(0x430d, v1); }

bool SendHandler::sendDungeon4310(uint32_t v1) { return sendfields::send(0x4310, v1); }

bool SendHandler::sendDungeon4312(uint32_t v1, const std::string& v2) {
    return sendfields::send(0x4312, v1, v2);
}

bool SendHandler::sendDungeon4315(uint32_t v1, uint32_t v2) { return sendfields::send(0x4315, v1, v2); }

bool SendHandler::sendUnderCityRewardDetailQuery(uint8_t v1) { return sendfields::send(0x4318, v1); }

bool SendHandler::sendDungeon431B() { return sendfields::send(0x431b); }

bool SendHandler::sendDungeon431D() { return sendfields::send(0x431d); }

bool SendHandler::sendDungeon431F(uint32_t v1) { return sendfields::send(0x431f, v1); }

bool SendHandler::sendDungeon4321(uint32_t v1) { return sendfields::send(0x4321, v1); }

bool SendHandler::sendDungeon4323() { return sendfields::send(0x4323); }

bool SendHandler::sendDungeon433B() { return sendfields::send(0x433b); }

bool SendHandler::sendDungeon433D() { return sendfields::send(0x433d); }

bool SendHandler::sendDungeon4340() { return sendfields::send(0x4340); }

bool SendHandler::sendDungeon4342() { return sendfields::send(0x4342); }

bool SendHandler::sendDungeon4346() { return sendfields::send(0x4346); }

bool SendHandler::sendRobotChallengeRefresh() { return sendfields::send(0x4349); }

bool SendHandler::sendDungeon434B(uint8_t v1) { return sendfields::send(0x434b, v1); }

bool SendHandler::sendSurrender() { return sendfields::send(0x434d); }

bool SendHandler::sendRobotChallengeRewardDetailQuery(uint8_t v1) { return sendfields::send(0x434f, v1); }

bool SendHandler::sendDungeon4370(uint32_t v1) { return sendfields::send(0x4370, v1); }

bool SendHandler::sendDungeon4372() { return sendfields::send(0x4372); }

bool SendHandler::sendDungeon4374() { return sendfields::send(0x4374); }

bool SendHandler::sendBattlefield5C00(uint8_t v1, const UnitId& v2) {
    return sendfields::send(0x5c00, v1, v2);
}

bool SendHandler::sendBattlefield5C03(uint8_t v1) { return sendfields::send(0x5c03, v1); }

bool SendHandler::sendBattlefield5C09() { return sendfields::send(0x5c09); }

bool SendHandler::sendBattlefieldListQuery() { return sendfields::send(0x5c0b); }

bool SendHandler::sendBattlefield5C0D() { return sendfields::send(0x5c0d); }

bool SendHandler::sendBattlefield5C0F() { return sendfields::send(0x5c0f); }

bool SendHandler::sendBattlefield5C30(uint32_t v1) { return sendfields::send(0x5c30, v1); }

bool SendHandler::sendBattlefield5C32(uint8_t v1) { return sendfields::send(0x5c32, v1); }

bool SendHandler::sendAwardsArticlesQuery(uint8_t v1) { return sendfields::send(0x5c36, v1); }

bool SendHandler::sendBattlefield5C27() { return sendfields::send(0x5c27); }

bool SendHandler::sendBattlefield5C40(uint8_t v1) { return sendfields::send(0x5c40, v1); }

bool SendHandler::sendBattlefield5C42(uint8_t v1) { return sendfields::send(0x5c42, v1); }

bool SendHandler::sendMount6001() { return sendfields::send(0x6001); }

bool SendHandler::sendMount6005(uint64_t v1) { return sendfields::send(0x6005, v1); }

bool SendHandler::sendMount6007(uint64_t v1) { return sendfields::send(0x6007, v1); }

bool SendHandler::sendMount6009(uint8_t v1, uint64_t v2) { return sendfields::send(0x6009, v1, v2); }

bool SendHandler::sendMount600B(uint64_t v1) { return sendfields::send(0x600b, v1); }

bool SendHandler::sendMount600D(uint64_t v1) { return sendfields::send(0x600d, v1); }

bool SendHandler::sendMount600F(uint64_t v1) { return sendfields::send(0x600f, v1); }

bool SendHandler::sendMount6013(uint64_t v1) { return sendfields::send(0x6013, v1); }

bool SendHandler::sendMount6015(uint8_t v1, uint64_t v2, uint64_t v3) {
    return sendfields::send(0x6015, v1, v2, v3);
}

bool SendHandler::sendMount6017(uint64_t v1, uint64_t v2) { return sendfields::send(0x6017, v1, v2); }

bool SendHandler::sendMount6019(uint64_t v1) { return sendfields::send(0x6019, v1); }

bool SendHandler::sendMount601B(uint64_t v1) { return sendfields::send(0x601b, v1); }

bool SendHandler::sendMount601D(uint64_t v1) { return sendfields::send(0x601d, v1); }

bool SendHandler::sendMount601F(uint64_t v1) { return sendfields::send(0x601f, v1); }

bool SendHandler::sendBloodSoul6100(uint8_t v1) { return sendfields::send(0x6100, v1); }

bool SendHandler::sendBloodSoul6102() { return sendfields::send(0x6102); }

bool SendHandler::sendBloodSoul6104(uint8_t v1, uint64_t v2) { return sendfields::send(0x6104, v1, v2); }

bool SendHandler::sendBloodSoul6108(uint64_t v1) { return sendfields::send(0x6108, v1); }

bool SendHandler::sendBloodSoul610A(uint64_t v1) { return sendfields::send(0x610a, v1); }

bool SendHandler::sendBloodSoul610C(uint64_t v1) { return sendfields::send(0x610c, v1); }

bool SendHandler::sendBloodSoul610E(uint64_t v1, uint64_t v2) { return sendfields::send(0x610e, v1, v2); }

bool SendHandler::sendBloodSoul6110() { return sendfields::send(0x6110); }

bool SendHandler::sendBloodSoulLock(uint64_t v1, uint8_t v2) { return sendfields::send(0x6113, v1, v2); }

bool SendHandler::sendBloodSoul6115(uint64_t v1, uint32_t v2) { return sendfields::send(0x6115, v1, v2); }

bool SendHandler::sendBloodSoul6117(uint64_t v1, uint32_t v2) { return sendfields::send(0x6117, v1, v2); }

bool SendHandler::sendBloodSoul6119(uint64_t v1) { return sendfields::send(0x6119, v1); }

bool SendHandler::sendBloodSoulQuickUpgrade(uint64_t v1) { return sendfields::send(0x611b, v1); }

bool SendHandler::sendManor6302() { return sendfields::send(0x6302); }

bool SendHandler::sendManor6303(uint8_t v1, uint8_t v2) { return sendfields::send(0x6303, v1, v2); }

bool SendHandler::sendManor6304(uint32_t v1) { return sendfields::send(0x6304, v1); }

bool SendHandler::sendManorOpenField(uint8_t v1) { return sendfields::send(0x6305, v1); }

bool SendHandler::sendManor6307(uint8_t v1, uint32_t v2) { return sendfields::send(0x6307, v1, v2); }

bool SendHandler::sendManor6309(uint8_t v1) { return sendfields::send(0x6309, v1); }

bool SendHandler::sendManorHarvestNow(uint8_t v1, uint8_t v2) { return sendfields::send(0x630b, v1, v2); }

bool SendHandler::sendManor630E(uint32_t v1, uint8_t v2) { return sendfields::send(0x630e, v1, v2); }

bool SendHandler::sendManor630F(uint8_t v1) { return sendfields::send(0x630f, v1); }

bool SendHandler::sendManor6310(uint8_t v1) { return sendfields::send(0x6310, v1); }

bool SendHandler::sendManor6311() { return sendfields::send(0x6311); }

bool SendHandler::sendManorEnterGame(uint8_t v1) { return sendfields::send(0x6312, v1); }

bool SendHandler::sendManor6313(uint32_t v1) { return sendfields::send(0x6313, v1); }

bool SendHandler::sendManor6314() { return sendfields::send(0x6314); }

bool SendHandler::sendManor6316() { return sendfields::send(0x6316); }

bool SendHandler::sendManor6318(uint32_t v1) { return sendfields::send(0x6318, v1); }

bool SendHandler::sendPetAssist663F() { return sendfields::send(0x663f); }

bool SendHandler::sendSoulStone6700() { return sendfields::send(0x6700); }

bool SendHandler::sendSoulStone6702(uint16_t v1) { return sendfields::send(0x6702, v1); }

bool SendHandler::sendSoulStone6704(uint16_t v1, uint16_t v2) { return sendfields::send(0x6704, v1, v2); }

bool SendHandler::sendSoulStone6706(uint16_t v1, uint16_t v2) { return sendfields::send(0x6706, v1, v2); }

bool SendHandler::sendSoulStone6708(uint16_t v1) { return sendfields::send(0x6708, v1); }

bool SendHandler::sendSoulStone670A(uint16_t v1, uint16_t v2, uint16_t v3) {
    return sendfields::send(0x670a, v1, v2, v3);
}

bool SendHandler::sendSoulStoneItemDetailQuery(uint32_t v1) { return sendfields::send(0x670c, v1); }

bool SendHandler::sendSoulStone670E(uint16_t v1) { return sendfields::send(0x670e, v1); }

bool SendHandler::sendSoulStone6711(uint16_t v1, uint16_t v2) { return sendfields::send(0x6711, v1, v2); }

bool SendHandler::sendSoulStone6712(uint16_t v1, uint16_t v2) { return sendfields::send(0x6712, v1, v2); }

bool SendHandler::sendWorldBoss6900() { return sendfields::send(0x6900); }

bool SendHandler::sendWorldBossLeave(const UnitId* unitId) {
    return unitId != nullptr ? sendfields::send(0x6902, *unitId) : sendfields::send(0x6902);
}

bool SendHandler::sendEndlessTrial6C50() { return sendfields::send(0x6c50); }

bool SendHandler::sendEndlessTrialJoin(const UnitId* npcId) {
    return npcId != nullptr ? sendfields::send(0x6c53, *npcId) : sendfields::send(0x6c53);
}

bool SendHandler::sendEndlessTrial6C61(uint8_t v1) { return sendfields::send(0x6c61, v1); }

bool SendHandler::sendStar7A00() { return sendfields::send(0x7a00); }

bool SendHandler::sendStar7A03(uint32_t v1) { return sendfields::send(0x7a03, v1); }

bool SendHandler::sendStar7A05(uint32_t v1, uint32_t v2) { return sendfields::send(0x7a05, v1, v2); }

bool SendHandler::sendStar7A07(uint32_t v1, uint32_t v2) { return sendfields::send(0x7a07, v1, v2); }

}  // namespace quorvel
