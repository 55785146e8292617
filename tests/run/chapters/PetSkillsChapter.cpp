// The play-through's chapter: a pet card's skills and the pet magic array
// as a player reaches them. From Moss's detail: SKILLS with its five slots,
// a reroll confirmed in its pop-up, a skill's detail learned with diamonds
// and one refused for want of gold; MAGIC with the card's magic skills
// and the first one's detail;
// then the hub's MAGIC ARRAY with its main pet and assist, its first
// skill's detail, and an empty
// slot's candidate list, one of them chosen.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/pets/PetAssistSelect.h"
#include "game/features/pets/PetCardDetail.h"
#include "game/features/pets/PetCardSkill.h"
#include "game/features/pets/PetCardSkillDetail.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/pets/PetMagicArrayUI.h"
#include "game/features/pets/PetMagicSkill.h"
#include "game/features/pets/PetMagicSkillDetail.h"
#include "game/net/PetCardMessages.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/net/PetCardReplies.h"
#include "game/ui/ShowItemLayer.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::PetAssistSelect;
using quorvel::PetCardDetail;
using quorvel::PetCardSkill;
using quorvel::PetCardSkillDetail;
using quorvel::PetCardUI;
using quorvel::PetMagicArrayUI;
using quorvel::PetMagicSkill;
using quorvel::PetMagicSkillDetail;

bool skillsHubFilled() {
    PetCardUI* h = hub();
    return h != nullptr && h->getCardList() != nullptr && h->getCardList()->cards.size() == 6 && !h->isBuilding() &&
           h->isVisible();
}

bool shownCardDetailOf(const std::string& name) {
    PetCardDetail* d = top<PetCardDetail>();
    return d != nullptr && d->getCard().name == name && !d->isClosing() && d->isVisible();
}

bool skillDetailOf(const std::string& name) {
    PetCardSkillDetail* d = top<PetCardSkillDetail>();
    return d != nullptr && d->getDetail() != nullptr && d->getDetail()->name == name;
}

TEST_F(PlayThroughRunTest, ThePetSkillsAndTheMagicArray) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--pets " + std::string(kRoadWorldFlags)));

    // The hub: empty from the main menu; the card notice after it brings six.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("3"));
    ASSERT_TRUE(answered([] { return hub() != nullptr && hub()->getCardList() != nullptr; }, 120)) << "the hub";
    ASSERT_TRUE(play->tap("close", hub()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return hub() == nullptr && obtainedPopup() != nullptr; }, 120)) << "the card notice";
    still(10);
    ASSERT_TRUE(play->tap("totalcontainers", obtainedPopup()->getSurface()));
    ASSERT_TRUE(answered(skillsHubFilled, 120)) << "six cards";
    ASSERT_TRUE(play->runUntil([] { return obtainedPopup() == nullptr; }, 600)) << "the notice gone";

    // SKILLS from Moss's detail.
    stepName("pet-skills");
    play->tapAt(PlaySession::viewPointOf(hub()->getCellIcon(0)));
    ASSERT_TRUE(answered([] { return shownCardDetailOf("Moss"); }, 120)) << "Moss's detail";
    ASSERT_TRUE(play->tap("but2", top<PetCardDetail>()->getSurface()));
    ASSERT_TRUE(answered([] {
        PetCardSkill* page = top<PetCardSkill>();
        return page != nullptr && page->getSkills() != nullptr;
    }, 120)) << "the skill page";
    ASSERT_TRUE(play->tap("b1", top<PetCardSkill>()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr; }, 60)) << "the reroll's pop-up";
    still(20);
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::pets::kSkillReset)) << "the reroll";
    ASSERT_TRUE(answered([] {
        PetCardSkill* page = top<PetCardSkill>();
        return page != nullptr && page->getSkills()->slots[4].skillId == 1405;
    }, 120)) << "the rerolled candidate";
    still(30);
    shot("pet-skills");

    // A skill's detail: Guard learned with diamonds, Bite refused for gold.
    stepName("pet-skill-detail");
    ASSERT_TRUE(play->tap("skillicon2", top<PetCardSkill>()->getSurface()));
    ASSERT_TRUE(answered([] { return skillDetailOf("Guard"); }, 120)) << "Guard's detail";
    still(30);
    shot("pet-skill-detail");
    ASSERT_TRUE(play->tap("but1", top<PetCardSkillDetail>()->getSurface()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::pets::kSkillLearn)) << "the learn";
    // The learned card's reply asks for the detail again.
    ASSERT_TRUE(answered([this] { return play->packetsOf(quorvel::msg::pets::kSkillDetail) >= 2; }, 120))
        << "the detail asked again";
    ASSERT_TRUE(play->tap("close", top<PetCardSkillDetail>()->getSurface()));
    ASSERT_TRUE(answered([] { return top<PetCardSkill>() != nullptr; }, 120));
    stepName("pet-skill-refused");
    ASSERT_TRUE(play->tap("skillicon1", top<PetCardSkill>()->getSurface()));
    ASSERT_TRUE(answered([] { return skillDetailOf("Bite"); }, 120)) << "Bite's detail";
    ASSERT_TRUE(play->tap("but1", top<PetCardSkillDetail>()->getSurface()));
    ASSERT_TRUE(answered([] { return PlaySession::noticeText() == "Not enough gold"; }))
        << PlaySession::noticeText();
    still(10);
    shot("pet-skill-refused");
    ASSERT_TRUE(play->tap("close", top<PetCardSkillDetail>()->getSurface()));
    ASSERT_TRUE(answered([] { return top<PetCardSkill>() != nullptr; }, 120));
    ASSERT_TRUE(play->tap("close", top<PetCardSkill>()->getSurface()));
    ASSERT_TRUE(answered([] { return shownCardDetailOf("Moss"); }, 120)) << "the detail again";

    // MAGIC: the card's magic skills; closing shows the detail again.
    stepName("pet-magic-skills");
    ASSERT_TRUE(play->tap("but8", top<PetCardDetail>()->getSurface()));
    ASSERT_TRUE(answered([] {
        PetMagicSkill* w = top<PetMagicSkill>();
        return w != nullptr && w->getSkillInfo() != nullptr;
    }, 120)) << "the magic skills";
    still(30);
    shot("pet-magic-skills");

    // The first magic skill's detail: Fury, with the list's own picture.
    stepName("pet-magic-skill-detail");
    const quorvel::PetMagicSkillInfo listed = top<PetMagicSkill>()->getSkillInfo()->skills.front();
    ASSERT_TRUE(play->tap("c1", top<PetMagicSkill>()->getSurface()));
    ASSERT_TRUE(answered([] {
        PetMagicSkillDetail* d = top<PetMagicSkillDetail>();
        return d != nullptr && d->getDetail() != nullptr && d->isVisible();
    }, 120)) << "Fury's detail";
    const quorvel::PetMagicSkillDetailResponse* fury = top<PetMagicSkillDetail>()->getDetail();
    EXPECT_EQ(fury->name, "Fury");
    EXPECT_EQ(fury->iconId, listed.iconId);
    still(30);
    shot("pet-magic-skill-detail");
    ASSERT_TRUE(play->tap("close", top<PetMagicSkillDetail>()->getSurface()));
    ASSERT_TRUE(answered([] { return top<PetMagicSkill>() != nullptr && top<PetMagicSkill>()->isVisible(); }, 120))
        << "the magic skills again";
    ASSERT_TRUE(play->tap("close", top<PetMagicSkill>()->getSurface()));
    ASSERT_TRUE(answered([] { return shownCardDetailOf("Moss"); }, 120)) << "the detail shown again";
    ASSERT_TRUE(play->tap("close", top<PetCardDetail>()->getSurface()));
    ASSERT_TRUE(answered([] { return top<PetCardDetail>() == nullptr && skillsHubFilled(); }, 120));

    // MAGIC ARRAY: Moss as the main pet, Gale in slot 3.
    stepName("pet-array");
    ASSERT_TRUE(play->tap("b0", hub()->getSurface()));
    ASSERT_TRUE(answered([] {
        PetMagicArrayUI* w = PetMagicArrayUI::getInstance();
        return w != nullptr && w->getArrayInfo() != nullptr && w->getMainPicture() != nullptr;
    }, 120)) << "the array";
    still(30);
    shot("pet-array");

    // The array's first skill: the same detail as the card's magic skills
    // show, over the array.
    stepName("pet-array-skill-detail");
    ASSERT_TRUE(play->tap("j1", PetMagicArrayUI::getInstance()->getSurface()));
    ASSERT_TRUE(answered([] {
        PetMagicSkillDetail* d = top<PetMagicSkillDetail>();
        return d != nullptr && d->getDetail() != nullptr && d->isVisible();
    }, 120)) << "the array skill's detail";
    EXPECT_EQ(top<PetMagicSkillDetail>()->getDetail()->name, "Fury");
    EXPECT_EQ(top<PetMagicSkillDetail>()->getDetail()->iconId, listed.iconId);
    still(30);
    shot("pet-array-skill-detail");
    ASSERT_TRUE(play->tap("close", top<PetMagicSkillDetail>()->getSurface()));
    ASSERT_TRUE(answered([] { return top<PetMagicSkillDetail>() == nullptr && PetMagicArrayUI::getInstance()->isVisible(); },
                         120)) << "the array again";

    // An empty slot's candidates; Ember chosen for it.
    stepName("pet-assist-list");
    ASSERT_TRUE(play->tap("d1", PetMagicArrayUI::getInstance()->getSurface()));
    ASSERT_TRUE(answered([] {
        PetAssistSelect* w = top<PetAssistSelect>();
        return w != nullptr && w->getRows().size() == 3 && w->isVisible();
    }, 120)) << "the candidates";
    still(30);
    shot("pet-assist-list");
    play->tapAt(PlaySession::viewPointOf(top<PetAssistSelect>()->getRows()[0]->findChildByName("nk", true)));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::pets::kAddAssist)) << "the choice";
    ASSERT_TRUE(answered([this] { return play->packetsOf(quorvel::msg::pets::kArrayInfo) >= 2; }, 120))
        << "the array asked again";
    ASSERT_TRUE(answered([] { return top<PetMagicArrayUI>() != nullptr; }, 120));
    // The array shows Ember in the slot it was chosen for, beside Gale.
    ASSERT_TRUE(answered([] {
        const auto* info = PetMagicArrayUI::getInstance()->getArrayInfo();
        ui::UEPLabel* name = PetMagicArrayUI::getInstance()->getSurface()->findLabel("f1");
        return info != nullptr && info->assistCards.size() == 2 && name != nullptr && name->getText() == "Ember";
    }, 120)) << "Ember in the first slot";

    // Back out: the array, the hub, the main menu.
    ASSERT_TRUE(play->tap("close", PetMagicArrayUI::getInstance()->getSurface()));
    ASSERT_TRUE(answered([] { return PetMagicArrayUI::getInstance() == nullptr; }, 120));
    ASSERT_TRUE(play->tap("close", hub()->getSurface()));
    ASSERT_TRUE(answered([] { return hub() == nullptr; }, 120)) << "the hub gone";
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
    still(20);
}

}  // namespace
