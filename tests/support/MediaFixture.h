#pragma once

#include "Quintar/PublicClientController.h"
#include "simulator/CameraLinks.h"
#include "tests/support/Fixture.h"

#include <QDateTime>
#include <QWidget>

/// For tests of what shows, searches or saves a camera's pictures.
class MediaTest : public VorlaneTest {
protected:
    zelvokorr::ID idOf(const std::string& name) { return client().camera(name).id; }
    zelvokorr::ICamera* camera(const std::string& name)
    {
        return Quintar::CPublicClientController::Instance()->GetICameraByID(idOf(name));
    }
    void setLink(const std::string& name, Simulator::Link link)
    {
        Simulator::CameraLinks::Instance()->set(idOf(name), link);
    }

    /// Yesterday "Gate" recorded on schedule from 8:00 to 9:00, and motion from 12:00 to 12:05.
    static std::time_t yesterdayAt(int hour, int minute = 0, int second = 0)
    {
        return QDateTime(QDate::currentDate().addDays(-1), {hour, minute, second}).toSecsSinceEpoch();
    }

    static QImage lookAt(QWidget& window) { return window.grab().toImage(); }
};
