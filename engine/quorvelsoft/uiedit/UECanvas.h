// A layout component with only the common attributes: a plain container.
#pragma once

#include "engine/quorvelsoft/uiedit/UEComponent.h"

namespace qv_uiedit {

class UECanvas : public UEComponent {
public:
    UECanvas();
    ~UECanvas() override;
};

}  // namespace qv_uiedit
