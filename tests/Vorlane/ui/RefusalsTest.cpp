#include "Fundal/StringUtil.h"
#include "Ortelink/Command.h"
#include "Ortelink/Display.h"
#include "Vistrel/Action.h"
#include "Vistrel/ItemDataRole.h"
#include "Vistrel/PathComboBox.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/model/MonitorTypes.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/ConfigPanel/BaseMapTreeView.h"
#include "Vorlane/ui/ConfigPanel/VideoWallCfgTree.h"
#include "Vorlane/ui/ConfigPanel/VirtualLEDTreeView.h"
#include "Vorlane/ui/Dialogs/BaseMapCfg.h"
#include "Vorlane/ui/Dialogs/LayoutCfgDlg.h"
#include "Vorlane/ui/Dialogs/LayoutSaveToDlg.h"
#include "Vorlane/ui/Dialogs/ShowLogoDlg.h"
#include "Vorlane/ui/Dialogs/TVWallDecOut.h"
#include "Vorlane/ui/Dialogs/UpdateLogoEx.h"
#include "Vorlane/ui/Dialogs/VirtualLEDCfg.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"
#include "tests/Vorlane/ui/VideoWallScene/DecodingCanvasTest.h"
#include "tests/support/Agreement.h"
#include "tests/support/ModalDialog.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace Vorlane;
using testing::Contains;
using testing::Not;

namespace {

/// The two wall decoders: the one that takes the older wall commands and the one that takes the newer.
constexpr auto Older = "OldWall";
constexpr auto Newer = "NewWall";
/// An older decoder without a wall of its own: it divides its outputs and plays back where the older wall decoder
/// cannot.
constexpr auto OlderDecoder = "Plain";
constexpr auto Joiner = "Joiner";

constexpr std::uint32_t Hd = Ortelink::ResolutionCode(1280, 720, 60);

class Refusals;

/// The steps of a sweep that this process takes. ctest splits the longest sweeps over several processes, each told by
/// VORLANE_SWEEP_PART=k/n to take the k-th of every n refusals; alone, a process takes them all.
struct SweepPart {
    int first = 1;
    int stride = 1;

    static SweepPart fromEnvironment()
    {
        const QStringList part = qEnvironmentVariable("VORLANE_SWEEP_PART").split('/');
        if (part.size() != 2)
            return {};
        const int index = part[0].toInt();
        const int count = part[1].toInt();
        if (count < 1 || index < 1 || index > count)
            return {};
        // Left in a shell, the variable would quietly shorten every sweep.
        std::printf("taking refusal %d of every %d\n", index, count);
        return {index, count};
    }
};

/// An operator action, on the device whose calls are failed one after the other.
struct Action {
    const char* name;
    const char* device;
    /// Whether what the action leaves on the device is still on a page once it has worked.
    bool bDeviceInView;
    /// Brings the page to where the action starts, with the device behaving.
    std::function<void(Refusals&)> prepare;
    /// What the operator does.
    std::function<void(Refusals&)> act;
    /// What the device and the page show once the action has worked.
    std::function<bool(Refusals&)> worked;
};

void PrintTo(const Action& action, std::ostream* out)
{
    *out << action.name << " on " << action.device;
}

/// Each attempt starts on a site and a data folder as new, so that what one refusal left cannot help the next.
class Refusals : public DecodingCanvasTest, public testing::WithParamInterface<Action> {
public:
    /// Enough for the longest action; an action that still has calls left there is a fault of its own.
    static constexpr int MostCalls = 60;

    /// Each wall decoder has what the other lacks for its dialogs: logos and a virtual LED.
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = DecodingCanvasTest::describeSite();
        for (Simulator::DeviceDescription& device : description.devices) {
            if (device.name == Older)
                device.abilities.logos = 4;
            if (device.name == Newer)
                device.abilities.virtualLeds = 1;
        }
        return description;
    }

    // The steps of the actions are written outside the fixture.
    using DecodingCanvasTest::answerWallDialog;
    using DecodingCanvasTest::bandOver;
    using DecodingCanvasTest::bandOverCells;
    using DecodingCanvasTest::bind;
    using DecodingCanvasTest::camera;
    using DecodingCanvasTest::camerasPayload;
    using DecodingCanvasTest::canvas;
    using DecodingCanvasTest::cell;
    using DecodingCanvasTest::click;
    using DecodingCanvasTest::client;
    using DecodingCanvasTest::dragBy;
    using DecodingCanvasTest::drop;
    using DecodingCanvasTest::groupID;
    using DecodingCanvasTest::keyOf;
    using DecodingCanvasTest::mainFrame;
    using DecodingCanvasTest::messages;
    using DecodingCanvasTest::monitors;
    using DecodingCanvasTest::outputsPayload;
    using DecodingCanvasTest::settle;
    using DecodingCanvasTest::site;
    using DecodingCanvasTest::waitUntil;

    void startAfresh()
    {
        stop();
        m_away.clear();
        const QDir folder(dataPath({}));
        for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            // The log stays open in its folder for the whole test.
            if (entry.fileName() == "logs")
                continue;
            if (entry.isDir())
                QDir(entry.absoluteFilePath()).removeRecursively();
            else
                QFile::remove(entry.absoluteFilePath());
        }
        ASSERT_TRUE(start());
        showPage();
        client().settle();
        settle();
    }

    CVWMainToolBar& toolBar() { return mainFrame().GetToolBar(); }
    CVideoWallOpeTree& panel() { return *mainFrame().GetOpeTree(); }
    CVideoWallTab& tabs() { return mainFrame().GetWallTab(); }
    int tabCount() { return mainFrame().findChild<CVideoWallTabWidget*>("m_pTabWidget_VideoWall")->count(); }
    QPushButton& button(const char* name) { return *mainFrame().findChild<QPushButton*>(name); }

    CVideoMonitorBase* firstCell() { return cell(0, 0); }
    VideoMonitorID firstCellID() { return cell(0, 0)->GetVideoMonitorID(); }
    CVideoMonitorBase* firstWindow()
    {
        const auto windows = monitors(VideoMonitorType::Roam);
        return windows.empty() ? nullptr : windows.front();
    }

    std::string outputGUID(const std::string& device, int output = 1)
    {
        const auto channel = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(keyOf(device), output);
        return channel ? channel->GetOutputGUID() : std::string();
    }

    bool bound(const std::string& device)
    {
        const CVideoMonitorBase* target = firstCell();
        return target && target->GetAreaDevType() != VMAreaDevType::None &&
               stateOf(target).normal.outputGUID == outputGUID(device);
    }

    /// A roam window over the cell, which the operator selects.
    void openWindow(const std::string& device, int row = 0, int column = 0)
    {
        bind(row, column, device, 1);
        CVideoMonitorBase* window = openRoamWindow(row, column);
        ASSERT_NE(window, nullptr);
        canvas().OnSignalMonitorAreaClick(window->GetVideoMonitorID(), 0, true);
        settle();
    }

    /// Whether the device still places or divides any of its outputs for a cell.
    bool placesOutputs(const std::string& device)
    {
        const Simulator::DeviceState state = site().state(device);
        return !state.positions.empty() || std::ranges::any_of(state.outputs, [](const auto& output) {
            return output.second.display.windowCount > 0;
        });
    }

    bool windowShown(const std::string& device) { return firstWindow() && !site().state(device).windows.empty(); }

    bool decodes(const std::string& device, const std::string& cameraName)
    {
        const std::uint32_t wanted = cameraChannel(cameraName);
        for (const auto& [key, shown] : decoded(device)) {
            if (shown == wanted)
                return true;
        }
        return false;
    }

    bool cycles(const std::string& device)
    {
        for (const auto& [key, channel] : site().state(device).channels) {
            if (channel.cycling)
                return true;
        }
        return false;
    }

    /// A monitor of the device, bound or opened over the first cell, selected as a click does.
    CVideoMonitorBase* selectedMonitor(const std::string& device)
    {
        if (device == Newer)
            openWindow(device);
        else
            bind(0, 0, device, 1);
        CVideoMonitorBase* monitor = device == Newer ? firstWindow() : firstCell();
        EXPECT_NE(monitor, nullptr);
        if (!monitor)
            return nullptr;
        CVideoMonitorMgr::Instance()->SetSelection({monitor->GetVideoMonitorID()}, 0);
        canvas().OnSignalMonitorAreaClick(monitor->GetVideoMonitorID(), 0, true);
        toolBar().UpdateCutMoreBtn();
        settle();
        return monitor;
    }
    CVideoMonitorBase* monitorOf(const std::string& device) { return device == Newer ? firstWindow() : firstCell(); }

    /// Plays the recordings of Gate in the window: its menu takes the window into playback and searches today, and
    /// a window that is there already searches again by the panel's button.
    void playBack(const std::string& device)
    {
        CVideoMonitorBase* monitor = monitorOf(device);
        ASSERT_NE(monitor, nullptr);
        canvas().OnSignalMonitorAreaClick(monitor->GetVideoMonitorID(), 0, true);
        panel().SelectCameras({camera("Gate")});
        if (monitor->IsSubAreaLocalPlaying(0))
            panel().Form().m_pBtn_Search->click();
        else
            monitor->GetMenuMgr()->GetAction(CVideoMonitorMenuMgr::GotoPlayback)->trigger();
        // The search goes on in the pool; a refusal is told.
        EXPECT_TRUE(waitUntil([&] { return !site().state(device).playbacks.empty() || !messages().isEmpty(); }));
    }

    bool playsBack(const std::string& device)
    {
        const CVideoMonitorBase* monitor = monitorOf(device);
        return monitor && monitor->IsSubAreaLocalPlaying(0) && !site().state(device).playbacks.empty();
    }

    /// A roam window over the first cell that decodes Gate, as a double click in the camera tree opens it.
    void openDecodingWindow(const std::string& device)
    {
        bind(0, 0, device, 1);
        canvas().OpenWindowAndDecode(camera("Gate"), firstCellID(), 0, {});
        settle();
        ASSERT_NE(firstWindow(), nullptr) << messages().join("\n").toStdString();
    }

    /// Clicks the window, then chooses the entry from its menu.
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

    /// The next dialog of that class is handled and confirmed.
    template <class Dialog>
    void confirmNext(std::function<void(Dialog&)> fill)
    {
        WhenModal<Dialog>(mainFrame(), [fill = std::move(fill)](Dialog& dialog) {
            fill(dialog);
            dialog.GetConfirmBtn()->click();
        });
    }

    Simulator::Output firstOutput(const std::string& device)
    {
        const auto channel = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(keyOf(device), 1);
        return site().state(device).outputs.at(static_cast<std::uint32_t>(channel->GetOutputNo()));
    }

    CVideoWallCfgTree& configPanel() { return *mainFrame().findChild<CVideoWallCfgTree*>(); }

    /// The first LED or base map of the device, as that list of the configuration panel has it.
    static QModelIndex firstRowOf(const QTreeView& tree, const std::string& device)
    {
        const QAbstractItemModel* rows = tree.model();
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex index = rows->index(row, 0);
            if (index.data().toString().toStdString() == device)
                return rows->index(0, 0, index);
        }
        return {};
    }

    QModelIndex ledRow(const std::string& device)
    {
        return firstRowOf(*configPanel().Form().m_pTreeView_VirtualLED, device);
    }
    QModelIndex baseMapRow(const std::string& device)
    {
        return firstRowOf(*configPanel().Form().m_pTreeView_BaseMap, device);
    }

    /// The host's record of the device's first base map.
    std::optional<zelvokorr::BaseMapStruct> firstBaseMap(const std::string& device)
    {
        const std::string guid = baseMapRow(device).data(Vistrel::BaseMapGUIDRole).toString().toStdString();
        for (const auto& record :
             CPluginContext::Instance()->GetRuzoDeviceManager()->GetBaseMapList(keyOf(device).id)) {
            if (record.guid == guid)
                return record;
        }
        return std::nullopt;
    }

    /// A picture that a base map or a logo slot can take, in the data folder.
    QString picture(const char* format)
    {
        QImage image(64, 32, QImage::Format_RGB888);
        image.fill(Qt::darkCyan);
        const QString path = dataPath(QString("Harbour.") + format);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    bool logoUploaded(const std::string& device)
    {
        for (const auto& [number, logo] : site().state(device).logos) {
            if (logo.used == 1 && Fundal::StringUtil::FieldText(logo.name) == "Harbour")
                return true;
        }
        return false;
    }

    bool logoShown(const std::string& device)
    {
        const CVideoMonitorBase* window = firstWindow();
        if (!window || !window->IsSubAreaLogoShown(0))
            return false;
        for (const auto& [key, channel] : site().state(device).channels) {
            if (channel.logo.enabled)
                return true;
        }
        return false;
    }

    QToolButton* joinButton() { return canvas().findChild<QToolButton*>("toolButton"); }

    /// Whether the device keeps the scene with the window that is open.
    bool savedScene(const std::string& device, std::uint32_t sceneNo)
    {
        const auto scenes = site().state(device).scenes;
        return scenes.contains(sceneNo) && scenes.at(sceneNo).layout && !scenes.at(sceneNo).layout->windows.empty();
    }

    /// Leaves only that wall decoder logged in, so that the scene commands reach it alone.
    void keepOnly(const std::string& device)
    {
        const char* other = device == Older ? Newer : Older;
        m_away.insert(other);
        client().logout(other);
        ASSERT_TRUE(waitUntil([] { return CVWMainToolBar::GetDecodeDevices().size() == 1; }));
        settle();
    }

    void addWall(const QString& name)
    {
        answerWallDialog(name, 1, 2);
        tabs().OnAddVideoWall();
        settle();
    }

    /// Runs the action as the operator does, with whatever dialog it asks agreed to.
    void perform(const Action& action)
    {
        answerNextQuestion(true);
        action.act(*this);
        client().settle();
        settle();
    }

    /// The page, the device and the database after the action, worked or not. An action that worked may leave on the
    /// device what no page shows any more; then only the page and the database are compared.
    testing::AssertionResult agreeAfter(const Action& action, bool bWorked)
    {
        const bool bDevice = action.bDeviceInView || !bWorked;
        return agree(client(), mainFrame(),
                     bDevice ? std::vector<std::string>{action.device} : std::vector<std::string>{});
    }

    /// After a refusal: no success is claimed for what did not happen, the operator is told, page, devices and database
    /// agree before and after a restart, and the action repeated works.
    void expectNoSuccessThenARepeatThatWorks(const Action& action)
    {
        const bool bWorked = action.worked(*this);
        const QStringList told = messages();
        if (!bWorked) {
            EXPECT_THAT(told, Not(Contains(testing::Truly(claimsSuccess)))) << told.join("\n").toStdString();
            EXPECT_FALSE(told.isEmpty()) << "the operator was not told that it failed";
        }
        EXPECT_TRUE(agreeAfter(action, bWorked)) << "after the refusal";
        EXPECT_TRUE(keepsThePageOverARestart(action, bWorked)) << "after the refusal";

        clearMessages();
        perform(action);
        const bool bRepeatWorked = action.worked(*this);
        EXPECT_TRUE(bRepeatWorked) << "the repeat did not work: " << messages().join("\n").toStdString();
        EXPECT_TRUE(agreeAfter(action, bRepeatWorked)) << "after the repeat";
    }

    /// A restart with the same devices, those that had logged out logging out again, shows the same page, which agrees
    /// with them. The operator's hands (the mode, the selection, the chosen camera and scene) are put back afterwards,
    /// so that the action can be repeated.
    testing::AssertionResult keepsThePageOverARestart(const Action& action, bool bWorked)
    {
        const PageStory before = tellPage(mainFrame());
        const Hands hands = takeHands();
        restart();
        showPage();
        client().settle();
        for (const std::string& device : m_away)
            client().logout(device);
        client().settle();
        settle();
        if (testing::AssertionResult same = samePage(before, tellPage(mainFrame())); !same)
            return same << "\n  (after a restart)";
        putBack(hands);
        return agreeAfter(action, bWorked) << "\n  (after a restart)";
    }

    /// Asks the dry run how many rows the action writes or deletes with the database behaving.
    int databaseWritesOf(const Action& action)
    {
        constexpr int Plenty = 1'000'000;
        startAfresh();
        action.prepare(*this);
        ready();
        refuseDatabaseWritesAfter(Plenty);
        perform(action);
        const int writes = Plenty - databaseWritesLeft();
        refuseDatabaseWrites(false);
        return writes;
    }

private:
    struct Hands {
        bool bOperate = false;
        std::optional<std::pair<VideoMonitorType::Type, std::size_t>> selected;
        int window = 0;
        GroupCamera camera;
        /// A scene number picked on the tool bar without calling it. A called scene is the one the walls show, and
        /// the restart reads it from the devices: forcing the old number over it would leave the tool bar at a scene
        /// that neither the devices nor the rest of the page show.
        std::optional<int> chosenScene;
    };

    Hands takeHands()
    {
        const int toolBarScene = toolBar().m_iCurSceneNo;
        const bool bCalled = toolBarScene == CVideoWallState::Instance()->GetCurSceneNo();
        Hands hands{canvas().IsOperateMode(), std::nullopt, 0, CVideoWallState::Instance()->GetSelGroupCamera(),
                    bCalled ? std::nullopt : std::optional<int>(toolBarScene)};
        if (const auto current = CVideoMonitorMgr::Instance()->GetCurrentID()) {
            const auto ids = monitorIDs(current->monitor.type);
            if (const auto found = std::ranges::find(ids, current->monitor); found != ids.end())
                hands.selected.emplace(current->monitor.type, static_cast<std::size_t>(found - ids.begin()));
            hands.window = current->index;
        }
        return hands;
    }

    void putBack(const Hands& hands)
    {
        canvas().SetOperateMode(hands.bOperate);
        CVideoWallState::Instance()->SetSelGroupCamera(hands.camera);
        if (hands.chosenScene)
            toolBar().m_iCurSceneNo = *hands.chosenScene;
        const auto ids = hands.selected ? monitorIDs(hands.selected->first) : std::vector<VideoMonitorID>{};
        if (hands.selected && hands.selected->second < ids.size()) {
            const VideoMonitorID id = ids[hands.selected->second];
            CVideoMonitorMgr::Instance()->SetSelection({id}, hands.window);
            canvas().OnSignalMonitorAreaClick(id, hands.window, true);
            toolBar().UpdateCutMoreBtn();
        }
        settle();
    }

    /// The decoders that have logged out, and log out again after a restart.
    std::set<std::string> m_away;
};

/// What the operator does with an output of any decoder.
void addOutputActions(std::vector<Action>& actions, const char* device)
{
    const std::string name = device;
    actions.push_back({"Bind", device, true, [](Refusals&) {},
                       [name](Refusals& test) {
                           test.drop(test.firstCell(), "DecoderOutput",
                                     test.outputsPayload(test.keyOf(name), {test.outputGUID(name)}));
                       },
                       [name](Refusals& test) { return test.bound(name); }});
    actions.push_back({"Unbind", device, true, [name](Refusals& test) { test.bind(0, 0, name, 1); },
                       [](Refusals& test) { test.canvas().OnSignalMonitorCloseBtnClick(test.firstCellID()); },
                       [](Refusals& test) { return test.firstCell()->GetAreaDevType() == VMAreaDevType::None; }});
    actions.push_back(
        {"Decode", device, true, [name](Refusals& test) { test.bind(0, 0, name, 1); },
         [](Refusals& test) { test.drop(test.firstCell(), "GroupStream", test.camerasPayload({test.camera("Gate")})); },
         [name](Refusals& test) { return test.decodes(name, "Gate"); }});
    actions.push_back({"Cycle", device, true,
                       [name](Refusals& test) {
                           test.bind(0, 0, name, 1);
                           test.canvas().OnSignalMonitorAreaClick(test.firstCellID(), 0, true);
                       },
                       [](Refusals& test) {
                           test.canvas().OpenWindowAndCycle({test.camera("Gate"), test.camera("Lobby")}, 15);
                       },
                       [name](Refusals& test) { return test.cycles(name); }});
    actions.push_back({"OutputDialog", device, true, [name](Refusals& test) { test.bind(0, 0, name, 1); },
                       [](Refusals& test) {
                           test.confirmNext<CTVWallDecOut>([](CTVWallDecOut& dialog) {
                               auto* resolutions = dialog.findChild<QComboBox*>("m_pComboBoxResolution");
                               resolutions->setCurrentIndex(resolutions->findText("720P(1280*720)60HZ"));
                           });
                           test.choose(test.firstCell(), CVideoMonitorMenuMgr::OutputConfig);
                       },
                       [name](Refusals& test) {
                           const Simulator::Output output = test.firstOutput(name);
                           return output.display.resolution == Hd || output.settings.resolution == Hd;
                       }});
}

/// The roam windows of a wall decoder.
void addWindowActions(std::vector<Action>& actions, const char* device)
{
    const std::string name = device;
    actions.push_back(
        {"OpenWindow", device, true,
         [name](Refusals& test) {
             test.bind(0, 0, name, 1);
             test.canvas().SetOperateMode(true);
             CVideoWallState::Instance()->SetSelGroupCamera({Refusals::groupID("Entrances"), test.camera("Yard")});
         },
         [](Refusals& test) {
             const QPoint from = test.firstCell()->geometry().topLeft() + QPoint(20, 20);
             test.bandOver(from, from + QPoint(40, 30));
         },
         [name](Refusals& test) { return test.windowShown(name); }});
    actions.push_back({"MoveWindow", device, true, [name](Refusals& test) { test.openWindow(name); },
                       [](Refusals& test) {
                           CVideoMonitorBase* window = test.firstWindow();
                           test.dragBy(window, window->rect().center(), {test.firstCell()->width(), 0});
                       },
                       [name](Refusals& test) {
                           const auto windows = test.site().state(name).windows;
                           return test.firstWindow() && test.firstWindow()->x() >= test.firstCell()->width() &&
                                  windows.size() == 1 && windows.begin()->second.rect.x > 0;
                       }});
    actions.push_back(
        {"CloseWindow", device, true, [name](Refusals& test) { test.openWindow(name); },
         [](Refusals& test) {
             // A window that the page lost can no longer be closed by the operator.
             if (const CVideoMonitorBase* window = test.firstWindow())
                 test.canvas().OnSignalMonitorCloseBtnClick(window->GetVideoMonitorID());
         },
         [name](Refusals& test) { return !test.firstWindow() && test.site().state(name).windows.empty(); }});
}

/// The scenes of a wall decoder, which alone is logged in for them.
void addSceneActions(std::vector<Action>& actions, const char* device)
{
    const std::string name = device;
    actions.push_back({"SaveScene", device, true,
                       [name](Refusals& test) {
                           test.openWindow(name);
                           test.keepOnly(name);
                           test.toolBar().m_iCurSceneNo = 2;
                       },
                       [](Refusals& test) { test.button("m_pBtn_SaveLayout").click(); },
                       [name](Refusals& test) { return test.savedScene(name, 2); }});
    actions.push_back({"SaveSceneAsDialog", device, true,
                       [name](Refusals& test) {
                           test.openWindow(name);
                           test.keepOnly(name);
                       },
                       [](Refusals& test) {
                           test.confirmNext<CLayoutSaveToDlg>([](CLayoutSaveToDlg& dialog) {
                               auto* scenes = dialog.findChild<QComboBox*>("m_pcomboBox");
                               scenes->setCurrentIndex(scenes->findData(2u));
                           });
                           test.toolBar().OnSaveLayoutTo();
                       },
                       [name](Refusals& test) { return test.savedScene(name, 2); }});
    actions.push_back({"RenameSceneDialog", device, true, [name](Refusals& test) { test.keepOnly(name); },
                       [](Refusals& test) {
                           test.confirmNext<CLayoutCfgDlg>([](CLayoutCfgDlg& dialog) {
                               dialog.findChild<QLineEdit*>("m_pEditName")->setText("Renamed");
                           });
                           emit test.panel().SignalModifyScence(2);
                       },
                       [name](Refusals& test) {
                           const auto scenes = test.site().state(name).scenes;
                           return scenes.contains(2) &&
                                  Fundal::StringUtil::FieldText(scenes.at(2).cfg.name) == "Renamed" &&
                                  test.panel().GetLayoutName(2) == "Renamed";
                       }});
    actions.push_back({"CallScene", device, true, [name](Refusals& test) { test.keepOnly(name); },
                       [](Refusals& test) { emit test.panel().SignalSwitchScence(3); },
                       [name](Refusals& test) {
                           return test.site().state(name).currentScene == 3 && test.toolBar().m_iCurSceneNo == 3 &&
                                  CVideoWallState::Instance()->GetCurSceneNo() == 3;
                       }});
}

/// The walls of the page, with a window of the decoder open on the first.
void addWallActions(std::vector<Action>& actions, const char* device)
{
    const std::string name = device;
    actions.push_back({"AddWall", device, true, [name](Refusals& test) { test.openWindow(name); },
                       [](Refusals& test) { test.addWall("Second"); },
                       [](Refusals& test) { return test.tabCount() == 2; }});
    // The window over the last cell lies outside the smaller wall, which closes it.
    actions.push_back({"ModifyWall", device, true, [name](Refusals& test) { test.openWindow(name, 3, 3); },
                       [](Refusals& test) {
                           test.answerWallDialog("Smaller", 2, 3);
                           test.tabs().OnModVideoWall(0);
                       },
                       [name](Refusals& test) {
                           return test.canvas().GetRows() == 2 && test.canvas().GetColumns() == 3 &&
                                  test.site().state(name).windows.empty();
                       }});
    actions.push_back(
        {"DeleteWall", device, false,
         [name](Refusals& test) {
             test.openWindow(name);
             test.addWall("Second");
         },
         [](Refusals& test) { test.tabs().OnDelVideoWall(0); },
         [](Refusals& test) { return test.tabCount() == 1 && CTVWallMgr::Instance()->GetAllWalls().size() == 1; }});
}

/// A smaller wall over cells that show outputs of any decoder: the cells that go let their outputs go.
void addSmallerWallAction(std::vector<Action>& actions, const char* device)
{
    const std::string name = device;
    actions.push_back({"SmallerWallOverBoundCells", device, true,
                       [name](Refusals& test) {
                           test.bind(3, 0, name, 1);
                           test.bind(0, 3, name, 2);
                       },
                       [](Refusals& test) {
                           test.answerWallDialog("Smaller", 3, 3);
                           test.tabs().OnModVideoWall(0);
                       },
                       [name](Refusals& test) {
                           return test.canvas().GetRows() == 3 && test.canvas().GetColumns() == 3 &&
                                  !test.placesOutputs(name);
                       }});
}

/// What a wall decoder draws besides video, through its dialogs.
void addPictureActions(std::vector<Action>& actions, const char* device)
{
    const std::string name = device;
    actions.push_back({"LogoDialog", device, true, [name](Refusals& test) { test.openDecodingWindow(name); },
                       [](Refusals& test) {
                           test.confirmNext<CShowLogoDlg>([](CShowLogoDlg& dialog) {
                               dialog.findChild<QLineEdit*>("m_plineEditX")->setText("64");
                           });
                           // Once the logo is shown, the entry hides it.
                           if (!test.firstWindow()->IsSubAreaLogoShown(0))
                               test.choose(test.firstWindow(), CVideoMonitorMenuMgr::ShowLogo);
                       },
                       [name](Refusals& test) { return test.logoShown(name); }});
    actions.push_back({"UploadLogoDialog", device, true, [name](Refusals& test) { test.openDecodingWindow(name); },
                       [](Refusals& test) {
                           WhenModal<CUpdateLogoEx>(
                               test.mainFrame(), [path = test.picture("bmp")](CUpdateLogoEx& dialog) {
                                   dialog.findChild<Vistrel::CPathComboBox*>("m_pcomboBox_FilePath")->setEditText(path);
                                   dialog.GetConfirmBtn()->click();
                               });
                           test.choose(test.firstWindow(), CVideoMonitorMenuMgr::UploadLogo);
                       },
                       [name](Refusals& test) { return test.logoUploaded(name); }});
    actions.push_back(
        {"LEDDialog", device, true,
         [name](Refusals& test) {
             test.canvas().SetOperateMode(false);
             ASSERT_TRUE(test.ledRow(name).isValid());
         },
         [name](Refusals& test) {
             test.confirmNext<CVirtualLEDCfg>([](CVirtualLEDCfg& dialog) {
                 dialog.findChild<Vistrel::CTextEdit*>("m_pTextEditVirtualLEDText")->setPlainText("Refused");
             });
             emit test.configPanel().Form().m_pTreeView_VirtualLED->doubleClicked(test.ledRow(name));
             test.settle();
         },
         [name](Refusals& test) {
             const auto leds = test.site().state(name).virtualLeds;
             return !leds.empty() && Fundal::StringUtil::FieldText(leds.begin()->second.text) == std::string("Refused");
         }});
    actions.push_back(
        {"DropPicture", device, true,
         [name](Refusals& test) {
             test.canvas().SetOperateMode(false);
             test.bind(0, 0, name, 1);
         },
         [name](Refusals& test) {
             const DevCategoryAndID key = test.keyOf(name);
             test.drop(
                 test.firstCell(), "BackGroundData",
                 QString("%1#%2#picture-2#2").arg(static_cast<int>(key.category)).arg(QString::fromStdString(key.id)));
         },
         [name](Refusals& test) {
             const auto state = test.site().state(name);
             return test.monitors(VideoMonitorType::BaseMap).size() == 1 && state.baseMapWindows.size() == 1 &&
                    std::ranges::any_of(state.baseMaps, [](const auto& shown) { return shown.second.shown != 0; });
         }});
    actions.push_back({"BaseMapDialog", device, true,
                       [name](Refusals& test) {
                           test.canvas().SetOperateMode(false);
                           ASSERT_TRUE(test.firstBaseMap(name));
                       },
                       [name](Refusals& test) {
                           WhenModal<CBaseMapCfg>(test.mainFrame(), [path = test.picture("jpg")](CBaseMapCfg& dialog) {
                               dialog.findChild<QLineEdit*>("m_pLineEditName")->setText("Lobby");
                               auto* field = dialog.findChild<Vistrel::CPathComboBox*>("m_pComboBox_FilePath");
                               field->insertItem(0, path);
                               field->setCurrentIndex(0);
                               dialog.findChild<QPushButton*>("m_pBtn_Upload")->click();
                           });
                           emit test.configPanel().Form().m_pTreeView_BaseMap->doubleClicked(test.baseMapRow(name));
                       },
                       [name](Refusals& test) {
                           const auto record = test.firstBaseMap(name);
                           const auto pictures = test.site().state(name).pictures;
                           const auto slot = static_cast<std::uint32_t>(record ? record->pictureNo : 0);
                           return record && record->name == "Lobby" && pictures.contains(slot) &&
                                  pictures.at(slot).used == 1;
                       }});
}

const std::vector<Action> Actions = [] {
    std::vector<Action> actions;
    for (const char* device : {OlderDecoder, Older, Newer}) {
        addOutputActions(actions, device);
        addSmallerWallAction(actions, device);
    }
    actions.push_back({"UnbindDivided", OlderDecoder, true,
                       [](Refusals& test) {
                           test.selectedMonitor(OlderDecoder);
                           test.toolBar().OnCutWnd(DivideModeType::Four);
                           test.settle();
                           ASSERT_EQ(test.firstCell()->GetWindowCount(), 4);
                       },
                       [](Refusals& test) { test.canvas().OnSignalMonitorCloseBtnClick(test.firstCellID()); },
                       [](Refusals& test) { return test.firstCell()->GetAreaDevType() == VMAreaDevType::None; }});
    // The tool bar's buttons that start and stop every window of the wall.
    for (const bool bStart : {true, false}) {
        actions.push_back({bStart ? "StartAllDecoding" : "StopAllDecoding", OlderDecoder, true,
                           [bStart](Refusals& test) {
                               test.bind(0, 0, OlderDecoder, 1);
                               test.drop(test.firstCell(), "GroupStream", test.camerasPayload({test.camera("Gate")}));
                               ASSERT_TRUE(test.decodes(OlderDecoder, "Gate"));
                               test.canvas().SetOperateMode(true);
                               if (bStart)
                                   test.toolBar().OnAllStopPlay();
                           },
                           [bStart](Refusals& test) {
                               if (bStart)
                                   test.toolBar().OnAllStartPlay();
                               else
                                   test.toolBar().OnAllStopPlay();
                           },
                           [bStart](Refusals& test) { return test.decodes(OlderDecoder, "Gate") == bStart; }});
    }
    // A refresh that a refused read cuts short leaves each window marked as its decoder last told.
    for (const char* device : {Older, Newer}) {
        const std::string name = device;
        actions.push_back({"RefreshAfterStop", device, true,
                           [name](Refusals& test) {
                               test.openDecodingWindow(name);
                               test.canvas().SetOperateMode(true);
                               test.toolBar().OnAllStopPlay();
                               test.settle();
                               ASSERT_FALSE(test.decodes(name, "Gate"));
                           },
                           [](Refusals& test) { test.button("m_pBtnRefresh").click(); },
                           [name](Refusals& test) { return test.firstWindow() && !test.decodes(name, "Gate"); }});
    }
    // The older decoders without a wall of their own have no windows, scenes or pictures.
    for (const char* device : {Older, Newer}) {
        addWindowActions(actions, device);
        addSceneActions(actions, device);
        addWallActions(actions, device);
        addPictureActions(actions, device);
    }
    for (const char* device : {OlderDecoder, Newer}) {
        const std::string name = device;
        actions.push_back(
            {"Divide", device, true, [name](Refusals& test) { test.selectedMonitor(name); },
             [](Refusals& test) { test.toolBar().OnCutWnd(DivideModeType::Four); },
             [name](Refusals& test) { return test.monitorOf(name) && test.monitorOf(name)->GetWindowCount() == 4; }});
        actions.push_back({"PlayBack", device, true, [name](Refusals& test) { test.selectedMonitor(name); },
                           [name](Refusals& test) { test.playBack(name); },
                           [name](Refusals& test) { return test.playsBack(name); }});
    }
    actions.push_back({"Join", Joiner, true,
                       [](Refusals& test) {
                           test.canvas().SetOperateMode(false);
                           test.bind(0, 0, Joiner, 1);
                           test.bind(0, 1, Joiner, 2);
                       },
                       [](Refusals& test) {
                           CVideoMonitorMgr::Instance()->ClearSelection();
                           test.bandOverCells({0, 0}, {0, 1});
                           if (test.joinButton()->isVisible())
                               test.click(test.joinButton(), {5, 5});
                       },
                       [](Refusals& test) {
                           return test.monitors(VideoMonitorType::Connect).size() == 1 &&
                                  test.site().state(Joiner).joinedScreens.size() == 1;
                       }});
    return actions;
}();

}  // namespace

TEST_P(Refusals, EachRefusedCallIsNoSuccessAndTheActionWorksWhenRepeated)
{
    const Action& action = GetParam();
    const SweepPart part = SweepPart::fromEnvironment();
    // A part ends on the first call past the action's last; that may lie past the bound by less than a stride.
    for (int call = part.first; call < MostCalls + part.stride; call += part.stride) {
        SCOPED_TRACE("the device refuses call " + std::to_string(call));
        startAfresh();
        ASSERT_NO_FATAL_FAILURE(action.prepare(*this));
        ready();

        site().failCall(call);
        perform(action);
        const bool bRefused = !site().isFailurePending();
        site().behave();
        if (!bRefused) {
            EXPECT_GT(call, 1) << "the action made no device call, so none of its calls was refused";
            EXPECT_TRUE(action.worked(*this)) << "the action does not work even with the device behaving";
            return;
        }

        expectNoSuccessThenARepeatThatWorks(action);
        if (HasFailure())
            return;
    }
    ADD_FAILURE() << "the action made more than " << MostCalls << " device calls";
}

TEST_P(Refusals, EachRefusedDatabaseWriteIsNoSuccessAndTheActionWorksWhenRepeated)
{
    const Action& action = GetParam();
    const int writes = databaseWritesOf(action);
    const SweepPart part = SweepPart::fromEnvironment();
    for (int write = part.first; write <= writes; write += part.stride) {
        SCOPED_TRACE("the database refuses write " + std::to_string(write) + " of " + std::to_string(writes));
        startAfresh();
        ASSERT_NO_FATAL_FAILURE(action.prepare(*this));
        ready();

        refuseDatabaseWritesAfter(write - 1);
        perform(action);
        refuseDatabaseWrites(false);

        expectNoSuccessThenARepeatThatWorks(action);
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(OperatorActions, Refusals, testing::ValuesIn(Actions),
                         [](const testing::TestParamInfo<Action>& info) {
                             return std::string(info.param.name) + info.param.device;
                         });
