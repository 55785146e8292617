#include "game/features/legion/LegionManor.h"

#include <cstdio>
#include <optional>

#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/LegionText.h"
#include "game/core/UserData.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionMission.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIContainer.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

using namespace msg::legion;

constexpr uint16_t kListened[] = {kDemesneReply, kDemesneUpgraded};
constexpr const char* kButtons[] = {"3", "4", "5", "6", "7", "8"};
constexpr const char* kFont = "song";
constexpr float kFontSize = 18;
constexpr int kZPart = 2;
constexpr float kGap = 10;
constexpr sg2d::sgColor3B kWhite{255, 255, 255}, kRed{255, 0, 0}, kYellow{255, 255, 0};
constexpr uint8_t kUpgradable = 1, kUpgraded = 2;

template <class T>
T* inRow(qv_uiedit::UEComponent* row, const char* name) {
    return row != nullptr ? dynamic_cast<T*>(row->findChildByName(name, true)) : nullptr;
}

// The row template: the file node "1" on the layout's top level (its own
// canvases are named "1" and "2" too).
qv_uiedit::UEComponent* rowTemplate(ui::UESurfaceNode* surface) {
    ui::UEPRoot* root = surface != nullptr ? surface->getRoot() : nullptr;
    return root != nullptr ? root->findChildByName("1", false) : nullptr;
}

sg2d::SGLabelTTF* addText(sg2d::SGNode* place, const std::string& words, float x, float y,
                          const sg2d::sgColor3B& c) {
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(words.c_str(), kFont, kFontSize);
    if (label == nullptr) return nullptr;
    label->setScaleY(-1);
    label->setAnchorPoint(sg2d::SGPoint(0, 1));
    label->setColor(c);
    label->setPosition(sg2d::SGPoint(x, y));
    place->addChild(label, kZPart);
    return label;
}

float widthOf(sg2d::SGLabelTTF* label) { return label != nullptr ? label->getContentSize().width : 0; }

}  // namespace

LegionManor* LegionManor::create(LegionGetInfo* owner, int) {
    auto* page = new LegionManor();
    for (uint16_t type : kListened) SendHandler::addListener(type, page);
    page->autorelease();
    if (!page->init()) return nullptr;
    page->owner = owner;
    return page;
}

LegionManor::~LegionManor() {
    for (uint16_t type : kListened) SendHandler::removeListener(type, this);
}

bool LegionManor::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionManor");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    surface->setModalBackground(false);
    ui::passTouchesThrough(surface);
    if (ui::UEPImageBox* b = surface->findImageBox("grgx")) b->setVisible(false);
    if (ui::UEPLabel* l = surface->findLabel("grgx1")) l->setVisible(false);
    if (qv_uiedit::UEComponent* templ = rowTemplate(surface)) templ->setVisible(false);
    ui::UEPScrollPan* pane = surface->findScrollPan("nrk");
    list = pane != nullptr ? pane->getScrollView() : nullptr;
    if (list != nullptr) list->scrollX = false;
    requestDemesneInfo();
    return true;
}

void LegionManor::requestDemesneInfo() {
    notice::startWaiting();
    Request request(kLookDemesne);
    SendHandler::sendRequest(&request);
}

void LegionManor::requestUpgrade(uint32_t id) {
    notice::startWaiting();
    LUpdateDemesneRequest request(id);
    SendHandler::sendRequest(&request);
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
        if (!r->success) {
            notice::redServer(r->message);
        } else {
            mcValue = r->counters[0];
            myValue = r->counters[1];
            jfValue = r->counters[2];
            items = r->items;
            refresh();
            shownRows = int(items.size());
        }
    }
    notice::stopWaiting();
}

void LegionManor::onUpgraded(NetPackage* packet) {
    ReplyHolder<LUpdateDemesneResponse> r(new LUpdateDemesneResponse());
    notice::stopWaiting();
    if (!r->decode(packet)) return;
    if (!r->success) {
        notice::redServer(r->message);
        return;
    }
    if (g_userData != nullptr) g_userData->setLegionLevel(r->result);
    if (LegionMission* missions = LegionMission::getInstance()) missions->onLegionLevelChanged(r->result);
    requestDemesneInfo();
}

void LegionManor::refresh() {
    surface->setLabelText("mc1", qv::intToString(int64_t(mcValue)));
    surface->setLabelText("my1", qv::intToString(int64_t(myValue)));
    surface->setLabelText("jf1", qv::intToString(int64_t(jfValue)));
    if (list == nullptr) return;
    for (int tag = kFirstTag; tag < kFirstTag + shownRows; ++tag) list->removeContentByTag(tag, true);
    list->scrollTo(0, 0, false);
    qv_uiedit::UEComponent* templ = rowTemplate(surface);
    const float h = templ != nullptr ? templ->getContentSize().height : 0;
    // The captions once per list: legion.ini is read afresh on every lookup.
    std::string captions[3];
    bool readable = true;
    for (int i = 0; i < 3 && readable; ++i) {
        std::optional<std::string> text = findLegionText("Legion", kRequirementKeys[i]);
        readable = text.has_value();
        if (readable) captions[i] = *text;
    }
    float y = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        buildRow(kFirstTag + int(i), y, i, readable ? captions : nullptr);
        y = float(int(y + h));
    }
}

qv_uiedit::UEComponent* LegionManor::buildRow(int tag, float y, size_t index, const std::string* captions) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv_uiedit::UEComponent* row = decoder != nullptr ? decoder->cloneComponent(surface, "1", tag) : nullptr;
    if (row == nullptr) return nullptr;
    const LegionDemesneItem& item = items[index];
    row->setPosition(sg2d::SGPoint(0, y));
    row->setTag(tag);
    row->setVisible(true);
    if (ui::UEPCanvas* place = inRow<ui::UEPCanvas>(row, "1")) {
        char path[160];
        std::snprintf(path, sizeof path, kPicture, int(item.iconNumber));
        if (ui::UIContainer* picture = ui::UIContainer::createWithImage(path)) {
            // Centred in its canvas, as on the skills page: a container
            // anchored at its corner and flipped would sit above the canvas.
            picture->setScaleY(-1);
            picture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            picture->setPosition(sg2d::SGPoint(float(int(place->getContentSize().width / 2)),
                                               float(int(place->getContentSize().height / 2))));
            place->addChild(picture, kZPart);
        }
    }
    for (const char* name : kButtons) {
        if (auto* b = inRow<ui::UEPButton>(row, name)) b->setVisible(false);
    }
    ui::UEPButton* upgrade = inRow<ui::UEPButton>(row, "7");
    if (item.state == kUpgradable && upgrade != nullptr) upgrade->setVisible(true);
    if (item.state == kUpgraded) {
        if (auto* b = inRow<ui::UEPButton>(row, "8")) b->setVisible(true);
    }
    if (upgrade != nullptr) {
        // The index, not the item's address: the next reply replaces the list.
        upgrade->setName(kUpgradeButton);
        upgrade->setTag(int(index));
    }
    if (ui::UEPCanvas* place = inRow<ui::UEPCanvas>(row, "2")) {
        const float t = float(int(place->getContentSize().height) / 3);
        sg2d::SGLabelTTF* name = addText(place, item.name, 0, 0, kWhite);
        addText(place, item.levelText, widthOf(name) + kGap, 0, kRed);
        addText(place, item.description, 0, t, kWhite);
        // Without legion.ini there are no captions: the line is left out.
        if (item.showRequirements != 0 && captions != nullptr) {
            float x = 0;
            for (int i = 0; i < 3; ++i) {
                const LegionDemesneItem::Requirement& req = item.requirements[i];
                const std::string words = captions[i] + qv::intToString(int64_t(req.value));
                sg2d::SGLabelTTF* part = addText(place, words, x, 2 * t, req.met != 0 ? kYellow : kRed);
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
        if (i >= 0 && size_t(i) < items.size()) requestUpgrade(items[size_t(i)].skillId);
    }
}

}  // namespace quorvel
