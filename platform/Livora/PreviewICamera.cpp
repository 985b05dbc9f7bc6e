/*
 * Fetches a camera's live stream as single JPEG frames, shows them, and feeds recordings,
 * snapshots and temperature readings from them. StartPreview shows the first frame on the caller's
 * thread, then Receive repeats ShowNextFrame on its own thread until StopPreview joins it.
 * m_frameLock guards the newest frame and the recorder, m_thermometryLock the temperature
 * callback, since both threads use them. Report tells the observers of each change on the thread
 * where it happens.
 */
#include "Livora/PreviewICamera.h"

#include "Fundal/StopToken.h"
#include "Livora/Storage.h"
#include "Medora/Errors.h"
#include "Ortelink/CameraStream.h"

#include <algorithm>
#include <functional>

using Fundal::Error::Fail;
using Fundal::Error::InvalidParameter;
using Medora::NotPlaying;
using Medora::NotSupported;

namespace Livora {
namespace {

constexpr std::chrono::milliseconds ReconnectInterval{500};
constexpr QPointF Centre(0.5, 0.5);

zelvokorr::ConfigStruct Folders()
{
    const zelvokorr::IConfigService* config = CStorage::Instance()->config;
    return config ? config->GetConfig() : zelvokorr::ConfigStruct{};
}

void Register(const Medora::PictureFileInfo& file)
{
    zelvokorr::ILocalFileService* service = CStorage::Instance()->files;
    // Without a file service nothing is registered. The size goes over in whole units of 1024
    // bytes, so 1500 bytes become 1.
    if (auto* registry = service ? service->GetLocalFileRegistry() : nullptr)
        registry->AddPictureFile({file.cameraID, file.cameraName, file.path, file.captureTime, file.bytes / 1024});
}

/// A thermal picture runs from black at 0 degrees to white at 51.
float TemperatureAt(const QImage& picture, const QPointF& fraction)
{
    constexpr float DegreesPerLevel = 0.2F;
    // Scaling by the size less one keeps the fraction 1 inside the picture: at a width of 640 it
    // gives column 639.
    const QPoint pixel(int(fraction.x() * (picture.width() - 1)), int(fraction.y() * (picture.height() - 1)));
    return float(qGray(picture.pixel(pixel))) * DegreesPerLevel;
}

QPointF HottestSpot(const QImage& picture)
{
    // Samples a grid of 32 by 32 points, not every pixel. Index 33 is column 1, row 1, at 1/32 of
    // each side. Only a strictly hotter spot wins, so an even picture keeps its centre.
    constexpr int Steps = 32;
    QPointF hottest = Centre;
    for (int i = 0; i < Steps * Steps; ++i) {
        const int column = i % Steps;
        const int row = i / Steps;
        const QPointF spot = QPointF(column, row) / Steps;
        if (TemperatureAt(picture, spot) > TemperatureAt(picture, hottest))
            hottest = spot;
    }
    return hottest;
}

}  // namespace

// m_thread is declared last and so destroyed first: it stops and joins Receive while the members
// that Receive uses still exist.
CBasePreview::~CBasePreview() = default;

bool CBasePreview::StartPreview(WId window, StreamType streamType)
{
    StopPreview();
    if (!m_pCamera)
        return Fail(InvalidParameter);

    // A copy, written only while no thread runs, so Receive can read it without a lock, and a
    // later change of m_pCamera does not touch the running preview.
    m_previewed = m_pCamera->GetCameraStruct();
    m_streamType = streamType;
    m_surface.Attach(window);
    // The first frame is awaited here, so a camera that cannot be shown fails the call itself and
    // no thread starts.
    if (!ShowNextFrame()) {
        m_surface.Detach();
        return false;
    }
    // The jthread passes its own stop token as the argument that is left open.
    m_thread = std::jthread(std::bind_front(&CBasePreview::Receive, this));
    Report(PreviewState::Started);
    return true;
}

void CBasePreview::StopPreview()
{
    if (!IsPreview())
        return;
    // Recording and sound end first, so observers hear of them before Stopped.
    StopRecord();
    CloseSound();
    // Assigning an empty thread requests the stop and joins. Clearing before this would let a late
    // frame fill the buffer again.
    m_thread = {};
    ClearAllBuffer();
    m_surface.Detach();
    m_eagleView = {};
    Report(PreviewState::Stopped);
}

bool CBasePreview::RefreshPlay()
{
    // The surface repaints with its window. Asking for more from within a paint event would never end.
    return IsPreview();
}

void CBasePreview::SetStreamType(StreamType streamType)
{
    // The running thread reads the new type at its next fetch, so no restart is needed. Setting
    // the same type again reports nothing.
    if (m_streamType.exchange(streamType) != streamType && IsPreview())
        Report(PreviewState::StreamTypeChanged);
}

void CBasePreview::ClearAllBuffer()
{
    const std::scoped_lock lock(m_frameLock);
    m_frame = {};
    m_surface.Show({});
}

bool CBasePreview::Snapshot()
{
    // Held while the file is written, so the next frame waits in Keep until then.
    const std::scoped_lock lock(m_frameLock);
    const auto file = Medora::SaveSnapshot({m_previewed.id, m_previewed.name, Folders().snapshotFolder}, m_frame);
    if (!file)
        return false;
    m_lastSnapshotPath = file->path;
    Register(*file);
    return true;
}

bool CBasePreview::StartRecord()
{
    // IsRecord takes m_frameLock itself, so it has to come before the lock below.
    if (IsRecord())
        return true;

    std::unique_lock lock(m_frameLock);
    if (m_frame.jpeg.isEmpty())
        return Fail(NotPlaying);
    const Medora::ClipParam param{m_previewed.id, m_previewed.name, Folders().clipFolder};
    // The frame in hand opens the clip, and its time names the file. If that write fails, Finish
    // removes the file, as no complete frame is in it.
    if (!m_recorder.Start(param, m_frame.time) || !m_recorder.Write(m_frame)) {
        m_recorder.Finish();
        return false;
    }
    // Released before the report, so that an observer can call IsRecord or Snapshot, which take
    // the same lock.
    lock.unlock();
    Report(PreviewState::RecordStarted);
    return true;
}

void CBasePreview::StopRecord()
{
    std::unique_lock lock(m_frameLock);
    // Both threads can get here, the preview's after a failed write. Finish hands out a clip once,
    // so only one of them reports it.
    const auto file = m_recorder.Finish();
    lock.unlock();
    if (!file)
        return;
    Report(PreviewState::RecordStopped);
    Report(PreviewState::RecordFileFinished, file->path);
}

bool CBasePreview::IsRecord() const
{
    const std::scoped_lock lock(m_frameLock);
    return m_recorder.IsRecording();
}

std::optional<QSize> CBasePreview::GetPictureSize() const
{
    const QImage picture = m_surface.GetPicture();
    if (picture.isNull())
        return std::nullopt;
    return picture.size();
}

bool CBasePreview::OpenSound()
{
    if (!IsPreview())
        return Fail(NotPlaying);
    if (!std::exchange(m_bSoundOpen, true))
        Report(PreviewState::SoundOpened);
    return true;
}

void CBasePreview::CloseSound()
{
    if (std::exchange(m_bSoundOpen, false))
        Report(PreviewState::SoundClosed);
}

bool CBasePreview::RegisterDrawFun(Medora::DrawFun draw, void* user)
{
    // A null function is accepted without a preview too, so it can be withdrawn after the stop.
    if (draw && !IsPreview())
        return Fail(NotPlaying);
    m_surface.RegisterDrawFun(draw, user);
    return true;
}

bool CBasePreview::SetRegion(const std::vector<Medora::Sharp>& shapes)
{
    if (!shapes.empty() && !IsPreview())
        return Fail(NotPlaying);
    m_surface.SetShapes(shapes);
    return true;
}

bool CBasePreview::SetDisplayRegion(float left, float top, float right, float bottom)
{
    return IsPreview() ? m_surface.SetDisplayRegion(left, top, right, bottom) : Fail(NotPlaying);
}

bool CBasePreview::EagleEyeRotate(const Medora::TransformParam& view)
{
    if (!m_bEagle)
        return Fail(NotSupported);
    // Written as a negation so that NaN is refused as well.
    if (!(view.zoom >= 1))
        return Fail(InvalidParameter);

    // Zoom 4 shows a quarter of each side. Around x = 0.9 the left edge would be 0.775, and is
    // clamped to 0.75 so that the view ends at 1.
    const float side = 1 / view.zoom;
    const float left = std::clamp(view.x - side / 2, 0.0F, 1 - side);
    const float top = std::clamp(view.y - side / 2, 0.0F, 1 - side);
    if (!SetDisplayRegion(left, top, std::min(left + side, 1.0F), std::min(top + side, 1.0F)))
        return false;
    // Kept only once the surface has accepted it, because EagleEyeSetParam builds on this view.
    m_eagleView = view;
    return true;
}

bool CBasePreview::EagleEyeSetParam(EagleEyeParam param, float value)
{
    // Changes one value of the last accepted view and keeps the other two.
    Medora::TransformParam view = m_eagleView;
    (param == EagleEyeParam::X ? view.x : param == EagleEyeParam::Y ? view.y : view.zoom) = value;
    return EagleEyeRotate(view);
}

bool CBasePreview::SetFirePointInfo(int markSize, bool show)
{
    if (!CheckThermal())
        return false;
    if (!show)
        return CloseShowRegion();

    // A size of 10 gives a mark of 0.1 of each side. The spot is found once, in the picture of
    // this moment, and later frames do not move it.
    QRectF mark(0, 0, markSize / 100.0, markSize / 100.0);
    mark.moveCenter(HottestSpot(m_surface.GetPicture()));
    return SetRegion({{mark}});
}

std::optional<Medora::TemperatureData> CBasePreview::GetTemperatureData(int width, int height, float x, float y) const
{
    if (!CheckThermal())
        return std::nullopt;
    // The sizes need their own test, since QRectF also accepts points in a rectangle of negative
    // size. The far edge counts as inside and gives the fraction 1.
    if (!QRectF(0, 0, width, height).contains(x, y) || width <= 0 || height <= 0)
        return Fail(InvalidParameter);
    return Medora::TemperatureData{TemperatureAt(m_surface.GetPicture(), {qreal(x) / width, qreal(y) / height})};
}

bool CBasePreview::RegisterThermometricDataFun(int port, Medora::ThermometricDataFun receive, void* user)
{
    if (port != GetPort())
        return Fail(InvalidParameter);
    const std::scoped_lock lock(m_thermometryLock);
    m_receiveTemperatures = receive;
    m_pTemperatureUser = user;
    return true;
}

void CBasePreview::Receive(const std::stop_token& stop)
{
    // The error of the latest failed attempt, empty while frames arrive. It also selects the
    // slower interval.
    std::optional<Fundal::Error::ErrorCode> loss;
    // Waits before fetching, as StartPreview has just shown a frame.
    while (Fundal::SleepUnlessStopped(stop, loss ? ReconnectInterval : Ortelink::FrameInterval)) {
        if (!ShowNextFrame()) {
            const Fundal::Error::ErrorCode error = Fundal::Error::GetLastError();
            // Failures A, A, B, B report StreamLost, StreamLost, StreamLostAgain, StreamLost.
            Report(loss && *loss != error ? PreviewState::StreamLostAgain : PreviewState::StreamLost, {}, error);
            loss = error;
        } else if (std::exchange(loss, std::nullopt)) {
            // The exchange has cleared the loss, so only the first frame after it reports this.
            Report(PreviewState::Reconnected);
        }
    }
}

bool CBasePreview::ShowNextFrame()
{
    // Main, CloudMain and Automatic all fetch the main stream.
    const bool sub = m_streamType == StreamType::Sub || m_streamType == StreamType::CloudSub;
    const auto live =
        Ortelink::FetchLiveFrame(m_previewed.id, sub ? Ortelink::StreamQuality::Sub : Ortelink::StreamQuality::Main);
    if (!live)
        return false;
    // Both checks come before any state changes, so an undecodable frame leaves the last picture
    // standing.
    const auto frame = Medora::Frame::FromJpeg(live->jpeg);
    const QImage picture = QImage::fromData(live->jpeg, "jpeg");
    if (!frame || picture.isNull())
        return Fail(NotSupported);

    m_bThermal = live->thermal;
    m_surface.Show(picture);
    if (live->thermal)
        ReportTemperatures(picture);
    // Keep has released m_frameLock again, which StopRecord needs. A failed write ends the
    // recording but not the preview.
    if (!Keep(*frame)) {
        Report(PreviewState::RecordSpaceExhausted);
        StopRecord();
    }
    return true;
}

bool CBasePreview::Keep(const Medora::Frame& frame)
{
    const std::scoped_lock lock(m_frameLock);
    m_frame = frame;
    // Storing and writing share one lock, so StartRecord, which writes m_frame itself, neither
    // skips nor doubles a frame.
    return !m_recorder.IsRecording() || m_recorder.Write(frame);
}

void CBasePreview::ReportTemperatures(const QImage& picture)
{
    const std::scoped_lock lock(m_thermometryLock);
    if (!m_receiveTemperatures)
        return;

    Medora::ThermometricBlock block{.ruleCount = 1};
    block.rules[0] = {.type = Medora::ThermometricRuleType::Point,
                      .average = TemperatureAt(picture, Centre),
                      .pointCount = 1,
                      .points = {{{500, 500}}}};
    // Points into the local block, so the receiver must copy what it wants to keep.
    const Medora::AdditionData addition{reinterpret_cast<const std::byte*>(&block), sizeof block};
    // Called under m_thermometryLock, so the receiver must not call RegisterThermometricDataFun
    // from here.
    m_receiveTemperatures(GetPort(), &addition, m_pTemperatureUser);
}

bool CBasePreview::CheckThermal() const
{
    // Checked first, because m_bThermal keeps its value after a stop and says nothing without a
    // picture.
    if (m_surface.GetPicture().isNull())
        return Fail(NotPlaying);
    return m_bThermal || Fail(NotSupported);
}

void CBasePreview::Report(PreviewState state, const std::string& text, Fundal::Error::ErrorCode error)
{
    NotifyObservers(&CPreviewObserver::UpdatePreviewState, PreviewStateParam{state, m_previewed.id, text, error});
}

}  // namespace Livora
