/*
 * Gives the tests of the wall-operations centre their common ground: a canvas, a spy on the
 * refresh signal and an emptied operation log, plus helpers that build walls and bind cells to
 * device outputs. Reading helpers then look at the result from separate sides: the host's monitor
 * data, the widgets, the simulated device, the lock rows and the log. A test calls makeWall()
 * first, since bind() and cellAt() only find cells that exist.
 */
#pragma once

#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "simulator/DeviceState.h"
#include "tests/support/Fixture.h"

#include <QSignalSpy>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

/// A wall of cells that the wall-operations centre made, on a canvas of the test's own.
class CentreTest : public VorlaneTest {
protected:
    void SetUp() override
    {
        VorlaneTest::SetUp();
        m_pCanvas = std::make_unique<QWidget>();
        m_pCanvas->resize(1200, 900);
        // The spy starts before any wall is made and is not emptied later, so refreshes() counts
        // over the whole test. Building walls and binding cells ask for no refresh, which lets
        // tests compare the full list.
        m_pRefreshes =
            std::make_unique<QSignalSpy>(&centre(), &Vorlane::CVideoWallCenter::SignalUpdateCurMonitorMainFrameState);
        // Drops whatever the base class's preparation logged, so that tests can count records from
        // zero.
        Quintar::CPublicClientController::Instance()->GetOperationLog().ClearRecords();
    }

    void TearDown() override
    {
        // Monitors go before the canvas that holds them.
        for (const auto& id : Vorlane::CVideoMonitorMgr::Instance()->GetAllVideoMonitorIDs())
            centre().RemoveMonitor(id);
        settle();
        m_pRefreshes.reset();
        // A QWidget deletes its children, so a monitor still on the canvas at this point would be
        // destroyed behind its manager's back.
        m_pCanvas.reset();
        VorlaneTest::TearDown();
    }

    static Vorlane::CVideoWallCenter& centre() { return *Vorlane::CVideoWallCenter::Instance(); }
    // A monitor has a widget here and its data in monitors(), both under the same id. Tests of a
    // removal may check either side.
    static Vorlane::CVideoMonitorMgr& widgets() { return *Vorlane::CVideoMonitorMgr::Instance(); }
    static Vorlane::CVideoMonitorDataMgr& monitors() { return *Vorlane::CVideoMonitorDataMgr::Instance(); }
    QWidget* canvas() const { return m_pCanvas.get(); }

    /// A wall of rows x columns cells of the given size in pixels, made of empty cells.
    int makeWall(int rows, int columns, QSize cell = {240, 135})
    {
        // The counter keeps the names apart: "Test 0", "Test 1" and so on. A 2 x 2 wall with the
        // default cell of 240 x 135 becomes 480 x 270 pixels.
        const auto wall = Vorlane::CTVWallMgr::Instance()->CreateWall({.name = "Test " + std::to_string(m_walls++),
                                                                       .row = rows,
                                                                       .column = columns,
                                                                       .wallWidth = cell.width() * columns,
                                                                       .wallHeight = cell.height() * rows});
        EXPECT_TRUE(wall);
        if (!wall)
            return 0;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // No device is set, which is what makes the cell an empty one. Its row and column
                // are what cellAt() later searches for.
                Vorlane::MonitorStateStruct state;
                state.wallID = wall->GetID();
                state.normal.row = row;
                state.normal.column = column;
                const auto monitor = centre().CreateMonitor({Vorlane::VideoMonitorType::Normal, canvas()}, state);
                EXPECT_TRUE(monitor);
                // Cells are laid edge to edge from the canvas's corner: cell (1, 1) of the default
                // size starts at x 240, y 135.
                if (monitor)
                    monitor->setGeometry(column * cell.width(), row * cell.height(), cell.width(), cell.height());
            }
        }
        settle();
        return wall->GetID();
    }

    static Vorlane::VideoMonitorID cellAt(int wallID, int row, int column)
    {
        // A cell that does not exist gives a default id instead of a failure.
        return monitors().FindNormalMonitorByCell(wallID, row, column).value_or(Vorlane::VideoMonitorID());
    }

    /// Binds the cell to the device's output of that number, as a drop of the output would.
    Vorlane::VideoMonitorID bind(int wallID, int row, int column, const std::string& device, int outputNo = 1,
                                 Vorlane::DivideModeType::Type division = Vorlane::DivideModeType::One)
    {
        const Vorlane::DevCategoryAndID key = keyOf(device);
        const auto output = Vorlane::CDisplayDevDataMgr::Instance()->GetDecOutputChannel(key, outputNo);
        EXPECT_TRUE(output) << device << " has no output " << outputNo;
        const Vorlane::VideoMonitorID id = cellAt(wallID, row, column);
        const auto data = monitors().GetMonitorData(id);
        // Without the output or the cell nothing is written, and the id found is returned as it
        // is.
        if (!output || !data)
            return id;
        // Starting from the cell's present state keeps its wall, row and column; only what belongs
        // to the output is replaced, and it is written back in one go.
        Vorlane::MonitorStateStruct state = data->GetMonitorState();
        state.device = key;
        // The kind of area follows from the output's device type; a cell of "OldWall", for
        // instance, reads back as WallOutput.
        state.areaType = Vorlane::GetDevCategoryByDevType(output->GetDevType());
        state.normal.outputGUID = output->GetOutputGUID();
        state.normal.division = division;
        state.SetName(output->GetMonitorName());
        data->SetMonitorState(state);
        settle();
        return id;
    }

    static Vorlane::MonitorStateStruct stateOf(const Vorlane::VideoMonitorID& id)
    {
        // An unknown id gives a default state, so a test for a monitor's existence has to ask
        // GetMonitorData() instead.
        return monitors().GetMonitorState(id).value_or(Vorlane::MonitorStateStruct());
    }
    std::vector<Vorlane::VideoMonitorID> monitorsOf(const std::string& device, Vorlane::VideoMonitorType::Type kind)
    {
        std::vector<Vorlane::VideoMonitorID> found;
        for (const auto& id : monitors().GetMonitorsOfDevice(keyOf(device))) {
            if (id.type == kind)
                found.push_back(id);
        }
        return found;
    }
    Fundal::CRefPtr<Vorlane::CDisplayDevData> display(const std::string& device)
    {
        return Vorlane::CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf(device));
    }
    // What the simulated device itself holds, as opposed to what the host believes about it.
    Simulator::DeviceState held(const std::string& device) { return site().state(device); }
    std::vector<Vorlane::RoamWndLockMonitorInfo> lockRows(const std::string& device)
    {
        // Only rows of the current scene are found, so a test that changes the scene no longer
        // sees the earlier ones.
        return Vorlane::SelectRoamWndLockMonitorsByScene(keyOf(device),
                                                         Vorlane::CVideoWallState::Instance()->GetCurSceneNo());
    }

    static std::vector<zelvokorr::OperationLogStruct> logRecords()
    {
        return Quintar::CPublicClientController::Instance()->GetOperationLog().GetRecords();
    }
    static std::vector<zelvokorr::LogType> logTypes()
    {
        return Quintar::CPublicClientController::Instance()->GetOperationLog().GetTypes();
    }
    static Fundal::Error::ErrorCode lastError() { return Fundal::Error::GetLastError(); }
    /// The masks of the refreshes of the selected window that were asked for since the start.
    std::vector<uint> refreshes() const
    {
        std::vector<uint> masks;
        // Each spied emission is a list of the signal's arguments, and the mask is the first of
        // them.
        for (const auto& arguments : *m_pRefreshes)
            masks.push_back(arguments.at(0).toUInt());
        return masks;
    }

private:
    std::unique_ptr<QWidget> m_pCanvas;
    std::unique_ptr<QSignalSpy> m_pRefreshes;
    int m_walls = 0;
};
