/*
 * Keeps the list of scenes and marks the current one with its own icon. The current scene is
 * remembered by number, not by row, so SetCurrentLayout() may come before or after the AddLayout()
 * of that scene. The lookups cast the base model's entries back to CLayout, which holds because
 * AddLayout() takes nothing else.
 */
#include "Vorlane/model/LayoutModel.h"

#include "Vorlane/model/VideoWallState.h"

#include <algorithm>

namespace Vorlane {
namespace {

constexpr auto SceneIcon = ":/ZelvoKorr/Tree/Images/Public/Control/Tree/CustomView.png";
constexpr auto CurrentSceneIcon = ":/ZelvoKorr/Tree/Images/Public/Control/Tree/CustomViewUsing.png";

}  // namespace

CLayoutModel::CLayoutModel(QObject* parent)
    : CActionListModel(parent)
{
}

bool CLayoutModel::AddLayout(CLayout* layout)
{
    if (!layout)
        return false;
    // A screen controller's scenes come and go; a decoder's can only be emptied.
    const bool deletable = !CVideoWallState::Instance()->GetScreenControllerID().empty();
    // The scene's number is unsigned and the current one signed; a plain == would take -1 for
    // 4294967295.
    const bool current = std::cmp_equal(layout->GetNumber(), m_currentSceneNo);
    AddEntry(layout, QIcon(current ? CurrentSceneIcon : SceneIcon),
             {tr("Call Scene"), tr("Modify Scene"), deletable ? tr("Delete Layout") : tr("Initialize Scene")});
    return true;
}

void CLayoutModel::SetCurrentLayout(int sceneNo)
{
    if (sceneNo == m_currentSceneNo)
        return;
    // The new number is stored even if neither scene has a row yet; AddLayout() then picks the
    // icon.
    if (QStandardItem* previous = FindItem(std::exchange(m_currentSceneNo, sceneNo)))
        previous->setIcon(QIcon(SceneIcon));
    if (QStandardItem* current = FindItem(sceneNo))
        current->setIcon(QIcon(CurrentSceneIcon));
}

void CLayoutModel::Clear()
{
    RemoveAllEntries();
    // Otherwise a scene added later under the old number would appear as current.
    m_currentSceneNo = 0;
}

std::vector<Fundal::CRefPtr<CLayout>> CLayoutModel::GetLayouts() const
{
    std::vector<Fundal::CRefPtr<CLayout>> layouts;
    for (const auto& entry : Entries())
        layouts.emplace_back(static_cast<CLayout*>(entry.get()));
    return layouts;
}

Fundal::CRefPtr<CLayout> CLayoutModel::GetLayoutByIndex(const QModelIndex& index) const
{
    return static_cast<CLayout*>(FindEntry(index));
}

Fundal::CRefPtr<CLayout> CLayoutModel::GetLayoutByNo(std::uint32_t sceneNo) const
{
    return static_cast<CLayout*>(FindEntry(sceneNo));
}

bool CLayoutModel::IsLayoutNameExist(std::uint32_t exceptSceneNo, const std::string& name) const
{
    return std::ranges::any_of(
        Entries(), [&](const auto& entry) { return entry->GetNumber() != exceptSceneNo && entry->GetName() == name; });
}

}  // namespace Vorlane

#include "moc_LayoutModel.cpp"
