// The one pop-up container: it queues pop-ups and shows one at a time, the
// one of highest priority (the earliest of equal priority), or the newest
// while newestFirst is set; it refuses duplicates of some pop-up kinds,
// keeps an opaque backdrop behind a modal pop-up, removes closed pop-ups on
// its per-frame update and leaves (one frame later) when it has none left.
//
//   quorvel::PopUpNode* node = quorvel::PopUpNode::createInstance();
//   scene->addChild(node, 21);
//   quorvel::PopUpNode::addPopUp(node, "ok", "", qv::escapeMarkup(serverText), this, 0, 0, 0, 0, false, 0xffffff);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/UIComponent.h"

namespace ui {
class ActionListener;
}

namespace quorvel {

class PopUpTimeOverListener;
class PopUpUI;

class PopUpNode : public ui::UIComponent {
public:
    static constexpr int kBackdropTag = 78;

    ~PopUpNode() override;

    static PopUpNode* getInstance();
    // Made (autoreleased, updating every frame) when missing; the caller adds it.
    static PopUpNode* createInstance();
    // Leaves its parent on the next frame; forgotten at once.
    static void removeInstance();
    static void setAllVisible(bool visible);
    static bool isAllVisible();
    static void setShowNewestFirst(bool newest);
    static bool isShowNewestFirst();

    // Null for an empty text or a refused duplicate.
    static PopUpUI* addPopUp(PopUpNode* container, const std::string& okCommand, const std::string& cancelCommand,
                             const std::string& text, ui::ActionListener* listener, int priority, int popUpId,
                             int okValue, int cancelValue, bool modal, int textColour);
    static void closePopUpsByPriority(int key);
    static void closePopUpById(int id);
    static void closePopUpsOfListener(ui::ActionListener* listener);
    static void closePopUpsOfListener(PopUpTimeOverListener* listener);
    static void closePopUpsByUserData(intptr_t key);
    static PopUpUI* findPopUpById(int id);
    static void setModalBackground(PopUpNode* container, bool modal);
    static void showNextPopUp(PopUpNode* container);

    void onEnter() override;
    void update(float dt) override;
    // The pop-up now shown, or null.
    PopUpUI* getShownPopUp();
    int getPopUpCount();

private:
    PopUpNode();
    static void closeOfObject(const void* object);
};

}  // namespace quorvel
