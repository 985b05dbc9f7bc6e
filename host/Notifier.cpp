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
    m_loop.PostTask(std::make_unique<Work>(std::move(work)));
    ++m_posted;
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
