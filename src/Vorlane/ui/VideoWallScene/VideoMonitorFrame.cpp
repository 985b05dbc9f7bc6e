#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"

#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QRubberBand>
#include <QToolButton>

namespace Vorlane {

namespace {

struct DlgVideoMontorFrame {
    Q_DECLARE_TR_FUNCTIONS(DlgVideoMontorFrame)

public:
    static void SetupUi(QFrame* frame)
    {
        if (frame->objectName().isEmpty())
            frame->setObjectName("DlgVideoMontorFrame");
        frame->resize(728, 602);
        frame->setStyleSheet("background-color: rgb(255, 255, 255);");
        frame->setWindowTitle(tr("Form"));
    }
};

constexpr int JoinButtonSize = 24;

}  // namespace

CVideoMonitorFrame::CVideoMonitorFrame(QWidget* parent, int index)
    : QFrame(parent)
    , m_frameIndex(index)
    , m_pGrid(new QGridLayout(this))
{
    DlgVideoMontorFrame::SetupUi(this);
    setStyleSheet("CVideoMonitorFrame{background-color: rgb(255, 255, 255);}");
    m_pRubberBand = new QRubberBand(QRubberBand::Rectangle, this);
    m_pJoinButton = new QToolButton(this);
    m_pJoinButton->setGeometry(0, 0, JoinButtonSize, JoinButtonSize);
    m_pJoinButton->setObjectName("toolButton");
    m_pJoinButton->setMinimumSize(JoinButtonSize, JoinButtonSize);
    m_pJoinButton->setStyleSheet(
        "QToolButton#toolButton{border-image:url(:/ZelvoKorr/TvwallSence/Images/TvwallSence/JoinScreen.png); "
        "border: none;} \nQToolButton#toolButton:hover{border-image:url(:/ZelvoKorr/TvwallSence/Images/TvwallSence/"
        "JoinScreen.png); }");
    m_pJoinButton->hide();
    m_pJoinButton->setToolTip(tr("Splice"));
    connect(m_pJoinButton, &QToolButton::clicked, this, &CVideoMonitorFrame::OnBtnJoint);
    m_pGrid->setSpacing(0);
    m_pGrid->setContentsMargins(0, 0, 0, 0);
    m_pGrid->setObjectName("gridLayout");
}

CVideoMonitorFrame::~CVideoMonitorFrame() = default;

void CVideoMonitorFrame::InitWall(unsigned int wallID, int rows, int columns)
{
    if (m_bInitialised)
        return;
    m_bInitialised = true;
    if (rows <= 0 || columns <= 0)
        return;
    m_wallID = wallID;
    m_rows = rows;
    m_columns = columns;
}

void CVideoMonitorFrame::AddMonitor(unsigned int, int, int) {}

bool CVideoMonitorFrame::SetWallSize(unsigned int wallID, int rows, int columns)
{
    if (rows <= 0 || columns <= 0)
        return false;
    m_wallID = wallID;
    m_rows = rows;
    m_columns = columns;
    return true;
}

bool CVideoMonitorFrame::RemoveCell(int row, int column)
{
    return row >= 0 && column >= 0;
}

void CVideoMonitorFrame::CloseRoamWindowsOutsideWall(int, int) {}

void CVideoMonitorFrame::SetOperateMode(bool bOperate)
{
    m_bOperateMode = bOperate;
}

void CVideoMonitorFrame::ResetSceneMonitors() {}

void CVideoMonitorFrame::UpdateFloatingWindowRects() {}

void CVideoMonitorFrame::ConnectMonitorSignals(CVideoMonitorBase*) {}

std::optional<MonitorStateStruct> CVideoMonitorFrame::FindSavedCellState(const std::vector<MonitorStateStruct>& saved,
                                                                         int row, int column)
{
    for (const MonitorStateStruct& state : saved) {
        if (state.normal.row == row && state.normal.column == column)
            return state;
    }
    return std::nullopt;
}

bool CVideoMonitorFrame::IsAlternateOutputBound(const DevCategoryAndID&, const std::string&)
{
    return false;
}

QString CVideoMonitorFrame::FormatOutputTag(DeviceCategory, const std::string&, const QString& text)
{
    return text;
}

std::vector<std::string> CVideoMonitorFrame::GetOutputGUIDsOfDevice(const std::string&, DeviceCategory)
{
    return {};
}

void CVideoMonitorFrame::PrepareMonitor(CVideoMonitorBase*) {}

Fundal::CRefPtr<CVideoMonitorBase> CVideoMonitorFrame::CreateCell(const MonitorStateStruct&)
{
    return nullptr;
}

}  // namespace Vorlane

#include "moc_VideoMonitorFrame.cpp"
