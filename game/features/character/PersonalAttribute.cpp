/*
 * Keeps the attribute page in step with server replies, the local player, who is polled twice a
 * second, and legion notices. init loads the layout and asks for the attributes; onReceived passes
 * each answer to the handler for its type. Handlers replace the reply they hold only when the new
 * one decodes, and the title picker's clicks index into the list held that way. In avatar state 2
 * the reply supplies name, health, mana and profession, and the poll leaves health and mana alone.
 */
#include "game/features/character/PersonalAttribute.h"

#include <cmath>

#include "engine/labels/SGLabelAtlas.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/UserData.h"
#include "game/features/character/CharacterRules.h"
#include "game/features/character/CharacterSupport.h"
#include "game/features/character/PeresonalDetail.h"
#include "game/net/NetPackage.h"
#include "game/net/PersonalAttributeRequest.h"
#include "game/net/PersonalAttributeResponse.h"
#include "game/net/PersonalDetailResponse.h"
#include "game/net/SendHandler.h"
#include "game/net/TitleListResponse.h"
#include "game/ui/GameFont.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/world/MoveRecord.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

using ui::setText;

constexpr uint16_t kListenedTypes[] = {PersonalAttribute::kTitleListReply, PersonalAttribute::kSetTitleReply,
                                       PersonalAttribute::kDetailReply, PersonalAttribute::kAttributeReply};
// The bars whose full width init records. setBar ignores a name that is not in this list.
constexpr const char* kBars[] = {"expshow", "hpshow", "spshow"};
// State 2 makes the page show the reply's own name, health and profession; in the other states
// these come from the local player.
constexpr int kAvatarShown = 2;
constexpr int kAvatarNone = 0;
constexpr int kAvatarFirst = 1;
constexpr int kTextNoTitles = 215;
constexpr float kRefreshSeconds = 0.5f;
constexpr const char* kLevelDigits = "fonts/lvnum.png";
constexpr int kDigitWidth = 16;
constexpr int kDigitHeight = 22;
constexpr float kTitleFontSize = 20;
constexpr const char* kMarkPicture = "ui_edit/res/big_picture/icon/icon12.png";
constexpr float kFramePadding = 10;
const sg2d::SGPoint kAttributePictureAt(90, 228);
const sg2d::SGPoint kJobPictureAt(120, 80);

uint8_t avatarState() { return g_userData != nullptr ? g_userData->getAvatarState() : 0; }

std::string pair(uint32_t a, uint32_t b) { return std::to_string(a) + "/" + std::to_string(b); }

std::string range(uint32_t low, uint32_t high) { return std::to_string(low) + "-" + std::to_string(high); }

// Turns hundredths into a percentage with two decimals: 1234 gives "12.34%" and 5 gives "0.05%".
// Dividing by 100.0 and not by 100 keeps the fraction.
std::string crit(uint16_t hundredths) { return qv::formatPlaceholders("{0%.2f}{1%s}", hundredths / 100.0, "%"); }

}  // namespace

void getAttributeText(std::string& out, int id) { out = character::text(UITextLookup::kAttribute, id); }

PersonalAttribute* PersonalAttribute::create() {
    return ui::inited(new PersonalAttribute());
}

PersonalAttribute::PersonalAttribute() : listening(this, kListenedTypes) { LegionNotifyCenter::getInstance()->addHandler(this); }

// The timer and the legion centre both hold this object as a target, so it is taken out of both
// before its memory goes.
PersonalAttribute::~PersonalAttribute() {
    unschedule(schedule_selector(PersonalAttribute::refreshBars));
    LegionNotifyCenter::getInstance()->removeHandler(this);
}

bool PersonalAttribute::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PersonalAttribute");
    if (surface == nullptr) return false;
    auto* request = new PersonalAttributeRequest();
    SendHandler::sendRequest(request);
    // Gives back the reference that new created; the page must not touch the request after this.
    request->release();
    // The page lies inside the frame: touches it does not take go on to the
    // frame's tabs and close button.
    ui::passTouchesThrough(surface);
    for (const char* name : kBars) {
        if (qv_uiedit::UEComponent* bar = surface->findComponent(name)) {
            // The width is taken while the bar still has its layout size. setBar shrinks the
            // component later, so a width read then would no longer stand for a full bar.
            barWidths[name] = float(int(bar->getContentSize().width));
            bar->setClipChildren(true);
        }
    }
    // State 0 hides both parts, 1 shows "yscz", and any other state shows "hscz". This is decided
    // once, when the page is built.
    const uint8_t state = avatarState();
    ui::UESurfaceNode::setShown(surface, "yscz", state == kAvatarFirst);
    ui::UESurfaceNode::setShown(surface, "hscz", state != kAvatarNone && state != kAvatarFirst);
    schedule(schedule_selector(PersonalAttribute::refreshBars), kRefreshSeconds);
    // Called by hand once, so that the legion name is there before any notice arrives.
    onLegionChanged();
    return true;
}

void PersonalAttribute::setBar(const char* name, double fraction) {
    qv_uiedit::UEComponent* bar = surface->findComponent(name);
    auto full = barWidths.find(name);
    if (bar == nullptr || full == barWidths.end()) return;
    // NaN has to be caught before the clamp: it compares false with both limits, would pass
    // through unchanged and then be cast to int.
    if (std::isnan(fraction)) fraction = 0;
    fraction = fraction < 0 ? 0 : fraction > 1 ? 1 : fraction;
    // The width is cut to a whole number: a third of a bar 100 wide gives 33. With clipping on,
    // the bar's children are cut off at the new width.
    bar->setContentSize(sg2d::SGSize(float(int(fraction * full->second)), bar->getContentSize().height));
    bar->setClipChildren(true);
}

void PersonalAttribute::showExperience() {
    User* me = character::localPlayer();
    if (me == nullptr) return;
    const uint32_t exp = me->getExp();
    const uint32_t next = me->getExpMax();
    setText(surface, "roleexp", pair(exp, next));
    // 0 of 0 reads as no progress, some of 0 as a full bar.
    setBar("expshow", next == 0 ? (exp == 0 ? 0.0 : 1.0) : double(exp) / double(next));
}

// A maximum of 0 gives an empty bar whatever the current value is, unlike the experience bar,
// which shows full for some of 0.
void PersonalAttribute::showHealthAndMana(uint32_t hp, uint32_t maxHp, uint32_t mp, uint32_t maxMp) {
    setText(surface, "rolehp", pair(hp, maxHp));
    setBar("hpshow", maxHp == 0 ? 0.0 : double(hp) / double(maxHp));
    setText(surface, "rolesp", pair(mp, maxMp));
    setBar("spshow", maxMp == 0 ? 0.0 : double(mp) / double(maxMp));
}

void PersonalAttribute::refreshBars(float) {
    if (surface == nullptr) return;
    showExperience();
    // Experience goes on refreshing in state 2, but health and mana must stay as onAttributes
    // wrote them; otherwise the local player's figures would replace them within half a second.
    if (avatarState() == kAvatarShown) return;
    if (User* me = character::localPlayer()) {
        showHealthAndMana(uint32_t(me->getHp()), uint32_t(me->getMaxHp()), uint32_t(me->getMp()),
                          uint32_t(me->getMaxMp()));
    }
}

// The arguments are not used, since the name is read afresh from the user data. Without user data
// the label is emptied.
void PersonalAttribute::onLegionChanged(int, int) {
    setText(surface, "legionshow", g_userData != nullptr ? g_userData->legion().legionName : std::string());
}

void PersonalAttribute::onReceived(NetPackage* packet) {
    if (packet == nullptr || surface == nullptr) return;
    switch (packet->getType()) {
        case kTitleListReply: onTitleList(packet); break;
        case kDetailReply: onDetails(packet); break;
        case kAttributeReply: onAttributes(packet); break;
        default: break;  // the set-title answer changes nothing here
    }
}

// Waiting ends first, whatever the packet holds. If decoding fails, the picker opens with the last
// good list; if there has never been one, nothing opens.
void PersonalAttribute::onTitleList(NetPackage* packet) {
    notice::stopWaiting();
    ReplyHolder<TitleListResponse> list = decodeReply<TitleListResponse>(packet, kTitleListReply);
    if (list) {
        titleList = std::move(list);
    } else {
        sg2d::SGLogWarning("PersonalAttribute: title list refused or damaged, the last one is shown");
    }
    if (titleList) showTitlePicker();
}

void PersonalAttribute::onDetails(NetPackage* packet) {
    ReplyHolder<PersonalDetailResponse> details = ui::waitedAnswer<PersonalDetailResponse>(
        packet, kDetailReply, "PersonalAttribute", "damaged details open no window");
    if (!details) return;
    // Replacing the held reply does not disturb a detail window that is already open, because that
    // window wrote its texts when it was created.
    detailReply = std::move(details);
    MenuManage* stack = character::hudStack();
    PeresonalDetail* window = PeresonalDetail::create(detailReply.get());
    if (stack != nullptr && window != nullptr) stack->addMenu(window, 0);
}

void PersonalAttribute::onAttributes(NetPackage* packet) {
    ReplyHolder<PersonalAttributeResponse> reply = ui::loggedReply<PersonalAttributeResponse>(
        packet, kAttributeReply, "PersonalAttribute", "attributes damaged, the page stays as it was");
    if (!reply) return;
    attributeReply = std::move(reply);
    const PersonalAttributeResponse& a = *attributeReply;
    User* me = character::localPlayer();
    const bool avatarShown = avatarState() == kAvatarShown;
    // The new maxima go into the player before refreshBars further down reads them, so the bars
    // are measured against the fresh values. In avatar state 2 the player's own maxima are left
    // untouched.
    if (!avatarShown && me != nullptr) {
        me->setMaxHp(int32_t(a.hitPoints));
        me->setMaxMp(int32_t(a.spiritPoints));
    }
    showLevel(a.level);
    setText(surface, "poxx", a.poxxText);
    setText(surface, "jxz", a.jxzText);
    setText(surface, "titleshow", a.title);
    if (qv_uiedit::UEComponent* title = surface->findComponent("titleshow")) title->setTouchEnabled(true);
    setText(surface, "powershow", std::to_string(a.strength));
    setText(surface, "agilityshow", std::to_string(a.agility));
    setText(surface, "intelligenceshow", std::to_string(a.intelligence));
    setText(surface, "spiritshow", std::to_string(a.spirit));
    setText(surface, "physicalattacksshow", range(a.physicalAttackMin, a.physicalAttackMax));
    setText(surface, "magicalattacksshow", range(a.magicalAttackMin, a.magicalAttackMax));
    setText(surface, "physicaldefenseshow", std::to_string(a.physicalDefence));
    setText(surface, "magicdefenseshow", std::to_string(a.magicDefence));
    setText(surface, "physicalcritshow", crit(a.physicalCritRate));
    setText(surface, "magiccritshow", crit(a.magicalCritRate));
    setText(surface, "jjjf", std::to_string(a.jjjfPoints));
    setText(surface, "zcjf", std::to_string(a.zcjfPoints));
    // Speed is the local player's even in avatar state 2. Without a player the label is emptied.
    setText(surface, "speedshow", me != nullptr ? std::to_string(me->getSpeed()) : std::string());
    showExperience();
    if (avatarShown) {
        setText(surface, "nameshow", a.roleName);
        // One figure serves as both current value and maximum, so 800 hit points read "800/800"
        // with a full bar.
        showHealthAndMana(a.hitPoints, a.hitPoints, a.spiritPoints, a.spiritPoints);
        showPictures(a.profession);
    } else {
        setText(surface, "nameshow", me != nullptr ? me->getName() : std::string());
        refreshBars();
        showPictures(me != nullptr ? me->getProfession() : 0);
    }
}

// Draws the level from a picture of digits, in cells 16 wide and 22 high that start at '0'. The
// old number is removed first, so if the picture cannot be loaded the holder is left empty instead
// of showing an outdated level.
void PersonalAttribute::showLevel(uint16_t level) {
    qv_uiedit::UEComponent* holder = surface->findComponent("rolelevel");
    if (holder == nullptr) return;
    holder->removeChildByTag(kLevelTag, true);
    sg2d::SGLabelAtlas* digits =
        sg2d::SGLabelAtlas::create(std::to_string(level).c_str(), kLevelDigits, kDigitWidth, kDigitHeight, '0');
    if (digits == nullptr) return;
    const sg2d::SGSize& size = holder->getContentSize();
    digits->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    digits->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    digits->setScaleY(-1);
    holder->addChild(digits, 0, kLevelTag);
}

// The profession is the caller's choice, while gender and nation come from the user data in every
// avatar state. Each canvas is handled on its own: a missing canvas or picture skips that one and
// the loop goes on.
void PersonalAttribute::showPictures(int profession) {
    const int gender = g_userData != nullptr ? g_userData->role().gender : 0;
    const int nation = g_userData != nullptr ? g_userData->role().nation : 0;
    struct Place {
        const char* canvas;
        std::string path;
        sg2d::SGPoint at;
    };
    const Place places[] = {{"roleshow", character::attributePicturePath(profession, gender, nation), kAttributePictureAt},
                            {"job", character::jobPicturePath(profession), kJobPictureAt}};
    for (const Place& p : places) {
        qv_uiedit::UEComponent* canvas = surface->findComponent(p.canvas);
        if (canvas == nullptr) continue;
        canvas->removeChildByTag(kPictureTag, true);
        sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(p.path.c_str());
        sg2d::SGLog("PersonalAttribute: picture is %s", p.path.c_str());
        if (picture == nullptr) continue;
        picture->setPosition(p.at);
        picture->setScaleY(-1);
        canvas->addChild(picture, 0, kPictureTag);
    }
}

// Builds the picker anew from the held list: it loads the layout into the page's "kuang", places
// it by the title button, fills one entry for each title and then fits the frame to them.
// titleList must be set, which onTitleList checks before calling.
void PersonalAttribute::showTitlePicker() {
    const TitleListResponse& list = *titleList;
    // The picker holds at most 255 entries.
    const size_t count = list.getTitleCount() & 0xff;
    if (count == 0) {
        PopUpNode::addPopUp(character::popUps(), "personal_ok", "",
                            character::text(UITextLookup::kWarning, kTextNoTitles), nullptr, 0, 0, 0, 0, false,
                            ui::kWhite);
        return;
    }
    qv_uiedit::UEComponent* kuang = surface->findComponent("kuang");
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (kuang == nullptr || decoder == nullptr) return;
    kuang->removeChildByTag(kTitlePickerTag, true);
    // The old picker was just removed by its tag, so the pointer to it is cleared at once and
    // cannot be used while the new layout loads.
    titleListSurface = nullptr;
    titleListSurface = ui::UEEditDecode::loadBoundSurface(kuang, this, kTitleLayout, "PersonalAttribute", 0, kTitlePickerTag);
    if (titleListSurface == nullptr) return;
    // With this component taking touches, a click beside the entries also reaches
    // onComponentClicked, which closes the picker and switches the touches off again.
    if (qv_uiedit::UEComponent* all = surface->findComponent("totalcontainers")) all->setTouchEnabled(true);

    ui::UESurfaceNode* s = titleListSurface;
    // The page lets touches through, but the picker has to keep them, or picking a title would
    // also press whatever lies beneath.
    s->setSwallowTouches(true);
    ui::frameTakesNoTouch(s);
    s->setVisible(true);
    // This "kuang" is the picker's own frame, not the page component of the same name that the
    // picker was loaded into.
    qv_uiedit::UEComponent* frame = s->findComponent("kuang");
    ui::UEPScrollPan* pane = s->findScrollPan("gun");
    qv_uiedit::UEComponent* templ = s->findComponent("kuang1");
    if (frame == nullptr || pane == nullptr || templ == nullptr) {
        sg2d::SGLogWarning("PersonalAttribute: the title picker misses its frame, pane or entry");
        return;
    }
    frame->setPosition(sg2d::SGPoint(0, 0));
    if (qv_uiedit::UEComponent* button = surface->findComponent("titleshow")) {
        s->setPosition(sg2d::SGPoint(button->getPositionX(), button->getPositionY() + button->getContentSize().height));
    }
    pane->setTouchEnabled(true);
    frame->setContentSize(sg2d::SGSize(frame->getContentSize().width, kTitleFrameHeight));
    const float x0 = float(int(templ->getPositionX()));
    const float y0 = float(int(templ->getPositionY()));
    const sg2d::SGSize entrySize = templ->getContentSize();
    float below = y0;
    for (size_t i = 0; i < count; ++i) {
        qv_uiedit::UEComponent* entry = templ;
        // Entry 0 is the layout's own entry and stays where it is. Each later one is a clone set
        // one entry height further on: starting at 4 with a height of 30, the entries lie at 4, 34
        // and 64. If a clone fails, the list ends with the entries made so far.
        if (i > 0) {
            entry = decoder->cloneComponent(s, "kuang1", int(i));
            if (entry == nullptr || pane->getScrollView() == nullptr) break;
            below += entry->getContentSize().height;
            entry->setPosition(sg2d::SGPoint(x0, below));
            entry->setVisible(true);
            pane->getScrollView()->addContent(entry);
        }
        // The tag carries the index into the title list; onComponentClicked reads it back from the
        // clicked "pindao" to find the name and id.
        if (sg2d::SGNode* pick = entry->findChildByName("pindao", true)) pick->setTag(int(i));
        // The last entry hides its "xian": of three entries, 0 and 1 keep theirs and 2 does not.
        if (sg2d::SGNode* line = entry->findChildByName("xian", true)) line->setVisible(i + 1 < count);
        if (sg2d::SGLabelTTF* name =
                sg2d::SGLabelTTF::create(list.titleNames[i].c_str(), ui::kGameFont, kTitleFontSize)) {
            name->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            name->setScaleY(-1);
            name->setPosition(sg2d::SGPoint(entrySize.width / 2, entrySize.height / 2));
            entry->addChild(name, 1, kTitleLabelTag);
        }
        if (list.titleStates[i] != 0) {
            if (ui::UIContainer* mark = ui::UIContainer::createWithImage(kMarkPicture)) {
                mark->setScaleY(-1);
                mark->setAnchorPoint(sg2d::SGPoint(0, 1));
                mark->setPosition(sg2d::SGPoint(-6, -2));
                entry->addChild(mark, 2, kMarkTag);
            }
        }
    }
    sg2d::SGLogDebug("PersonalAttribute: h is %f", double(pane->getContentSize().height));
    const float total = float(int(float(count) * entrySize.height));
    // A list taller than kTitleFrameHeight gets a frame as high as the pane's layout height; a
    // shorter one gets a frame that fits. Five entries of 30 make 150, so if that is within the
    // limit the frame becomes 160 high.
    if (total > kTitleFrameHeight) {
        frame->setContentSize(sg2d::SGSize(frame->getContentSize().width, pane->getContentSize().height));
    } else {
        frame->setClipChildren(true);
        frame->setContentSize(sg2d::SGSize(frame->getContentSize().width, total + kFramePadding));
    }
    pane->setClipChildren(true);
    // The pane is derived from the frame, so the frame must have its final size by now. A frame
    // 160 high gives a pane of 150, set 5 in, which leaves an even margin at both ends.
    pane->setContentSize(
        sg2d::SGSize(frame->getContentSize().width, frame->getContentSize().height - kFramePadding));
    pane->setPosition(sg2d::SGPoint(0, kFramePadding / 2));
}

void PersonalAttribute::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    // An open picker takes every click first. Whatever was hit, the picker is hidden and the click
    // goes no further, so "b1" sends nothing at that moment; only a "pindao" goes on to choose a
    // title.
    if (titleListSurface != nullptr && titleListSurface->isVisible()) {
        titleListSurface->setVisible(false);
        if (qv_uiedit::UEComponent* all = surface->findComponent("totalcontainers")) all->setTouchEnabled(false);
        if (name != "pindao" || component == nullptr || !titleList) return;
        const int index = component->getTag();
        // The index is checked against the list held now, because a newer reply may have replaced
        // it. With three titles, 0 to 2 pass.
        if (index < 0 || size_t(index) >= titleList->getTitleCount()) return;
        // The label changes at once, without waiting for the server. onReceived does nothing with
        // the set-title answer, so the next attributes reply is what writes this label again.
        setText(surface, "titleshow", titleList->titleNames[size_t(index)]);
        SendHandler::sendTitle6402(titleList->titleIds[size_t(index)]);
        return;
    }
    // Neither branch opens anything itself: the answers arrive in onReceived, where the title list
    // opens the picker and the details open their window.
    if (name == "titleshow") {
        SendHandler::sendTitleListQuery();
    } else if (name == "b1") {
        notice::startWaiting();
        SendHandler::sendAttribute3521();
    }
}

}  // namespace quorvel
