#pragma once

#include "Fundal/FileUtil.h"
#include "host/Notifier.h"

#include <QSettings>
#include <QString>

#include <atomic>

namespace Simulator {
class Site;
}

namespace Host {

/// Counts the objects that the client has handed out and not got back.
class Loans {
public:
    template <class T>
    T* lend(T* object)
    {
        if (object)
            ++m_open;
        return object;
    }

    void takeBack(const void* object)
    {
        if (object)
            --m_open;
    }

    int open() const { return m_open; }

private:
    std::atomic<int> m_open = 0;
};

inline QString dataPath(const QString& name)
{
    return QString::fromStdString(Fundal::FileUtil::GetCurExeDirUtf8()) + name;
}

/// What all parts of one client share.
struct Context {
    Simulator::Site& site;
    Notifier notifier;
    Loans loans;
    /// The names that the operator gave, in a section for each device. For the GUI thread.
    QSettings names{dataPath("Devices.ini"), QSettings::IniFormat};
};

}  // namespace Host
