#pragma once

#include "Fundal/Singleton.h"
#include "Ortelink/Plan.h"

#include <cstdint>
#include <map>

namespace Vorlane::VideoWallForSDK {

using Ortelink::LoginID;

struct PlanList {
    bool succeeded = false;
    /// Numbered from 1, whatever range was asked for. A device that does not permit the reading yields unused plans;
    /// any other failure yields none.
    std::map<std::uint32_t, Ortelink::PlanCfg> plans;
};

/// The commands for the plans of a device wall.
class CVideoWallPlan : public Fundal::CSingleton<CVideoWallPlan> {
public:
    static bool SetPlan(LoginID login, std::uint32_t planNo, const Ortelink::PlanCfg& plan, std::uint32_t wallNo);
    static bool ControlPlan(LoginID login, std::uint8_t planNo, Ortelink::PlanCommand command, std::uint16_t value = 0);
    static PlanList GetPlanList(LoginID login, std::uint32_t firstPlanNo, std::uint32_t lastPlanNo,
                                std::uint8_t wallNo);
};

}  // namespace Vorlane::VideoWallForSDK
