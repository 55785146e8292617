// The small window that ends a quiz event: the player's outcome and four
// numbers from the server; its one button sends the player back from the
// quiz map and closes it.
//
//   quorvel::MenuArgs args;
//   args.reply = quorvel::MenuArgs::holdReply(result);   // a QuizFinalResult
//   quorvel::MenuOpeners::open(hud, "AnswerResult", args);
//
// Built at once from the message that opens it; it listens for nothing.
// Main thread only.
#pragma once

#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class QuizFinalResult;

class AnswerResult : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "dati/ui_datijieguo.gui.xml";

    // Null when the layout is missing.
    static AnswerResult* create(const QuizFinalResult& result);

    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    AnswerResult() = default;
    bool initWithResult(const QuizFinalResult& result);

    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
