#include "Quintar/ClientConfigManager.h"

#include "Fundal/FileUtil.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace Quintar {

namespace {

using ConfigKey = CClientConfigManager::ConfigKey;

struct Setting {
    ConfigKey key;
    const char* element;
    const char* defaultValue;
};

constexpr Setting Settings[] = {
    {ConfigKey::EmailRecipient, "EmailRecipient", ""},
    {ConfigKey::ShowPlayWindowToolbar, "ShowPlayWindowToolbar", "true"},
    {ConfigKey::NilvexServer, "NilvexServer", "nilvex.example.invalid"},
    {ConfigKey::NilvexServerOfVersion0, "NilvexServerOfVersion0", "nilvex-local.example.invalid"},
    {ConfigKey::VideoWallGuideCompleted, "VideoWallGuideCompleted", "false"},
    {ConfigKey::SnapshotPicType, "SnapshotPicType", "0"},
};

const Setting& SettingOf(ConfigKey key)
{
    return *std::ranges::find(Settings, key, &Setting::key);
}

QString FilePath()
{
    return QString::fromStdString(Fundal::FileUtil::GetCurExeDirUtf8()) + "ClientConfig.xml";
}

}  // namespace

CClientConfigManager::CClientConfigManager()
{
    QFile file(FilePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    xml.readNextStartElement();
    while (xml.readNextStartElement()) {
        const QString element = xml.name().toString();
        m_values.insert(element, xml.readElementText());
    }
}

QString CClientConfigManager::GetValue(ConfigKey key) const
{
    return m_values.value(SettingOf(key).element, SettingOf(key).defaultValue);
}

bool CClientConfigManager::SaveConfigXml(ConfigKey key, const QString& value)
{
    m_values.insert(SettingOf(key).element, value);

    QSaveFile file(FilePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("ClientConfig");
    for (auto entry = m_values.cbegin(); entry != m_values.cend(); ++entry)
        xml.writeTextElement(entry.key(), entry.value());
    xml.writeEndDocument();
    return file.commit();
}

}  // namespace Quintar
