#include "Fundal/StringUtil.h"
#include "Ortelink/Display.h"
#include "Quintar/Rights.h"
#include "Vistrel/Action.h"
#include "Vistrel/WarningDlg.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallRoam.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/ui/ConfigPanel/VideoWallCfgTree.h"
#include "Vorlane/ui/ConfigPanel/VirtualLEDTreeView.h"
#include "Vorlane/ui/Dialogs/AddVideoWallDialog.h"
#include "Vorlane/ui/Dialogs/LayoutCfgDlg.h"
#include "Vorlane/ui/Dialogs/LayoutSaveToDlg.h"
#include "Vorlane/ui/Dialogs/TVWallDecOut.h"
#include "Vorlane/ui/Dialogs/VirtualLEDCfg.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"
#include "tests/Vorlane/ui/VideoWallScene/DecodingCanvasTest.h"
#include "tests/support/Agreement.h"
#include "tests/support/ModalDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace Vorlane;
using testing::Contains;
using testing::Not;
using zelvokorr::Device::DeviceState;

namespace {

/// A decoder without a wall of its own, and the wall decoder of the newer commands.
constexpr auto Decoder = "Plain";
constexpr auto WallDecoder = "NewWall";
constexpr auto Controller = "Controller";
/// A wall decoder of the older commands, which splits a roam window into windows of its own.
constexpr auto OlderWallDecoder = "OldWall";

constexpr std::uint32_t ClearedScene = 3;
/// The cameras of a group dropped on four windows, and outputs dropped on cells.
constexpr std::size_t DroppedCameras = 4;
constexpr int DroppedOutputs = 3;
constexpr std::uint32_t Hd = Ortelink::ResolutionCode(1280, 720, 60);
constexpr std::uint32_t FullHd = Ortelink::ResolutionCode(1920, 1080, 60);

class HostEvents;

/// A window of a device, as the device knows its decoding and as a client names it in a call.
struct DecodedWindow {
    Simulator::ChannelKey key;
    std::uint32_t channel = 0;
};

/// A client names a roam window's first sub-window by the window's number and the sub-window's above it.
constexpr std::uint32_t FirstSubWindow = 1U << 16;

/// The first windows of the device's roam windows, or of its outputs when it has no wall of its own.
std::vector<DecodedWindow> decodedWindowsOf(const Simulator::DeviceState& state)
{
    std::vector<DecodedWindow> windows;
    for (const auto& [number, window] : state.windows)
        windows.push_back({{number, 1}, number | FirstSubWindow});
    for (const auto& [number, output] : state.outputs) {
        const std::uint8_t channel = output.display.decodeChannels.front();
        if (state.windows.empty() && output.display.windowCount > 0 && channel != 0)
            windows.push_back({{channel}, channel});
    }
    return windows;
}

/// Called once while the action's loop is open, before the operator answers it.
using Inside = std::function<void()>;

/// An operator action whose code runs a loop of its own: a question, a dialog, or the event loop that it lets run
/// between the windows that it changes.
struct LoopAction {
    const char* name;
    const char* device;
    /// Brings the page to where the action starts.
    std::function<void(HostEvents&)> prepare;
    /// What the operator does; the loop is answered as agreed once `inside` has run.
    std::function<void(HostEvents&, const Inside& inside)> act;
    /// What the device and the page show once the action has worked.
    std::function<bool(HostEvents&)> worked;
    /// Whether a decoder that the host added in the device's place has what the action needs.
    std::function<bool(HostEvents&)> fits = [](HostEvents&) { return true; };
};

/// What the host does to the action's device, and how it gives the device back.
struct HostEvent {
    const char* name;
    std::function<void(HostEvents&)> raise;
    /// Makes the device usable again; true when the page must be brought to the action's start again.
    std::function<bool(HostEvents&)> restore = [](HostEvents&) { return false; };
    /// What the operator does before the page must tell what the device has.
    std::function<void(HostEvents&)> learn = [](HostEvents&) {};
};

enum class When { InsideTheLoop, BetweenActions };

using Case = std::tuple<LoopAction, HostEvent, When>;

class HostEvents : public DecodingCanvasTest, public testing::WithParamInterface<Case> {
public:
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = DecodingCanvasTest::describeSite();
        for (Simulator::DeviceDescription& device : description.devices) {
            if (device.name == WallDecoder)
                device.abilities.virtualLeds = 1;
        }
        return description;
    }

    void SetUp() override
    {
        DecodingCanvasTest::SetUp();
        if (!HasFatalFailure())
            showPage();
    }

    using DecodingCanvasTest::bind;
    using DecodingCanvasTest::camera;
    using DecodingCanvasTest::cameraChannel;
    using DecodingCanvasTest::camerasPayload;
    using DecodingCanvasTest::canvas;
    using DecodingCanvasTest::cell;
    using DecodingCanvasTest::click;
    using DecodingCanvasTest::client;
    using DecodingCanvasTest::decoded;
    using DecodingCanvasTest::drop;
    using DecodingCanvasTest::keyOf;
    using DecodingCanvasTest::mainFrame;
    using DecodingCanvasTest::monitors;
    using DecodingCanvasTest::outputsPayload;
    using DecodingCanvasTest::settle;
    using DecodingCanvasTest::site;
    using DecodingCanvasTest::waitUntil;

    /// The action's device by its GUID, which a rename leaves.
    const std::string& device() const { return m_device; }
    void takeDevice(const std::string& name)
    {
        m_name = name;
        m_device = client().device(name).guid;
    }
    /// The host adds decoders of one model only, which may not be the removed one's.
    bool isTheSameModel() { return site().description().findDevice(m_device)->type == m_type; }

    /// Hears what the host did, and what that made the page do.
    void hear()
    {
        client().settle();
        settle();
    }

    using DecodingCanvasTest::admit;
    using DecodingCanvasTest::answerWallDialog;
    using DecodingCanvasTest::clearMessages;
    using DecodingCanvasTest::messages;
    using DecodingCanvasTest::showScreenControllerWall;

    CVWMainToolBar& toolBar() { return mainFrame().GetToolBar(); }
    QPushButton& button(const char* name) { return *mainFrame().findChild<QPushButton*>(name); }
    CVideoWallTabWidget& tabs() { return *mainFrame().findChild<CVideoWallTabWidget*>("m_pTabWidget_VideoWall"); }
    int wallCount() { return tabs().count(); }
    CVideoWallOpeTree& panel() { return *mainFrame().GetOpeTree(); }
    CVideoWallCfgTree& configPanel() { return *mainFrame().findChild<CVideoWallCfgTree*>(); }

    std::string outputGUID(int output = 1)
    {
        const auto channel = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(keyOf(m_device), output);
        return channel ? channel->GetOutputGUID() : std::string();
    }

    std::vector<std::string> outputGUIDs(int count)
    {
        std::vector<std::string> guids;
        for (int output = 1; output <= count; ++output)
            guids.push_back(outputGUID(output));
        return guids;
    }

    /// The outputs of the first cells of the first row, as many as are dropped.
    std::vector<std::string> boundInFirstRow()
    {
        std::vector<std::string> bound;
        for (int column = 0; column < DroppedOutputs; ++column) {
            const CVideoMonitorBase* each = cell(0, column);
            bound.push_back(each->GetAreaDevType() == VMAreaDevType::None ? std::string()
                                                                          : stateOf(each).normal.outputGUID);
        }
        return bound;
    }

    std::vector<int> entrances()
    {
        std::vector<int> cameras;
        for (const char* name : {"Gate", "Lobby", "Yard", "Dock"})
            cameras.push_back(camera(name));
        return cameras;
    }

    /// The cell that shows the device's first output, if any.
    CVideoMonitorBase* holderOfFirstOutput()
    {
        const std::string guid = outputGUID();
        for (CVideoMonitorBase* monitor : monitors(VideoMonitorType::Normal, m_tab)) {
            if (monitor->GetAreaDevType() != VMAreaDevType::None && !guid.empty() &&
                stateOf(monitor).normal.outputGUID == guid)
                return monitor;
        }
        return nullptr;
    }

    CVideoMonitorBase* firstWindow()
    {
        const auto windows = monitors(VideoMonitorType::Roam);
        return windows.empty() ? nullptr : windows.front();
    }

    /// A roam window of the device over the first cell, selected.
    void openWindow()
    {
        bind(0, 0, m_device, 1);
        CVideoMonitorBase* window = openRoamWindow(0, 0);
        ASSERT_NE(window, nullptr);
        canvas().OnSignalMonitorAreaClick(window->GetVideoMonitorID(), 0, true);
        settle();
    }

    /// One roam window of the device over the first cell, selected: the one that the action opened is closed first.
    void openOnlyOneWindow()
    {
        if (!monitors(VideoMonitorType::Roam).empty()) {
            toolBar().OnCloseAllRoam();
            hear();
        }
        if (cell(0, 0)->GetAreaDevType() == VMAreaDevType::None)
            bind(0, 0, m_device, 1);
        CVideoMonitorBase* window = openRoamWindow(0, 0);
        ASSERT_NE(window, nullptr);
        canvas().OnSignalMonitorAreaClick(window->GetVideoMonitorID(), 0, true);
        settle();
    }

    /// Roam windows of the device over the first two cells.
    void openTwoWindows()
    {
        for (const int column : {0, 1}) {
            if (cell(0, column)->GetAreaDevType() == VMAreaDevType::None)
                bind(0, column, m_device, column + 1);
        }
        for (const int column : {0, 1}) {
            if (monitors(VideoMonitorType::Roam).size() < 2) {
                ASSERT_NE(openRoamWindow(0, column), nullptr);
            }
        }
    }

    /// `inside` runs when the action next lets the event loop run, as device news then arrives; once the action has
    /// returned it is too late, and it does not run.
    void raiseWhenEventsRun(const Inside& inside)
    {
        QMetaObject::invokeMethod(
            &mainFrame(),
            [this, inside] {
                if (m_bActing)
                    inside();
            },
            Qt::QueuedConnection);
    }

    /// Another client changes what the device decodes on its first two windows: the first shows another camera, or
    /// starts, and the second stops, or starts. The device's answers are its own business.
    void changeDecodingElsewhere(Ortelink::LoginID login)
    {
        using VideoWallForSDK::CVideoWallDecoder;
        const Simulator::DeviceState state = site().state(m_device);
        const std::vector<DecodedWindow> windows = decodedWindowsOf(state);
        for (std::size_t which = 0; which < std::min<std::size_t>(windows.size(), 2); ++which) {
            const auto held = state.channels.find(windows[which].key);
            const bool decoding = held != state.channels.end() && held->second.decoding;
            const std::uint32_t shown = decoding ? held->second.source.stream.byAddress.device.channel : 0;
            if (which == 1 && decoding)
                CVideoWallDecoder::StopDynamicDecode(login, windows[which].channel);
            else
                CVideoWallDecoder::StartDynamicDecodeByCamera(
                    login, windows[which].channel, camera(shown == cameraChannel("Gate") ? "Lobby" : "Gate"));
        }
    }

    /// The operator refreshes the action's wall, which reads again what its windows decode.
    void refresh()
    {
        tabs().setCurrentIndex(m_tab);
        toolBar().OnRefresh();
        hear();
    }

    /// Leaves only the action's wall decoder logged in, so that the scene commands reach it alone.
    void keepOnlyTheDevice()
    {
        client().logout("OldWall");
        ASSERT_TRUE(waitUntil([] { return CVWMainToolBar::GetDecodeDevices().size() == 1; }));
        settle();
    }

    /// Clicks the monitor, then chooses the entry from its menu.
    void choose(CVideoMonitorBase* monitor, CVideoMonitorMenuMgr::MenuActionType type)
    {
        ASSERT_NE(monitor, nullptr);
        QWidget* area = monitor->GetSubArea(0);
        click(area, area->rect().center());
        Vistrel::CAction* action = monitor->GetMenuMgr()->GetAction(type);
        ASSERT_NE(action, nullptr);
        action->trigger();
        settle();
    }

    /// The next dialog of that class is filled in, `inside` runs, and the dialog, if still there, is confirmed.
    template <class Dialog>
    void confirmNext(std::function<void(Dialog&)> fill, const Inside& inside)
    {
        WhenModal<Dialog>(mainFrame(), [fill = std::move(fill), inside](Dialog& dialog) {
            const QPointer<Dialog> alive(&dialog);
            fill(dialog);
            inside();
            if (alive)
                alive->GetConfirmBtn()->click();
        });
    }

    /// The next question is answered Yes once `inside` has run.
    void agreeToNextQuestion(const Inside& inside)
    {
        WhenModal<Vistrel::CWarningDlg>(mainFrame(), [inside](Vistrel::CWarningDlg& question) {
            const QPointer<Vistrel::CWarningDlg> alive(&question);
            inside();
            if (alive)
                alive->accept();
        });
    }

    Simulator::Output firstOutput()
    {
        const auto channel = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(keyOf(m_device), 1);
        return site().state(m_device).outputs.at(static_cast<std::uint32_t>(channel->GetOutputNo()));
    }

    static bool hasResolution(const Simulator::Output& output, std::uint32_t resolution)
    {
        return output.display.resolution == resolution || output.settings.resolution == resolution;
    }

    QModelIndex ledRow()
    {
        const QAbstractItemModel* rows = configPanel().Form().m_pTreeView_VirtualLED->model();
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex index = rows->index(row, 0);
            if (index.data().toString().toStdString() == m_name)
                return rows->index(0, 0, index);
        }
        return {};
    }

    /// Whether the device keeps the scene with the windows that it shows.
    bool savedScene(std::uint32_t sceneNo)
    {
        const Simulator::DeviceState state = site().state(m_device);
        const auto scene = state.scenes.find(sceneNo);
        return scene != state.scenes.end() && scene->second.layout &&
               scene->second.layout->windows.size() == state.windows.size();
    }

    void renameTo(const std::string& name)
    {
        client().renameDevice(m_device, name);
        m_name = name;
        hear();
    }

    void removeTheDevice()
    {
        const Simulator::SiteDescription site = this->site().description();
        const Simulator::DeviceDescription* removed = site.findDevice(m_device);
        m_address = removed->access.address;
        m_category = keyOf(m_device).category;
        m_abilities = removed->abilities;
        client().removeDevice(m_device);
        m_bRemoved = true;
        hear();
    }

    /// Has the host add a decoder at the removed one's address, under its name and with what it could do.
    bool addTheDeviceAgain()
    {
        if (m_category != zelvokorr::Device::DeviceCategory::Decoder)
            return true;
        Quintar::DeviceLoginParamForAdd param;
        param.offlineAdd = true;
        param.address = QString::fromStdString(m_address);
        param.nickName = QString::fromStdString(m_name);
        if (!addDevice(zelvokorr::Device::DeviceCategory::Decoder, param)) {
            ADD_FAILURE() << "the host did not add the device again";
            return false;
        }
        takeDevice(m_name);
        m_bRemoved = false;
        if (isTheSameModel())
            site().setAbilities(m_device, m_abilities);
        EXPECT_TRUE(client().login(m_device));
        hear();
        return true;
    }

    /// The devices whose state the page must still tell.
    std::vector<std::string> devicesThere() const
    {
        return m_bRemoved ? std::vector<std::string>{} : std::vector<std::string>{m_device};
    }

    // What the action wants this time: each repeat asks for something that the device does not have yet.
    int m_attempt = 0;
    QPointer<CVideoMonitorBase> m_pTarget;
    /// The tab of the action's wall.
    int m_tab = 0;
    std::uint32_t m_wantedResolution = 0;

protected:
    /// A removed device has nothing to show.
    bool worked(const LoopAction& action) { return !m_bRemoved && action.worked(*this); }

    void run(const LoopAction& action, const Inside& inside)
    {
        ++m_attempt;
        clearMessages();
        m_bActing = true;
        action.act(*this, inside);
        m_bActing = false;
        hear();
    }

    std::string m_device;
    std::string m_name;
    std::string m_address;
    int m_type = 0;
    zelvokorr::Device::DeviceCategory m_category = zelvokorr::Device::DeviceCategory::None;
    Simulator::Abilities m_abilities;
    bool m_bRemoved = false;
    bool m_bActing = false;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << std::get<0>(c).name << " with " << std::get<1>(c).name;
}

/// The output moves to the other of the first two cells, which asks whether it may leave the one it is on.
void moveTheOutput(HostEvents& test, const Inside& inside)
{
    const CVideoMonitorBase* holder = test.holderOfFirstOutput();
    const int tab = test.m_tab;
    CVideoMonitorBase* target = holder == test.cell(0, 1, tab) ? test.cell(0, 0, tab) : test.cell(0, 1, tab);
    test.m_pTarget = target;
    test.agreeToNextQuestion(inside);
    test.drop(target, "DecoderOutput", test.outputsPayload(test.keyOf(test.device()), {test.outputGUID()}));
}

bool movedTheOutput(HostEvents& test)
{
    const CVideoMonitorBase* holder = test.holderOfFirstOutput();
    return holder && holder == test.m_pTarget;
}

const std::vector<LoopAction> Actions = {
    {"ChangeItQuestion", Decoder, [](HostEvents& test) { test.bind(0, 0, test.device(), 1); }, moveTheOutput,
     movedTheOutput},
    // The screen controller's wall is the page's second tab, and goes with the controller.
    {"ChangeItQuestion", Controller,
     [](HostEvents& test) {
         ASSERT_NO_FATAL_FAILURE(test.showScreenControllerWall("Controlled", 2, 2));
         test.admit(Controller);
         test.takeDevice(Controller);
         test.m_tab = 1;
         CVideoMonitorBase* first = test.cell(0, 0, test.m_tab);
         test.drop(first, "DecoderOutput", test.outputsPayload(test.keyOf(Controller), {test.outputGUID()}));
         ASSERT_TRUE(test.waitUntil([first] { return first->GetAreaDevType() != VMAreaDevType::None; }))
             << test.messages().join("\n").toStdString();
     },
     moveTheOutput, movedTheOutput},
    {"OutputDialog", Decoder, [](HostEvents& test) { test.bind(0, 0, test.device(), 1); },
     [](HostEvents& test, const Inside& inside) {
         test.m_wantedResolution = test.hasResolution(test.firstOutput(), Hd) ? FullHd : Hd;
         const QString wanted = test.m_wantedResolution == Hd ? "720P(1280*720)60HZ" : "1080P(1920*1080)60HZ";
         test.confirmNext<CTVWallDecOut>(
             [wanted](CTVWallDecOut& dialog) {
                 auto* resolutions = dialog.findChild<QComboBox*>("m_pComboBoxResolution");
                 resolutions->setCurrentIndex(resolutions->findText(wanted));
             },
             inside);
         test.choose(test.holderOfFirstOutput(), CVideoMonitorMenuMgr::OutputConfig);
     },
     [](HostEvents& test) { return test.hasResolution(test.firstOutput(), test.m_wantedResolution); }},
    {"SaveSceneTo", WallDecoder,
     [](HostEvents& test) {
         test.openWindow();
         test.keepOnlyTheDevice();
     },
     [](HostEvents& test, const Inside& inside) {
         if (!test.firstWindow())
             test.openWindow();
         test.confirmNext<CLayoutSaveToDlg>(
             [](CLayoutSaveToDlg& dialog) {
                 auto* scenes = dialog.findChild<QComboBox*>("m_pcomboBox");
                 scenes->setCurrentIndex(scenes->findData(2u));
             },
             inside);
         test.toolBar().OnSaveLayoutTo();
     },
     [](HostEvents& test) { return test.savedScene(2); }},
    {"ModifyScene", WallDecoder, [](HostEvents& test) { test.keepOnlyTheDevice(); },
     [](HostEvents& test, const Inside& inside) {
         const QString name = QString("Renamed %1").arg(test.m_attempt);
         test.confirmNext<CLayoutCfgDlg>(
             [name](CLayoutCfgDlg& dialog) { dialog.findChild<QLineEdit*>("m_pEditName")->setText(name); }, inside);
         emit test.panel().SignalModifyScence(2);
     },
     [](HostEvents& test) {
         const std::string name = "Renamed " + std::to_string(test.m_attempt);
         const auto scenes = test.site().state(test.device()).scenes;
         return scenes.contains(2) && Fundal::StringUtil::FieldText(scenes.at(2).cfg.name) == name &&
                test.panel().GetLayoutName(2) == name;
     }},
    {"LEDDialog", WallDecoder, [](HostEvents& test) { test.canvas().SetOperateMode(false); },
     [](HostEvents& test, const Inside& inside) {
         const QString text = QString("Notice %1").arg(test.m_attempt);
         test.confirmNext<CVirtualLEDCfg>(
             [text](CVirtualLEDCfg& dialog) {
                 dialog.findChild<Vistrel::CTextEdit*>("m_pTextEditVirtualLEDText")->setPlainText(text);
             },
             inside);
         const QModelIndex row = test.ledRow();
         ASSERT_TRUE(row.isValid());
         emit test.configPanel().Form().m_pTreeView_VirtualLED->doubleClicked(row);
     },
     [](HostEvents& test) {
         const auto leds = test.site().state(test.device()).virtualLeds;
         return !leds.empty() &&
                Fundal::StringUtil::FieldText(leds.begin()->second.text) == "Notice " + std::to_string(test.m_attempt);
     },
     [](HostEvents& test) { return test.ledRow().isValid(); }},
    // Scene 3, which holds the device's window but is not the one shown, is cleared.
    {"ClearSceneQuestion", WallDecoder,
     [](HostEvents& test) {
         test.openWindow();
         test.keepOnlyTheDevice();
     },
     [](HostEvents& test, const Inside& inside) {
         if (!test.savedScene(ClearedScene)) {
             if (!test.firstWindow())
                 test.openWindow();
             const int shown = test.toolBar().m_iCurSceneNo;
             test.toolBar().m_iCurSceneNo = ClearedScene;
             test.button("m_pBtn_SaveLayout").click();
             test.hear();
             test.toolBar().m_iCurSceneNo = shown;
             ASSERT_TRUE(test.savedScene(ClearedScene)) << test.messages().join("\n").toStdString();
             test.clearMessages();
         }
         test.agreeToNextQuestion(inside);
         emit test.panel().SignalInitScence(ClearedScene);
     },
     [](HostEvents& test) {
         const auto scenes = test.site().state(test.device()).scenes;
         return !scenes.contains(ClearedScene) || !scenes.at(ClearedScene).layout;
     }},
    // A second wall, which holds nothing, is deleted.
    {"DeleteWallQuestion", WallDecoder, [](HostEvents& test) { test.openWindow(); },
     [](HostEvents& test, const Inside& inside) {
         if (test.wallCount() == 1) {
             test.answerWallDialog("Spare", 1, 2);
             test.mainFrame().GetWallTab().OnAddVideoWall();
             test.hear();
             ASSERT_EQ(test.wallCount(), 2);
         }
         test.agreeToNextQuestion(inside);
         test.mainFrame().GetWallTab().OnDelVideoWall(1);
     },
     [](HostEvents& test) { return test.wallCount() == 1 && CTVWallMgr::Instance()->GetAllWalls().size() == 1; }},
    // The wall grows and shrinks under a roam window of the device.
    {"ModifyWall", WallDecoder, [](HostEvents& test) { test.openWindow(); },
     [](HostEvents& test, const Inside& inside) {
         const int rows = test.m_attempt % 2 == 1 ? 3 : 4;
         test.confirmNext<CAddVideoWallDialog>(
             [rows](CAddVideoWallDialog& dialog) {
                 dialog.findChild<QLineEdit*>("m_pEditRow")->setText(QString::number(rows));
                 dialog.findChild<QLineEdit*>("m_pEditColumn")->setText(QString::number(rows));
             },
             inside);
         test.mainFrame().GetWallTab().OnModVideoWall(0);
     },
     [](HostEvents& test) { return test.canvas().GetRows() == (test.m_attempt % 2 == 1 ? 3 : 4); }},
    // The roam window is split into four, and the event loop runs after each part that opens.
    {"SplitWindow", OlderWallDecoder, [](HostEvents& test) { test.openOnlyOneWindow(); },
     [](HostEvents& test, const Inside& inside) {
         ASSERT_NO_FATAL_FAILURE(test.openOnlyOneWindow());
         test.raiseWhenEventsRun(inside);
         test.toolBar().OnCutWnd(DivideModeType::Four);
     },
     [](HostEvents& test) {
         return test.site().state(test.device()).windows.size() == 4 &&
                test.monitors(VideoMonitorType::Roam).size() == 4;
     }},
    // Cameras dropped on a divided cell fill its windows, and the event loop runs after each.
    {"DropCameras", Decoder,
     [](HostEvents& test) {
         test.canvas().SetOperateMode(true);
         CVideoMonitorBase* divided = test.bind(0, 0, test.device(), 1);
         ASSERT_NE(divided, nullptr);
         CVideoMonitorMgr::Instance()->SetSelection({divided->GetVideoMonitorID()}, 0);
         test.toolBar().OnCutWnd(DivideModeType::Four);
         ASSERT_EQ(divided->GetWindowCount(), 4) << test.messages().join("\n").toStdString();
     },
     [](HostEvents& test, const Inside& inside) {
         test.raiseWhenEventsRun(inside);
         test.drop(test.cell(0, 0), "GroupStream", test.camerasPayload(test.entrances()));
     },
     [](HostEvents& test) { return test.decoded(test.device()).size() == DroppedCameras; }},
    // Outputs dropped on a cell fill the cells from there on, and the event loop runs after each.
    {"DropOutputs", Decoder, [](HostEvents&) {},
     [](HostEvents& test, const Inside& inside) {
         test.raiseWhenEventsRun(inside);
         test.drop(test.cell(0, 0), "DecoderOutput",
                   test.outputsPayload(test.keyOf(test.device()), test.outputGUIDs(DroppedOutputs)));
     },
     [](HostEvents& test) { return test.boundInFirstRow() == test.outputGUIDs(DroppedOutputs); }},
    // Closing all roam windows lets the event loop run after each window that goes.
    {"CloseAllWindows", WallDecoder, [](HostEvents& test) { test.openTwoWindows(); },
     [](HostEvents& test, const Inside& inside) {
         ASSERT_NO_FATAL_FAILURE(test.openTwoWindows());
         test.raiseWhenEventsRun(inside);
         test.toolBar().OnCloseAllRoam();
     },
     [](HostEvents& test) {
         return test.site().state(test.device()).windows.empty() && test.monitors(VideoMonitorType::Roam).empty();
     }},
};

const std::vector<HostEvent> Events = {
    {"Logout", [](HostEvents& test) { test.client().logout(test.device()); },
     [](HostEvents& test) {
         EXPECT_TRUE(test.client().login(test.device()));
         test.hear();
         return false;
     }},
    {"LoginAgain",
     [](HostEvents& test) {
         test.client().logout(test.device());
         test.hear();
         EXPECT_TRUE(test.client().login(test.device()));
     }},
    {"Removal", [](HostEvents& test) { test.removeTheDevice(); },
     [](HostEvents& test) { return test.addTheDeviceAgain(); }},
    {"Rename", [](HostEvents& test) { test.renameTo(std::string(std::get<0>(test.GetParam()).device) + " Renamed"); }},
    {"WallOffAndOn",
     [](HostEvents& test) {
         test.client().report(test.device(), DeviceState::WallDisabled);
         test.hear();
         test.client().report(test.device(), DeviceState::WallEnabled);
     }},
    // As after an upgrade, which restarts the device.
    {"NewAbilities",
     [](HostEvents& test) {
         const Simulator::SiteDescription site = test.site().description();
         Simulator::Abilities abilities = site.findDevice(test.device())->abilities;
         ++abilities.pictures;
         abilities.zoom = !abilities.zoom;
         test.site().setAbilities(test.device(), abilities);
         test.client().logout(test.device());
         test.hear();
         EXPECT_TRUE(test.client().login(test.device()));
     }},
    {"RightsWithdrawn",
     [](HostEvents& test) {
         test.client().deny(Quintar::Right::OperateWall);
         test.client().deny(Quintar::Right::ConfigureWall);
     },
     [](HostEvents& test) {
         test.client().grant(Quintar::Right::OperateWall);
         test.client().grant(Quintar::Right::ConfigureWall);
         test.hear();
         return false;
     }},
    // Another client changes what the device decodes while the page cannot hear of it.
    {"DecodingChangedWhileLoggedOut",
     [](HostEvents& test) {
         test.client().logout(test.device());
         test.hear();
         test.changeDecodingElsewhere(test.site().login(test.device()));
         test.site().logout(test.device());
         EXPECT_TRUE(test.client().login(test.device()));
     }},
    // The device stays logged in and nobody tells the page: the operator's refresh reads the decoding again, and only
    // a refresh does, so the page is asked after one.
    {"DecodingChangedThenRefreshed",
     [](HostEvents& test) { test.changeDecodingElsewhere(test.site().loginOf(test.device())); },
     [](HostEvents&) { return false; }, [](HostEvents& test) { test.refresh(); }},
    // Another client closes the device's roam windows and renames a scene while the page cannot hear of it.
    {"ChangedWhileLoggedOut",
     [](HostEvents& test) {
         test.client().logout(test.device());
         test.hear();
         const Ortelink::LoginID login = test.site().login(test.device());
         using VideoWallForSDK::CVideoWallRoam;
         CVideoWallRoam::CloseAllWindows(login, 1);
         std::optional<Ortelink::SceneCfg> scene = CVideoWallRoam::GetScene(login, 2);
         if (const auto scenes = CVideoWallRoam::GetScenesEx(login, 2); !scene && scenes && scenes->size() == 2)
             scene = scenes->back();
         if (scene) {
             Fundal::StringUtil::SetFieldText(scene->name, "Elsewhere");
             EXPECT_TRUE(CVideoWallRoam::SetScene(login, 2, *scene));
         }
         test.site().logout(test.device());
         EXPECT_TRUE(test.client().login(test.device()));
     }},
};

}  // namespace

TEST_P(HostEvents, ThePageTellsWhatTheDeviceHasAndTheActionWorksWithTheDeviceBack)
{
    const auto& [action, event, when] = GetParam();
    takeDevice(action.device);
    m_type = site().description().findDevice(m_device)->type;
    ASSERT_NO_FATAL_FAILURE(action.prepare(*this));
    ready();

    bool bRaised = false;
    const Inside raise = [&] {
        bRaised = true;
        event.raise(*this);
        hear();
    };
    if (when == When::BetweenActions) {
        run(action, [] {});
        EXPECT_TRUE(worked(action)) << "before the event: " << messages().join("\n").toStdString();
        raise();
    } else {
        run(action, raise);
        EXPECT_TRUE(bRaised) << "the action's loop never opened";
        if (!worked(action)) {
            const QStringList told = messages();
            EXPECT_THAT(told, Not(Contains(testing::Truly(claimsSuccess)))) << told.join("\n").toStdString();
        }
    }
    event.learn(*this);
    EXPECT_TRUE(agree(client(), mainFrame(), devicesThere()))
        << "after the event, told: " << messages().join("\n").toStdString();

    if (event.restore(*this)) {
        // The host adds no screen controllers, and on a decoder of another model the action is another one.
        if (m_bRemoved || !isTheSameModel() || !action.fits(*this))
            return;
        ASSERT_NO_FATAL_FAILURE(action.prepare(*this));
    }
    hear();
    run(action, [] {});
    EXPECT_TRUE(worked(action)) << "the repeat did not work: " << messages().join("\n").toStdString();
    event.learn(*this);
    EXPECT_TRUE(agree(client(), mainFrame(), devicesThere())) << "after the repeat";
}

INSTANTIATE_TEST_SUITE_P(LoopsAndEvents, HostEvents,
                         testing::Combine(testing::ValuesIn(Actions), testing::ValuesIn(Events),
                                          testing::Values(When::InsideTheLoop, When::BetweenActions)),
                         [](const testing::TestParamInfo<Case>& info) {
                             const When when = std::get<2>(info.param);
                             const LoopAction& action = std::get<0>(info.param);
                             return std::string(action.name) + action.device + std::get<1>(info.param).name +
                                    (when == When::InsideTheLoop ? "Inside" : "Between");
                         });

namespace {

class MovedOutput : public DecodingCanvasTest {
protected:
    void SetUp() override
    {
        DecodingCanvasTest::SetUp();
        if (!HasFatalFailure())
            showPage();
    }
};

}  // namespace

TEST_F(MovedOutput, StaysWhereItIsWhenItsDecoderLogsOutWhileTheOperatorIsAskedToMoveIt)
{
    CVideoMonitorBase* holder = bind(0, 0, Decoder, 1);
    ASSERT_NE(holder, nullptr);
    const std::string output = stateOf(holder).normal.outputGUID;
    ready();
    bool bAsked = false;
    WhenModal<Vistrel::CWarningDlg>(mainFrame(), [&](Vistrel::CWarningDlg& question) {
        bAsked = true;
        const QPointer<Vistrel::CWarningDlg> alive(&question);
        client().logout(Decoder);
        client().settle();
        settle();
        if (alive)
            alive->accept();
    });

    drop(cell(0, 1), "DecoderOutput", outputsPayload(keyOf(Decoder), {output}));
    settle();

    ASSERT_TRUE(bAsked);
    EXPECT_EQ(stateOf(cell(0, 0)).normal.outputGUID, output);
    EXPECT_EQ(cell(0, 1)->GetAreaDevType(), VMAreaDevType::None);
    EXPECT_TRUE(lastMessageStartsWith("The output is not online."));
    EXPECT_TRUE(agree(client(), mainFrame(), {Decoder}));
}
