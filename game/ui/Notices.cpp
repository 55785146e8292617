/*
 * Funnels the coloured notices through own(), with outside text passing server() first so that it
 * is escaped exactly once. TopMessage is looked up afresh on each call, so nothing here keeps a
 * pointer to it and a call made without one is dropped.
 */
#include "game/ui/Notices.h"

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/net/Response.h"
#include "game/ui/TextColours.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UITextLookup.h"

namespace quorvel::notice {

void own(const std::string& ownMarkup, int rgb) {
    if (TopMessage* top = TopMessage::getInstance()) top->addMessage(ownMarkup, rgb, 0);
}

void server(const std::string& serverText, int rgb) {
    // An empty text shows no notice at all, so refused() with an empty server message still ends
    // the wait and returns true.
    if (serverText.empty()) return;
    own(qv::escapeMarkup(serverText), rgb);
}

void red(int table, int id) { own(UITextLookup::get(table, id), ui::kRed); }
void green(int table, int id) { own(UITextLookup::get(table, id), ui::kGreen); }
void yellow(int table, int id) { own(UITextLookup::get(table, id), ui::kYellow); }
void redServer(const std::string& serverText) { server(serverText, ui::kRed); }
void greenServer(const std::string& serverText) { server(serverText, ui::kGreen); }
void yellowServer(const std::string& serverText) { server(serverText, ui::kYellow); }
void redOwn(const std::string& ownMarkup) { own(ownMarkup, ui::kRed); }

void centre(const std::string& plainText) {
    if (TopMessage* top = TopMessage::getInstance()) top->showCenterMessage(plainText);
}

void unreadable() {
    const std::string text = UITextLookup::get(UITextLookup::kWarning, kUnreadableText);
    // The table line is already markup; the built-in sentence is plain text and has to be escaped
    // before own() takes it.
    own(text.empty() ? qv::escapeMarkup("The server's answer could not be read.") : text, ui::kRed);
}

void startWaiting(WaitingListener* listener, int seconds, int messageType) {
    if (TopMessage* top = TopMessage::getInstance()) top->startWaiting(listener, seconds, messageType);
}

void stopWaiting() {
    if (TopMessage* top = TopMessage::getInstance()) top->stopWaiting();
}

bool refused(NetPackage* packet) {
    if (!Response::isErrorReply(packet)) return false;
    // A reply without the error flag has returned above, leaving the wait running for the caller
    // to end.
    stopWaiting();
    redServer(Response::readServerMessage(packet));
    return true;
}

}  // namespace quorvel::notice
