/*
 * Hosts the canvas of one wall and keeps it fitted to the page. The constructor lays out an inner
 * frame and makes canvas 0; after that each resize runs AdjustFrameGeometry, which looks the wall
 * up by its ID, computes the fitted size, centres the grid by its margins and stores the size in
 * the wall. m_frames holds plain pointers in the order of adding, while the layout makes the inner
 * frame their Qt parent.
 */
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"

#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/WallGeometry.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace Vorlane {

namespace {

struct DlgVideoWallScene {
    Q_DECLARE_TR_FUNCTIONS(DlgVideoWallScene)

public:
    QFrame* frmVideoMonitor = nullptr;

    void SetupUi(QFrame* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName("DlgVideoWallScene");
        page->resize(931, 684);
        page->setWindowTitle(tr("Form"));
        auto* grid = new QGridLayout(page);
        grid->setObjectName("gridLayout");
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
        frmVideoMonitor = new QFrame(page);
        frmVideoMonitor->setObjectName("m_pFrmVideoMonitor");
        frmVideoMonitor->setFrameShape(QFrame::NoFrame);
        frmVideoMonitor->setFrameShadow(QFrame::Raised);
        grid->addWidget(frmVideoMonitor, 0, 0, 1, 1);
    }
};

}  // namespace

CVideoWallScene::CVideoWallScene(QWidget* parent, unsigned int wallID)
    : QFrame(parent)
    , m_wallID(wallID)
{
    DlgVideoWallScene form;
    form.SetupUi(this);
    // The form ends with the constructor, but the frame it made lives on as a child of the page.
    m_pFrmVideoMonitor = form.frmVideoMonitor;
    setStyleSheet("CVideoWallScene{background-color: rgb(48, 48, 48);}");
    AddFrame(0);
}

CVideoMonitorFrame* CVideoWallScene::AddFrame(int index)
{
    auto* frame = new CVideoMonitorFrame(this, index);
    connect(frame, &CVideoMonitorFrame::SignalConfigOutput, this, &CVideoWallScene::SignalConfigOutput);
    m_frames.push_back(frame);
    LayoutFrames();
    return frame;
}

void CVideoWallScene::CloseAllFrames()
{
    for (CVideoMonitorFrame* frame : m_frames)
        frame->close();
    // With the list empty GetFrame(0) gives null, so a resize that still reaches the closed page
    // updates no canvas.
    m_frames.clear();
}

CVideoMonitorFrame* CVideoWallScene::GetFrame(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_frames.size()))
        return nullptr;
    // Looks up by position in the order of adding, not by the index that AddFrame was given.
    return m_frames[static_cast<std::size_t>(index)];
}

void CVideoWallScene::AdjustFrameGeometry()
{
    const Fundal::CRefPtr<CTVWall> wall = CTVWallMgr::Instance()->GetWall(static_cast<int>(m_wallID));
    if (!wall)
        return;
    const QSize page = frameRect().size();
    // A page of 931 by 684 with 4 rows and 4 columns at 16:9 gives 896 by 504: the unit is the
    // smaller of 931 / 64 = 14 and 684 / 36 = 19. The margins are then 17 and 18 across, 90 and 90
    // down.
    const QSize size = FitWall(page, wall->GetRow(), wall->GetColumn(), wall->GetModeWidthToHeight());
    if (m_pFramesLayout)
        m_pFramesLayout->setContentsMargins(CentringMargins(page, size));
    // A resize sends many events, most of which leave the wall as it is; only a change is worth a row.
    if (size != QSize(wall->GetWallWidth(), wall->GetWallHeight()))
        wall->SetWallSize(size.width(), size.height());
    if (CVideoMonitorFrame* frame = GetFrame(0))
        frame->UpdateFloatingWindowRects();
}

void CVideoWallScene::SetOperateMode(bool bOperate)
{
    for (CVideoMonitorFrame* frame : m_frames)
        frame->SetOperateMode(bOperate);
}

void CVideoWallScene::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    AdjustFrameGeometry();
}

void CVideoWallScene::LayoutFrames()
{
    // Made on the first AddFrame and kept; canvas i sits in row i.
    if (!m_pFramesLayout) {
        m_pFramesLayout = new QGridLayout(m_pFrmVideoMonitor);
        m_pFramesLayout->setSpacing(0);
        m_pFramesLayout->setContentsMargins(0, 0, 0, 0);
        m_pFramesLayout->setObjectName("gridLayout");
    }
    for (std::size_t i = 0; i < m_frames.size(); ++i)
        m_pFramesLayout->addWidget(m_frames[i], static_cast<int>(i), 0, 1, 1);
}

}  // namespace Vorlane

#include "moc_VideoWallScene.cpp"
