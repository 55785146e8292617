// The question dialog of an NPC topic: a small tree of questions held on
// the client. Each answer either leads to another question of the same
// reply (shown one frame later) or goes to the server as the final answer
// (0x3602), whose reply closes the whole NPC menu. A child of the NPC menu
// over its hidden dialog:
//
//   if (NpcQuestion* q = NpcQuestion::create(menu, npc, questions)) menu->addChild(q, 1);
//
// Main thread only.
#pragma once

#include <string>

#include "game/net/NetPackageListener.h"
#include "game/net/NpcReplies.h"
#include "game/ui/ActionListener.h"
#include "game/ui/CloseChildListner.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class AllQuestions;
class Npc;
class NpcMenu;
class Question;

class NpcQuestion : public ui::UIContainer,
                    public ui::ActionListener,
                    public NetPackageListener,
                    public CloseChildListner,
                    public ui::UECompTouchListener {
public:
    static constexpr uint16_t kAnswerReply = msg::npc::kAnswerReply;
    static constexpr int kTextSize = 20;
    // Kinds: 1 marks the start question; 2 and above end the walk.
    static constexpr uint8_t kStartKind = 1;
    static constexpr uint8_t kLastWalkedKind = 1;

    // Takes the reference to the questions. Null when no layout loads.
    static NpcQuestion* create(NpcMenu* menu, Npc* npc, AllQuestions* questions);
    ~NpcQuestion() override;

    void onEnter() override;
    void onExit() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onCloseChild(int value) override;
    void onReceived(NetPackage* packet) override;

    // The question shown (index into the reply), -1 for none.
    int getShownQuestion() const { return shown; }
    int getAnswerRowCount() const { return answerRowCount; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    const AllQuestions* getQuestions() const { return questions; }

private:
    NpcQuestion() = default;
    bool build(Npc* npc);
    void show(int index);
    void choose(int answer);

    ui::UESurfaceNode* surface = nullptr;
    int answerRowCount = 0;
    int shown = -1;
    NpcMenu* menu = nullptr;
    AllQuestions* questions = nullptr;
};

}  // namespace quorvel
