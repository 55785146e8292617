/*
 * Stores one factory pointer, null until set; whoever asks for it must test it before calling.
 */
#include "game/ui/NpcServicePanels.h"

namespace quorvel {

namespace {

NpcServicePanels::Factory s_legionPanel = nullptr;

}  // namespace

void NpcServicePanels::setLegionPanel(Factory factory) { s_legionPanel = factory; }

NpcServicePanels::Factory NpcServicePanels::legionPanel() { return s_legionPanel; }

}  // namespace quorvel
