#include "simulator/CameraPicture.h"
#include "simulator/device/Cameras.h"
#include "simulator/device/Decoding.h"
#include "simulator/device/Sources.h"
#include "simulator/sdk/Feeds.h"

using namespace Simulator;
using namespace std::chrono_literals;

namespace Ortelink {
namespace {

constexpr auto FeedInterval = 200ms;
constexpr std::uint32_t PlainData = 0;
constexpr int HugePictureBytes = 1 << 20;

/// A window that shows nothing is black.
QByteArray pictureOf(const std::string& source)
{
    const QDateTime time = QDateTime::currentDateTime();
    if (!source.empty())
        return encodeFrame(renderCamera(QString::fromStdString(source), time), time);
    QImage black(CameraResolution, QImage::Format_RGB32);
    black.fill(Qt::black);
    return encodeFrame(black, time);
}

std::string sourceShownIn(const Exchange& exchange, std::uint32_t window)
{
    const Channel channel = Decoding::look(exchange.device(), window);
    if (!channel.decoding)
        return {};
    return Sources::nameOf(exchange.network.site, exchange.device().description, Decoding::currentSource(channel));
}

Feeds::Round pictureRound(std::uint32_t window, Handle handle, PictureCallback callback, void* user)
{
    return [=](Exchange& exchange) {
        const bool garbled = exchange.is(Hostility::RandomBytes);
        const int padding = exchange.is(Hostility::HugeCounts) ? HugePictureBytes : 0;
        return [=, source = sourceShownIn(exchange, window)] {
            const QByteArray jpeg = (garbled ? "no picture" : pictureOf(source)) + QByteArray(padding, '\0');
            callback(handle, PlainData, std::as_bytes(std::span(jpeg.constData(), jpeg.size())), user);
        };
    };
}

Feeds::Round thermometryRound(std::uint32_t channel, RecordCallback callback, void* user)
{
    return [=](Exchange& exchange) {
        auto records = Cameras::measure(exchange.device(), channel);
        for (auto& record : records)
            record = exchange.sent(record);
        return [=] {
            for (const auto& record : records)
                callback(PlainData, BytesOf(record), user);
        };
    };
}

}  // namespace

Handle NET_DVR_StartPicPreview(LoginID login, const PicPreviewParam& param, PictureCallback callback, void* user)
{
    return serveStart({__func__, login, param.windowNo, BytesOf(param)}, [&](Exchange& exchange, Handle handle) {
        require(exchange.device().abilities().pictureView, Errors::NotSupported);
        require(callback && checked(param).kind == WindowPicturePreview, Errors::BadParameter);
        Feeds::start(exchange, handle, FeedInterval, pictureRound(param.windowNo, handle, callback, user));
    });
}

bool NET_DVR_StopScreenPic(Handle preview)
{
    return Feeds::stop(__func__, preview);
}

Handle NET_DVR_StartRemoteConfig(LoginID login, Command command, InBytes condition, RecordCallback callback, void* user)
{
    const Request request{.function = __func__, .login = login, .command = command, .condition = condition};
    return serveStart(request, [&](Exchange& exchange, Handle handle) {
        require(command == Command::GetThermometryRules, Errors::NotSupported);
        require(callback != nullptr, Errors::BadParameter);
        const std::uint32_t channel = blockFrom<ThermometryCond>(condition).channel;
        Feeds::start(exchange, handle, FeedInterval, thermometryRound(channel, callback, user));
    });
}

bool NET_DVR_StopRemoteConfig(Handle download)
{
    return Feeds::stop(__func__, download);
}

}  // namespace Ortelink
