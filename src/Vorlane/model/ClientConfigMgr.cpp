/*
 * Finds a setting by name in the client's list and supplies a default version type when the list
 * has none.
 */
#include "Vorlane/model/ClientConfigMgr.h"

#include <algorithm>
#include <array>

namespace Vorlane {
namespace {

// Indexed by the Setting enum, so both must keep the same order.
constexpr std::array SettingNames{
    "Translator", "LogLevel", "VersionType", "DBToolName", "MaxViewNumberForAllMainStream", "LogSaveDay", "Skin"};

}  // namespace

int CClientConfigMgr::GetVersionType() const
{
    const ClientConfig* setting = Find(Setting::VersionType);
    // Text that is not a number gives 0, not the default.
    return setting ? setting->value.toInt() : DefaultVersionType;
}

const ClientConfig* CClientConfigMgr::Find(Setting setting) const
{
    const QString name = SettingNames.at(static_cast<std::size_t>(setting));
    const auto found = std::ranges::find(m_settings, name, &ClientConfig::name);
    return found == m_settings.end() ? nullptr : &*found;
}

}  // namespace Vorlane
