#pragma once

#include "Fundal/FileUtil.h"
#include "host/Notifier.h"

#include <QSettings>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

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

/// Lets a test keep the cameras' still pictures from being reported, as a slow device would.
class CaptureGate {
public:
    /// Runs the report now, or keeps it until the gate opens.
    void pass(std::function<void()> report)
    {
        std::unique_lock lock(m_mutex);
        if (m_bHeld) {
            m_held.push_back(std::move(report));
            return;
        }
        lock.unlock();
        report();
    }

    void hold(bool bHold)
    {
        std::vector<std::function<void()>> released;
        {
            const std::scoped_lock lock(m_mutex);
            m_bHeld = bHold;
            if (!bHold)
                released.swap(m_held);
        }
        for (auto& report : released)
            report();
    }

private:
    std::mutex m_mutex;
    bool m_bHeld = false;
    std::vector<std::function<void()>> m_held;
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
    CaptureGate captures;
    /// The names that the operator gave, in a section for each device. For the GUI thread.
    QSettings names{dataPath("Devices.ini"), QSettings::IniFormat};
};

}  // namespace Host
