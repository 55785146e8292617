/*
 * Shows the skills page and turns clicks on its rows into requests. A reply enters at onReceived:
 * the skill list goes to onSkills, which stores counters and both vectors and has fill rebuild the
 * rows, while a finished research or study goes to onDone, which asks for the list again. No row
 * is changed locally after a click; the page waits for the reloaded list. The button tags are
 * indexes into the stored vectors, so vectors and rows have to be replaced together, as onSkills
 * does.
 */
#include "game/features/legion/LegionSkills.h"

#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/LegionText.h"
#include "game/features/legion/LegionAnswer.h"
#include "game/features/legion/LegionEntryPage.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionHeard.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedRequest.h"

namespace quorvel {

namespace {

using namespace msg::legion;

constexpr uint16_t kListened[] = {kSkillsReply, kSkillResearched, kSkillStudied};
// Label names in the layout, in the order of the reply's counters: fill writes counters[i] to the
// i-th name.
constexpr const char* kCounterLabels[] = {"mc1", "my1", "jf1", "grgx1"};
constexpr sg2d::sgColor3B kWhite{255, 255, 255}, kRed{255, 0, 0}, kYellow{255, 255, 0};
// Legion text keys put before the three requirement values of a research row, by requirement
// index; a study row has one value and uses kStudyKey.
constexpr int kResearchKeys[] = {206, 207, 208};
constexpr int kStudyKey = 210;
constexpr int kTextResearched = 966, kTextStudied = 967;

using legionpage::addText;
using legionpage::inEntry;

}  // namespace

// Owner and centre are set before the page is handed to heardByCentre, since the constructor takes
// neither.
LegionSkills* LegionSkills::create(LegionGetInfo* owner, LegionNotifyCenter* center) {
    auto* page = new LegionSkills();
    page->notifyCenter = center;
    page->owner = owner;
    return legion::heardByCentre(page, center);
}

LegionSkills::LegionSkills() : listening(this, kListened) {}

// The centre may be null, for a page made without one; otherwise it must drop this handler before
// the page is gone.
LegionSkills::~LegionSkills() {
    if (notifyCenter != nullptr) notifyCenter->removeHandler(this);
}

// The list is asked for only once the surface is loaded, because fill uses the surface without a
// check. The scroll list may still be null, which fill does test.
bool LegionSkills::init() {
    if (!ui::UIComponent::init()) return false;
    surface = legionpage::load(this, this, kLayout, "LegionSkills", list);
    if (surface == nullptr) return false;
    requestSkills();
    return true;
}

void LegionSkills::requestSkills() {
    ui::sendWaited(Request(kLookSkills));
}

void LegionSkills::research(uint32_t skillId) {
    ui::sendWaited(LResearchSKillRequest(skillId));
}

void LegionSkills::study(uint32_t skillId) {
    ui::sendWaited(LStudySKillRequest(skillId));
}

void LegionSkills::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    if (packet->getType() == kSkillsReply) {
        onSkills(packet);
    } else if (packet->getType() == kSkillResearched || packet->getType() == kSkillStudied) {
        onDone(packet);
    }
}

// A reply that is not taken leaves the stored skills and the shown rows as they were. The waiting
// notice is ended on both paths.
void LegionSkills::onSkills(NetPackage* packet) {
    ReplyHolder<LLookSKillResponse> r(new LLookSKillResponse());
    if (legion::answerTaken(*r, packet)) {
        for (int i = 0; i < 4; ++i) counters[i] = r->counters[i];
        researchSkills = r->research;
        studySkills = r->study;
        fill();
    }
    notice::stopWaiting();
}

void LegionSkills::onDone(NetPackage* packet) {
    ReplyHolder<LegionPlainResponse> r(new LegionPlainResponse(packet->getType()));
    // Ended before the reload, because requestSkills sends a waited request of its own.
    notice::stopWaiting();
    if (!legion::answerTaken(*r, packet)) return;
    notice::green(UITextLookup::kWarning, packet->getType() == kSkillResearched ? kTextResearched : kTextStudied);
    requestSkills();
}

void LegionSkills::fill() {
    for (int i = 0; i < 4; ++i) surface->setLabelText(kCounterLabels[i], qv::intToString(int64_t(counters[i])));
    if (list == nullptr) return;
    // itemCount still holds the count of the previous fill here. The loop runs one tag past it
    // because the study rows start one tag later than the research rows end: 2 research and 3
    // study rows have the tags 100, 101, 103, 104 and 105, and 100 + 5 reaches the last. Only a
    // fill that finds no earlier rows scrolls to the top, so a reload keeps the player's place.
    if (itemCount != 0) {
        for (int tag = kFirstTag; tag <= kFirstTag + itemCount; ++tag) {
            if (sg2d::SGNode* item = list->getContentByTag(tag)) list->removeContent(item, true);
        }
    } else {
        list->scrollTo(0, 0, false);
    }
    qv_uiedit::UEComponent* templ = legionpage::entryTemplate(surface);
    const float h = templ != nullptr ? templ->getContentSize().height : 0;
    float y = 0;
    itemCount = 0;
    const int researchCount = int(researchSkills.size());
    for (int i = 0; i < researchCount; ++i) {
        // A row that can't be built takes no height and isn't counted, so the next one closes up
        // to the row before.
        if (buildItem(kFirstTag + i, y, &researchSkills[size_t(i)], nullptr, i) == nullptr) continue;
        y += h;
        ++itemCount;
    }
    for (size_t i = 0; i < studySkills.size(); ++i) {
        if (buildItem(researchCount + kFirstTag + 1 + int(i), y, nullptr, &studySkills[i], int(i)) == nullptr) continue;
        y += h;
        ++itemCount;
    }
}

// Clones the template "1" and fills it from r or, when r is null, from s; exactly one of them must
// be given. The index is the skill's place in its own vector, not its place in the list. Returns
// null, with nothing added, when the clone fails.
qv_uiedit::UEComponent* LegionSkills::buildItem(int tag, float y, const LegionResearchSkill* r,
                                                const LegionStudySkill* s, int index) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv_uiedit::UEComponent* item = decoder != nullptr ? decoder->cloneComponent(surface, "1", tag) : nullptr;
    if (item == nullptr) return nullptr;
    item->setPosition(sg2d::SGPoint(0, y));
    item->setTag(tag);
    item->setVisible(true);
    const uint32_t icon = r != nullptr ? r->iconNumber : s->iconNumber;
    const uint8_t state = r != nullptr ? r->state : s->state;
    legionpage::addPicture(inEntry<ui::UEPCanvas>(item, "1"), kIcon, int(icon));
    legionpage::hideButtons(item);
    // Each kind of skill has its own pair of buttons in the template: "3" and "5" for research,
    // "4" and "6" for study. State 1 shows the first of the pair, state 2 the second, and other
    // states neither.
    const char* action = r != nullptr ? "3" : "4";
    const char* inert = r != nullptr ? "5" : "6";
    ui::UEPButton* button = inEntry<ui::UEPButton>(item, action);
    if (state == 1 && button != nullptr) button->setVisible(true);
    if (state == 2) {
        if (auto* b = inEntry<ui::UEPButton>(item, inert)) b->setVisible(true);
    }
    if (button != nullptr) {
        // onComponentClicked tells the kinds apart by this name and finds the skill by this tag.
        button->setName(r != nullptr ? kResearchButton : kStudyButton);
        button->setTag(index);
    }
    if (ui::UEPCanvas* place = inEntry<ui::UEPCanvas>(item, "2")) {
        // The text area is split into three lines of whole height: 65 gives 21, so the description
        // starts at 21 and the requirements at 42.
        const float line = float(int(place->getContentSize().height / 3));
        const std::string& name = r != nullptr ? r->name : s->name;
        sg2d::SGLabelTTF* title = addText(place, name, 0, 0, kWhite);
        // The level follows the name on the same line with a gap of 10; a name 80 wide puts it at
        // 90.
        const float after = title != nullptr ? title->getContentSize().width + 10 : 10;
        addText(place, r != nullptr ? r->levelText : s->levelText, after, 0, kRed);
        addText(place, r != nullptr ? r->description : s->description, 0, line, kWhite);
        const bool show = (r != nullptr ? r->showRequirements : s->showRequirements) != 0;
        if (show) {
            float x = 0;
            const int parts = r != nullptr ? 3 : 1;
            for (int i = 0; i < parts; ++i) {
                const uint32_t value = r != nullptr ? r->requirements[i].value : s->requirement;
                const bool met = (r != nullptr ? r->requirements[i].met : s->met) != 0;
                const int key = r != nullptr ? kResearchKeys[i] : kStudyKey;
                const std::string words = getLegionText(key) + qv::intToString(int64_t(value));
                sg2d::SGLabelTTF* part = addText(place, words, x, 2 * line, met ? kYellow : kRed);
                // Each requirement starts 10 past the end of the one before, so they run along one
                // line.
                x += (part != nullptr ? part->getContentSize().width : 0) + 10;
            }
        }
    }
    list->addContent(item);
    return item;
}

void LegionSkills::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        if (owner != nullptr) owner->closeWindow();
    } else if (name == kResearchButton && component != nullptr) {
        // The tag is checked against the current vector before it is used as an index; one out of
        // range sends nothing.
        const int i = component->getTag();
        if (i >= 0 && size_t(i) < researchSkills.size()) research(researchSkills[size_t(i)].skillId);
    } else if (name == kStudyButton && component != nullptr) {
        const int i = component->getTag();
        if (i >= 0 && size_t(i) < studySkills.size()) study(studySkills[size_t(i)].skillId);
    }
}

}  // namespace quorvel
