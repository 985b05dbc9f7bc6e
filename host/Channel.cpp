/*
 * Answers for a channel by asking its device or camera, and tells observers when a still picture
 * is done. A capture is queued on the notifier, writes its file there, and then passes the capture
 * gate before it is reported.
 */
#include "host/Channel.h"

#include "host/Camera.h"
#include "host/Device.h"
#include "simulator/CameraPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace zelvokorr;

namespace Host {

Channel::Channel(Context& context, Device& device, std::string guid)
    : m_context(context)
    , m_device(device)
    , m_guid(std::move(guid))
    , m_observers(context.notifier)
{
}

ChannelState Channel::GetState() const
{
    return m_device.IsOnline() ? ChannelState::Online : ChannelState::Offline;
}

ResourceStruct Channel::GetResourceStruct() const
{
    return m_device.resource();
}

bool Channel::Rename(const std::string& name)
{
    // Only a base map's GUID is found there, so signal inputs and cameras get false.
    return m_device.renameBaseMap(m_guid, name);
}

void Channel::report(ChannelState state)
{
    m_observers.notify({GetResourceStruct().category, m_guid, state});
}

CameraChannel::CameraChannel(Context& context, Device& device, const Camera& camera)
    : Channel(context, device, camera.GetGUID())
    , m_camera(camera)
{
}

ResourceStruct CameraChannel::GetResourceStruct() const
{
    return m_camera.GetCameraStruct();
}

std::string CameraChannel::GetCapturePath() const
{
    // The name depends on the GUID alone, so each capture replaces the camera's previous one.
    return dataPath("captures/").toStdString() + GetGUID() + ".jpg";
}

bool CameraChannel::StartCapture()
{
    if (!IsOnline())
        return false;
    // True means only that the capture was queued; its outcome reaches the observers later. The
    // picture is taken even while the gate holds back the report.
    m_context.notifier.post([this] {
        const ChannelState state = capture() ? ChannelState::CaptureFinished : ChannelState::CaptureFailed;
        m_context.captures.pass([this, state] { report(state); });
    });
    return true;
}

bool CameraChannel::capture() const
{
    const QImage picture =
        Simulator::renderCamera(QString::fromStdString(m_camera.GetName()), QDateTime::currentDateTime());
    // A window may be reading the previous picture, so the file is replaced in one step.
    QSaveFile file(QString::fromStdString(GetCapturePath()));
    // QSaveFile does not create missing folders. If a later step fails, the old picture stays, as
    // only commit() replaces it.
    QFileInfo(file.fileName()).dir().mkpath(".");
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "JPEG") && file.commit();
}

}  // namespace Host
