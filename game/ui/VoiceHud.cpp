/*
 * Creates the button through the registered factory and remembers the latest one, so that refresh
 * can reach it.
 */
#include "game/ui/VoiceHud.h"

#include "engine/nodes/SGNode.h"

namespace quorvel {

namespace {
VoiceHud::Factory s_factory = nullptr;
VoiceHud* s_current = nullptr;
}  // namespace

VoiceHud::~VoiceHud() {
    // Only the current button clears the pointer; an older one destroyed later must leave it
    // alone.
    if (s_current == this) s_current = nullptr;
}

void VoiceHud::setFactory(Factory factory) { s_factory = factory; }

sg2d::SGNode* VoiceHud::make() {
    sg2d::SGNode* node = s_factory != nullptr ? s_factory() : nullptr;
    if (auto* button = dynamic_cast<VoiceHud*>(node)) s_current = button;
    return node;
}

VoiceHud* VoiceHud::current() { return s_current; }

void VoiceHud::refresh() {
    if (s_current != nullptr) s_current->updateChannel();
}

}  // namespace quorvel
