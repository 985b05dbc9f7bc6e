/*
 * Stores the numbered things that a device draws, resolving the caller's number through slotOf
 * with the limit from the device's abilities. Pictures take a longer way: startUpload reads the
 * file and settles the outcome at once, but advanceUploads reveals it only after UploadMs, and
 * progressOf gives the percentage in between. startUpload does not change the device, so its
 * caller has to put the result into the state's uploads for advanceUploads to find it.
 */
#include "simulator/device/Pictures.h"

#include "Fundal/StringUtil.h"
#include "simulator/device/Decoding.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>

namespace Simulator::Pictures {
namespace {

constexpr Moment UploadMs = 200;
constexpr std::int32_t Complete = 100;

std::uint32_t baseMapNumber(const Device& device, std::uint32_t window)
{
    return slotOf(window, device.abilities().baseMapWindows);
}

std::uint32_t logoNumber(const Device& device, std::uint32_t number)
{
    return slotOf(number, device.abilities().logos);
}

Channel& logoChannel(Device& device, std::uint32_t channel)
{
    require(device.abilities().logos > 0, Errors::NotSupported);
    return Decoding::channelOf(device, channel);
}

// The stated length must match the data, and then 1 to 102400 bytes are accepted. A mismatch and a
// wrong size are refused with different errors.
void requireLogoData(std::uint32_t length, InBytes data)
{
    require(length == data.size(), Errors::BadParameter);
    require(length > 0 && length <= MaxLogoBytes, Errors::BadFile);
}

// A stalling upload ends in Running, so advanceUploads leaves it as it is however often it runs.
// Success also needs a file that Qt can decode as an image.
UploadState resultOf(UploadOutcome outcome, const QByteArray& file)
{
    if (outcome == UploadOutcome::Stalls)
        return UploadState::Running;
    const bool sound = outcome == UploadOutcome::Succeeds && !QImage::fromData(file).isNull();
    return sound ? UploadState::Finished : UploadState::Failed;
}

}  // namespace

PictureInfo picture(Device& device, std::uint32_t number)
{
    return valueOf(device.state.pictures, slotOf(number, device.abilities().pictures));
}

void showBackground(Device& device, std::uint32_t picture, Visibility visibility)
{
    // The number is resolved for hiding too, not just for showing. Afterwards 0 stands for no
    // background.
    const std::uint32_t number = slotOf(picture, device.abilities().pictures);
    device.state.backgroundPicture = visibility == Visibility::Show ? number : 0;
}

Upload startUpload(const Device& device, std::string_view path, const PicUploadParam& param, UploadOutcome outcome)
{
    Upload upload{.pictureNo = slotOf(param.pictureNo, device.abilities().pictures),
                  .picture = {.name = param.name, .used = 1},
                  .startedAt = now()};
    QFile file(QString::fromStdString(std::string(path)));
    // A missing or unreadable file is refused here, before there is any upload to follow.
    require(!path.empty() && file.open(QIODevice::ReadOnly), Errors::BadFile);
    // Without a description the picture takes the name of its file, without the directory.
    if (!param.described)
        Fundal::StringUtil::SetFieldText(upload.picture.name, QFileInfo(file).fileName().toStdString());
    // The file is read and judged now, so changing it during the upload has no effect on the
    // result.
    upload.result = resultOf(outcome, file.readAll());
    return upload;
}

void advanceUploads(Device& device)
{
    for (auto& [handle, upload] : device.state.uploads) {
        // Ended uploads are skipped, so a picture is written to its slot once. An upload started
        // at 1000 is left alone until 1200.
        if (upload.state != UploadState::Running || now() < upload.startedAt + UploadMs)
            continue;
        upload.state = upload.result;
        // A failed upload leaves whatever picture the slot held before.
        if (upload.state == UploadState::Finished)
            device.state.pictures[upload.pictureNo] = upload.picture;
    }
}

// Gives 100 for a finished upload and -1 for a failed one.
std::int32_t progressOf(const Upload& upload)
{
    if (upload.state != UploadState::Running)
        return upload.state == UploadState::Finished ? Complete : -1;
    // After 50 ms this is 50 * 100 / 200 = 25.
    const Moment progress = (now() - upload.startedAt) * Complete / UploadMs;
    // Stops at 99, so that 100 can only mean finished, even for an upload that stalls for long.
    return static_cast<std::int32_t>(std::clamp<Moment>(progress, 0, Complete - 1));
}

BaseMapCfg baseMap(Device& device, std::uint32_t window)
{
    const std::uint32_t number = baseMapNumber(device, window);
    // Reading a base map that was never set stores one that shows picture 1. An existing entry is
    // returned unchanged.
    return device.state.baseMaps.try_emplace(number, BaseMapCfg{.pictureNo = 1}).first->second;
}

void setBaseMap(Device& device, std::uint32_t window, const BaseMapCfg& cfg)
{
    // Picture number 0 passes as well.
    require(cfg.pictureNo <= device.abilities().pictures, Errors::BadParameter);
    device.state.baseMaps[baseMapNumber(device, window)] = cfg;
}

BaseMapWndCfg baseMapWindow(Device& device, std::uint32_t window)
{
    return valueOf(device.state.baseMapWindows, baseMapNumber(device, window));
}

void setBaseMapWindow(Device& device, std::uint32_t window, const BaseMapWndCfg& cfg)
{
    device.state.baseMapWindows[baseMapNumber(device, window)] = cfg;
}

LogoInfo logo(Device& device, std::uint32_t number)
{
    return valueOf(device.state.logos, logoNumber(device, number));
}

void setLogo(Device& device, std::uint32_t number, const LogoInfo& info)
{
    // Only uploading and deleting decide whether the slot is used.
    LogoInfo& slot = device.state.logos[logoNumber(device, number)];
    // The exchange writes the new info and hands back the old, whose used flag is then restored
    // over the caller's.
    slot.used = std::exchange(slot, info).used;
}

void uploadLogo(Device& device, std::uint32_t number, const WallLogoUploadParam& param, InBytes data)
{
    requireLogoData(param.dataLength, data);
    // The data is checked but not kept. Uploading only marks the slot as used and leaves its other
    // fields alone.
    device.state.logos[logoNumber(device, number)].used = 1;
}

void deleteLogo(Device& device, const std::uint32_t& number)
{
    device.state.logos[logoNumber(device, number)] = {};
}

LogoDisplayCfg logoDisplay(Device& device, std::uint32_t channel)
{
    return logoChannel(device, channel).logo;
}

void setLogoDisplay(Device& device, std::uint32_t channel, const LogoDisplayCfg& cfg)
{
    require(cfg.logoNo <= device.abilities().logos, Errors::BadParameter);
    logoChannel(device, channel).logo = cfg;
}

void uploadChannelLogo(Device& device, std::uint32_t number, const LogoUploadParam& param, InBytes data)
{
    requireLogoData(param.dataLength, data);
    Channel& channel = Decoding::channelOf(device, number);
    channel.logoBytes = param.dataLength;
    // Only the enabled flag survives from before. Fields not named here, such as logoNo, return to
    // their defaults.
    channel.logo = {.enabled = channel.logo.enabled, .x = param.x, .y = param.y, .flash = param.flash};
}

VirtualLEDCfg led(Device& device, std::uint32_t id)
{
    constexpr VirtualLEDCfg Factory{.displayMode = LEDDisplayMode::Cover,
                                    .fontColor = {.red = 255},
                                    .moveMode = LEDMoveMode::Normal,
                                    .fontSize = LEDFontSize::OneTimes,
                                    .moveDirection = LEDMoveDirection::RightToLeft,
                                    .moveSpeed = LEDMoveSpeed::Speed1};
    // The first read stores the factory values, and later reads return the stored entry, including
    // what setLed put there.
    return device.state.virtualLeds.try_emplace(slotOf(id, device.abilities().virtualLeds), Factory).first->second;
}

void setLed(Device& device, std::uint32_t id, const VirtualLEDCfg& cfg)
{
    // The text may fill the whole array, so a length equal to its size is accepted.
    require(cfg.textLength <= cfg.text.size(), Errors::BadParameter);
    device.state.virtualLeds[slotOf(id, device.abilities().virtualLeds)] = cfg;
}

}  // namespace Simulator::Pictures
