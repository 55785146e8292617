/*
 * Builds a list of profession rows from codes and keeps one of them selected, with its picture,
 * text and animated figure beside it. Both init paths load their layout first, then run buildList,
 * which selects the first usable row, then showDescription, which reads that selection. A row
 * click moves the selection; the other buttons either send a request at once or ask through a
 * pop-up whose answer comes back in actionPerformed. Server replies enter through onReceived and
 * change the selected row, the buttons and the price. selectedRow, selectedCode and selectedIndex
 * describe the same choice and have to change together.
 */
#include "game/features/avatar/AvatarChange.h"

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGRepeatForever.h"
#include "engine/actions/SGSequence.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/avatar/AvatarMenuUI.h"
#include "game/features/avatar/AvatarRules.h"
#include "game/net/AvatarMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/LayoutPictureLayer.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/Player.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

// The types given to the listener table match the cases in onReceived; a type added here without a
// case there would be dropped by the default branch.
constexpr uint16_t kListened[] = {msg::avatar::kProfChangeResult, msg::avatar::kProfBuyReply};
constexpr const char* kLayoutPictures = "ui_edit/res/";
constexpr int kFacingDown = 2;
constexpr float kFigureLift = 50;
constexpr float kDescriptionMargin = 10;
constexpr int kDescriptionEffect = 4;
constexpr int kDescriptionColour = 0x0FFFFFFF;
const float kBlack[4] = {0, 0, 0, 1};

std::string text(int table, int id) { return UITextLookup::get(table, id); }

// A picture of the layouts' folder as the layouts load theirs.
qv::UILayerImage* picture(const std::string& path) {
    std::string name = path;
    // Only a prefix at the very start is cut: "ui_edit/res/a.png" gives the name "a.png", while
    // the second argument below keeps the full path. A path from another folder is used as its own
    // name.
    if (name.rfind(kLayoutPictures, 0) == 0) name = name.substr(std::char_traits<char>::length(kLayoutPictures));
    qv::UILayerImage* layer = ui::layoutPictureLayer(name, path);
    if (layer == nullptr) sg2d::SGLogWarning("AvatarChange: no picture %s", path.c_str());
    return layer;
}

// Does nothing when the avatar frame is not open, so callers need not check; the selection window
// can run without it.
void closeFrame() {
    if (AvatarMenuUI* frame = AvatarMenuUI::getInstance()) frame->close();
}

}  // namespace

// Only stores its arguments; the surface stays null and no row exists until one of the init
// methods has run.
AvatarChange::AvatarChange(std::vector<int> codes, std::vector<uint8_t> owned, int price, bool change)
    : professions(std::move(codes)),
      ownedFlags(std::move(owned)),
      cost(price),
      changePage(change),
      listening(this, kListened) {}

// The pop-ups were given this object as their listener, so they must go before it does. The cast
// picks the ActionListener base, whose address differs from that of the whole object under
// multiple inheritance.
AvatarChange::~AvatarChange() { PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this)); }

AvatarChange* AvatarChange::createForSelection(const std::vector<uint32_t>& list) {
    // With no owned flags, buildList gives each row -1, and neither the mark nor the buy and
    // switch buttons are touched. The price of 0 is not shown on this window.
    std::vector<int> codes(list.begin(), list.end());
    return ui::SetUpMaker::setUpOrDrop(new AvatarChange(std::move(codes), {}, 0, false), &AvatarChange::initSelection);
}

AvatarChange* AvatarChange::createForChange(const AvatarProfChangeResponse& list) {
    std::vector<int> codes;
    std::vector<uint8_t> owned;
    // Codes and flags are pushed in pairs, so the same index in both vectors means the same
    // profession; buildList relies on this.
    for (const AvatarProfChangeResponse::Entry& e : list.entries) {
        codes.push_back(int(e.code));
        owned.push_back(e.owned);
    }
    return ui::SetUpMaker::setUpOrDrop(new AvatarChange(std::move(codes), std::move(owned), int(list.getPrice()), true),
                                       &AvatarChange::initChange);
}

bool AvatarChange::initSelection() {
    // The waiting notice ends before the layout is loaded, so it does not stay up when loading
    // fails and the method returns early.
    notice::stopWaiting();
    setupWindow(true, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kSelectionLayout, "AvatarChange");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    // The character's profession window, in its avatar variant.
    for (auto [hidden, shown] : {std::pair{"bt", "hsbt"}, std::pair{"zyxz", "hszyxz"}, std::pair{"qd", "hsqd"}}) {
        ui::UESurfaceNode::setShown(surface, hidden, false);
        ui::UESurfaceNode::setShown(surface, shown, true);
    }
    // The list comes first because it sets selectedCode, which showDescription needs to pick the
    // picture, text and figure.
    buildList();
    showDescription();
    return true;
}

bool AvatarChange::initChange() {
    notice::stopWaiting();
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kChangeLayout, "AvatarChange");
    if (surface == nullptr) return false;
    ui::passTouchesThrough(surface);
    buildList();
    showDescription();
    surface->setLabelText("1", std::to_string(cost));
    surface->setLabelText("2", std::to_string(g_userData != nullptr ? g_userData->getDiamond() : 0));
    return true;
}

void AvatarChange::close() {
    requestClose();
}

// A picture that cannot be loaded leaves the row's current image in place, and the two images are
// handled separately, so one may change without the other.
void AvatarChange::setRowPictures(ui::UEPToggleButton* row, int code) {
    const avatar::ProfessionRow* r = avatar::professionRow(code);
    if (r == nullptr || row == nullptr) return;
    if (qv::UILayerImage* up = picture(avatar::rowPicturePath(r->normalPicture, false))) row->setImageUp(up);
    if (qv::UILayerImage* down = picture(avatar::rowPicturePath(r->checkedPicture, true))) row->setImageDown(down);
}

void AvatarChange::buildList() {
    qv_uiedit::UEComponent* templ = surface->findComponent("zy99");
    ui::UEPScrollPan* pane = surface->findScrollPan("hsgdk");
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (templ == nullptr || pane == nullptr || pane->getScrollView() == nullptr || decoder == nullptr) {
        sg2d::SGLogWarning("AvatarChange: the layout has no profession list");
        return;
    }
    // The template only supplies position and size for the clones. It is hidden here, and each
    // clone is made visible again below.
    templ->setVisible(false);
    const int x = int(templ->getPositionX());
    const int y = int(templ->getPositionY());
    const int h = int(templ->getContentSize().height);
    for (size_t i = 0; i < professions.size(); ++i) {
        // Only the low byte counts, the same width that the send calls use: 0x105 would become 5.
        const int code = professions[i] & 0xFF;
        if (avatar::professionRow(code) == nullptr) continue;
        auto* row = dynamic_cast<ui::UEPToggleButton*>(decoder->cloneComponent(surface, "zy99", int(i)));
        if (row == nullptr) continue;
        // Rows are placed by the number already built, not by i, so a skipped code leaves no gap.
        // With y = 10 and h = 60, the third row lands at 10 + 2 * (60 + 25) = 180.
        const int n = int(rows.size());
        row->setVisible(true);
        row->setPosition(sg2d::SGPoint(float(x), float(y + n * (h + kRowGap))));
        // This name is what onComponentClicked receives, so it decides whether a click also
        // updates the buy and switch buttons. The tag below carries the code that selectRow reads
        // back.
        row->setName(changePage ? kChangeRow : kSelectRow);
        row->setTag(code);
        row->setKeepChecked(true);
        setRowPictures(row, code);
        // Indexed by i, the place in the received list, since skipped codes still take up a flag.
        // -1 means ownership is unknown.
        const int owned = i < ownedFlags.size() ? int(ownedFlags[i]) : -1;
        if (changePage && owned >= 0) {
            if (qv_uiedit::UEComponent* mark = decoder->cloneComponent(surface, "yy99", int(i))) {
                // The mark is cloned for unowned professions too and merely hidden, so that
                // onBuyResult can find it by its tag and show it.
                mark->setVisible(owned != 0);
                mark->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
                const sg2d::SGSize size = row->getContentSize();
                // For a row of 200 by 60 the mark's centre lies at (20, 30), near the left edge.
                mark->setPosition(sg2d::SGPoint(0.1f * size.width, 0.5f * size.height));
                row->addChild(mark, 1, kOwnedMarkTag);
            }
        }
        rows.push_back({row, owned});
        // The first row actually built becomes the selection, even if earlier codes were skipped.
        // selectRow is not used here; the init methods draw the description afterwards.
        if (n == 0) {
            row->setChecked(true);
            selectedRow = row;
            selectedCode = code;
            selectedIndex = avatar::professionIndex(code);
            if (changePage) showOwnedState(owned);
        }
        pane->getScrollView()->addContent(row);
    }
}

// Returns a pointer into the rows vector, valid only while no row is added; buildList is the one
// place that adds them. Null means the component is not a row.
AvatarChange::Row* AvatarChange::findRow(const qv_uiedit::UEComponent* component) {
    for (Row& r : rows) {
        if (r.button == component) return &r;
    }
    return nullptr;
}

// The old row is unchecked by hand, except when the same row is clicked again. In that case the
// description and figure are still rebuilt, which restarts the showcase.
void AvatarChange::selectRow(ui::UEPToggleButton* row) {
    if (selectedRow != nullptr && selectedRow != row) selectedRow->setChecked(false);
    row->setChecked(true);
    selectedCode = row->getTag();
    selectedIndex = avatar::professionIndex(selectedCode);
    showDescription();
    selectedRow = row;
}

void AvatarChange::showDescription() {
    if (professions.empty()) return;
    const avatar::ProfessionRow* row = avatar::professionRow(selectedCode);
    if (row == nullptr) return;
    if (ui::UEPImageBox* box = surface->findImageBox("zy")) {
        if (qv::UILayerImage* image = picture(avatar::largeJobPicturePath(selectedCode))) box->setImage(image);
    }
    if (qv_uiedit::UEComponent* canvas = surface->findComponent("zyms")) {
        // The old text is removed first; otherwise each selection would lay a new text over the
        // last one.
        canvas->removeAllChildrenWithCleanup(true);
        if (TextShow* t = TextShow::create(int(canvas->getContentSize().width - kDescriptionMargin),
                                           kDescriptionEffect, kBlack)) {
            t->setText(text(UITextLookup::kRoleIntro, row->introText), kDescriptionColour, 0, nullptr);
            canvas->addChild(t);
        }
    }
    showPreview();
}

void AvatarChange::showPreview() {
    qv_uiedit::UEComponent* stage = surface->findComponent("zhiye");
    const avatar::ProfessionRow* row = avatar::professionRow(selectedCode);
    if (stage == nullptr || row == nullptr) return;
    // Removes the previous figure together with its running showcase, so only one figure is ever
    // on the stage.
    stage->removeAllChildrenWithCleanup(true);
    Player* figure = Player::create();
    if (figure == nullptr) return;
    figure->setFullQuality(1);
    User* me = worldscene::ownPlayer();
    figure->setGender(me != nullptr ? me->getGender() : 0);
    figure->setNation(me != nullptr ? me->getNation() : 0);
    figure->setProfession(uint8_t(selectedCode));
    // Gender and profession are set beforehand, because the default look is loaded from the gender
    // read back from the figure. Without an own player, gender and nation fall back to 0.
    figure->loadDefaultAppearance(figure->getGender(), selectedCode);
    figure->resetAppearance();
    figure->setBodyEffect(row->bodyEffect);
    figure->setWeaponKind(int16_t(avatar::weaponKindOf(selectedCode)));
    const sg2d::SGSize size = stage->getContentSize();
    figure->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2 + kFigureLift));
    figure->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    // Resets the showcase so that a newly selected profession starts from the same step as the one
    // before it.
    showcaseStep = -1;
    // One round shows a skill, waits 1 s, shows the next and waits 1.5 s, so it repeats every 2.5
    // s. The closing nullptr ends the argument list.
    sg2d::SGSequence* loop = sg2d::SGSequence::create(
        sg2d::SGCallFunc::create(this, callfunc_selector(AvatarChange::playPreviewSkill)),
        sg2d::SGDelayTime::create(kFirstWait),
        sg2d::SGCallFunc::create(this, callfunc_selector(AvatarChange::playPreviewSkill)),
        sg2d::SGDelayTime::create(kSecondWait), nullptr);
    if (loop != nullptr) figure->runAction(sg2d::SGRepeatForever::create(loop));
    stage->addChild(figure, 0, kFigureTag);
    stage->setVisible(true);
}

// Looks the figure up by tag each time instead of keeping a pointer, since showPreview replaces
// the figure with every selection.
Player* AvatarChange::getPreview() const {
    qv_uiedit::UEComponent* stage = surface != nullptr ? surface->findComponent("zhiye") : nullptr;
    return stage != nullptr ? dynamic_cast<Player*>(stage->getChildByTag(kFigureTag)) : nullptr;
}

void AvatarChange::playPreviewSkill() {
    Player* figure = getPreview();
    showcaseStep = avatar::nextShowcaseStep(showcaseStep);
    if (figure == nullptr) return;
    const avatar::ShowcaseStep step = avatar::showcaseStep(selectedIndex, showcaseStep);
    figure->playEffectOnce(step.effect, kFacingDown, step.sound);
    figure->fireSkill(0);
}

// 1 shows the switch button, 0 shows the purchase controls, and -1 hides both groups.
void AvatarChange::showOwnedState(int owned) {
    ui::UESurfaceNode::setShown(surface, "b10", owned == 1);
    for (const char* name : {"b11", "wmts1", "wmts2", "1", "unname1"}) {
        ui::UESurfaceNode::setShown(surface, name, owned == 0);
    }
}

// The selected row takes over the code confirmed by the server: its tag changes too, so a later
// click on it selects the new code.
void AvatarChange::applyChangedProfession(int code) {
    selectedCode = code;
    selectedIndex = avatar::professionIndex(code);
    if (selectedRow != nullptr) {
        selectedRow->setTag(code);
        setRowPictures(selectedRow, code);
    }
    showDescription();
    showOwnedState(1);
}

void AvatarChange::ask(const std::string& okCommand, const std::string& message) {
    PopUpNode::addPopUp(GameScene::currentPopUps(), okCommand, kCancel, message, this, 0, 0, 0, 0, false, ui::kWhite);
}

void AvatarChange::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
    } else if (name == "hsqd") {
        // Without a selected row there is no code to ask about or send, so the three request
        // buttons do nothing.
        if (selectedRow == nullptr) return;
        ask(kSelected, qv::formatPlaceholders(text(UITextLookup::kUtil, kTextChoose),
                                              text(UITextLookup::kAttribute, selectedCode)));
    } else if (name == "b11") {
        if (selectedRow == nullptr) return;
        ask(kBuy, qv::formatPlaceholders(text(UITextLookup::kUtil, kTextBuy), cost,
                                         text(UITextLookup::kAttribute, selectedCode)));
    } else if (name == "b10") {
        if (selectedRow == nullptr) return;
        SendHandler::sendAvatar7327(uint8_t(selectedCode));
        User* me = worldscene::ownPlayer();
        // The frame closes at once only if the player is already in the avatar form; otherwise the
        // page stays open and handles the reply in onChangeResult.
        if (me != nullptr && me->getAvatarState() == Player::kInAvatarForm) closeFrame();
    } else if (name == kSelectRow || name == kChangeRow) {
        Row* row = findRow(component);
        if (row == nullptr) return;
        selectRow(row->button);
        if (name == kChangeRow) showOwnedState(row->owned);
    }
}

// The commands come from the pop-ups opened by this class. Cancel has no branch, so it changes
// nothing here.
void AvatarChange::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    const std::string& command = action->getCommand();
    if (command == kSelected) {
        SendHandler::sendAvatar7304(uint8_t(selectedCode));
        close();
        closeFrame();
    } else if (command == kBuy) {
        notice::startWaiting();
        SendHandler::sendAvatarBuy(uint8_t(selectedCode));
    } else if (command == kChangeForm) {
        notice::startWaiting();
        SendHandler::sendAvatarChange();
        closeFrame();
    }
}

void AvatarChange::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::avatar::kProfChangeResult: onChangeResult(packet); break;
        case msg::avatar::kProfBuyReply: onBuyResult(packet); break;
        default: return;
    }
    // Reached after either reply, including refused and unreadable ones, so a request never leaves
    // the waiting notice up once its answer is in.
    notice::stopWaiting();
}

void AvatarChange::onChangeResult(NetPackage* packet) {
    AvatarProfChangeResult result;
    if (!result.decode(packet)) {
        notice::unreadable();
        return;
    }
    // Both a set refusal flag and a zero result count as failure, and the page then keeps its
    // selection as it was.
    if (result.refusedFlag != 0) {
        notice::redServer(result.notice);
        return;
    }
    if (result.result == 0) {
        notice::redServer(result.notice);
        return;
    }
    applyChangedProfession(result.code);
    // Changing into the form right away is offered.
    PopUpNode::addPopUp(GameScene::currentPopUps(), kChangeForm, "cancel", qv::escapeMarkup(result.notice), this, 0,
                        0, 0, 0, false, ui::kWhite);
}

void AvatarChange::onBuyResult(NetPackage* packet) {
    AvatarProfBuyResult result;
    const bool whole = result.decode(packet);
    if (whole && result.bought()) {
        // The reply carries the price for the next purchase, which the next question and the label
        // must both show.
        setCost(int(result.price));
        if (selectedRow != nullptr) {
            // Storing the flag in the row keeps the switch button coming back when the player
            // selects another row and returns.
            if (Row* row = findRow(selectedRow)) row->owned = 1;
            if (sg2d::SGNode* mark = selectedRow->getChildByTag(kOwnedMarkTag)) mark->setVisible(true);
        }
        showOwnedState(1);
        surface->setLabelText("2", std::to_string(result.diamonds));
        surface->setLabelText("1", std::to_string(result.price));
        notice::greenServer(result.notice);
        return;
    }
    notice::redServer(result.notice);
}

}  // namespace quorvel
