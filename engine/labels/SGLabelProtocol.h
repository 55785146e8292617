// The text interface every label offers: set and read its string.
#pragma once

namespace sg2d {

class SGLabelProtocol {
public:
    virtual ~SGLabelProtocol() = default;
    virtual void setString(const char* label) = 0;
    virtual const char* getString() = 0;
};

}  // namespace sg2d
