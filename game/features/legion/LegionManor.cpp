/*
 * Asks for the demesne when the page is made and rebuilds the whole list from each successful
 * reply. An accepted upgrade changes no row by itself: it announces the new level and asks again,
 * and the reply to that redraws the page. Rows and clicks share the items vector, since an upgrade
 * button carries an index into it, so items and rows are replaced together.
 */
#include "game/features/legion/LegionManor.h"
#include "game/features/legion/LegionAnswer.h"

#include <optional>

#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/LegionText.h"
#include "game/core/UserData.h"
#include "game/features/legion/LegionEntryPage.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/core/LegionNotifyCenter.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedRequest.h"

namespace quorvel {

namespace {

using namespace msg::legion;

constexpr uint16_t kListened[] = {kDemesneReply, kDemesneUpgraded};
constexpr float kGap = 10;
// A met requirement in the notice kit's green, an unmet one in its red:
// yellow would read as a warning beside them.
constexpr sg2d::sgColor3B kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0};
// The item states that show a button: 1 shows button "7", which can be clicked to upgrade, and 2
// shows "8". Any other state shows neither of them.
constexpr uint8_t kUpgradable = 1, kUpgraded = 2;

using legionpage::addText;
using legionpage::inEntry;

float widthOf(sg2d::SGLabelTTF* label) { return label != nullptr ? label->getContentSize().width : 0; }

}  // namespace

LegionManor* LegionManor::create(LegionGetInfo* owner, int) {
    LegionManor* page = ui::inited(new LegionManor());
    // The owner is set only after ui::inited returns, so init must not rely on it.
    if (page != nullptr) page->owner = owner;
    return page;
}

LegionManor::LegionManor() : listening(this, kListened) {}

LegionManor::~LegionManor() = default;

bool LegionManor::init() {
    if (!ui::UIComponent::init()) return false;
    surface = legionpage::load(this, this, kLayout, "LegionManor", list);
    if (surface == nullptr) return false;
    // The skills page's fourth counter: the demesne has three.
    if (ui::UEPImageBox* b = surface->findImageBox("grgx")) b->setVisible(false);
    if (ui::UEPLabel* l = surface->findLabel("grgx1")) l->setVisible(false);
    requestDemesneInfo();
    return true;
}

void LegionManor::requestDemesneInfo() {
    ui::sendWaited(Request(kLookDemesne));
}

void LegionManor::requestUpgrade(uint32_t id) {
    ui::sendWaited(LUpdateDemesneRequest(id));
}

void LegionManor::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case kDemesneReply: onDemesne(packet); break;
        case kDemesneUpgraded: onUpgraded(packet); break;
        default: break;
    }
}

void LegionManor::onDemesne(NetPackage* packet) {
    ReplyHolder<LLookDemesneResponse> r(new LLookDemesneResponse());
    // A damaged reply is logged by its decoder; the page keeps what it shows.
    if (r->decode(packet)) {
        // A refusal shows the server's message and leaves the counters, items and rows untouched.
        if (!r->success) {
            notice::redServer(r->message);
        } else {
            mcValue = r->counters[0];
            myValue = r->counters[1];
            jfValue = r->counters[2];
            items = r->items;
            refresh();
            // Set after refresh, which needs the old count to clear the old rows. Going from 5
            // items to 3, refresh removes tags 100 to 104 and builds 100 to 102, and only then
            // does the count become 3.
            shownRows = int(items.size());
        }
    }
    // Reached on every path, so a damaged or refused reply ends the wait as well.
    notice::stopWaiting();
}

void LegionManor::onUpgraded(NetPackage* packet) {
    ReplyHolder<LUpdateDemesneResponse> r(new LUpdateDemesneResponse());
    // The wait ends before the answer is judged, because a refused answer returns on the next
    // line. An accepted one starts a new wait through requestDemesneInfo.
    notice::stopWaiting();
    if (!legion::answerTaken(*r, packet)) return;
    // The reply's result is the legion's new level; it is passed to the listeners before the page
    // asks for the changed items.
    LegionNotifyCenter::legionLevelChanged(r->result);
    requestDemesneInfo();
}

void LegionManor::refresh() {
    surface->setLabelText("mc1", qv::intToString(int64_t(mcValue)));
    surface->setLabelText("my1", qv::intToString(int64_t(myValue)));
    surface->setLabelText("jf1", qv::intToString(int64_t(jfValue)));
    // The counters above are labels of the layout and are updated even when there is no list.
    if (list == nullptr) return;
    for (int tag = kFirstTag; tag < kFirstTag + shownRows; ++tag) list->removeContentByTag(tag, true);
    list->scrollTo(0, 0, false);
    qv_uiedit::UEComponent* templ = legionpage::entryTemplate(surface);
    const float h = templ != nullptr ? templ->getContentSize().height : 0;
    // The captions once per list: legion.ini is read afresh on every lookup.
    std::string captions[3];
    bool readable = true;
    // One missing caption ends the loop and makes buildRow receive null, so the requirement line
    // is left out of every row instead of being shown in part.
    for (int i = 0; i < 3 && readable; ++i) {
        std::optional<std::string> text = findLegionText("Legion", kRequirementKeys[i]);
        readable = text.has_value();
        if (readable) captions[i] = *text;
    }
    float y = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        buildRow(kFirstTag + int(i), y, i, readable ? captions : nullptr);
        // Each row starts at a whole pixel. With a template 60.5 high the rows stand at 0, 60 and
        // 120.
        y = float(int(y + h));
    }
}

qv_uiedit::UEComponent* LegionManor::buildRow(int tag, float y, size_t index, const std::string* captions) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv_uiedit::UEComponent* row = decoder != nullptr ? decoder->cloneComponent(surface, "1", tag) : nullptr;
    // Without a decoder or a clone the item gets no row, yet refresh still moves on by one height,
    // so the later rows keep their places and tags.
    if (row == nullptr) return nullptr;
    const LegionDemesneItem& item = items[index];
    row->setPosition(sg2d::SGPoint(0, y));
    row->setTag(tag);
    row->setVisible(true);
    legionpage::addPicture(inEntry<ui::UEPCanvas>(row, "1"), kPicture, int(item.iconNumber));
    legionpage::hideButtons(row);
    ui::UEPButton* upgrade = inEntry<ui::UEPButton>(row, "7");
    // The button is looked up by its layout name "7" before it is renamed below; clicks are then
    // recognised by the new name.
    if (item.state == kUpgradable && upgrade != nullptr) upgrade->setVisible(true);
    if (item.state == kUpgraded) {
        if (auto* b = inEntry<ui::UEPButton>(row, "8")) b->setVisible(true);
    }
    if (upgrade != nullptr) {
        // The index, not the item's address: the next reply replaces the list.
        upgrade->setName(kUpgradeButton);
        upgrade->setTag(int(index));
    }
    if (ui::UEPCanvas* place = inEntry<ui::UEPCanvas>(row, "2")) {
        // A third of the height, cut to a whole number, separates the three text lines. A place 62
        // high gives 20, so the lines start at 0, 20 and 40.
        const float t = float(int(place->getContentSize().height) / 3);
        sg2d::SGLabelTTF* name = addText(place, item.name, 0, 0, kWhite);
        // Starts after the name's measured width plus the gap: behind a name 80 wide it begins at
        // 90. A name label that could not be made counts as width 0.
        addText(place, item.levelText, widthOf(name) + kGap, 0, kRed);
        addText(place, item.description, 0, t, kWhite);
        // Without legion.ini there are no captions: the line is left out.
        if (item.showRequirements != 0 && captions != nullptr) {
            float x = 0;
            for (int i = 0; i < 3; ++i) {
                const LegionDemesneItem::Requirement& req = item.requirements[i];
                const std::string words = captions[i] + qv::intToString(int64_t(req.value));
                sg2d::SGLabelTTF* part = addText(place, words, x, 2 * t, req.met != 0 ? kGreen : kRed);
                // The parts run on from each other by measured width. Parts 50 and 70 wide put the
                // three at 0, 60 and 140.
                x += widthOf(part) + kGap;
            }
        }
    }
    list->addContent(row);
    return row;
}

void LegionManor::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        if (owner != nullptr) owner->closeWindow();
    } else if (name == kUpgradeButton && component != nullptr) {
        const int i = component->getTag();
        // The tag is checked against the present items before use, and the request carries the
        // item's skillId, not its index.
        if (i >= 0 && size_t(i) < items.size()) requestUpgrade(items[size_t(i)].skillId);
    }
}

}  // namespace quorvel
