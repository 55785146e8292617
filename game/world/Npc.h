// A non-player character standing on the map: a picture that idles with an
// occasional second animation, its name (and in the permanent mode its
// title) over its head, a row of function icons saying what it offers
// (with an animated marker for teleporters), a selection ring and a tall
// touch area. Talking to it is the NPC services' business.
//
//   Npc* n = Npc::create();
//   n->setActor(3001, 0);
//   n->setFunctions(bits);          // also derives the service categories
//   n->showFunctionIcons(1);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/world/Unit.h"

namespace quorvel {

class Npc : public Unit {
public:
    static constexpr int kIconRowTag = 2000;
    static constexpr int kIconTag = 65280;
    // The icon code of the animated teleport marker.
    static constexpr uint8_t kTeleportIcon = 254;
    static constexpr float kSecondAnimDelay = 5.0f;

    static Npc* create();
    ~Npc() override;

    void update(float dt) override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void showHeadInfo(int show) override;
    void setSelected(int on) override;
    void fadeIn() override;
    virtual void setAnim(int n);
    virtual uint32_t getFunctions() { return functions; }
    virtual void setFunctions(uint32_t bits);

    const std::string& getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    void setTitle(const std::string& v) { title = v; }
    void setActor(int actorId, int b);
    int getActorId() const { return actorId; }
    void showFunctionIcons(int show);
    void setAlwaysShowInfo(uint8_t flag);
    uint8_t isAlwaysShowInfo() const { return alwaysShowInfo; }
    float addTeleportMarker(sg2d::SGNode* parent, const sg2d::SGPoint& cellOrigin);

    void setTemplateId(int32_t v) { templateId = v; }
    int32_t getTemplateId() const { return templateId; }
    void setSecondText(const std::string& v) { secondText = v; }
    const std::string& getSecondText() const { return secondText; }
    void setMarkFlag(uint8_t v) { markFlag = v; }
    uint8_t getMarkFlag() const { return markFlag; }
    // 1, 2 or 3 for an NPC that stands for a ranking, 0 for any other. The
    // server sends no ranking kind yet, so it stays 0 on the map.
    uint8_t getRankKind() const { return rankKind; }
    void setRankKind(uint8_t v) { rankKind = v; }
    void setState(int32_t v) { stateValue = v; }
    int32_t getState() const { return stateValue; }
    // The head marks follow the NPC's tasks, which are not kept here yet.
    void refreshMarks();

    int getCurrentAnim() const { return currentAnim; }
    int getAnimCount() const { return animCount; }
    const uint8_t* getCategories() const { return categories; }
    const uint8_t* getIcons() const { return icons; }
    int getIconCount() const { return iconCount; }

private:
    void onSecondAnimTimer(float dt);
    float pictureHeight() const;
    float headY() const;

    int8_t animCount = 0;
    int16_t currentAnim = 0;
    uint32_t functions = 0;
    int32_t actorId = 0;
    uint8_t alwaysShowInfo = 0;
    std::string name;
    std::string title;
    uint8_t categories[6];
    uint8_t icons[32];
    int32_t iconCount = 0;
    float secondAnimLeft = 0.0f;
    int32_t templateId = 0;
    std::string secondText;
    uint8_t markFlag = 0;
    int32_t stateValue = 0;
    uint8_t rankKind = 0;
};

}  // namespace quorvel
