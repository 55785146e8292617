// A layout component with only the common attributes: the root element of a layout file.
#pragma once

#include "engine/quorvelsoft/uiedit/UEComponent.h"

namespace qv_uiedit {

class UERoot : public UEComponent {
public:
    UERoot();
    ~UERoot() override;
};

}  // namespace qv_uiedit
