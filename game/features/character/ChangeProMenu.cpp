/*
 * Lets the player pick one of up to two offered professions and confirm it with the server. The
 * choice runs through three linked fields: selected indexes offered, and the code found there
 * gives recordIndex, the table row behind the pictures, description, figure and question.
 * showSelection recomputes that row, so it has to run after each change of selected. A confirmed
 * choice is sent from actionPerformed, and onReceived handles the answer, which arrives only while
 * the window is entered and listening.
 */
#include "game/features/character/ChangeProMenu.h"

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGRepeatForever.h"
#include "engine/actions/SGSequence.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "game/ui/LayoutPictureLayer.h"
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/core/UserData.h"
#include "game/features/character/CharacterRules.h"
#include "game/features/character/CharacterSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/ProfessionOfferResponse.h"
#include "game/net/Response.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Player.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

// Under the layouts' picture folder (ui_edit/res/).
constexpr const char* kBasePicture = "big_picture/job/zz_{0%d}.png";
constexpr const char* kNormalPicture = "big_picture/job/zz_jopb{0%d}.png";
constexpr const char* kPressedPicture = "big_picture/job/zz_jopa{0%d}.png";
constexpr const char* kChosenPicture = "big_picture/job/job{0%d}.png";
constexpr const char* kPictureFolder = "ui_edit/res/";
constexpr const char* kConfirmCommand = "confirm";
constexpr const char* kBackCommand = "back";
constexpr const char* kChoiceNames[2] = {"zy2", "zy3"};
constexpr int kTextConfirm = 228;
constexpr int kFacingDown = 2;
// Stored through an int16_t, this becomes -1.
constexpr int kNoWeaponType = 0xFFFF;
constexpr int kFirstChangedCode = 2;
constexpr int kLastChangedCode = 35;
// One round of the demonstration lasts 4.3 seconds: a step at 0, the next at 1.3, then 3 seconds
// of rest before the loop starts over.
constexpr float kFirstWait = 1.3f;
constexpr float kSecondWait = 3.0f;
constexpr float kFigureLift = 50;
constexpr float kDescriptionMargin = 10;
constexpr int kDescriptionEffect = 4;
constexpr int kDescriptionColour = 0x0FFFFFFF;
const float kBlack[4] = {0, 0, 0, 1};

// The four base professions and their pictures.
int basePictureOf(int profession) {
    switch (profession) {
        case 1: return 1;
        case 11: return 2;
        case 21: return 3;
        case 31: return 4;
        default: return 0;
    }
}

// The picture as the layouts load theirs: kept by the decoder, shared.
qv::UILayerImage* picture(const char* pattern, int n) {
    const std::string name = qv::formatPlaceholders(pattern, n);
    qv::UILayerImage* layer = ui::layoutPictureLayer(name, kPictureFolder + name);
    if (layer == nullptr) sg2d::SGLogWarning("ChangeProMenu: no picture %s%s", kPictureFolder, name.c_str());
    return layer;
}

// A missing box or picture leaves what the layout shows. The surface itself is not tested, so call
// this only after it has loaded.
void showPicture(ui::UESurfaceNode* surface, const char* box, const char* pattern, int n) {
    ui::UEPImageBox* b = surface->findImageBox(box);
    if (b == nullptr) return;
    if (qv::UILayerImage* image = picture(pattern, n)) b->setImage(image);
}

}  // namespace

// The package is decoded before a window is made, so a damaged offer costs no layout and returns
// null.
ChangeProMenu* ChangeProMenu::create(NetPackage* package) {
    if (package == nullptr) return nullptr;
    ProfessionOfferResponse offer;
    if (!offer.decode(package)) {
        sg2d::SGLogWarning("ChangeProMenu: the offered professions are damaged");
        return nullptr;
    }
    return create(offer.professions);
}

ChangeProMenu* ChangeProMenu::create(const std::vector<uint8_t>& codes) {
    return ui::SetUpMaker::setUpOrDrop(new ChangeProMenu(), &ChangeProMenu::initWith, codes);
}

ChangeProMenu::~ChangeProMenu() {
    // Covers a window destroyed while still entered; after onExit the flag is false and nothing is
    // removed twice.
    if (listening) SendHandler::removeListener(kChangeReply, this);
    // An open question holds this window as its listener, so it must be closed before the object
    // goes. The cast matters: with several base classes the ActionListener part has its own
    // address, and that is the pointer addPopUp was given.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

bool ChangeProMenu::initWith(const std::vector<uint8_t>& codes) {
    // Comes before the layout is loaded, so the waiting notice ends even when the set-up fails.
    notice::stopWaiting();
    setupWindow(true, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "ChangeProMenu");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    for (int i = 0; i < 2; ++i) choiceButtons[i] = surface->findToggleButton(kChoiceNames[i]);
    if (choiceButtons[0] != nullptr) choiceButtons[0]->setChecked(true);
    // Keeps at most two codes, which makes any index into offered valid for choiceButtons too.
    // Five codes leave the first two; one code leaves a single entry, and the loop below hides the
    // second button.
    offered.assign(codes.begin(), codes.begin() + std::min<size_t>(codes.size(), 2));
    for (int i = 0; i < 2; ++i) {
        if (choiceButtons[i] != nullptr) choiceButtons[i]->setVisible(size_t(i) < offered.size());
    }
    // An empty offer shows no selection: both buttons are hidden and the close button is the only
    // control that answers.
    if (!offered.empty()) {
        showSelection();
        setButtonImages();
    }
    showCurrentProfession();
    return true;
}

void ChangeProMenu::onEnter() {
    // The flag pairs each addListener with one removeListener, however often the window enters and
    // leaves the scene.
    if (!listening) {
        SendHandler::addListener(kChangeReply, this);
        listening = true;
    }
    MenuController::onEnter();
}

void ChangeProMenu::onExit() {
    if (listening) {
        SendHandler::removeListener(kChangeReply, this);
        listening = false;
    }
    MenuController::onExit();
}

void ChangeProMenu::close() { requestClose(); }

bool ChangeProMenu::isSameMenu(MenuController*) { return false; }

Player* ChangeProMenu::getFigure() const {
    // The figure is looked up by its tag each time instead of being kept in a field, so no pointer
    // can outlive the node when the stage is emptied.
    qv_uiedit::UEComponent* stage = surface != nullptr ? surface->findComponent("zhiye") : nullptr;
    return stage != nullptr ? dynamic_cast<Player*>(stage->getChildByTag(kFigureTag)) : nullptr;
}

void ChangeProMenu::showCurrentProfession() {
    User* me = character::localPlayer();
    const int profession = me != nullptr ? me->getProfession() : 0;
    // Base professions have their own picture set: 21 maps to 3 and so to zz_3.png. Other codes
    // use their table row's pressed picture, and a code found in neither keeps the layout's
    // picture.
    if (const int base = basePictureOf(profession)) {
        showPicture(surface, "zy1", kBasePicture, base);
        return;
    }
    const int row = character::professionRowOf(profession);
    if (row >= 0) showPicture(surface, "zy1", kPressedPicture, character::professionRow(row).pressedPicture);
}

void ChangeProMenu::setButtonImages() {
    for (size_t i = 0; i < offered.size(); ++i) {
        const int row = character::professionRowOf(offered[i]);
        // A row or button that is missing skips only this entry, so the other button still gets
        // its pictures.
        if (row < 0 || choiceButtons[i] == nullptr) continue;
        const character::ProfessionRow& r = character::professionRow(row);
        if (qv::UILayerImage* up = picture(kNormalPicture, r.normalPicture)) choiceButtons[i]->setImageUp(up);
        if (qv::UILayerImage* down = picture(kPressedPicture, r.pressedPicture)) choiceButtons[i]->setImageDown(down);
    }
}

// Sets both buttons from selected, which makes them act as a pair with exactly one checked while
// selected is 0 or 1.
void ChangeProMenu::setButtonStates() {
    for (int i = 0; i < 2; ++i) {
        if (choiceButtons[i] != nullptr) choiceButtons[i]->setChecked(selected == i);
    }
}

void ChangeProMenu::showSelection() {
    // An index outside the offer turns into code -1, which takes the same path as a code without a
    // row.
    const int code = selected >= 0 && size_t(selected) < offered.size() ? offered[size_t(selected)] : -1;
    recordIndex = character::professionRowOf(code);
    // Starts the demonstration over, so a new figure begins with its first skill and not where the
    // last one stopped.
    demoStep = -1;
    setButtonStates();
    if (recordIndex < 0) {
        // Nothing to show of a code the table does not know.
        sg2d::SGLogWarning("ChangeProMenu: profession %d has no row, its pictures stay", code);
        return;
    }
    const character::ProfessionRow& row = character::professionRow(recordIndex);
    showPicture(surface, "zy", kChosenPicture, row.code);
    if (qv_uiedit::UEComponent* canvas = surface->findComponent("zyms")) {
        // The earlier description has to go first, or the texts would pile up on each other.
        canvas->removeAllChildrenWithCleanup(true);
        TextShow* text = TextShow::create(int(canvas->getContentSize().width - kDescriptionMargin),
                                          kDescriptionEffect, kBlack);
        if (text != nullptr) {
            text->setText(character::text(UITextLookup::kRoleIntro, row.textId), kDescriptionColour, 0, nullptr);
            canvas->addChild(text, 0, kDescriptionTag);
        }
    }
    showFigure();
}

// Needs a valid recordIndex, which showSelection has checked before the call. The old figure is
// removed first, so the tag names one node only and the old loop ends with its figure.
void ChangeProMenu::showFigure() {
    qv_uiedit::UEComponent* stage = surface->findComponent("zhiye");
    if (stage == nullptr) return;
    stage->removeAllChildrenWithCleanup(true);
    const character::ProfessionRow& row = character::professionRow(recordIndex);
    Player* figure = Player::create();
    if (figure == nullptr) return;
    figure->setDirection(kFacingDown);
    figure->setFullQuality(1);
    const uint8_t gender = g_userData != nullptr ? g_userData->role().gender : 0;
    const uint8_t nation = g_userData != nullptr ? g_userData->role().nation : 0;
    figure->setGender(gender);
    figure->setNation(nation);
    figure->setProfession(row.code);
    figure->loadDefaultAppearance(gender, row.code);
    figure->resetAppearance();
    figure->setWeapon(row.weaponId);
    const bool changed = row.code >= kFirstChangedCode && row.code <= kLastChangedCode;
    figure->setWeaponKind(int16_t(changed ? row.weaponType : kNoWeaponType));
    const sg2d::SGSize& size = stage->getContentSize();
    // Centred across the stage and 50 above its middle: a stage of 200 by 300 puts the figure at
    // (100, 200).
    figure->setPosition(sg2d::SGPoint(size.width * 0.5f, size.height * 0.5f + kFigureLift));
    figure->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    sg2d::SGFiniteTimeAction* step = sg2d::SGCallFunc::create(this, callfunc_selector(ChangeProMenu::playDemoStep));
    sg2d::SGFiniteTimeAction* again = sg2d::SGCallFunc::create(this, callfunc_selector(ChangeProMenu::playDemoStep));
    // The null pointer ends the variable argument list and must stay last.
    sg2d::SGSequence* loop = sg2d::SGSequence::create(step, sg2d::SGDelayTime::create(kFirstWait), again,
                                                      sg2d::SGDelayTime::create(kSecondWait), nullptr);
    if (loop != nullptr) figure->runAction(sg2d::SGRepeatForever::create(loop));
    stage->addChild(figure, 0, kFigureTag);
    stage->setVisible(true);
}

void ChangeProMenu::playDemoStep() {
    Player* figure = getFigure();
    if (figure == nullptr || recordIndex < 0) return;
    // Goes from -1 to 0, then alternates between 1 and 0, so the index stays within the row's two
    // effects and two sounds.
    demoStep = demoStep > 0 ? 0 : demoStep + 1;
    const character::ProfessionRow& row = character::professionRow(recordIndex);
    figure->playEffectOnce(row.demoEffects[demoStep], kFacingDown, row.demoSounds[demoStep]);
    figure->fireSkill(0);
}

void ChangeProMenu::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
        return;
    }
    if (offered.empty()) return;
    for (int i = 0; i < 2; ++i) {
        if (name != kChoiceNames[i] || size_t(i) >= offered.size()) continue;
        // Tapping the chosen button again only restores the checked states; the figure and its
        // demonstration run on undisturbed.
        if (selected == i) {
            setButtonStates();
        } else {
            selected = i;
            showSelection();
        }
        return;
    }
    // Needs a table row, because the question is built from it: the intro text just before the
    // description's, textId - 1, fills the placeholder. With a textId of 16 that is text 15. An
    // offered code without a row therefore cannot be confirmed.
    if (name == "qd" && recordIndex >= 0) {
        const character::ProfessionRow& row = character::professionRow(recordIndex);
        const std::string text = qv::formatPlaceholders(character::text(UITextLookup::kWarning, kTextConfirm),
                                                        character::text(UITextLookup::kRoleIntro, row.textId - 1));
        PopUpNode::addPopUp(character::popUps(), kConfirmCommand, kBackCommand, text, this, 0, 0, 0, 0, false,
                            ui::kWhite);
    }
}

void ChangeProMenu::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    // The pop-up reports other commands here as well, such as "back"; only "confirm" may send the
    // change.
    if (action == nullptr || action->getCommand() != kConfirmCommand) return;
    if (selected < 0 || size_t(selected) >= offered.size()) return;
    notice::startWaiting();
    SendHandler::sendMission2731(offered[size_t(selected)]);
}

void ChangeProMenu::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != kChangeReply) return;
    notice::stopWaiting();
    // A refusal keeps the window open, so the player can choose again.
    if (!notice::refused(packet)) close();
}

}  // namespace quorvel
