/*
 * Fills the evolution layout with one reply's data and turns clicks on it into a request, an item
 * detail or a close. setData must run before showEvolveInfo, which draws from the copied fields
 * and takes the mount's name from the stable's current selection. The item id travels from drawing
 * to clicking as the tag of its material canvas. The stable is told to forget the page on close
 * and again on destruction, and may itself already be gone by then.
 */
#include "game/features/mounts/CMountsEvolveUI.h"

#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/core/QualityColours.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

constexpr int kTextEffect = 8;
constexpr int kCentred = 1;
const float kBlack[4] = {0, 0, 0, 1};
constexpr int kNoTag = -1, kFrameStyle = 0;
// Below the default order of 0, so siblings left at 0 are drawn over the part.
constexpr int kZCostBehind = -1;

using ui::show;

}  // namespace

CMountsEvolveUI* CMountsEvolveUI::create() {
    return ui::inited(new CMountsEvolveUI());
}

// Covers a page destroyed without close having run; after a normal close the stable hears of the
// same page a second time.
CMountsEvolveUI::~CMountsEvolveUI() {
    if (CMountsUI* stable = CMountsUI::getInstance(true)) stable->forgetPage(this);
}

bool CMountsEvolveUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "CMountsEvolveUI");
    return surface != nullptr;
}

// beginClose lets one call through, so a repeated close does not reach the stable again.
void CMountsEvolveUI::close() {
    if (!beginClose()) return;
    if (CMountsUI* stable = CMountsUI::getInstance(true)) stable->forgetPage(this);
}

// Copies the fields and draws nothing; the labels change when showEvolveInfo runs.
void CMountsEvolveUI::setData(const MountEvolvePage& page) {
    mountId = page.mountId;
    qualityNow = page.qualityNow;
    qualityAfter = page.qualityAfter;
    goldCost = page.goldCost;
    diamondCost = page.diamondCost;
    materials = page.materials;
}

// The anchor is the text's middle, so `at` is where its centre lands, not a corner.
TextShow* CMountsEvolveUI::createNameText(const sg2d::SGPoint& at, const std::string& name, int width,
                                          unsigned quality) {
    TextShow* t = TextShow::create(width, kTextEffect, kBlack);
    t->setText(name, int(qualityColour(quality)), kCentred, nullptr);
    t->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    t->setPosition(at);
    return t;
}

// Returns null when no icon could be made. The icon is placed for a parent of size `canvas` but
// not attached, so the caller has to add it.
sg2d::SGNode* CMountsEvolveUI::createMaterialIcon(uint32_t iconId, uint8_t quality, const sg2d::SGSize& canvas) {
    ItemShow* icon = ItemShow::create(kNoTag, kFrameStyle, canvas, true);
    if (icon == nullptr) return nullptr;
    icon->setItemData(int16_t(iconId), 0, int8_t(quality), 0);
    icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    icon->setPosition(sg2d::SGPoint(canvas.width / 2, canvas.height / 2));
    return icon;
}

// Names and icons are added as new children without removing earlier ones, so this is meant to run
// once per page.
void CMountsEvolveUI::showEvolveInfo() {
    CMountsUI* stable = CMountsUI::getInstance(true);
    const MountRecord mount = stable != nullptr ? stable->getSelectedMount() : MountRecord();
    // Id 0 stands for no selected mount, which is also what the default record gives when there is
    // no stable.
    if (mount.id == 0 || surface == nullptr) return;
    int k = 0;
    for (const char* name : {"zqjj1", "zqjj2"}) {
        if (qv_uiedit::UEComponent* label = surface->findComponent(name)) {
            const sg2d::SGSize size = label->getContentSize();
            label->addChild(createNameText(sg2d::SGPoint(size.width / 2, size.height / 2), mount.name,
                                           int(size.width), k == 0 ? qualityNow : qualityAfter));
        }
        // Counts even when a label is absent, so the second name still gets the later quality's
        // colour.
        ++k;
    }
    // The layout counts from 1 while the vector counts from 0: materials[0] goes to canvas "1" and
    // count label "cll1".
    for (size_t i = 0; i < materials.size(); ++i) {
        const int n = int(i) + 1;
        const MountEvolvePage::Material& m = materials[i];
        if (qv_uiedit::UEComponent* canvas = surface->findComponent(std::to_string(n))) {
            if (sg2d::SGNode* icon = createMaterialIcon(m.iconId, m.quality, canvas->getContentSize())) {
                canvas->addChild(icon);
            }
            // onComponentClicked reads this tag back as the item id, so it is set even when no
            // icon could be made.
            canvas->setTag(int(m.itemId));
        }
        setMaterialCount(qv::formatPlaceholders("cll{0%d}", n), m.owned, m.required);
    }
    // Exactly one price must be non-zero. A cost of 500 gold and 0 diamonds shows the gold parts;
    // two zeros or two prices leave the cost area as the layout has it.
    if (goldCost != 0 && diamondCost == 0) {
        showCostKind(true);
        setNumberLabel("goldshowed", goldCost);
        setNumberLabel("goldshowed2", g_userData != nullptr ? g_userData->getGold() : 0);
    } else if (goldCost == 0 && diamondCost != 0) {
        showCostKind(false);
        setNumberLabel("goldshowed", diamondCost);
        setNumberLabel("goldshowed2", g_userData != nullptr ? g_userData->getDiamond() : 0);
    }
}

void CMountsEvolveUI::showCostKind(bool gold) {
    if (surface == nullptr) return;
    show(surface->findComponent("goldimage"), gold);
    show(surface->findComponent("goldimage1"), gold);
    for (const char* name : {"zuanimage", "zuanimage1"}) {
        qv_uiedit::UEComponent* c = surface->findComponent(name);
        if (c == nullptr) continue;
        if (!gold) c->setZOrder(kZCostBehind);
        c->setVisible(!gold);
    }
}

// With 3 owned of 5 required the label turns red and reads "3/5"; with 5 of 5 it keeps its colour.
void CMountsEvolveUI::setMaterialCount(const std::string& name, uint32_t owned, uint32_t required) {
    ui::UEPLabel* label = surface != nullptr ? surface->findLabel(name) : nullptr;
    if (label == nullptr) return;
    if (int32_t(owned) < int32_t(required)) {
        if (sg2d::SGLabelNativeFont* l = label->getLabel()) l->setColor(sg2d::sgc3(0xFF, 0, 0));
    }
    ui::UESurfaceNode::setLabelText(label, qv::formatPlaceholders("{0%d}/{1%d}", int64_t(owned), int64_t(required)));
}

void CMountsEvolveUI::setNumberLabel(const std::string& name, int64_t value) {
    if (surface != nullptr) surface->setLabelText(name, std::to_string(value));
}

void CMountsEvolveUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing()) return;
    if (name == "close") {
        close();
    } else if (name == "b4") {
        notice::startWaiting();
        // Sends the id that came with the page's data, so the request concerns that mount even if
        // the stable's selection has moved since.
        SendHandler::sendMount601B(mountId);
    } else if ((name == "1" || name == "2") && component != nullptr) {
        notice::startWaiting();
        if (ItemDetail* detail = ItemDetail::createWithGemDetail(uint32_t(component->getTag()))) {
            if (MenuManage* hud = items::hudStack()) hud->addMenu(detail, 0);
        }
    }
}

}  // namespace quorvel
