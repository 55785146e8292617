// The weak link from a layout-built control back to the surface that built
// it. Surface ids are reused once a surface dies, so a control that outlived
// its surface (a clone held elsewhere) must not report to a newer surface
// carrying the same id: the link expires with the surface instead.
#pragma once

#include <memory>

namespace ui {

class UESurfaceNode;

class UEPSurfaceMember {
public:
    virtual ~UEPSurfaceMember() = default;

    void setOwningSurface(const std::weak_ptr<UESurfaceNode*>& link) { m_owner = link; }
    // Null once the surface is destroyed, or when none built this control.
    UESurfaceNode* getOwningSurface() const {
        std::shared_ptr<UESurfaceNode*> alive = m_owner.lock();
        return alive ? *alive : nullptr;
    }

private:
    std::weak_ptr<UESurfaceNode*> m_owner;
};

}  // namespace ui
