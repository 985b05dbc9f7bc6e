/*
 * Gives a plug-in the client's managers, starts it and takes it down again. The setters run in the
 * constructor, so the interfaces are in place before init() and page(). The destructor goes the
 * other way: page, plug-in interface, plug-in, singletons.
 */
#include "host/Session.h"

#include "Fundal/Singleton.h"

#include <QCoreApplication>
#include <QWidget>

namespace Host {

Session::Session(zelvokorr::IClientAppPluginAPI& plugin, const Simulator::SiteDescription& site)
    : m_plugin(plugin)
    , m_client(site)
{
    m_plugin.SetGroupManager(m_client.groupManager());
    m_plugin.SetHostInterface3(nullptr);
    m_plugin.SetConfigService(m_client.configService());
    m_plugin.SetLocalFileService(m_client.localFileService());
    m_plugin.SetHostInterface6(nullptr);
    m_plugin.SetRuzoDeviceManager(m_client.deviceManager());
    m_plugin.SetAuxDeviceManager(m_client.auxDeviceManager());
}

Session::~Session()
{
    closePage();
    m_plugin.DestroyAppUI();
    // UnInit() pairs only with an Init() that succeeded.
    if (m_bInitialised)
        m_plugin.UnInit();
    // m_client is destroyed after this body, so the singletons go while the client's managers
    // still exist.
    Fundal::Shutdown();
}

bool Session::init()
{
    m_bInitialised = m_plugin.Init();
    return m_bInitialised;
}

zelvokorr::IAbstractWidget& Session::page()
{
    m_plugin.CreateAppUI();
    return *m_plugin.GetAppUI()->GetMainWidget();
}

void Session::closePage()
{
    zelvokorr::IAbstractAppUI* appUI = m_plugin.GetAppUI();
    zelvokorr::IAbstractWidget* page = appUI ? appUI->GetMainWidget() : nullptr;
    if (!page)
        return;
    page->OnClose();
    page->GetWidget()->deleteLater();
    // The event loop has ended by now, and the widgets must go while the model is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace Host
