/*
 * Keeps two tables from name to create function, one for stack windows and one for child popups,
 * and makes what a caller asks for. A name sits in at most one table, because registering it in
 * one erases it from the other. open looks among the popups first and places the result on the
 * current window or the stack; make only builds stack windows and leaves placing to the caller.
 */
#include "game/ui/MenuOpeners.h"

#include <algorithm>
#include <map>

#include "engine/platform/SGCommon.h"
#include "game/net/AbstractMessage.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpenerNames.h"
#include "game/net/Response.h"

namespace quorvel {

namespace {

std::map<std::string, MenuOpeners::Opener>& openers() {
    // Built on first use, so registration works however early it runs.
    static std::map<std::string, MenuOpeners::Opener> table;
    return table;
}

std::map<std::string, MenuOpeners::ChildOpener>& childOpeners() {
    static std::map<std::string, MenuOpeners::ChildOpener> table;
    return table;
}

MenuController* made(MenuOpeners::Opener opener, const MenuArgs& args) {
    MenuController* window = opener(args);
    if (window != nullptr && args.menuType != 0) window->setMenuType(args.menuType);
    return window;
}

}  // namespace

std::shared_ptr<AbstractMessage> MenuArgs::holdReply(AbstractMessage* owned) {
    if (owned == nullptr) return {};
    // Takes over the caller's reference without adding one; the last copy gives it back through
    // release, not delete.
    return std::shared_ptr<AbstractMessage>(owned, [](AbstractMessage* r) { r->release(); });
}

void MenuArgs::logReplyMismatch(const char* who, bool present) {
    sg2d::SGLogWarning("%s: %s", who != nullptr ? who : "MenuArgs",
                       present ? "the reply handed over is of another kind" : "no reply handed over");
}

void MenuOpeners::add(const std::string& name, Opener opener) {
    if (opener == nullptr) {
        remove(name);
        return;
    }
    childOpeners().erase(name);
    openers()[name] = opener;
}

void MenuOpeners::addChild(const std::string& name, ChildOpener opener) {
    // Clears both tables, so a null opener just unregisters the name.
    remove(name);
    if (opener != nullptr) childOpeners()[name] = opener;
}

void MenuOpeners::remove(const std::string& name) {
    openers().erase(name);
    childOpeners().erase(name);
}

bool MenuOpeners::has(const std::string& name) { return openers().count(name) != 0 || childOpeners().count(name) != 0; }

MenuController* MenuOpeners::open(MenuManage* stack, const std::string& name, const MenuArgs& args, int replace) {
    auto child = childOpeners().find(name);
    if (child != childOpeners().end()) {
        MenuController* current = stack != nullptr ? stack->getCurrentMenu() : nullptr;
        if (current == nullptr) {
            sg2d::SGLogWarning("MenuOpeners: no window to show %s on", name.c_str());
            return nullptr;
        }
        // A popup opener may give null, and then nothing is added. The result is null either way,
        // so callers can't tell success by it.
        if (sg2d::SGNode* popup = child->second(args)) current->addChild(popup, kChildZ);
        return nullptr;
    }
    auto found = openers().find(name);
    if (found == openers().end()) {
        sg2d::SGLogWarning("MenuOpeners: no window registered as %s", name.c_str());
        return nullptr;
    }
    // Checked before the window is made, so none is built with nowhere to go.
    if (stack == nullptr) {
        sg2d::SGLogWarning("MenuOpeners: no window stack to open %s on", name.c_str());
        return nullptr;
    }
    MenuController* window = made(found->second, args);
    if (window == nullptr) {
        return nullptr;
    }
    stack->addMenu(window, replace);
    return window;
}

MenuController* MenuOpeners::make(const std::string& name, const MenuArgs& args) {
    // Only stack windows are looked up; a popup's name is logged as not registered.
    auto found = openers().find(name);
    if (found == openers().end()) {
        sg2d::SGLogWarning("MenuOpeners: no window registered as %s", name.c_str());
        return nullptr;
    }
    return made(found->second, args);
}

namespace menuopeners {

std::vector<std::string> registeredNames() {
    std::vector<std::string> names;
    for (const auto& entry : openers()) names.push_back(entry.first);
    for (const auto& entry : childOpeners()) names.push_back(entry.first);
    // Each table is in order by itself, but the joined list is not: a, c followed by b must become
    // a, b, c.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace menuopeners

}  // namespace quorvel
