#pragma once

#include "Corvina/controller/Playback/PlaybackString.h"
#include "Corvina/controller/Playback/SearchFileDateObject.h"
#include "Fundal/RefPtr.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/ui/OperationPanel/PlaybackSearchParam.h"
#include "zelvokorr/Device.h"

#include <QCoreApplication>
#include <QFrame>
#include <QMetaType>
#include <QModelIndex>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace Corvina {
class CSearchCameraFileController;
}
namespace Ortelink {
struct PlanCfg;
struct SceneCfg;
}  // namespace Ortelink
namespace Vistrel {
class CLocationViewWidget;
class CTimeSlider;
}  // namespace Vistrel
namespace zelvokorr {
class ICamera;
}

namespace Vorlane {

class CAdvancedSearchWidget;
class CLayout;
class CLayoutModel;
class CLayoutTreeView;
class CPlanModel;
class CPlanTreeView;
class CPlaybackCalendarWidget;
class CRecordFileTypeModel;
class CSignalInputModel;
class CSignalInputTreeView;
class CTVWallGroupModel;
class CVideoWallGroupTreeView;
class CWallPTZCtrlWnd;

/// A signal input that the operator double-clicked. The first two fields are the input's key, as in a
/// DevCategoryAndID.
struct LOCALINPUT {
    DeviceCategory category = DeviceCategory::None;
    std::string id;  ///< the input's GUID
    int value = 0;   ///< the row's channel number
};

/// The widgets of the operation panel.
struct DlgVideoWallOpeTree {
    Q_DECLARE_TR_FUNCTIONS(DlgVideoWallOpeTree)

public:
    void SetupUi(QFrame* panel);

    /// Holds the sections, which scroll when they are taller than the panel.
    QScrollArea* m_pScrollArea = nullptr;

    QPushButton* m_pBtn_SignalInput = nullptr;
    QFrame* m_pFrame_SignalInput = nullptr;
    Vistrel::CLocationViewWidget* m_pLocationViewWidget_2 = nullptr;
    CSignalInputTreeView* m_pTreeView_SignalInput = nullptr;

    QPushButton* m_pBtn_Camera = nullptr;
    QFrame* m_pFrame_Camera = nullptr;
    Vistrel::CLocationViewWidget* m_pLocationViewWidget = nullptr;
    QPushButton* m_pBtnAddDev = nullptr;
    CVideoWallGroupTreeView* m_pTreeView_Camera = nullptr;

    QFrame* m_pFrame_Search = nullptr;
    CPlaybackCalendarWidget* m_pCalendarWidget = nullptr;
    CAdvancedSearchWidget* m_pAdvancedSearch = nullptr;  ///< object name "widget"
    QWidget* m_pMoreConditionWidget = nullptr;
    QLabel* m_pLabel_StartTime = nullptr;
    QDateTimeEdit* m_pEdit_StartTime = nullptr;
    QLabel* m_pLabel_EndTime = nullptr;
    QDateTimeEdit* m_pEdit_EndTime = nullptr;
    QCheckBox* m_pCheckbox_CardNO = nullptr;
    QLineEdit* m_pEdit_CardNo = nullptr;
    QLabel* m_pLabel_Filetype = nullptr;
    QComboBox* m_pComboBox_FileType = nullptr;
    QPushButton* m_pBtn_Search = nullptr;

    QPushButton* m_pBtn_Layout = nullptr;
    CLayoutTreeView* m_pTreeView_Layout = nullptr;
    QPushButton* m_pPlanBtn = nullptr;
    CPlanTreeView* m_pPlanTreeView = nullptr;
    QPushButton* m_pBtn_Ptz = nullptr;
    CWallPTZCtrlWnd* m_pFrame_PTZCtrl = nullptr;
};

/// The left-hand panel of operate mode: signal inputs, cameras with their record search, scenes, the plans of a
/// screen controller and PTZ, each a section that opens and closes under its header. It turns the operator's actions
/// into signals for the page, carries out plan actions itself, and lets the page fill and mark its lists.
class CVideoWallOpeTree : public QFrame, public Corvina::CPlaybackString {
    Q_OBJECT

public:
    /// Numbers of scenes, as the scene model keeps them.
    using SceneNo = std::uint32_t;

    explicit CVideoWallOpeTree(QWidget* parent = nullptr);
    ~CVideoWallOpeTree() override;

    CTVWallGroupModel* GetGroupModel() const { return m_pGroupModel; }
    CSignalInputModel* GetSignalInputModel() const { return m_pSignalInputModel; }
    const DlgVideoWallOpeTree& Form() const { return *m_pForm; }

    // Scenes
    void AddLayout(const Ortelink::SceneCfg& scene);
    void ClearLayouts();
    std::vector<Fundal::CRefPtr<CLayout>> GetLayouts() const;
    CLayoutModel* GetLayoutModel() const { return m_pLayoutModel; }
    /// Empty when the list has no such scene.
    std::string GetLayoutName(SceneNo sceneNo) const;
    bool IsLayoutNameExist(SceneNo exceptSceneNo, const std::string& name) const;
    void ModifyLayoutName(SceneNo sceneNo, const QString& name);
    void RemoveLayout(SceneNo sceneNo);
    /// Marks the scene that the wall shows.
    void SetCurrentLayout(int sceneNo);
    /// Hiding also empties the list.
    void ShowSceneSection(bool show);

    // Plans of the current wall's screen controller
    void AddPlan(std::uint32_t planNo, const Ortelink::PlanCfg& plan);
    void ClearPlans();
    /// Has the device read its plans again and lists them; a device that is not known leaves the list as it is.
    void RefreshPlanList(const DevCategoryAndID& screenController);

    // Cameras and signal inputs
    /// Marks the cameras that the selected window decodes (state as CVideoWallGroupTreeView::WindowState).
    void SetPlayingCameras(const std::vector<int>& cameraIDs, int state, int groupID);
    void ResetGroupIcons();
    /// Selects the cameras, and no signal input.
    void SelectCameras(const std::vector<int>& cameraIDs);
    /// Also clears the page-wide group selection.
    void ClearCameraSelection();
    /// Selects the inputs (state as CSignalInputTreeView::InputState), and no camera.
    void SelectSignalInputsByGUID(const std::vector<std::string>& inputGUIDs, int state);
    void UpdateSignalInputIcons();
    /// Shown, it lists the inputs of that encoding device, or else those of the decoding devices.
    void ShowSignalInputSection(bool show, const std::string& screenControllerID, bool encoder);

    /// Arranges the sections for the current wall; an empty id is a wall of decoding devices.
    void SetScreenController(const std::string& screenControllerID, bool encoder);
    /// PTZ is offered for the camera that the selected window decodes, if the operator may steer it.
    void UpdatePTZWnd(const std::string& screenControllerID, bool encoder);
    CWallPTZCtrlWnd* GetPTZWnd() const;
    void UpdateRights();

    // Record search
    /// False, keeping nothing, for null.
    bool SetTimeSlider(Vistrel::CTimeSlider* slider);
    /// Checks the conditions, keeps them and starts the controller's search; false when it did not start.
    bool SearchRecordFiles(Corvina::CSearchCameraFileController* controller, zelvokorr::ICamera* camera);
    /// The conditions of the last search that started.
    const PlaybackSearchParam& GetSearchParam() const { return m_searchParam; }
    /// Restores the conditions of a window's last search, or today's for null.
    void UpdateSearchUI(zelvokorr::ICamera* camera, const PlaybackSearchParam* param);
    /// The record search in place of PTZ, or PTZ again.
    void ShowRecordSearch(bool search);
    /// Marks the days of the shown month on which the current camera has recordings.
    void SearchRecordDays();
    /// The card-number condition is offered for cameras of devices that search by card number.
    void UpdateCardNoSearch(zelvokorr::ICamera* camera);

signals:
    void SignalGroupItemCycle(const QModelIndex& miIndex);
    void SignalSwitchScence(uint idLayout);
    void SignalModifyScence(uint idLayout);
    void SignalInitScence(uint idLayout);
    void SignalStreamItemDBClicked(zelvokorr::ID idStream);
    void SignalSignalItemDBClicked(Vorlane::LOCALINPUT struSignal);
    void SignalFileSearch();

public slots:
    // Record search
    void OnCheckDateFile();
    void OnUpdateSearchUI();
    void OnCheckCardNoChanged();
    void OnCalendarDataChanged(QDate dtBegin, QDate dtEnd);
    void OnCameraFileDateStart();
    void OnSearchFileDateComplete();
    bool CanSearch();
    void OnHideOrShowCalendar(bool bShow);

    void OnClearCameraSelected();
    void OnClearSignalInputSelected();

    // Section headers
    void OnPtzBtnClicked();
    void OnLayoutBtnClicked();
    void OnCameraBtnClicked();
    void OnSignalInputBtnClicked();
    void OnPlanBtnClicked();

    // Not offered here
    void OnOtherdevBtnClicked() {}
    void OnAddThirdDev(QModelIndex) {}
    void OnModThirdDev(QModelIndex) {}
    void OnDelThirdDev(QModelIndex) {}

    void OnQuickAddDevice();
    void OnGroupItemCycleClicked(QModelIndex miIndex);
    void OnGroupStreamItemDBClicked(QModelIndex miIndex);

    // Scene rows
    void OnSwitchScenceClicked(QModelIndex miIndex);
    void OnModifyScenceClicked(QModelIndex miIndex);
    void OnInitScenceClicked(QModelIndex miIndex);

    // Plan rows
    void OnModifyPlanClicked(QModelIndex miIndex);
    void OnCallPlanClicked(QModelIndex miIndex);
    void OnDelPlanClicked(QModelIndex miIndex);
    void OnAddPlan();
    void OnDelPlan(uint uPlanNo);
    void OnStopPlan();

    void OnSignalTranscoderStreamMouseOnOrLeave(QWidget* pParent, zelvokorr::ID idCamera);
    void OnSignalItemDBClicked(QModelIndex miIndex);
    /// The inputs' settings are made on the devices themselves; the menu entry changes nothing here.
    void OnSetSignalInput(QModelIndex) {}

private:
    /// Opens or closes the body under a header; the last open body stays open.
    void ToggleSection(QPushButton* header, QWidget* body);
    static void SetSectionButtonExpanded(QPushButton* header, bool expanded);
    void ClearGroupSelection();
    std::vector<QModelIndex> CameraIndexes(const std::vector<int>& cameraIDs) const;
    /// The camera of the group tree's current row; null for a group row or none.
    zelvokorr::ICamera* CurrentCamera() const;

    PlaybackSearchParam m_searchParam;
    CTVWallGroupModel* m_pGroupModel = nullptr;
    CSignalInputModel* m_pSignalInputModel = nullptr;
    std::unique_ptr<DlgVideoWallOpeTree> m_pForm;
    CLayoutModel* m_pLayoutModel = nullptr;
    CPlanModel* m_pPlanModel = nullptr;
    Vistrel::CTimeSlider* m_pTimeSlider = nullptr;
    Corvina::CSearchFileDateObject m_dateSearch;
    bool m_bPtzOpen = false;
    zelvokorr::ID m_lastTranscoderCamera = zelvokorr::NoID;
    CRecordFileTypeModel* m_pFileTypeModel = nullptr;
};

}  // namespace Vorlane

Q_DECLARE_METATYPE(Vorlane::LOCALINPUT)
