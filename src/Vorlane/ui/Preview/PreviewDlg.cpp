/*
 * Hosts one live preview, of a camera or of a signal input, in a panel that also takes such
 * sources by drag and drop. The panel keeps the identifier of the current source and leaves the
 * video work to the CVideoPreviewWnd that SetupUi creates. A start for another source first stops
 * what runs, and an identifier is kept only when its start succeeded. Drops end in the same start
 * methods that other code calls, after their payload has been checked.
 */
#include "Vorlane/ui/Preview/PreviewDlg.h"

#include "Vistrel/FullScreenWidget.h"
#include "Vorlane/ui/Preview/VideoPreviewWnd.h"
#include "zelvokorr/Device.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMimeData>
#include <QVBoxLayout>

#include <optional>

namespace Vorlane {

namespace {

// The payload names double as keys of dynamic properties on the mime object, so the code that
// begins a drag has to set the same names.
constexpr char GroupStreamPayload[] = "GroupStream";
constexpr char SignalInputPayload[] = "SignalInput";
constexpr char RecordSeparator[] = "###";
constexpr char FieldSeparator = ',';
/// The identifier with all bits set.
constexpr std::uint32_t AllBits = 0xFFFFFFFF;

/// The fields of a payload's first record; none when it has fewer than it must.
std::optional<QStringList> FirstRecordFields(const QString& payload, int fieldCount)
{
    // Without a separator the whole text is the first record. An empty payload still splits into
    // one empty field, which the size check turns away, as callers ask for two or three.
    const QStringList fields = payload.section(RecordSeparator, 0, 0).split(FieldSeparator);
    if (fields.size() < fieldCount)
        return std::nullopt;
    return fields;
}

bool HasPayload(const QMimeData* mime, const char* name)
{
    // An unset property gives an invalid QVariant, so this tells a missing payload from an empty
    // one.
    return mime && mime->property(name).isValid();
}

// The payloads are properties of the mime object, which only a drag of this program can carry; some window systems
// do not name the source of a drag, so either tells that it started here.
bool IsFromThisProgram(const QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    return event->source() || HasPayload(mime, GroupStreamPayload) || HasPayload(mime, SignalInputPayload);
}

}  // namespace

void DlgPreviewDlg::SetupUi(QWidget* panel)
{
    constexpr QSize FormSize{412, 314};
    constexpr QSize FrameMinimum{0, 200};
    panel->setObjectName("CPreviewDlg");
    panel->setWindowModality(Qt::NonModal);
    panel->resize(FormSize);
    panel->setWindowTitle(tr("CPreviewOrPlaybackDlg"));

    gridLayout = new QGridLayout(panel);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // The video window sits inside this widget and not directly in the panel, and the Escape key
    // is watched on it.
    m_pPreviewBackGround = new Vistrel::CFullScreenWidget(panel);
    m_pPreviewBackGround->setObjectName("m_pPreviewBackGround");
    m_pPreviewBackGround->setEnabled(true);
    gridLayout->addWidget(m_pPreviewBackGround, 0, 0);

    verticalLayout = new QVBoxLayout(m_pPreviewBackGround);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_pPreviewFrame = new CVideoPreviewWnd(m_pPreviewBackGround);
    m_pPreviewFrame->setObjectName("m_pPreviewFrame");
    m_pPreviewFrame->setEnabled(true);
    m_pPreviewFrame->setMinimumSize(FrameMinimum);
    m_pPreviewFrame->setFrameShape(QFrame::StyledPanel);
    m_pPreviewFrame->setFrameShadow(QFrame::Raised);
    verticalLayout->addWidget(m_pPreviewFrame);
    // Comes last, because Qt matches slots to child widgets by object name, and they must exist
    // and be named by then.
    QMetaObject::connectSlotsByName(panel);
}

CPreviewDlg::CPreviewDlg(QWidget* parent)
    : QWidget(parent)
{
    m_form.SetupUi(this);
    setMouseTracking(true);
    // Without this Qt delivers none of the drag and drop events handled below.
    setAcceptDrops(true);
    m_form.m_pPreviewBackGround->installEventFilter(this);
}

CPreviewDlg::~CPreviewDlg() = default;

void CPreviewDlg::CreateController(Quintar::CLogicModel* groupModel)
{
    m_form.m_pPreviewFrame->CreateController(groupModel);
}

void CPreviewDlg::SetSignalInputModel(CSignalInputModel* model)
{
    m_form.m_pPreviewFrame->SetSignalInputModel(model);
}

bool CPreviewDlg::IsPreviewing() const
{
    return m_form.m_pPreviewFrame->IsPreviewing();
}

// A preview that is trying to reconnect is stopped as well: left alone it would come back on a panel that was
// folded, closed or handed another camera.
void CPreviewDlg::StopRunningPreview()
{
    if (m_form.m_pPreviewFrame->IsPreviewRunning())
        m_form.m_pPreviewFrame->StopPreview();
}

bool CPreviewDlg::StartPreview(std::uint32_t cameraID, int streamType)
{
    if (m_signalInputID != NoSignalInput)
        m_signalInputID = 0;
    // Asking again for the current camera is a restart only if its picture is not showing, for
    // example after it was lost; otherwise nothing happens and the result is false. So false does
    // not always mean a failed start.
    if (cameraID == m_cameraID) {
        if (IsPreviewing())
            return false;
        return m_form.m_pPreviewFrame->StartPreview(cameraID, streamType);
    }
    StopRunningPreview();
    // Cleared before the start, so that a failure leaves no camera recorded. With camera 7
    // running, a failed start of camera 9 leaves NoCamera, and a later request for 7 takes the
    // full path again.
    m_cameraID = NoCamera;
    if (!m_form.m_pPreviewFrame->StartPreview(cameraID, streamType))
        return false;
    m_cameraID = cameraID;
    return true;
}

bool CPreviewDlg::StopPreview()
{
    // Has to be read before the stop, which ends the state it reports. It also counts a preview
    // that is still reconnecting.
    const bool bRunning = m_form.m_pPreviewFrame->IsPreviewRunning();
    StopRunningPreview();
    m_cameraID = NoCamera;
    return bRunning;
}

void CPreviewDlg::StartSignalInputPreview(std::uint32_t signalInputID)
{
    if (m_cameraID != AllBits) {
        StopRunningPreview();
        m_cameraID = NoCamera;
    }
    if (m_signalInputID != NoSignalInput)
        m_signalInputID = 0;
    // The identifier is stored only after a successful start; the caller gets no result.
    if (m_form.m_pPreviewFrame->StartSignalInputPreview(signalInputID))
        m_signalInputID = signalInputID;
}

bool CPreviewDlg::ClearSignalInput()
{
    // Only the identifier is dropped; the preview window is not touched.
    m_signalInputID = 0;
    return false;
}

void CPreviewDlg::RemoveCamera(std::uint32_t cameraID)
{
    m_form.m_pPreviewFrame->RemoveCamera(cameraID);
}

bool CPreviewDlg::Snapshot()
{
    return m_form.m_pPreviewFrame->Snapshot();
}

bool CPreviewDlg::StartRecord()
{
    CVideoPreviewWnd* window = m_form.m_pPreviewFrame;
    // A running recording is closed first, so each successful call begins a new one. This happens
    // even when no preview is showing and no new recording can follow.
    if (window->IsRecording())
        window->StopRecord();
    return IsPreviewing() && window->StartRecord();
}

bool CPreviewDlg::StopRecord()
{
    if (m_form.m_pPreviewFrame->IsRecording())
        m_form.m_pPreviewFrame->StopRecord();
    // The result is the same whether or not a recording was running, so it tells the caller
    // nothing.
    return false;
}

bool CPreviewDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form.m_pPreviewBackGround && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape leaves full screen and is consumed here; other keys and other objects go on to
        // the base class.
        m_form.m_pPreviewFrame->SetFullScreen(false);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CPreviewDlg::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // Entry is decided by the payload alone, so a drag of files or text is turned away at once.
    if (!HasPayload(mime, GroupStreamPayload) && !HasPayload(mime, SignalInputPayload)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CPreviewDlg::dragMoveEvent(QDragMoveEvent* event)
{
    // A drag that started on this panel is not accepted back onto it.
    if (IsFromThisProgram(event) && event->source() != this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void CPreviewDlg::dropEvent(QDropEvent* event)
{
    if (!IsFromThisProgram(event))
        return;
    const QMimeData* mime = event->mimeData();
    // Only the first dragged row counts. A record too short to name a camera or an input changes nothing.
    if (HasPayload(mime, GroupStreamPayload)) {
        // A first record of "a,7" followed by "###" and more rows gives the fields a and 7 and
        // starts camera 7. A second field that is not a number is caught by the flag and starts
        // nothing.
        if (const auto fields = FirstRecordFields(mime->property(GroupStreamPayload).toString(), 2)) {
            bool bNumber = false;
            const std::uint32_t cameraID = (*fields)[1].toUInt(&bNumber);
            if (bNumber)
                StartPreview(cameraID, PanelStreamType);
        }
    } else if (HasPayload(mime, SignalInputPayload)) {
        const auto fields = FirstRecordFields(mime->property(SignalInputPayload).toString(), 3);
        constexpr auto ScreenController =
            static_cast<std::uint32_t>(zelvokorr::Device::DeviceCategory::ScreenController);
        // Only inputs of a screen controller are previewed. The third field holds the device
        // category, and text that is no number reads as 0.
        if (fields && (*fields)[2].toUInt() == ScreenController)
            StartSignalInputPreview((*fields)[1].toUInt());
    }
    // The drop is accepted even when its record was passed over, so the source sees it as handled.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

}  // namespace Vorlane

#include "moc_PreviewDlg.cpp"
