#include "host/Notifier.h"

#include <QCoreApplication>

namespace Host {

namespace {

class Work : public Fundal::CTask {
public:
    explicit Work(std::function<void()> work)
        : m_work(std::move(work))
    {
    }

    void Run() override { m_work(); }

private:
    const std::function<void()> m_work;
};

}  // namespace

void Notifier::post(std::function<void()> work)
{
    {
        const std::scoped_lock lock(m_heldMutex);
        if (m_bHeld) {
            m_held.push_back(std::move(work));
            return;
        }
    }
    m_loop.PostTask(std::make_unique<Work>(std::move(work)));
    ++m_posted;
}

void Notifier::hold(bool bHold)
{
    std::vector<std::function<void()>> released;
    {
        const std::scoped_lock lock(m_heldMutex);
        m_bHeld = bHold;
        if (!bHold)
            released.swap(m_held);
    }
    for (auto& work : released)
        post(std::move(work));
}

void Notifier::settle()
{
    unsigned handled = 0;
    do {
        handled = m_posted;
        flush();
        QCoreApplication::processEvents();
    } while (handled != m_posted);
}

}  // namespace Host
