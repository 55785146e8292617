/*
 * Forwards the social windows' calls to the layout loader and the shared top message. Without a
 * top message instance, notices and waiting calls do nothing.
 */
#include "game/features/social/SocialSupport.h"

#include "engine/platform/SGCommon.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel::social {

ui::UESurfaceNode* loadDialog(sg2d::SGNode* owner, ui::UECompTouchListener* listener, const char* layout,
                              const char* who) {
    return ui::UEEditDecode::loadBoundSurface(owner, listener, layout, who);
}

void redNotice(const std::string& text) {
    // The text goes on unchanged, which is why the caller must escape it.
    if (TopMessage* top = TopMessage::getInstance()) top->addMessage(text, kRed, 0);
}

void startWaiting() {
    if (TopMessage* top = TopMessage::getInstance()) top->startWaiting(nullptr, 0, -1);
}

void stopWaiting() {
    if (TopMessage* top = TopMessage::getInstance()) top->stopWaiting();
}

}  // namespace quorvel::social
