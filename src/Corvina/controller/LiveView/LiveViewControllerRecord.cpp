/*
 * Takes snapshots of the running preview and records it, then turns the results into named, logged
 * files. Snapshots share one path of checks, and the printing, mailing and renaming variants build
 * on the picture that the preview saved last. Recording has two halves: starting keeps a copy of
 * the camera's record, and a later event with the path of the finished file leads to reading its
 * times, renaming it, making a cover and writing the log. The methods rely on m_pPreview holding
 * the current picture and on its last snapshot path being read before another snapshot is taken.
 */
#include "Corvina/controller/LiveView/LiveViewController.h"

#include "Corvina/controller/LiveView/LiveViewControllerPlugin.h"
#include "Corvina/ui/CustomCaptureDialog.h"
#include "Fundal/Log.h"
#include "Fundal/TimeUtil.h"
#include "Medora/PlayLocalFile.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Quintar/SendEmailDlg.h"
#include "Quintar/SystemStatusMonitor.h"
#include "Vistrel/PrintCaptureDialog.h"
#include "Vistrel/Validators.h"
#include "Vistrel/WarningDlg.h"
#include "zelvokorr/ICamera.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <ctime>
#include <optional>

using Quintar::CameraRight;
using Quintar::CInformationMgr;
using Quintar::CPublicClientController;
using Quintar::ShowNoPrivilegeWay;
using zelvokorr::ICamera;
using zelvokorr::LogType;

namespace {

/// The host's mail takes no larger attachment.
constexpr qint64 MaxEmailBytes = qint64{5} * 1024 * 1024;

CPublicClientController* Host()
{
    return CPublicClientController::Instance();
}

QString NameOf(const ICamera& camera)
{
    return QString::fromStdString(camera.GetName());
}

/// Empty when the host does not know when the picture was taken.
QString CaptureTimeText(const std::string& picturePath)
{
    const std::time_t time = CPublicClientController::FindPictureFileByPath(picturePath).captureTime;
    // The time is shown in the local zone of this computer, which is what fromSecsSinceEpoch
    // yields by default.
    return time == -1 ? QString() : QDateTime::fromSecsSinceEpoch(time).toString("yyyy-MM-dd hh:mm:ss");
}

// Both paths lie in the folder of the original file and differ only in their extension.
struct FinishedFileNames {
    std::string video;
    std::string cover;
};

/// "A_X.ext" recorded from B to E becomes "A_B_E_X.ext" with the cover "A_B_E_X.jpg". Only the file's own name is
/// looked at: a folder's "_" or "." must not move the times out of it.
FinishedFileNames FinalNames(const std::string& path, std::time_t begin, std::time_t end)
{
    // Index of the first character after the last separator, or 0 for a bare name. In
    // "/rec/cam_1.mp4" it is 5, the extension starts at 10 and the underscore is at 8, so the
    // times go in at 8: "/rec/cam_B_E_1.mp4".
    const std::size_t nameStart = path.find_last_of("/\\") == std::string::npos ? 0 : path.find_last_of("/\\") + 1;
    const std::string suffix =
        "_" + Fundal::TimeUtil::TimeT2StrShortDatetime(begin) + "_" + Fundal::TimeUtil::TimeT2StrShortDatetime(end);

    const std::size_t dot = path.rfind('.');
    // A dot before nameStart belongs to a folder. For "/a.b/cam" the dot is at 2 and the name
    // starts at 5, so the file counts as having no extension and the end of the path, 8, is used.
    const std::size_t extension = dot == std::string::npos || dot < nameStart ? path.size() : dot;
    const std::size_t underscore = path.rfind('_', extension);
    // Without an underscore in the name the times go right before the extension: "cam.mp4" becomes
    // "cam_B_E.mp4".
    const std::size_t insertAt = underscore == std::string::npos || underscore < nameStart ? extension : underscore;

    FinishedFileNames names;
    names.video = std::string(path).insert(insertAt, suffix);
    // The insertion never lies behind the extension, so the extension has moved by exactly the
    // length of the suffix. Cutting there drops it, and ".jpg" takes its place.
    names.cover = names.video.substr(0, extension + suffix.size()) + ".jpg";
    return names;
}

}  // namespace

bool CLiveViewController::IsRecording() const
{
    return m_pPreview->IsRecord();
}

bool CLiveViewController::Snapshot()
{
    return SnapshotCamera(PreviewedCamera());
}

bool CLiveViewController::SnapshotCamera(ICamera* camera)
{
    // TakeSnapshot also turns away a null camera, so the pointer can be used below. The picture
    // comes from m_pPreview whatever camera is passed; the camera decides the right that is
    // checked and the names in messages and log.
    if (!TakeSnapshot(camera))
        return false;
    const std::string path = m_pPreview->GetLastSnapshotPath();
    CInformationMgr::Instance()->ShowSnapshotAtScreenRightBottom(QString::fromStdString(path), m_pParentWidget);
    Host()->WriteSnapshotLog(LogType::LiveViewSnapshot, camera->GetCameraStruct(), path);
    return true;
}

bool CLiveViewController::TakeSnapshot(const ICamera* camera)
{
    if (!camera)
        return false;
    if (!Host()->CheckCameraOperRight(CameraRight::Snapshot, camera->GetID(), camera->GetName(), m_pParentWidget,
                                      ShowNoPrivilegeWay::Message))
        return false;
    if (!Quintar::CSystemStatusMonitor::Instance()->IsSnapshotSpaceEnough()) {
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(QObject::tr("The disk free space is not enough."),
                                                                      m_pParentWidget);
        return false;
    }
    // The right and the disk space are settled first, so a refusal leaves no picture behind.
    if (!m_pPreview->Snapshot()) {
        CInformationMgr::Instance()->ShowLastErrorInfo(CPublicClientController::GetErrorInfo(), NameOf(*camera),
                                                       tr("Snapshot failed."), m_pParentWidget);
        return false;
    }
    return true;
}

bool CLiveViewController::PrintSnapshot()
{
    ICamera* camera = PreviewedCamera();
    // The picture is saved and logged like any other snapshot before the dialog opens, so it stays
    // when the operator closes the dialog without printing. True says that the dialog was shown,
    // not that a page was printed.
    if (!camera || !SnapshotCamera(camera))
        return false;

    const std::string path = m_pPreview->GetLastSnapshotPath();
    Vistrel::CPrintCaptureDialog dialog(m_pParentWidget);
    dialog.LoadPrint({NameOf(*camera), QString::fromStdString(path), CaptureTimeText(path)});
    dialog.exec();
    return true;
}

bool CLiveViewController::EmailSnapshot()
{
    ICamera* camera = PreviewedCamera();
    if (!camera || !SnapshotCamera(camera))
        return false;
    // Checked after the snapshot: without the mail right the call returns false, but the picture
    // is already saved and logged.
    if (!Host()->CheckOtherOperRight(Quintar::Right::SendEmail, m_pParentWidget, ShowNoPrivilegeWay::Message))
        return false;

    const std::string path = m_pPreview->GetLastSnapshotPath();
    // The limit is 5 * 1024 * 1024 = 5242880 bytes, and a file of exactly that size still passes.
    if (QFileInfo(QString::fromStdString(path)).size() > MaxEmailBytes) {
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("The size of file(s) should be less than 5M."), m_pParentWidget);
        return false;
    }
    if (CPublicClientController::CheckEmailConfigEmpty()) {
        if (!Vistrel::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to configure email?"),
                                                    m_pParentWidget))
            return false;
        CPublicClientController::ShowEMailConfigWindow(m_pParentWidget);
    }

    const QString body =
        tr("Camera Name:") + ' ' + NameOf(*camera) + '\n' + tr("Create Time:") + ' ' + CaptureTimeText(path);
    Quintar::CSendEmailDlg dialog(m_pParentWidget, {QString::fromStdString(path)}, tr("Email Snapshot"), body);
    dialog.exec();
    return true;
}

bool CLiveViewController::CustomSnapshot()
{
    ICamera* camera = PreviewedCamera();
    // Uses TakeSnapshot rather than SnapshotCamera, so that the popup and the log entry wait until
    // the operator has chosen the name and carry the final path.
    if (!TakeSnapshot(camera))
        return false;

    const QString path = QString::fromStdString(m_pPreview->GetLastSnapshotPath());
    // Keeps what follows the last slash or backslash. Without either, lastIndexOf gives -1 and
    // mid(0) keeps the whole text.
    const QString name = path.mid(path.lastIndexOf(QRegularExpression(R"([/\\])")) + 1);
    Corvina::CCustomCaptureDialog dialog(m_pParentWidget);
    dialog.SetTitle(tr("Custom Snapshot"));
    dialog.SetName(name);
    dialog.SetValidator(new Vistrel::CRegExpValidator(Vistrel::CRegExpValidator::Kind::Address, &dialog));
    dialog.SetPicture(path, name);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    const std::string finalPath = dialog.GetPath().toStdString();
    // The other methods ask the preview for its last snapshot, so it is told the chosen path.
    m_pPreview->SetLastSnapshotPath(finalPath);
    CInformationMgr::Instance()->ShowSnapshotAtScreenRightBottom(dialog.GetPath(), m_pParentWidget);
    Host()->WriteSnapshotLog(LogType::LiveViewSnapshot, camera->GetCameraStruct(), finalPath);
    return true;
}

bool CLiveViewController::StartRecord()
{
    const ICamera* camera = PreviewedCamera();
    if (!camera)
        return false;
    if (!Host()->CheckCameraOperRight(CameraRight::Record, camera->GetID(), camera->GetName(), m_pParentWidget,
                                      ShowNoPrivilegeWay::Message))
        return false;
    // A recording that already runs counts as success and keeps the camera record stored when it
    // began.
    if (m_pPreview->IsRecord())
        return true;
    if (m_pPreview->StartRecord()) {
        // A copy, not the pointer, because RecordedCamera may need it after the camera object is
        // gone.
        m_recordedCamera = camera->GetCameraStruct();
        return true;
    }

    const Fundal::Error::ErrorCode error = CPublicClientController::GetErrorCode();
    CInformationMgr::Instance()->ShowLastErrorInfo(CPublicClientController::GetErrorInfoByCode(error), NameOf(*camera),
                                                   QObject::tr("start recording failed."), m_pParentWidget);
    return false;
}

void CLiveViewController::StopRecord()
{
    // Only ends the recording. Naming, cover and log follow in SetRecordFinishFileState, once an
    // event brings the path of the file.
    if (m_pPreview->IsRecord())
        m_pPreview->StopRecord();
}

std::optional<zelvokorr::CameraStruct> CLiveViewController::RecordedCamera(zelvokorr::ID cameraID) const
{
    // The stored copy comes first because it works without the host. The identifier must match,
    // since the event may concern a different camera; then the host is asked.
    if (m_recordedCamera && m_recordedCamera->id == cameraID)
        return m_recordedCamera;
    if (const ICamera* camera = FindCamera(cameraID))
        return camera->GetCameraStruct();
    return std::nullopt;
}

void CLiveViewController::SetRecordFinishFileState(const Corvina::CLiveViewEvent& event)
{
    const std::optional<zelvokorr::CameraStruct> record = RecordedCamera(event.GetCameraID());
    if (!record)
        return;

    const std::string path = event.GetText();
    const QString file = QString::fromStdString(path);
    Medora::CPlayLocalFile player;
    if (!player.StartPlay(path)) {
        LOG_ERROR("打开下载的文件失败：%s", path.c_str());
        player.StopPlay();
        // What the player cannot read may still be worth something to the operator; only nothing is thrown away.
        if (QFileInfo(file).isFile() && QFileInfo(file).size() == 0)
            QFile::remove(file);
        return;
    }

    // The times come from the file itself and not from the clock, so the name matches what was
    // really recorded.
    const std::time_t begin = player.GetBegTime();
    const std::time_t end = player.GetEndTime();
    const FinishedFileNames names = FinalNames(path, begin, end);
    // A failed cover is only logged; the video is still renamed and recorded in the log.
    if (!player.SnapshotByCBFunc(names.cover)) {
        const Fundal::Error::ErrorCode error = Fundal::Error::GetLastError();
        LOG_ERROR("Failed to SnapshotByCBFunc, module: %d, code: %d, path: %s", static_cast<int>(error.kind),
                  error.code, names.cover.c_str());
    }
    // The player has to let go of the file before the rename, since Windows commonly refuses to
    // rename a file that is open.
    player.StopPlay();

    const QString finalFile = QString::fromStdString(names.video);
    // QFile::rename does not overwrite, so a file that already has the final name is removed
    // first. The added times make that name differ from the source, which is therefore not the
    // file removed.
    QFile::remove(finalFile);
    // After a failed rename the video keeps its old name, and neither log entries nor the signal
    // follow.
    if (!QFile::rename(file, finalFile))
        return;

    // Start and stop are both logged only now, because the final names are not known earlier. The
    // second argument is the time of the event; begin and end are the times of the file.
    Host()->WriteVideoLog(LogType::StartLocalRecord, m_recordStartTime, *record, names.video, names.cover, begin, end);
    const std::time_t now = std::time(nullptr);
    Host()->WriteVideoLog(LogType::StopLocalRecord, now, *record, names.video, names.cover, begin, end);
    // If the recording goes on in a further file, that file's start entry carries this moment.
    m_recordStartTime = now;
    CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(finalFile, m_pParentWidget,
                                                                    CInformationMgr::TextKind::FilePath);
    emit SignalRecordFinishFileState();
}
