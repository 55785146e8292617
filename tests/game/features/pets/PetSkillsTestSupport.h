// The bed of the card skill, skill detail, magic array, assist selection
// and magic skill tests: the choice bed with those windows' layouts, the
// skill pictures (only the ones a case names, so a missing one shows which
// path was asked), their texts, the real factories, and bodies of their
// replies written from the wire layouts.
#pragma once

#include <string>
#include <vector>

#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "game/core/SoundController.h"
#include "game/features/pets/PetAssistSelect.h"
#include "game/features/pets/PetCardSkill.h"
#include "game/features/pets/PetCardSkillDetail.h"
#include "game/features/pets/PetMagicArrayUI.h"
#include "game/features/pets/PetMagicSkill.h"
#include "game/features/pets/PetMagicSkillDetail.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextShow.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"
#include "tests/game/features/pets/PetCardChoiceSupport.h"

namespace petstest {

struct Slot {
    uint32_t id = 0;
    uint16_t icon = 0;
    uint16_t level = 0, maxLevel = 0, extra = 0;
};

inline Body& slot(Body& b, const Slot& s) { return b.u32(s.id).u16(s.icon).u16(s.level).u16(s.maxLevel).u16(s.extra); }

// 0x661b: id, level, max, icon, grade, name, five slots, reset price.
inline Body skills(const Card& c, const std::vector<Slot>& slots, uint32_t price) {
    Body b;
    b.u64(c.id).u16(c.level).u16(c.maxLevel).u16(c.icon).u8(c.grade).str(c.name);
    for (size_t i = 0; i < 5; ++i) slot(b, i < slots.size() ? slots[i] : Slot{});
    return b.u32(price);
}

// 0x6623: id, the new candidate, the next price.
inline Body reset(uint64_t id, const Slot& s, uint32_t price) {
    Body b;
    b.u64(id);
    return slot(b, s).u32(price);
}

struct SkillDetail {
    std::string name = "Bite", kind = "Attack", description = "Bites hard";
    uint16_t icon = 5, number = 120;
    uint8_t learnState = 1, costKind = 1;
    uint32_t cost = 3000;
    std::string condition;
};
inline Body skillDetail(const SkillDetail& d) {
    Body b;
    return b.str(d.name).str(d.kind).str(d.description).u16(d.icon).u16(d.number).u8(d.learnState).u8(d.costKind)
        .u32(d.cost).str(d.condition);
}

struct Magic {
    uint32_t id = 0;
    uint16_t icon = 0, level = 0, maxLevel = 0;
};
inline Body& magic(Body& b, const Magic& m) { return b.u32(m.id).u16(m.icon).u16(m.level).u16(m.maxLevel); }

// 0x6635: main card flag (and card), assists, skills, texts.
inline Body array(const Card* main, const std::vector<Card>& assists, const std::vector<Magic>& skills,
                  const std::vector<std::string>& texts) {
    Body b;
    b.u8(main != nullptr ? 1 : 0);
    if (main != nullptr) pettest::card(b, *main);
    b.u16(uint32_t(assists.size()));
    for (const Card& c : assists) pettest::card(b, c);
    b.u16(uint32_t(skills.size()));
    for (const Magic& m : skills) magic(b, m);
    b.u16(uint32_t(texts.size()));
    for (const std::string& t : texts) b.str(t);
    return b;
}

// 0x6640 and 0x6637.
inline Body candidates(const std::vector<Card>& cards) {
    Body b;
    b.u16(uint32_t(cards.size()));
    for (const Card& c : cards) pettest::card(b, c);
    return b;
}
inline Body magicSkills(const std::vector<Magic>& skills) {
    Body b;
    b.u16(uint32_t(skills.size()));
    for (const Magic& m : skills) magic(b, m).str("<f color=\"ffffff00\">skill " + std::to_string(m.id) + "</f>");
    return b;
}

std::string skillsLayoutPage();
std::string skillDetailLayout();
std::string arrayLayout();
std::string magicSkillsLayout();
std::string assistLayout();

class SkillsTest : public ChoiceTest {
protected:
    void SetUp() override;
    // The skill pictures a case has: "skillicon/N.png" or "skillicongray/N.png".
    void picture(const std::string& path);

    // A label's text and colour (0xRRGGBB).
    static uint32_t colour(sg2d::SGNode* under, const std::string& name);
    static bool hasPicture(sg2d::SGNode* under, const std::string& canvas);
    static bool hasPlus(sg2d::SGNode* under, const std::string& canvas);
    // The text blocks a component holds.
    static std::vector<quorvel::TextShow*> textsIn(sg2d::SGNode* node);
    int played(const char* name) const;
    // The hub filled with the six cards, then the window opened on the HUD.
    template <class W, class... A>
    W* open(A... args) {
        if (openFilledHub() == nullptr) return nullptr;
        W* w = W::create(args...);
        if (w != nullptr) hudStack()->addMenu(w, 0);
        frame();
        return w;
    }

    coretest::RecordedSound sound;
};

}  // namespace petstest
