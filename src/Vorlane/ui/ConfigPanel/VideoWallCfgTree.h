#pragma once

#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/ui/ConfigPanel/BaseMapTreeView.h"

#include <QCoreApplication>
#include <QFrame>
#include <QModelIndex>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QTreeView;

namespace Vistrel {
class CLocationViewWidget;
class CSecondarySortFilterModel;
}  // namespace Vistrel

namespace Vorlane {

class CDecodeDeviceMgrModel;
class CVideoWallOutputTreeView;
class CVirtualLEDTreeView;

/// The widgets of the configuration panel.
struct DlgVideoWallCfgTree {
    Q_DECLARE_TR_FUNCTIONS(DlgVideoWallCfgTree)

public:
    void SetupUi(QFrame* panel);

    QLabel* m_pLabel_Output = nullptr;
    Vistrel::CLocationViewWidget* m_pLocationOutput = nullptr;
    QPushButton* m_pBtnAddDev = nullptr;
    CVideoWallOutputTreeView* m_pTreeView_Output = nullptr;
    QPushButton* m_pBtn_BaseMap = nullptr;
    CBaseMapTreeView* m_pTreeView_BaseMap = nullptr;
    QPushButton* m_pBtn_VirtualLED = nullptr;
    CVirtualLEDTreeView* m_pTreeView_VirtualLED = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
};

/// The left-hand panel of configuration mode: the outputs of the decoding devices, their background pictures and
/// their virtual LEDs, from which the operator drags onto the wall, opens settings, and shows or hides items.
class CVideoWallCfgTree : public QFrame {
    Q_OBJECT

public:
    explicit CVideoWallCfgTree(QWidget* parent = nullptr);
    ~CVideoWallCfgTree() override;

    /// Lists only the rows of that screen controller; 0 lists every device but the screen controllers.
    void FilterByScreenController(int deviceNo);
    /// Hides the devices that have nothing to list.
    void UpdateDeviceRowsVisibility();
    void LocateOutputs(int category, const std::vector<std::string>& outputGUIDs);
    void LocateBaseMap(int category, const std::string& guid);
    void LocateVirtualLED(int category, const std::string& guid);
    void ClearTreeSelection();
    void ShowAddDeviceBtn();
    void UpdateRights() {}

    const DlgVideoWallCfgTree& Form() const { return *m_pForm; }

signals:
    void FinishAddDevice();
    void SignalScreenControllerResolutinChanged(Vorlane::DevCategoryAndID devID);

public slots:
    void OnQuickAddDevice();
    void OnSetOutputFormatResolution(QModelIndex miIndex);
    void OnSignalShowHideOutputNo(QModelIndex miIndex, bool bShow);
    void OnBaseMapBtnClicked();
    void OnVirtualLEDBtnClicked();
    void OnSetVirtualLEDCfg(QModelIndex miIndex);
    void OnSetBaseMapCfg(QModelIndex miIndex);
    void OnUploadBaseMap(QModelIndex) {}
    void OnDeleteBaseMap(QModelIndex) {}
    void OnSignalShowHideBaseMap(zelvokorr::Device::DeviceCategory enumDeviceCategory, Vorlane::StrGUID strBaseMapGUID,
                                 bool bShow);
    void OnSignalShowHideVirtualLED(zelvokorr::Device::DeviceCategory enumDeviceCategory,
                                    Vorlane::StrGUID strVirtualLEDGUID, bool bShow);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ToggleSection(QPushButton* button, QTreeView* tree);
    /// Selects the row of the model in the tree, through the tree's filter; false when it is not shown.
    static bool SelectInTree(QTreeView* tree, const QModelIndex& source, bool makeCurrent);

    std::unique_ptr<DlgVideoWallCfgTree> m_pForm;
    CDecodeDeviceMgrModel* m_pOutputModel;
    CDecodeDeviceMgrModel* m_pBaseMapModel;
    CDecodeDeviceMgrModel* m_pVirtualLEDModel;
    Vistrel::CSecondarySortFilterModel* m_pOutputFilter = nullptr;
    Vistrel::CSecondarySortFilterModel* m_pBaseMapFilter = nullptr;
    Vistrel::CSecondarySortFilterModel* m_pVirtualLEDFilter = nullptr;
};

}  // namespace Vorlane
