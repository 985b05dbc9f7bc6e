#pragma once

#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/ui/OperationPanel/PlanTreeView.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VideoWallMainFrame.h"

#include <vector>

/// The numbers of the scenes that the page's operation panel lists.
inline std::vector<unsigned> listedScenes(const Vorlane::CVideoWallMainFrame& page)
{
    std::vector<unsigned> numbers;
    for (const auto& layout : page.GetOpeTree()->GetLayouts())
        numbers.push_back(layout->GetNumber());
    return numbers;
}

/// How many plans the operation panel lists, without its "Add Plan" row.
inline int listedPlans(const Vorlane::CVideoWallMainFrame& page)
{
    return page.GetOpeTree()->Form().m_pPlanTreeView->model()->rowCount() - 1;
}
