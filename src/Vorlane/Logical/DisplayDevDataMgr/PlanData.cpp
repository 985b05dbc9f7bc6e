/*
 * Caches a device's plan slots, free ones included, and sends plan changes to the device.
 * RefreshPlans() fills the cache; the lookups answer from it, and a change reaches it only after
 * the device has accepted the write. A free slot is one whose byValid is 0, which is what
 * GetPlans() leaves out and GetFreePlanNo() looks for.
 */
#include "Vorlane/Logical/DisplayDevDataMgr/PlanData.h"

#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallPlan.h"

#include <algorithm>

namespace Vorlane {

using namespace Ortelink;
using VideoWallForSDK::CVideoWallPlan;

namespace {

/// The plan commands count a device's walls from 0.
constexpr std::uint8_t PlanWallNo = 0;

bool IsFree(const CPlanData::Plans::value_type& slot)
{
    return slot.second.byValid == 0;
}

}  // namespace

bool CPlanData::RefreshPlans()
{
    return WithLogin([this](LoginID login) -> bool {
        const auto resource = GetResource();
        if (!resource)
            return Fail(Fundal::Error::InvalidParameter);

        const Tarvex::Range numbers = resource->GetPlanNoRange();
        auto list = CVideoWallPlan::GetPlanList(login, numbers.first, numbers.last, PlanWallNo);
        // A refused read gives no slots, and the plans known before stay: an empty list would offer no free number.
        if (!list.plans.empty())
            m_plans = std::move(list.plans);
        // Slots and success are separate: a read that brings some slots but fails still replaces
        // the cache and returns false.
        return list.succeeded;
    });
}

bool CPlanData::SavePlan(std::uint32_t no, const PlanCfg& plan)
{
    if (!WithLogin(CVideoWallPlan::SetPlan, no, plan, PlanWallNo))
        return false;
    // A number that the last read did not list is written to the device but not cached.
    if (m_plans.contains(no))
        m_plans[no] = plan;
    return true;
}

bool CPlanData::DeletePlan(std::uint32_t no)
{
    return WithLogin([&](LoginID login) {
        auto plan = GetPlan(no);
        if (!plan)
            return false;

        // A plan is deleted by writing its cached record back as invalid, so an unlisted number
        // fails before anything is sent.
        plan->byValid = 0;
        plan->byWriteFlag = 1;
        if (!CVideoWallPlan::SetPlan(login, no, *plan, PlanWallNo))
            return false;
        m_plans[no] = {};
        return true;
    });
}

bool CPlanData::ControlPlan(std::uint32_t no, bool start) const
{
    const PlanCommand command = start ? PlanCommand::Call : PlanCommand::Stop;
    return WithLogin(
        [&](LoginID login) { return CVideoWallPlan::ControlPlan(login, static_cast<std::uint8_t>(no), command); });
}

CPlanData::Plans CPlanData::GetPlans() const
{
    Plans plans = m_plans;
    std::erase_if(plans, IsFree);
    return plans;
}

std::optional<std::uint32_t> CPlanData::GetFreePlanNo() const
{
    // The map is ordered, so the lowest free number wins: with 1 in use and 2 and 3 free, it is 2.
    const auto slot = std::ranges::find_if(m_plans, IsFree);
    return slot == m_plans.end() ? std::nullopt : std::optional(slot->first);
}

}  // namespace Vorlane
