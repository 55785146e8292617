#include "game/ui/MenuOpeners.h"

#include <map>

#include "engine/platform/SGCommon.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/net/Response.h"

namespace quorvel {

namespace {

std::map<std::string, MenuOpeners::Opener>& openers() {
    static std::map<std::string, MenuOpeners::Opener> table;
    return table;
}

}  // namespace

void MenuArgs::holdReply(Response* owned) {
    reply = std::shared_ptr<Response>(owned, [](Response* r) {
        if (r != nullptr) r->release();
    });
}

void MenuArgs::replyMismatch(const char* who) {
    sg2d::SGLogWarning("%s: the opener's reply is missing or of another kind, nothing opens", who);
}

void MenuOpeners::add(const std::string& name, Opener opener) {
    if (opener == nullptr) {
        remove(name);
        return;
    }
    openers()[name] = opener;
}

void MenuOpeners::remove(const std::string& name) { openers().erase(name); }

bool MenuOpeners::has(const std::string& name) { return openers().count(name) != 0; }

MenuController* MenuOpeners::open(MenuManage* stack, const std::string& name, const MenuArgs& args, int replace) {
    auto found = openers().find(name);
    if (found == openers().end()) {
        sg2d::SGLogWarning("MenuOpeners: no window registered as %s", name.c_str());
        return nullptr;
    }
    if (stack == nullptr) {
        sg2d::SGLogWarning("MenuOpeners: no window stack to open %s on", name.c_str());
        return nullptr;
    }
    MenuController* window = found->second(args);
    if (window == nullptr) {
        return nullptr;
    }
    stack->addMenu(window, replace);
    return window;
}

}  // namespace quorvel
