#pragma once

#include "host/Client.h"
#include "zelvokorr/IClientAppPluginAPI.h"

namespace Host {

/// One run of the client with a plug-in: hands it the client's interfaces, and at the end shuts both down in order.
class Session {
public:
    Session(zelvokorr::IClientAppPluginAPI& plugin, const Simulator::SiteDescription& site);
    ~Session();
    Q_DISABLE_COPY_MOVE(Session)

    /// Initialises the plug-in. If it refuses, the log says why.
    bool init();
    /// The plug-in's page, created on first use. It goes with the session, whoever shows it.
    zelvokorr::IAbstractWidget& page();
    Client& client() { return m_client; }

private:
    void closePage();

    zelvokorr::IClientAppPluginAPI& m_plugin;
    Client m_client;
    bool m_bInitialised = false;
};

}  // namespace Host
