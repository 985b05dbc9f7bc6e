#include "Vorlane/Logical/VideoWallForSDK/VideoWallPlan.h"

#include "Vorlane/Logical/VideoWallForSDK/SdkCall.h"

#include <vector>

namespace Vorlane::VideoWallForSDK {

using namespace Fundal::Error;
using namespace Ortelink;

namespace {

/// A plan is called by a number of one byte.
constexpr std::uint32_t MaxPlans = 255;

}  // namespace

bool CVideoWallPlan::SetPlan(LoginID login, std::uint32_t planNo, const PlanCfg& plan, std::uint32_t wallNo)
{
    return SetConfig(login, wallNo << 16 | planNo, plan, Command::SetPlan);
}

bool CVideoWallPlan::ControlPlan(LoginID login, std::uint8_t planNo, PlanCommand command, std::uint16_t value)
{
    return RemoteControl(login, Command::ControlPlan,
                         PlanControlParam{.value = value, .planNo = planNo, .command = command});
}

PlanList CVideoWallPlan::GetPlanList(LoginID login, std::uint32_t firstPlanNo, std::uint32_t lastPlanNo,
                                     std::uint8_t wallNo)
{
    if (lastPlanNo < firstPlanNo || lastPlanNo - firstPlanNo >= MaxPlans) {
        SetLastError(InvalidParameter);
        return {};
    }

    std::vector<PlanCfg> records(lastPlanNo - firstPlanNo + 1);
    const PlanListParam param{.buffer = records.data(),
                              .wallNo = wallNo,
                              .bufferSize = static_cast<std::uint32_t>(records.size() * sizeof(PlanCfg))};
    PlanList list{.succeeded = Checked(NET_DVR_GetPlanList(login, 0, param))};
    if (!list.succeeded && GetLastError() != DeviceError(Errors::NotPermitted))
        return list;

    for (std::uint32_t i = 0; i < records.size(); ++i)
        list.plans.emplace(i + 1, list.succeeded ? records[i] : PlanCfg{});
    return list;
}

}  // namespace Vorlane::VideoWallForSDK
