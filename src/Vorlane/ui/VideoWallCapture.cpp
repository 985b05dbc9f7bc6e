#include "Vorlane/ui/VideoWallCapture.h"

#include "Quintar/PublicClientController.h"
#include "Vistrel/Utility.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"
#include "zelvokorr/ICamera.h"

#include <QFileInfo>
#include <QRect>
#include <QTimer>

#include <algorithm>
#include <optional>

using zelvokorr::ChannelState;
using zelvokorr::Held;
using zelvokorr::IAbstractChannel;
using zelvokorr::ICamera;
using zelvokorr::Device::DeviceCategory;

namespace Vorlane {

namespace {

const QString AnimationPicture = ":/ZelvoKorr/Pictrue/Images/Public/Control/Pictrue/Animation%1.png";
const QRect AnimationRect(0, 0, 44, 44);

VideoMonitorSubArea* SubAreaOf(const VideoMonitorID& monitor, int window)
{
    const auto widget = CVideoMonitorMgr::Instance()->GetVideoMonitor(monitor);
    return widget ? widget->GetSubArea(window) : nullptr;
}

/// The first camera that the decoding source names.
ICamera* CameraOf(const DecodeChanState& decode)
{
    const auto matches = VideoWallForSDK::CVideoWallDecoder::FindCamerasByDecodeSource(decode.chanInfo);
    return matches.empty() ? nullptr
                           : Quintar::CPublicClientController::Instance()->GetICameraByID(matches.front().cameraID);
}

bool EndsWithoutPicture(int state)
{
    switch (static_cast<ChannelState>(state)) {
    case ChannelState::Removed:
    case ChannelState::Offline:
    case ChannelState::CaptureFailed:
    case ChannelState::CaptureAborted:
        return true;
    default:
        return false;
    }
}

}  // namespace

CVideoWallCapture::CVideoWallCapture(QWidget* page)
    : m_pTimer(new QTimer(this))
{
    // The page only anchors the object's life; the capture draws through the monitor widgets.
    Q_UNUSED(page);
    qRegisterMetaType<DeviceCategory>("Device::DeviceCategory");
    qRegisterMetaType<std::string>("std::string");
    m_pTimer->setInterval(TickMs);
    connect(m_pTimer, &QTimer::timeout, this, &CVideoWallCapture::OnLoadCaptureTimerOut);
    connect(this, &CVideoWallCapture::SignalUpdateChannelState, this, &CVideoWallCapture::OnUpdateChannelState);
}

CVideoWallCapture::~CVideoWallCapture()
{
    m_pTimer->stop();
    for (const auto& item : m_vecCaptureItem)
        EndCapture(*item);
}

bool CVideoWallCapture::IsTicking() const
{
    return m_pTimer->isActive();
}

void CVideoWallCapture::UpdateCapture(const VideoMonitorID& monitor, int window, bool bForce)
{
    if (window != -1) {
        UpdateCaptures({monitor}, {window}, bForce);
        return;
    }
    if (const auto current = CVideoMonitorMgr::Instance()->GetCurrentID())
        UpdateCaptures({current->monitor}, {current->index}, bForce);
}

void CVideoWallCapture::UpdateCaptures(const std::vector<VideoMonitorID>& monitors, const std::vector<int>& windows,
                                       bool bForce)
{
    const std::size_t count = std::min(monitors.size(), windows.size());
    for (std::size_t i = 0; i < count; ++i)
        UpdateOne(monitors[i], windows[i], bForce);
    if (m_vecPendingWindow.empty())
        return;
    if (!m_pTimer->isActive())
        m_pTimer->start();
    m_iAnimationFrame = 0;
    m_iTick = 0;
}

void CVideoWallCapture::UpdateOne(const VideoMonitorID& monitor, int window, bool bForce)
{
    const bool pending = std::any_of(m_vecPendingWindow.begin(), m_vecPendingWindow.end(),
                                     [&](const PendingWindow& entry) { return entry.IsSameWindow(monitor, window); });
    if (pending)
        return;
    VideoMonitorSubArea* area = SubAreaOf(monitor, window);
    if (!area || area->IsLocalPlaying())
        return;

    Held<IAbstractChannel> channel = GetWindowCameraChannel(monitor, window);
    if (!channel) {
        area->SetPicture({}, {});
        return;
    }
    const DeviceCategory category = channel->GetResourceStruct().category;
    const std::string guid = channel->GetGUID();
    if (FindCaptureItem(category, guid)) {
        m_vecPendingWindow.push_back({monitor, window, category, guid});
        return;
    }

    const QString path = Vistrel::ConvertToUnicode(channel->GetCapturePath());
    const ChannelState state = channel->GetState();
    const bool usable = channel->IsEnabled() && state != ChannelState::Disabled && state != ChannelState::Offline;
    if (!path.isEmpty() && QFileInfo::exists(path) && !bForce) {
        area->SetPicture(usable ? path : QString(), {});
        return;
    }
    if (!usable || !StartCapture(std::move(channel), monitor, window))
        area->SetPicture({}, {});
}

bool CVideoWallCapture::StartCapture(Held<IAbstractChannel> channel, const VideoMonitorID& monitor, int window)
{
    channel->AddObserver(this);
    if (!channel->StartCapture()) {
        channel->RemoveObserver(this);
        return false;
    }
    auto item = std::make_unique<CaptureItem>();
    item->category = channel->GetResourceStruct().category;
    item->guid = channel->GetGUID();
    item->channel = std::move(channel);
    m_vecPendingWindow.push_back({monitor, window, item->category, item->guid});
    m_vecCaptureItem.push_back(std::move(item));
    return true;
}

void CVideoWallCapture::UpdateChannelState(const Param& param)
{
    emit SignalUpdateChannelState(param.category, param.channelGUID, static_cast<int>(param.state));
}

void CVideoWallCapture::OnUpdateChannelState(DeviceCategory enumDevCategory, const std::string& strChanGuid,
                                             int StateIn)
{
    CaptureItem* item = FindCaptureItem(enumDevCategory, strChanGuid);
    // A capture that has ended may still be reported on; its channel is gone.
    if (!item || !item->channel)
        return;
    if (StateIn == static_cast<int>(ChannelState::CaptureFinished)) {
        item->state = CaptureState::Ready;
        item->picturePath = Vistrel::ConvertToUnicode(item->channel->GetCapturePath());
        EndCapture(*item);
    } else if (EndsWithoutPicture(StateIn)) {
        item->state = CaptureState::Failed;
        EndCapture(*item);
    }
}

void CVideoWallCapture::OnLoadCaptureTimerOut()
{
    for (auto it = m_vecPendingWindow.begin(); it != m_vecPendingWindow.end();) {
        ICamera* camera = GetWindowCamera(it->monitor, it->window);
        CaptureItem* item = camera ? FindCaptureItem(camera->GetDeviceCategory(), camera->GetGUID()) : nullptr;
        if (!item || !WindowExists(it->monitor, it->window)) {
            // The window shows something else now: it must not keep the loading frame.
            Draw(it->monitor, it->window, {});
            it = m_vecPendingWindow.erase(it);
            continue;
        }
        if (item->state == CaptureState::Running && m_iTick <= TimeoutTicks) {
            m_iAnimationFrame = m_iAnimationFrame >= AnimationFrames ? 1 : m_iAnimationFrame + 1;
            Draw(it->monitor, it->window, Vistrel::ResourcePath(AnimationPicture.arg(m_iAnimationFrame)),
                 AnimationRect);
            ++it;
            continue;
        }

        const QString picture = item->state == CaptureState::Ready ? item->picturePath : QString();
        const PendingWindow served = *it;
        it = m_vecPendingWindow.erase(it);
        const bool othersServed = ShowOnSameCameraWindows(item->category, item->guid, picture);
        EndCapture(*item);
        DeleteCaptureItem(item);
        m_iAnimationFrame = 0;
        Draw(served.monitor, served.window, picture);
        if (othersServed)
            break;
    }

    if (m_iTick <= TimeoutTicks)
        ++m_iTick;
    DropUnwantedCaptures();
    if (m_vecPendingWindow.empty()) {
        m_pTimer->stop();
        m_iAnimationFrame = 0;
        m_iTick = 0;
    }
}

bool CVideoWallCapture::ShowOnSameCameraWindows(DeviceCategory category, const std::string& guid,
                                                const QString& picturePath)
{
    const auto before = m_vecPendingWindow.size();
    std::erase_if(m_vecPendingWindow, [&](const PendingWindow& entry) {
        if (!WindowExists(entry.monitor, entry.window))
            return true;
        ICamera* camera = GetWindowCamera(entry.monitor, entry.window);
        if (!camera || camera->GetGUID() != guid || camera->GetDeviceCategory() != category)
            return false;
        Draw(entry.monitor, entry.window, picturePath);
        return true;
    });
    return m_vecPendingWindow.size() != before;
}

ICamera* CVideoWallCapture::GetWindowCamera(const VideoMonitorID& monitor, int window) const
{
    const auto data = CVideoWallCenter::Instance()->GetMonitorDevData(monitor);
    if (!data)
        return nullptr;
    const auto decode = data->device->GetDecChanInfo(data->state, window);
    return decode ? CameraOf(*decode) : nullptr;
}

Held<IAbstractChannel> CVideoWallCapture::GetWindowCameraChannel(const VideoMonitorID& monitor, int window) const
{
    if (!CVideoMonitorMgr::Instance()->GetVideoMonitor(monitor))
        return {};
    const auto data = CVideoWallCenter::Instance()->GetMonitorDevData(monitor);
    if (!data)
        return {};
    const auto current = CVideoMonitorMgr::Instance()->GetCurrentID();
    const std::optional<DecodeChanState> decode = current && current->monitor == monitor && current->index == window
                                                      ? CVideoWallState::Instance()->GetCurWndDecodeState()
                                                      : data->device->GetDecChanInfo(data->state, window);
    if (!decode || !decode->IsDecChanEnabled())
        return {};
    ICamera* camera = CameraOf(*decode);
    if (!camera)
        return {};

    const CPluginContext& context = *CPluginContext::Instance();
    if (camera->GetDeviceCategory() == DeviceCategory::Auxiliary) {
        auto* manager = context.GetAuxDeviceManager();
        return manager ? manager->HoldChannel(camera->GetCameraStruct().id) : Held<IAbstractChannel>();
    }
    auto* manager = context.GetRuzoDeviceManager();
    return manager ? manager->HoldChannel(camera->GetGUID()) : Held<IAbstractChannel>();
}

CVideoWallCapture::CaptureItem* CVideoWallCapture::FindCaptureItem(DeviceCategory category,
                                                                   const std::string& guid) const
{
    const auto it = std::find_if(m_vecCaptureItem.begin(), m_vecCaptureItem.end(),
                                 [&](const auto& item) { return item->Matches(category, guid); });
    return it == m_vecCaptureItem.end() ? nullptr : it->get();
}

void CVideoWallCapture::EndCapture(CaptureItem& item)
{
    if (!item.channel)
        return;
    item.channel->RemoveObserver(this);
    item.channel.reset();
}

void CVideoWallCapture::DeleteCaptureItem(const CaptureItem* item)
{
    std::erase_if(m_vecCaptureItem, [item](const auto& own) { return own.get() == item; });
}

void CVideoWallCapture::DropUnwantedCaptures()
{
    std::erase_if(m_vecCaptureItem, [this](const std::unique_ptr<CaptureItem>& item) {
        const bool awaited =
            std::any_of(m_vecPendingWindow.begin(), m_vecPendingWindow.end(),
                        [&](const PendingWindow& entry) { return item->Matches(entry.category, entry.guid); });
        if (!awaited)
            EndCapture(*item);
        return !awaited;
    });
}

bool CVideoWallCapture::Draw(const VideoMonitorID& monitor, int window, const QString& path, const QRect& rect)
{
    VideoMonitorSubArea* area = SubAreaOf(monitor, window);
    if (!area)
        return false;
    area->SetPicture(path, rect);
    return true;
}

bool CVideoWallCapture::WindowExists(const VideoMonitorID& monitor, int window)
{
    return SubAreaOf(monitor, window) != nullptr;
}

}  // namespace Vorlane

#include "moc_VideoWallCapture.cpp"
