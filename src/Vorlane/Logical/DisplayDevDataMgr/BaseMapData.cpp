/*
 * Changes and closes a matrix's base-map windows by reading a window's record, altering one field
 * and writing it back. The entries in m_windows follow only after a successful write, so a failed
 * call leaves them as they were.
 */
#include "Vorlane/Logical/DisplayDevDataMgr/BaseMapData.h"

#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"

namespace Vorlane {

using namespace Ortelink;

namespace {

/// How a matrix shows a picture: plainly, over the whole window.
constexpr std::uint8_t PlainShow = 1;

}  // namespace

std::optional<std::uint32_t> CBaseMapData::GetFreeBaseMapWndNo() const
{
    return WithLogin([this](LoginID) -> std::optional<std::uint32_t> {
        // With four windows of which 3 and 4 are taken, this gives 2. No windows, or none free,
        // gives no number.
        for (std::uint32_t no = GetWindowCount(); no > 0; --no) {
            if (!m_windows.contains(no))
                return no;
        }
        return std::nullopt;
    });
}

bool CBaseMapData::ModifyBaseMapWnd(std::uint32_t no, const tagNET_DVR_RECTCFG_EX& rect)
{
    auto cfg = ReadBaseMapWndCfg(no);
    if (!cfg)
        return false;
    // Starting from the record just read keeps its other fields unchanged.
    cfg->rect = rect;
    if (!WriteBaseMapWndCfg(no, *cfg))
        return false;
    UpdateBaseMapWndRect(no, rect);
    return true;
}

bool CBaseMapData::CloseBaseMapWnd(std::uint32_t no)
{
    auto cfg = ReadBaseMapWndCfg(no);
    if (!cfg)
        return false;
    cfg->enabled = 0;
    if (!WriteBaseMapWndCfg(no, *cfg))
        return false;
    RemoveBaseMapWndCfg(no);
    return true;
}

bool CBaseMapData::ShowBaseMap(std::uint32_t no, std::uint8_t mode, std::uint32_t pictureNo, bool show) const
{
    return WriteBaseMapCfg(no, {.shown = show, .mode = mode, .pictureNo = pictureNo});
}

bool CBaseMapData::ShowPicture(std::uint32_t no, std::uint32_t pictureNo, bool show) const
{
    return ShowBaseMap(no, PlainShow, pictureNo, show);
}

std::optional<Handle> CBaseMapData::UploadPicture(const std::string& path, const PicUploadParam& param) const
{
    return WithLogin(VideoWallForSDK::CVideoWallDecoder::UploadPictureWithParam, param, path);
}

bool CBaseMapData::ReadWindows()
{
    bool allRead = true;
    const std::uint32_t count = GetWindowCount();
    for (std::uint32_t no = 1; no <= count; ++no) {
        const auto cfg = ReadBaseMapWndCfg(no);
        // A failed read makes the result false but does not end the loop, so the remaining windows
        // are still read.
        allRead = allRead && cfg;
        if (cfg && cfg->enabled == 1)
            AddBaseMapWndCfg(no, *cfg);
    }
    return allRead;
}

void CBaseMapData::AddBaseMapWndCfg(std::uint32_t no, const BaseMapWndCfg& cfg)
{
    // try_emplace() keeps an entry that already exists.
    m_windows.try_emplace(no, cfg);
}

void CBaseMapData::UpdateBaseMapWndRect(std::uint32_t no, const tagNET_DVR_RECTCFG_EX& rect)
{
    // Without the check, operator[] would add an entry for an unknown number.
    if (m_windows.contains(no))
        m_windows[no].rect = rect;
}

}  // namespace Vorlane
