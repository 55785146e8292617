/*
 * Plays effects from a fixed table through a queue whose head stays in place while it plays or
 * pauses. play() adds entries and process() starts the head; the end of an animation or of a pause
 * drops that head and calls process() again, until the queue is empty. At most one of current and
 * pauseNode is set at a time, and either one holds the queue. The value-change labels bypass the
 * queue and remove themselves.
 */
#include "game/ui/EffectCartoon.h"

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGMoveTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/actions/SGSpawn.h"
#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "game/core/MyResourceManager.h"
#include "game/core/SoundController.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

struct Kind {
    int type;
    const char* file;
    const char* sprite;
};

// Searched by type, so the order of rows is free. 14 has no row because it marks the pause, which
// makes play(14) do nothing.
const Kind kKinds[] = {
    {1, "uieffect/hechengchenggon/hechengchenggon.xml", "gif"},
    {2, "uieffect/jieshourenwu/jieshourenwu.xml", "jie"},
    {3, "uieffect/jieshourenwu/jieshourenwu.xml", "wancheng"},
    {4, "uieffect/shengji/shengji.xml", "gipingmuf"},
    {5, "uieffect/fubentongguan/fubentongguan.xml", "gif"},
    {6, "uieffect/jinglian/jinglian.xml", "chenggong"},
    {7, "uieffect/jinglian/jinglian.xml", "shibai-bubian"},
    {8, "uieffect/jinglian/jinglian.xml", "shibai-mosun"},
    {9, "uieffect/ziyoubianji/ziyoufanpai.xml", "gif"},
    {10, "uieffect/zhuanzhi/zhuanzhichenggong.xml", "pingmu"},
    {11, "uieffect/zuoqi/zuoqishengji.xml", "gif"},
    {12, "uieffect/zuoqi/chuanchengchenggong.xml", "gif"},
    {13, "uieffect/zuoqi/jinsheng.xml", "gif"},
    {15, "uieffect/juexing/effect_004072/effect.xml", "004072"},
    {16, "uieffect/chaijiechenggong/output/chaijiechenggong.xml", "gif"},
    {17, "uieffect/xingyunshi/shiyongchenggong.xml", "chenggong"},
    {18, "uieffect/duihuanchenggong/duihuanchenggong.xml", "gif"},
};

// Sound kind of an effect type, -1 for none.
int soundOf(int type) {
    // 0 is a real sound kind, the level-up's, so "none" has to be -1 and the caller tests for >=
    // 0.
    switch (type) {
        case 4: return 0;
        case 3: return 17;
        case 2: return 16;
        default: return -1;
    }
}

}  // namespace

EffectCartoon::EffectCartoon() = default;

EffectCartoon::~EffectCartoon() {
    // An animation playing in the host would call back into this component.
    if (current) {
        current->setLoopCallback(nullptr, nullptr);
        // An animation that is a child of this component goes with its children; one standing in
        // the host would outlive it and is taken out here.
        if (current->getParent() && current->getParent() != this) current->removeFromParentAndCleanup(true);
    }
}

EffectCartoon* EffectCartoon::create() {
    EffectCartoon* e = ui::inited(new EffectCartoon());
    if (!e) sg2d::SGLog("EffectCartoon: init failed");
    return e;
}

// Leaves out untouched when the type is not in the table.
bool EffectCartoon::entryOf(int type, Entry& out) {
    for (const Kind& k : kKinds) {
        if (k.type == type) {
            out.type = static_cast<uint8_t>(type);
            out.file = k.file;
            out.sprite = k.sprite;
            return true;
        }
    }
    return false;
}

std::vector<int> EffectCartoon::getQueuedTypes() const {
    std::vector<int> types;
    for (const auto& e : queue) types.push_back(e->type);
    return types;
}

sg2d::SGNode* EffectCartoon::effectParent() { return host ? host : this; }

// Removing the nodes with cleanup also stops the pause's pending action, so onPauseEnd() does not
// fire for a queue that is gone.
void EffectCartoon::clearQueue() {
    if (current) {
        current->removeFromParentAndCleanup(true);
        current = nullptr;
    }
    if (pauseNode) {
        pauseNode->removeFromParentAndCleanup(true);
        pauseNode = nullptr;
    }
    queue.clear();
}

// While type 2 plays, play(4) makes the queue 2, 14, 4: the running effect ends, 0.1 s pass, then
// the level-up starts. A play(5) instead cuts off type 2, drops everything waiting and starts at
// once.
void EffectCartoon::play(int type) {
    auto entry = std::make_unique<Entry>();
    // Checked before the queue is touched, so an unknown type does not interrupt what is playing.
    if (!entryOf(type, *entry)) return;
    if (type == kLevelUp) {
        for (const auto& e : queue) {
            // The playing entry is still in the queue, so a level-up is refused during its own
            // animation too.
            if (e->type == kLevelUp) return;
        }
        auto pause = std::make_unique<Entry>();
        pause->type = kPause;
        queue.push_back(std::move(pause));
    } else {
        clearQueue();
    }
    queue.push_back(std::move(entry));
    process();
}

// Does nothing while an animation or a pause is running; whichever ends calls it again.
void EffectCartoon::process() {
    // A head whose animation cannot be made is dropped at once, so the loop
    // goes on to the next one rather than holding the queue.
    while (!current && !pauseNode && !queue.empty()) {
        Entry& head = *queue.front();
        if (head.type == kPause) {
            pauseNode = sg2d::SGNode::create();
            addChild(pauseNode);
            pauseNode->runAction(sg2d::SGSequence::create(
                sg2d::SGDelayTime::create(0.1f), sg2d::SGCallFunc::create(this, callfunc_selector(EffectCartoon::onPauseEnd)),
                nullptr));
            return;
        }
        const int sound = soundOf(head.type);
        // Success shows in current: startAnimation() leaves it null when no animation could be
        // made.
        startAnimation(head);
        if (sound >= 0) SoundController::getInstance(1)->playEffectByKind(sound);
        if (!current) queue.erase(queue.begin());
    }
}

void EffectCartoon::onPauseEnd() {
    if (pauseNode) {
        pauseNode->removeFromParentAndCleanup(true);
        pauseNode = nullptr;
    }
    // The type is checked so that only a pause is dropped here, not an effect.
    if (!queue.empty() && queue.front()->type == kPause) queue.erase(queue.begin());
    process();
}

// Places the animation at the centre of the host, or of the window when there is no host, and
// makes it current.
void EffectCartoon::startAnimation(const Entry& entry) {
    MyResourceManager* rm = MyResourceManager::getInstance(1);
    ui::SimpleAnimat* a = ui::SimpleAnimat::create(rm, entry.file, entry.sprite);
    if (!a) {
        sg2d::SGLog("EffectCartoon: no animation %s of %s", entry.sprite.c_str(), entry.file.c_str());
        return;
    }
    if (a->getResource()) rm->keepResource(a->getResource(), true, 100, 0);
    a->play(false);
    sg2d::SGNode* parent = effectParent();
    if (host) {
        const sg2d::SGSize s = host->getContentSize();
        a->setPosition(sg2d::SGPoint(s.width / 2, s.height / 2));
    } else {
        const sg2d::SGSize w = sg2d::SGDirector::sharedDirector()->getWinSize();
        a->setPosition(sg2d::SGPoint(w.width / 2, w.height / 2));
    }
    a->setLoopCallback(this, simpleanimat_selector(EffectCartoon::onLoopEnd));
    parent->addChild(a);
    current = a;
}

void EffectCartoon::onLoopEnd(ui::SimpleAnimat* animation) {
    // A callback from an animation that is no longer current must not drop the head of the newer
    // queue.
    if (animation != current) return;
    if (!queue.empty()) queue.erase(queue.begin());
    current->removeFromParentAndCleanup(true);
    current = nullptr;
    process();
}

// The label starts 5 off y0 and travels 80. With a window 640 high y0 is 240: a gain moves from
// 235 to 155, a loss from 245 to 325. Smaller y is higher on screen under the flipped GameMenu.
void EffectCartoon::showValueChange(int delta, int kind) {
    if (delta == 0) return;
    const sg2d::SGSize w = sg2d::SGDirector::sharedDirector()->getWinSize();
    const int x = static_cast<int>(w.width * 0.5f);
    const int y0 = static_cast<int>(w.height * 0.5f) - 80;
    std::string caption;
    switch (kind) {
        case 2: caption = UITextLookup::get(0, 127); break;
        case 5: caption = UITextLookup::get(6, 528); break;
        case 4: caption = UITextLookup::get(0, 113); break;
        default: caption = UITextLookup::get(3, 89); break;
    }
    std::string text;
    uint32_t colour;
    int startY, endY;
    if (delta >= 1) {
        text = caption + "+" + std::to_string(delta);
        colour = 0x00FF00;
        startY = y0 - 5;
        endY = y0 - 85;
    } else {
        // to_string writes the minus itself; only a gain needs its sign added.
        text = caption + std::to_string(delta);
        colour = 0xFF0000;
        startY = y0 + 5;
        endY = y0 + 85;
    }
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::createWithStringFontStyle(text.c_str(), "Arial", 22.0f, 8, colour, 0);
    if (!label) {
        sg2d::SGLog("EffectCartoon: no label for a value change");
        return;
    }
    // Cancels the flip of the GameMenu above, so the text reads upright.
    label->setScaleY(-1);
    const sg2d::SGPoint start(static_cast<float>(x), static_cast<float>(startY));
    label->setPosition(start);
    addChild(label, 1);
    // The move to its own start holds the label for 0.4 s, and the delay adds 0.15 s. The spawn
    // lasts as long as its longer part, 1.1 s, though the fade is over after 0.6 s; the label is
    // removed after 1.65 s in all.
    label->runAction(sg2d::SGSequence::create(
        sg2d::SGMoveTo::create(0.4f, start), sg2d::SGDelayTime::create(0.15f),
        sg2d::SGSpawn::create(sg2d::SGFadeOut::create(0.6f),
                              sg2d::SGMoveTo::create(1.1f, sg2d::SGPoint(static_cast<float>(x), static_cast<float>(endY))),
                              nullptr),
        sg2d::SGCallFunc::create(label, callfunc_selector(sg2d::SGNode::removeFromParent)), nullptr));
}

}  // namespace quorvel
