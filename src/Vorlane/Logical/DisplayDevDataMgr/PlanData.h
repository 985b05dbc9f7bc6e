#pragma once

#include "Ortelink/Plan.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DevicePart.h"

#include <cstdint>
#include <map>
#include <optional>

namespace Vorlane {

/// The plan slots of a device, used and free.
class CPlanData final : public CDevicePart {
public:
    using Plans = std::map<std::uint32_t, Ortelink::PlanCfg>;

    // These talk to the device.
    /// A refused read keeps the plans known before.
    bool RefreshPlans();
    bool SavePlan(std::uint32_t no, const Ortelink::PlanCfg& plan);
    bool DeletePlan(std::uint32_t no);
    bool ControlPlan(std::uint32_t no, bool start) const;

    /// Only the plans in use.
    Plans GetPlans() const;
    std::optional<Ortelink::PlanCfg> GetPlan(std::uint32_t no) const { return Cached(m_plans, no); }
    std::optional<std::uint32_t> GetFreePlanNo() const;

private:
    Plans m_plans;
};

}  // namespace Vorlane
