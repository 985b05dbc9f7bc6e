#include "Vorlane/Logical/Resource/ResItemList.h"

#include <algorithm>

namespace Vorlane {

ResItemInfo CResItemList::Get(std::uint32_t no) const
{
    const auto item = std::ranges::find(m_items, no, &ResItemInfo::no);
    return item != m_items.end() ? *item : ResItemInfo{};
}

void CResItemList::Replace(ResItemInfo item)
{
    if (const auto listed = std::ranges::find(m_items, item.no, &ResItemInfo::no); listed != m_items.end())
        *listed = std::move(item);
}

}  // namespace Vorlane
