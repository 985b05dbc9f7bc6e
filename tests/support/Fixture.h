#pragma once

#include "Quintar/DeviceLoginParamForAdd.h"
#include "Vorlane/Vorlane.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "host/DataFolder.h"
#include "host/Session.h"
#include "simulator/Site.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The whole program in a data directory of its own: the simulated site, the host client and the initialised plug-in.
class VorlaneTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }
    void TearDown() override { stop(); }

    /// The site that start() brings up: tests/support/site.json.
    virtual Simulator::SiteDescription describeSite() const;

    /// Whether the plug-in's Init succeeded.
    bool start();
    /// Shuts down as the host does. Only the data directory remains.
    void stop();
    void restart();

    Vorlane::CVorlane& plugin() { return *m_plugin; }
    Host::Client& client() { return m_session->client(); }
    Simulator::Site& site() { return client().site(); }
    zelvokorr::IAbstractWidget& page() { return m_session->page(); }

    Vorlane::DevCategoryAndID keyOf(const std::string& device);
    /// Has the module keep a matrix or a screen controller, which it never does by itself, until it is stopped.
    Vorlane::DevCategoryAndID admit(const std::string& device);

    QString dataPath(const QString& name) const { return m_data.filePath(name); }
    /// All that the logger has written.
    std::string logText() const;
    /// The files of the data directory that hold the text.
    std::vector<std::string> filesContaining(const QByteArray& text) const;

    /// Has the host add the device, as the module's add-device buttons do, and waits for its report.
    bool addDevice(zelvokorr::Device::DeviceCategory category, const Quintar::DeviceLoginParamForAdd& param);

    /// Has the module's database refuse every write, as a read-only file does, or take them again.
    static void refuseDatabaseWrites(bool bRefuse);
    /// Has the module's database take this many more rows, written or deleted, and refuse every one after them, as a
    /// full disk does, until refuseDatabaseWrites(false).
    static void refuseDatabaseWritesAfter(int rows);
    /// How many rows the allowance of refuseDatabaseWritesAfter() still takes.
    [[nodiscard]] static int databaseWritesLeft();

    /// Lets the notify loop and the event loop deliver what has been posted to them.
    static void settle();
    /// Runs the event loop until the condition holds. False if it never does.
    [[nodiscard]] static bool waitUntil(const std::function<bool()>& condition);

private:
    const QTemporaryDir m_folder;
    const Host::DataFolder m_data{m_folder.path()};
    std::optional<Vorlane::CVorlane> m_plugin;
    std::optional<Host::Session> m_session;
};

void PrintTo(const QString& text, std::ostream* out);
