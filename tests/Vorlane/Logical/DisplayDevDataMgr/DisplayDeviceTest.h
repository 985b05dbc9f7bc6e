/*
 * Gives a test one display device by name and shows it from two sides: the objects that the
 * manager keeps, and the state that the simulator holds. use() has to come first, since device()
 * and wall() dereference a pointer that is null until then.
 */
#pragma once

#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/DeviceTypes.h"
#include "simulator/DeviceState.h"
#include "tests/support/Fixture.h"

#include <string>

/// Works on one display device of the site at a time.
class DisplayDeviceTest : public VorlaneTest {
protected:
    void TearDown() override
    {
        // The device is let go before the base fixture takes down what it was created in.
        m_pDevice = nullptr;
        VorlaneTest::TearDown();
    }

    void use(const std::string& name)
    {
        m_name = name;
        // The manager does not keep each kind of device by itself; one that it lacks is admitted
        // first and then looked up again.
        if (!Vorlane::CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf(name)))
            admit(name);
        m_pDevice = Vorlane::CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf(name));
    }
    Vorlane::CDisplayDevData& device() { return *m_pDevice; }
    Vorlane::CWallWindowData& wall() { return device().GetWallWindowData(); }
    // Returns a copy, so a state that was stored does not follow later commands.
    Simulator::DeviceState held() { return site().state(m_name); }
    int camera(const std::string& name) { return site().description().findCamera(name)->id; }
    static Fundal::Error::ErrorCode lastError() { return Fundal::Error::GetLastError(); }

    /// Opens a window by the commands that the device takes.
    Vorlane::MonitorStateStruct openWindow()
    {
        Vorlane::MonitorStateStruct state;
        state.Init(Vorlane::VideoMonitorType::Roam);
        state.device = device().GetKey();
        // These two are told the window number and layer by the caller. The others choose the
        // number themselves and return it, with the wall in it. If no window is free, value()
        // throws.
        if (m_name == "OldWall" || m_name == "Matrix") {
            const auto free = wall().GetFreeWindowNoAndLayer().value();
            EXPECT_TRUE(wall().OpenWindow(free.windowNo, free.layer, {0, 0, 960, 960}));
            state.roam.windowNo = free.windowNo;
        } else {
            state.roam.windowNo = wall().OpenWindowEx({0, 0, 960, 960}).value();
        }
        return state;
    }

private:
    std::string m_name;
    Fundal::CRefPtr<Vorlane::CDisplayDevData> m_pDevice;
};
