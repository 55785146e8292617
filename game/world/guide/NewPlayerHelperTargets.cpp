// What a "create" does with the element it names: the prompt by it (arrow,
// text box, note), the hole in the overlay, the touch registration, the
// effect animation, and how a touch on it is recognised.
#include <algorithm>
#include <iterator>
#include <cmath>

#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/textures/SGFontDefinition.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/Action.h"
#include "game/ui/CloseChild.h"
#include "game/ui/NodeShown.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextShow.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIButtonControl.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/MapTouchUnit.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

// A plain pointer without a retain: forgetGuideAnimationOwner has to be called when the owner goes
// away, or the next showGuideAnimation would touch a dead node.
sg2d::SGNode* s_animationOwner = nullptr;

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The text between the first "(" and the first ")" after it.
std::string inParens(const std::string& option) {
    const size_t open = option.find('(');
    if (open == std::string::npos) return std::string();
    const size_t close = option.find(')', open + 1);
    // An unclosed bracket takes the rest of the string. For "note(abc)" open is 4 and close is 8,
    // so 3 characters are taken.
    return option.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

std::vector<std::string> percentPieces(std::string text) {
    // Drops one leading separator, so "%10%20" and "10%20" give the same pieces.
    if (!text.empty() && text[0] == '%') text.erase(0, 1);
    return guide::split(text, '%');
}

float numberOr0(const std::string& s) {
    if (s.empty()) return 0;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // The whole text has to be a finite number: "12px", "inf" and an overflowing "1e99" all become
    // 0, which keeps bad script values out of node positions.
    return end != nullptr && *end == '\0' && std::isfinite(v) ? v : 0;
}

// Walks up the parents, so a node that still has a parent but whose tree was taken off the running
// scene counts as gone. A null node gives false.
bool inRunningScene(sg2d::SGNode* node) {
    sg2d::SGNode* running = sg2d::SGDirector::sharedDirector()->getRunningScene();
    for (sg2d::SGNode* n = node; n != nullptr; n = n->getParent()) {
        if (n == running) return true;
    }
    return false;
}

// The sprite name of an editor effect: the digits after the last "_" of its
// folder ("uieffect/uieffect_000001/..." plays "000001").
std::string effectSprite(const std::string& path) {
    const std::vector<std::string> parts = guide::split(path, '/');
    const std::string folder = parts.size() > 1 ? parts[1] : path;
    const size_t under = folder.rfind('_');
    return under == std::string::npos ? folder : folder.substr(under + 1);
}

// Returns a looping animation that is not yet playing; callers place it, add it to a parent and
// then call play. Null when the file gives no animation.
ui::SimpleAnimat* makeAnimation(const std::string& path, const std::string& sprite) {
    ui::SimpleAnimat* a = ui::SimpleAnimat::createFromFile(path, sprite);
    if (a == nullptr) return nullptr;
    a->setLoopForever(true);
    return a;
}

// A divisor for an effect's reference size: a 0, a negative or a
// non-number keeps the scale at 1 instead of an infinite one.
bool readReference(const std::string& text, float& out) {
    const int64_t v = guide::readNumber(text);
    if (v <= 0) return false;
    out = float(v);
    return true;
}

// A guide animation at the middle of its host; over a map unit, at the
// unit's place on the map.
void placeOver(sg2d::SGNode* animation, sg2d::SGNode* host, bool onMapUnit) {
    const sg2d::SGSize s = host->getContentSize();
    sg2d::SGPoint at(s.width / 2, s.height / 2);
    if (onMapUnit) {
        // boundingBox is in the parent's coordinates, so its origin is added to the middle. A unit
        // of 80 by 60 with its box at (-40, 0) gives (0, 30).
        const sg2d::SGRect b = host->boundingBox();
        at.x += b.origin.x;
        at.y += b.origin.y;
    }
    animation->setPosition(at);
}

// From its reference size to the host's, flipped for the y-down layouts.
void fitTo(sg2d::SGNode* animation, sg2d::SGNode* host, float refWidth, float refHeight) {
    const sg2d::SGSize s = host->getContentSize();
    // Divides by the reference size, so callers pass values above 0 only. A host 200 wide with a
    // reference of 100 gives a scale of 2.
    animation->setScaleX(s.width / refWidth);
    animation->setScaleY(-s.height / refHeight);
}

}  // namespace

// Where a prompt hangs and the scale it takes there: the first parent that
// shows the whole target (a layout part: its surface), else the guide.
sg2d::SGNode* NewPlayerHelper::promptHost(sg2d::SGNode* target, float& scale) {
    sg2d::SGNode* host = nullptr;
    scale = 1;
    // A forcing guide keeps its prompts on itself, with scale 1, whatever the target hangs on.
    if (forcing || !autoParent) {
        host = this;
    } else {
        const bool layoutPart = dynamic_cast<qv_uiedit::UEComponent*>(target) != nullptr;
        const sg2d::SGSize win = sg2d::SGDirector::sharedDirector()->getWinSize();
        sg2d::SGNode* below = target;
        // The walk goes on to the root after a host is found, because scale has to gather the Y
        // scale of the host and everything above it. Its sign matters most to showPrompt: a host
        // at -1 under parents at 1 gives -1, meaning the prompt is already drawn upside down
        // there.
        for (sg2d::SGNode* a = target->getParent(); a != nullptr; below = a, a = a->getParent()) {
            auto* belowUi = dynamic_cast<qv::UICompoment*>(below);
            auto* asUi = dynamic_cast<qv::UICompoment*>(a);
            if (host == nullptr) {
                bool take;
                if (layoutPart) {
                    take = dynamic_cast<ui::UESurfaceNode*>(a) != nullptr;
                } else {
                    const bool clipped = belowUi != nullptr && belowUi->isClipChildren();
                    const sg2d::SGSize s = a->getContentSize();
                    // A parent smaller than the window in either direction is passed over when the
                    // node below it clips its children, as the prompt may reach beyond that area.
                    take = !(clipped && (s.width < win.width || s.height < win.height));
                }
                if (take) {
                    host = a;
                    scale *= a->getScaleY();
                }
            } else {
                scale *= a->getScaleY();
                // Inside a clipping list the prompt would be cut off with
                // the rows: it hangs on the guide instead.
                if (asUi != nullptr && asUi->isClipChildren()) {
                    host = nullptr;
                    scale = 1;
                    break;
                }
            }
        }
        // Reached with no host either because no parent qualified or because a clipping parent
        // above the chosen one cancelled it.
        if (host == nullptr) {
            host = this;
            scale = 1;
        }
    }
    return host;
}

// The note panel of a prompt: its text, its arrow and the touch that ends it.
void NewPlayerHelper::showNote(const std::string& note) {
    // The pieces are text, x, y, width and height, then flags from index 5 on.
    // "Go%10%20%200%100%arrow" is a 200 by 100 panel with the arrow flag.
    const std::vector<std::string> p = percentPieces(note);
    const int W = int(viewSize.width), H = int(viewSize.height);
    ui::UIComponent* noteNode = ui::UIComponent::create(W, H);
    const sg2d::SGSize vis = ui::getVisibleSize();
    noteNode->setPosition(sg2d::SGPoint((vis.width - float(W)) / 2, (vis.height - float(H)) / 2));
    // Must come before the new node is added, since removal goes by the same tag. It also frees
    // the skip button from an old note, so the new panel can take it below.
    removeNote();
    addChild(noteNode, 0, kNoteTag);
    bool noteArrow = false, noteTouch = false;
    for (size_t i = 5; i < p.size(); ++i) {
        if (p[i] == "arrow") noteArrow = true;
        if (p[i] == "touch") noteTouch = true;
    }
    const std::string& noteText = p.empty() ? std::string() : p[0];
    if (!noteText.empty()) {
        const float nx = p.size() > 1 ? numberOr0(p[1]) : 0, ny = p.size() > 2 ? numberOr0(p[2]) : 0;
        // At least 1, so missing or zero sizes still give a panel and a background scale above 0.
        const int nw = std::max(1, int(p.size() > 3 ? numberOr0(p[3]) : 0));
        const int nh = std::max(1, int(p.size() > 4 ? numberOr0(p[4]) : 0));
        qv::UICompoment* panel = qv::UICompoment::create(nw, nh);
        // The script's y counts down from the top: with H 640, y 20 and height 100 the panel sits
        // at 520.
        panel->setPosition(sg2d::SGPoint(nx, float(H) - ny - float(nh)));
        noteNode->addChild(panel);
        if (sg2d::SGSprite* bg = ui::UIResourcesManage::createSprite(kNoteImage)) {
            bg->setAnchorPoint(sg2d::SGPoint(0, 0));
            const sg2d::SGSize s = bg->getContentSize();
            // An image without a size would make the scale below a division by zero.
            if (s.width > 0 && s.height > 0) {
                bg->setScaleX(float(nw) / s.width);
                bg->setScaleY(float(nh) / s.height);
            }
            panel->addChild(bg, -1);
        }
        std::string shown = noteText;
        // The arrow flag picks which hint is used, but the hint is appended only when the note can
        // be touched.
        const std::string& hint = noteArrow ? global.touchToNext : global.touchToEnd;
        if (noteTouch && !hint.empty()) shown += hint;
        // The note is the game's own markup; the rich text needs one root.
        shown = "<f color=\"ffffffff\">" + shown + "</f>";
        const float black[4] = {0, 0, 0, 1};
        if (TextShow* t = TextShow::create(std::max(1, nw - 15), 8, black)) {
            t->appendXml(shown.c_str(), nullptr);
            t->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            t->setPosition(sg2d::SGPoint(float(nw) / 2 + 3, float(nh) / 2));
            t->setScaleY(-1.0f);
            panel->addChild(t, 0, 15);
        }
        // A node can have one parent, so the button is taken only while it is free; if a text box
        // already carries it, it stays there.
        if (skipButton != nullptr && skipButton->getParent() == nullptr) {
            const sg2d::SGSize k = skipButton->getContentSize();
            skipButton->setPosition(sg2d::SGPoint(float(nw) - k.width + k.width / 3, float(nh) - k.height + k.height / 3));
            panel->addChild(skipButton);
        }
        if (noteArrow) {
            if (ui::SimpleAnimat* a = makeAnimation(kNoteEffect, kNoteSprite)) {
                a->setPosition(sg2d::SGPoint(float(nw) - 20, 20));
                panel->addChild(a);
                a->play(true);
            }
        }
    }
    // createTarget looks for this action value: a note that ends on touch takes the place of the
    // target as the thing to be touched. It is set even when the note has no text.
    if (noteTouch) noteNode->setAction(kTouchValue, this, "TagAction");
}

// Returns true when the options forbid registering the target for touch. Options are read left to
// right and each may appear in any order, except that "null" stops the reading.
bool NewPlayerHelper::showPrompt(sg2d::SGNode* target, const std::vector<std::string>& options) {
    bool noTouch = false, arrow = false, flip = false, hasNote = false;
    std::string text, note;
    float offsets[4] = {0, 0, 0, 0};
    for (const std::string& o : options) {
        // Shows nothing and returns what was read so far: "noTouch|null" gives true,
        // "null|noTouch" gives false.
        if (o == "null") return noTouch;
        if (o == "noTouch") {
            noTouch = true;
        } else if (o == "arrow") {
            arrow = true;
        } else if (o == "flip") {
            flip = true;
        } else if (startsWith(o, "text")) {
            const std::vector<std::string> two = guide::split(o, '=');
            // Exactly two pieces are wanted, so a text that itself contains "=" is discarded.
            if (two.size() == 2 && two[0] == "text") text = two[1];
            else text.clear();
        } else if (startsWith(o, "note")) {
            hasNote = true;
            note = inParens(o);
        } else if (startsWith(o, "offet")) {
            const std::vector<std::string> p = percentPieces(inParens(o));
            for (size_t i = 0; i < 4; ++i) offsets[i] = i < p.size() ? numberOr0(p[i]) : 0;
        }
    }

    // Host and scale.
    float scale = 1;
    sg2d::SGNode* host = promptHost(target, scale);

    // Anchor in window coordinates.
    sg2d::SGPoint anchor = target->convertToWorldSpace(sg2d::SGPoint(0, 0));
    anchor.x += offsets[0] + holeOffset.x;
    // The script's y offset points down and window y points up, hence the minus: offsets of 10 and
    // 20 move the anchor 10 right and 20 down. holeOffset is already in window direction.
    anchor.y += -offsets[1] + holeOffset.y;

    auto* prompt = sg2d::SGNode::create();
    prompts.push_back(prompt);
    promptOf.emplace(target, prompt);
    // prompts and promptOf hold plain pointers. The host may destroy the prompt along with itself,
    // and this callback is what takes the pointer out of both.
    prompt->setDestroyCallback(this, node_callback_selector(NewPlayerHelper::onMadeNodeGone));
    sg2d::SGPoint at = host->convertToNodeSpace(anchor);
    prompt->setContentSize(host->getContentSize());
    host->addChild(prompt, kPromptZ);
    if (prompt->getParent() != host) {
        // A scroll list takes only its rows: the prompt hangs on the guide,
        // or it would go with the frame that made it.
        host = this;
        scale = 1;
        // The anchor was kept in window coordinates, so it can be converted again for the new
        // host; the earlier value of at belongs to the refused one.
        at = convertToNodeSpace(anchor);
        prompt->setContentSize(getContentSize());
        addChild(prompt, kPromptZ);
    }

    if (arrow) {
        if (ui::SimpleAnimat* a = makeAnimation(kArrowEffect, kArrowSprite)) {
            a->setPosition(at);
            a->setVisible(true);
            // With a positive scale nothing above has flipped the arrow, so it is flipped here;
            // under a negative scale the parents already do it.
            if (scale > 0) a->setScaleY(-1.0f);
            if (flip) a->setScaleX(-1.0f);
            prompt->addChild(a);
            a->play(true);
        }
    }
    if (!text.empty()) {
        if (sg2d::SGSprite* box = ui::UIResourcesManage::createSprite(kTextBoxImage)) {
            box->setAnchorPoint(sg2d::SGPoint(0, 0));
            prompt->addChild(box);
            const sg2d::SGSize bs = box->getContentSize();
            sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(text.c_str(), "song", 16,
                                                               sg2d::SGSize(std::max(1.0f, bs.width - 40),
                                                                            std::max(1.0f, bs.height - 5)),
                                                               sg2d::kSGTextAlignmentCenter,
                                                               sg2d::kSGVerticalTextAlignmentCenter);
            if (label != nullptr) {
                label->setPosition(sg2d::SGPoint(bs.width / 2, bs.height / 2));
                box->addChild(label, 0, 15);
            }
            float x = at.x + offsets[2] + 50;
            float y;
            // In a flipped host up is the other way round, so the box is turned back and the 40
            // and the offset change sign.
            if (scale < 0) {
                box->setScaleY(-1.0f);
                y = at.y + offsets[3] + 40;
            } else {
                y = at.y - 40 - offsets[3];
            }
            // Mirrors the box to the other side of the anchor. With at.x 100 and a box 200 wide, x
            // goes from 150 to -150, so the right edge lies at 50, as far left of the anchor as
            // the left edge was to its right.
            if (flip) x = x - bs.width - 100;
            box->setPosition(sg2d::SGPoint(x, y));
            if (skipButton != nullptr && skipButton->getParent() == nullptr) {
                const sg2d::SGSize k = skipButton->getContentSize();
                skipButton->setPosition(
                    sg2d::SGPoint(bs.width - k.width + k.width / 3, bs.height - k.height + k.height / 3));
                box->addChild(skipButton);
            }
        }
    }
    // After the text box, so the box has first call on a free skip button.
    if (hasNote) showNote(note);
    return noTouch;
}

void NewPlayerHelper::removeNote() {
    if (sg2d::SGNode* note = getChildByTag(kNoteTag)) {
        // Detached without cleanup and before the note is removed, so the button is not torn down
        // with it and can be hung on the next prompt.
        if (skipButton != nullptr && skipButton->getParent() != nullptr) skipButton->removeFromParentAndCleanup(false);
        note->removeFromParentAndCleanup(true);
    }
}

void NewPlayerHelper::removePrompts() {
    // Works on a copy with both lists already empty, so code reached through the removals finds no
    // half-removed prompts.
    const std::vector<sg2d::SGNode*> gone = prompts;
    prompts.clear();
    promptOf.clear();
    for (sg2d::SGNode* p : gone) {
        // Removal on purpose must not reach onMadeNodeGone, which could take it for a lost target
        // and set targetsGone.
        p->setDestroyCallback(nullptr, nullptr);
        if (skipButton != nullptr) {
            // The button may sit deeper, for example in the text box, so all its parents are
            // compared with this prompt before the prompt goes.
            for (sg2d::SGNode* n = skipButton->getParent(); n != nullptr; n = n->getParent()) {
                if (n == p) {
                    skipButton->removeFromParentAndCleanup(false);
                    break;
                }
            }
        }
        if (p->getParent() != nullptr) p->removeFromParentAndCleanup(true);
    }
}

void NewPlayerHelper::removeEffects() {
    const std::vector<sg2d::SGNode*> gone = effects;
    effects.clear();
    for (sg2d::SGNode* e : gone) {
        e->setDestroyCallback(nullptr, nullptr);
        if (e->getParent() != nullptr) e->removeFromParentAndCleanup(true);
    }
}

// Called while a prompt or effect is being destroyed from outside, so the node is used just as a
// pointer to compare and is not called.
void NewPlayerHelper::onMadeNodeGone(sg2d::SGNode* node) {
    bool wasPrompt = false;
    auto p = std::find(prompts.begin(), prompts.end(), node);
    if (p != prompts.end()) {
        prompts.erase(p);
        wasPrompt = true;
        for (auto it = promptOf.begin(); it != promptOf.end();) {
            it = it->second == node ? promptOf.erase(it) : std::next(it);
        }
    }
    auto e = std::find(effects.begin(), effects.end(), node);
    if (e != effects.end()) effects.erase(e);
    if (forcing || finished != 0) return;
    // After a click was checked, any lost prompt or effect counts as the target being gone. Before
    // that, it takes a prompt, a step that is not itself a destroy, and a target of kind 1 or 2.
    if (touchChecked) {
        targetsGone = true;
    } else if (wasPrompt && current.type != GuideAction::kDestroy && (targetKind == 1 || targetKind == 2)) {
        targetsGone = true;
    }
}

bool NewPlayerHelper::createTarget(const GuideAction& a) {
    foundInWindow = true;
    bool useParent = false;
    sg2d::SGNode* target = findTarget(a, useParent);
    // finished is tested after the search as well as the result, so a guide that has ended by then
    // gets no prompt.
    if (target == nullptr || finished != 0) return false;
    sg2d::SGNode* effectHost = useParent && target->getParent() != nullptr ? target->getParent() : target;
    // Kept so that refreshPrompt can draw the same prompt again from the same options.
    replay = a;
    targetFound = true;
    // Comes before the touch registration below, which depends on its result and on the note it
    // may have put up.
    const bool noTouch = showPrompt(target, guide::split(a.arg(2), '|'));
    const bool wholeSurface = dynamic_cast<ui::UESurfaceNode*>(target) != nullptr;
    // A whole surface as target gets the prompt alone: no effect, and no touch registration
    // either.
    if (a.args.size() == 4 && !wholeSurface) showEffect(effectHost, guide::split(a.args[3], '|'), a.arg(0).rfind("sprite", 0) == 0);
    targetName = a.arg(0);
    if (!noTouch && !wholeSurface) {
        auto* note = dynamic_cast<ui::UIComponent*>(getChildByTag(kNoteTag));
        if (note == nullptr || note->getActionValue() != kTouchValue) {
            addTarget(target, false);
            // After its unit, so the unit stays the step's first target and
            // its prompt the newest.
            if (target == mapTarget) addGroundTarget();
        }
    }
    createMarker = 0;
    return true;
}

void NewPlayerHelper::addTarget(sg2d::SGNode* node, bool skipHole) {
    if (node == nullptr) return;
    if (!skipHole) {
        const GuideTaskTracker& tracker = taskTracker();
        // Task rows are remembered apart from other targets because they can move or be rebuilt;
        // followTaskRow uses what is stored here.
        const bool row = tracker.isRow != nullptr && tracker.isRow(node);
        // A row the tracker built again: the old row's hole closes.
        if (row && litRow != nullptr && litRow != node && litRowShown) {
            fillMask(litRowArea[0], litRowArea[1], litRowArea[2], litRowArea[3], false);
        }
        paintMaskRect(node, true);
        if (row) {
            litRow = node;
            // lastArea is copied straight after paintMaskRect, before another paint can replace
            // it. These four values are what later closes exactly this hole.
            std::copy(std::begin(lastArea), std::end(lastArea), std::begin(litRowArea));
            litRowAt = node->convertToWorldSpace(sg2d::SGPoint(0, 0));
            litRowShown = true;
        }
    }
    if (forcing) sg2d::SGDirector::sharedDirector()->addTouchListener(node);
    // Balanced by the release in removeTarget, forgetTargets or dropTargetsOutOfScene. It keeps
    // the pointer usable after the window that owned the node has closed.
    node->retain();
    targets.push_back(node);
}

void NewPlayerHelper::forgetTargets() {
    std::vector<sg2d::SGNode*> gone;
    // Swapped out first, so a node destroyed by its release is no longer in targets. Touch
    // listeners and holes are left as they are; callers deal with those.
    gone.swap(targets);
    for (sg2d::SGNode* t : gone) t->release();
}

void NewPlayerHelper::addGroundTarget() {
    // The running world's own marker: the one its taps go through.
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    MapTouchUnit* tap = world != nullptr ? world->getTapMarker() : nullptr;
    if (tap == nullptr || std::find(targets.begin(), targets.end(), tap) != targets.end()) return;
    // No hole is cut for the marker, as the unit it belongs to already has one.
    addTarget(tap, true);
    groundTarget = tap;
}

bool NewPlayerHelper::removeTarget(sg2d::SGNode* node) {
    auto it = std::find(targets.begin(), targets.end(), node);
    if (it == targets.end()) return false;
    if (node == litRow) litRow = nullptr;
    if (node == groundTarget) groundTarget = nullptr;
    // A target was really hit, so the miss noted by onComponentClicked is taken back here.
    touchCheckMissed = false;
    targets.erase(it);
    // Forgets the link only; the prompt node itself stays in prompts until it is removed or
    // destroyed.
    promptOf.erase(node);
    sg2d::SGDirector::sharedDirector()->removeTouchListener(node);
    if (inRunningScene(node)) paintMaskRect(node, false);
    // Last, because this may be the final reference and the node is still needed for the hole
    // above.
    node->release();
    return true;
}

// The task panel shows the dungeon goals or the team in place of the
// tracker, or its rows move: the lit row's hole and text box go dark while
// the row is not shown and are cut again where it then stands.
void NewPlayerHelper::followTaskRow() {
    if (litRow == nullptr) return;
    // litRow holds no reference of its own. Being in targets proves the row is still retained, so
    // this has to come before any call on it.
    if (std::find(targets.begin(), targets.end(), litRow) == targets.end()) {
        litRow = nullptr;
        return;
    }
    const GuideTaskTracker& tracker = taskTracker();
    const bool shown = inRunningScene(litRow) && ui::isShownOnScreen(litRow) && (tracker.rowInView == nullptr || tracker.rowInView(litRow));
    const sg2d::SGPoint at = litRow->convertToWorldSpace(sg2d::SGPoint(0, 0));
    // Nothing to do while the row stays hidden, or stays shown at the same place. A shown row that
    // moved from y 300 to 340 goes on: the old area is closed and a new one cut.
    if (shown == litRowShown && (!shown || (at.x == litRowAt.x && at.y == litRowAt.y))) return;
    if (litRowShown) fillMask(litRowArea[0], litRowArea[1], litRowArea[2], litRowArea[3], false);
    litRowShown = shown;
    litRowAt = at;
    if (shown) {
        paintMaskRect(litRow, true);
        std::copy(std::begin(lastArea), std::end(lastArea), std::begin(litRowArea));
    } else {
        rebuildTexture();
    }
    // One target can have several prompts, so all entries for the row are switched.
    const auto range = promptOf.equal_range(litRow);
    for (auto it = range.first; it != range.second; ++it) it->second->setVisible(shown);
}

void NewPlayerHelper::dropTargetsOutOfScene() {
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    for (auto it = targets.begin(); it != targets.end();) {
        if (!inRunningScene(*it)) {
            director->removeTouchListener(*it);
            promptOf.erase(*it);
            if (*it == groundTarget) groundTarget = nullptr;
            // Taken out of the list before the release, since the release may destroy the node and
            // the iterator must not be read after the erase.
            sg2d::SGNode* gone = *it;
            it = targets.erase(it);
            gone->release();
        } else {
            ++it;
        }
    }
    // The tap marker alone leads nowhere: it goes with the unit it came with.
    if (targets.size() == 1 && targets.front() == groundTarget) {
        director->removeTouchListener(groundTarget);
        forgetTargets();
        groundTarget = nullptr;
    }
}

bool NewPlayerHelper::touchTarget(sg2d::SGNode* node, sg2d::SGNode* extra) {
    if (!removeTarget(node)) return false;
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    // The tap marker goes with its unit: left alone in the list it would
    // hold the step open after the unit was touched.
    if (extra != nullptr && extra == groundTarget) removeTarget(extra);
    // Also done when the extra node was not the ground target, so it stops listening in either
    // case.
    if (extra != nullptr) director->removeTouchListener(extra);
    // Set before the touch actions run, so they already see the step as touched.
    touched = true;
    runActionList(lists.touch, false);
    director->setLastTouchEndedNode(nullptr);
    return true;
}

void NewPlayerHelper::onComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) {
    // targetName is the layout named by the last successful create; clicks in other layouts do not
    // concern this step.
    if (surface == nullptr || surface->getLayoutName() != targetName) return;
    touchChecked = true;
    // Assumes a miss; removeTarget clears it on a hit. It therefore stays true only after a click
    // beside the target in a guide that is not forcing.
    touchCheckMissed = true;
    if (!removeTarget(component)) {
        if (forcing) touchCheckMissed = false;
        return;
    }
    touched = true;
    runActionList(lists.touch, false);
    // The touch actions may have made prompts go away, which onMadeNodeGone reports as lost
    // targets while touchChecked is set. After a real hit that is not a loss.
    targetsGone = false;
    dropTargetsOutOfScene();
    // Ends the step here only when nothing is left to touch or to run and neither the guide nor
    // the step has ended in the meantime.
    if (targets.empty() && lists.touch.empty() && finished == 0 && !stepEnded) {
        touched = false;
        setPhase(kEnded);
    }
}

void NewPlayerHelper::onSurfaceEnter(ui::UESurfaceNode* surface) {
    // A create that has to wait for a new surface is tried again as each one enters, until it
    // finds its target.
    if (createMustNewSurface && current.type == GuideAction::kCreate && current.done == 0) {
        if (createTarget(current)) {
            current.done = 1;
            for (std::vector<GuideAction>* l : {&lists.init, &lists.normal, &lists.touch, &lists.ended, &lists.fail}) {
                // current is separate from the queued action, so the entry at the front of its
                // list is marked too, or the create would still look undone there. Just the first
                // list that starts with a create is marked.
                if (!l->empty() && l->front().type == GuideAction::kCreate) {
                    l->front().done = 1;
                    break;
                }
            }
        }
    }
    dispatchEvent(surface, true, kEventCreateGui, GuideAction::kResumed);
}

void NewPlayerHelper::onSurfaceRemoved(ui::UESurfaceNode* surface) {
    // Cleared before the event goes out, so nothing run by it can use a box that is being removed.
    if (surface == skipBox) skipBox = nullptr;
    dispatchEvent(surface, true, kEventCloseGui, GuideAction::kResumed);
}

void NewPlayerHelper::showEffect(sg2d::SGNode* host, const std::vector<std::string>& spec, bool onMapUnit) {
    if (spec.empty() || !startsWith(spec[0], "uieffect")) return;
    ui::SimpleAnimat* a = makeAnimation(spec[0], effectSprite(spec[0]));
    if (a == nullptr) return;
    placeOver(a, host, onMapUnit);
    // Scaled only with both reference sizes given and above 0; otherwise the effect keeps its own
    // size. A spec of path, 100 and 50 on a host of 200 by 100 gives scales of 2 and -2.
    if (spec.size() == 3) {
        float rw = 0, rh = 0;
        if (readReference(spec[1], rw) && readReference(spec[2], rh)) fitTo(a, host, rw, rh);
    }
    host->addChild(a, 0, kEffectTag);
    a->setDestroyCallback(this, node_callback_selector(NewPlayerHelper::onMadeNodeGone));
    effects.push_back(a);
    a->play(true);
}

void NewPlayerHelper::refreshPrompt() {
    dropTargetsOutOfScene();
    if (targets.empty() || prompts.empty()) return;
    sg2d::SGNode* newest = prompts.back();
    // The prompt is emptied on purpose, so its later destruction must not be reported as a lost
    // target.
    newest->setDestroyCallback(nullptr, nullptr);
    newest->removeAllChildrenWithCleanup(true);
    // Taken off both lists before showPrompt adds the replacement, so the target does not end up
    // linked to the old and the new prompt.
    prompts.pop_back();
    for (auto it = promptOf.begin(); it != promptOf.end();) {
        it = it->second == newest ? promptOf.erase(it) : std::next(it);
    }
    // The newest target the player is led to; the tap marker has no prompt.
    auto newestTarget = std::find_if(targets.rbegin(), targets.rend(), [this](sg2d::SGNode* t) { return t != groundTarget; });
    if (newestTarget != targets.rend()) showPrompt(*newestTarget, guide::split(replay.arg(2), '|'));
}

void NewPlayerHelper::upkeepPrompts() {
    // Prompts hung on the guide itself need no such care; this is for those placed among the
    // game's own windows.
    if (forcing || !autoParent || promptOf.empty()) return;
    const GuideTaskTracker& tracker = taskTracker();
    for (auto& [target, prompt] : promptOf) {
        if (!inRunningScene(target) || !inRunningScene(prompt)) continue;
        if (tracker.isRow != nullptr && tracker.isRow(target) && tracker.slideState != nullptr) {
            // 1 shows the prompt and 0 hides it; for any other state it is left as it was.
            const int state = tracker.slideState();
            if (state == 1) prompt->setVisible(true);
            else if (state == 0) prompt->setVisible(false);
            continue;
        }
        bool visible = true;
        // The prompt may hang several parents above its target and so would not vanish with it.
        // One hidden node anywhere on the way up hides the prompt.
        for (sg2d::SGNode* n = target; n != nullptr; n = n->getParent()) visible = visible && n->isVisible();
        prompt->setVisible(visible);
    }
}

void NewPlayerHelper::showGuideAnimation(sg2d::SGNode* owner, sg2d::SGNode* node, bool onMapUnit,
                                         const std::string& path, float refWidth, float refHeight) {
    // One guide animation exists at a time: the previous owner is taken off its parent as a whole
    // before the new one is recorded.
    if (s_animationOwner != nullptr && s_animationOwner->getParent() != nullptr) {
        s_animationOwner->removeFromParentAndCleanup(true);
    }
    // Recorded even when there is no node to animate, so removeGuideAnimation can still close this
    // owner.
    s_animationOwner = owner;
    if (node == nullptr) return;
    ui::SimpleAnimat* a = makeAnimation(path, effectSprite(path));
    if (a == nullptr) return;
    placeOver(a, node, onMapUnit);
    if (refWidth > 0 && refHeight > 0) fitTo(a, node, refWidth, refHeight);
    node->addChild(a);
    a->play(true);
}

void NewPlayerHelper::removeGuideAnimation() {
    if (s_animationOwner == nullptr) return;
    CloseChild::closeLater(s_animationOwner, 0, nullptr, true);
    // Cleared at once although the close was handed to closeLater, so a second call does not
    // request it again and a new animation does not remove this owner.
    s_animationOwner = nullptr;
}

// Ignores nodes other than the current owner, so it can be called for a node that has already been
// replaced.
void NewPlayerHelper::forgetGuideAnimationOwner(sg2d::SGNode* node) {
    if (node == s_animationOwner) s_animationOwner = nullptr;
}

}  // namespace quorvel
