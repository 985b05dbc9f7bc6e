#include "host/FileServices.h"

#include "host/Context.h"

#include <QDir>

using namespace zelvokorr;

namespace Host {

namespace {

std::string makeFolder(const QString& name)
{
    QDir().mkpath(dataPath(name));
    return dataPath(name + '/').toStdString();
}

}  // namespace

std::vector<PictureFileStruct> FileServices::pictures() const
{
    const std::scoped_lock lock(m_mutex);
    return m_pictures;
}

std::vector<RecordFileStruct> FileServices::recordings() const
{
    const std::scoped_lock lock(m_mutex);
    return m_recordings;
}

ConfigStruct FileServices::GetConfig() const
{
    return {.snapshotFolder = makeFolder("snapshots"), .clipFolder = makeFolder("clips")};
}

void FileServices::AddPictureFile(const PictureFileStruct& file)
{
    const std::scoped_lock lock(m_mutex);
    m_pictures.push_back(file);
}

void FileServices::AddRecordFile(const RecordFileStruct& file)
{
    const std::scoped_lock lock(m_mutex);
    m_recordings.push_back(file);
}

}  // namespace Host
