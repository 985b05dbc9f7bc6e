#pragma once

#include "Quintar/LogicModel.h"
#include "Vistrel/ItemDataRole.h"
#include "Vorlane/ui/Trees/DragSourceTreeView.h"
#include "zelvokorr/Device.h"

#include <QIcon>

#include <map>
#include <vector>

namespace Vistrel {
class CSortFilterModel;
}

namespace Vorlane {

/// The camera groups of the operation panel. Cameras and groups are dragged onto the wall as "GroupStream"; a click
/// makes the row the page's group selection; a group's cycle icon asks to cycle it.
class CVideoWallGroupTreeView : public CDragSourceTreeView, public Quintar::CLogicIcon {
    Q_OBJECT

public:
    /// What the selected wall window does, for SetGroupIcons().
    enum WindowState { NotDecoding = 0, Decoding = 1, CyclingGroup = 2 };

    explicit CVideoWallGroupTreeView(QWidget* parent = nullptr);

    /// The view shows the model through its filter.
    void setModel(QAbstractItemModel* model) override;

    /// Marks the cameras that the selected window decodes (source-model indexes) and the group it cycles.
    void SetGroupIcons(const std::vector<QModelIndex>& playing, int state, int groupID);
    /// Selects the rows (source-model indexes), the first valid one current, and reports a click on it.
    void SelectIndexes(const std::vector<QModelIndex>& sources);

signals:
    void SignalGroupItemCycleClick(QModelIndex miIndex);
    /// The camera under the mouse, -1 when there is none or it has no transcoded stream.
    void SignalTranscoderStreamModelIndexMouseOnOrLeave(QWidget* pParent, zelvokorr::ID idCamera);

public slots:
    void OnItemClicked(QModelIndex miIndex, Vistrel::CItemDataRole enumTypeRole);
    void OnShowMenu(QPoint ptMenu);
    void OnClicked(QModelIndex miIndex);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ReportHover(const QPoint& position);
    void StartRowsDrag() override;
    bool IsPlaying(const QModelIndex& row, const std::vector<QModelIndex>& playing) const;

    Vistrel::CSortFilterModel* m_pFilter;
    // Made once, so that SetGroupIcons() can tell the rows whose icon stays.
    const QIcon m_groupIcon;
    const QIcon m_groupCycleIcon;
    const std::map<CameraIcon, QIcon> m_cameraIcons;
};

}  // namespace Vorlane
