/*
 * Defines only the gauge's constructor and destructor; its behaviour is all inherited.
 */
#include "game/ui/UEPGauge.h"

namespace ui {

UEPGauge::UEPGauge() = default;
UEPGauge::~UEPGauge() = default;

}  // namespace ui
