#include "game/net/PetCardMessages.h"

#include "game/net/NetPackage.h"

namespace quorvel {

template <uint16_t Type>
void PetCardIdRequest<Type>::write(NetPackage* packet) {
    packet->writeLong(cardId);
}

template <uint16_t Type>
void PetCardSkillIdRequest<Type>::write(NetPackage* packet) {
    packet->writeLong(cardId);
    packet->writeInt(skillId);
}

template <uint16_t Type>
void PetCardCostRequest<Type>::write(NetPackage* packet) {
    packet->writeByte(costType);
}

template <uint16_t Type, bool WithCard>
void PetCardIdListRequest<Type, WithCard>::write(NetPackage* packet) {
    if (WithCard) packet->writeLong(cardId);
    packet->writeShort(count());
    for (uint64_t id : ids) packet->writeLong(id);
}

template <uint8_t Action>
void PetCardCallAction<Action>::write(NetPackage* packet) {
    packet->writeLong(cardId);
    packet->writeByte(kAction);
}

void PetCardDetailRequest::write(NetPackage* packet) {
    packet->writeLong(cardId);
    packet->writeByte(mode);
}

void PetCardLockRequest::write(NetPackage* packet) {
    packet->writeLong(cardId);
    packet->writeByte(lock);
}

void PetCardUpPRequest::write(NetPackage* packet) {
    packet->writeLong(cardId);
    packet->writeInt(exp);
}

void PetMagicAddAssitRequest::write(NetPackage* packet) {
    packet->writeInt(slot);
    packet->writeLong(cardId);
}

void PetMagicRemoveAssitRequest::write(NetPackage* packet) { packet->writeInt(slot); }

template class PetCardIdRequest<msg::pets::kDiscard>;
template class PetCardIdRequest<msg::pets::kSkills>;
template class PetCardIdRequest<msg::pets::kSkillResetPreview>;
template class PetCardIdRequest<msg::pets::kSkillReset>;
template class PetCardIdRequest<msg::pets::kSkillClearLearn>;
template class PetCardIdRequest<msg::pets::kEvoPreview>;
template class PetCardIdRequest<msg::pets::kEvoSources>;
template class PetCardIdRequest<msg::pets::kMagicSkills>;
template class PetCardSkillIdRequest<msg::pets::kSkillDetail>;
template class PetCardSkillIdRequest<msg::pets::kSkillLearn>;
template class PetCardSkillIdRequest<msg::pets::kMagicSkillDetail>;
template class PetCardCostRequest<msg::pets::kObtainOne>;
template class PetCardCostRequest<msg::pets::kObtainTen>;
template class PetCardIdListRequest<msg::pets::kUpConfirm, true>;
template class PetCardIdListRequest<msg::pets::kEvoConfirm, true>;
template class PetCardIdListRequest<msg::pets::kSaleConfirm, false>;
template class PetCardCallAction<0>;
template class PetCardCallAction<1>;

}  // namespace quorvel
