/*
 * Runs the panel that lists decoder outputs, background pictures and virtual LEDs under their
 * devices and lets the user configure, show, hide and locate them. Each list goes from a device
 * model through a sort filter into a tree. User actions come back as signals with a row or a GUID,
 * from which the slots find the device and send the request. Locating runs the other way, from a
 * GUID to a model index, through the filter and into the tree's selection. Choosing a screen
 * controller replaces the filters, so the current one has to be taken from the tree.
 */
#include "Vorlane/ui/ConfigPanel/VideoWallCfgTree.h"

#include "Fundal/Error.h"
#include "Quintar/DeviceLoginParamForAdd.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Quintar/RuzoDeviceModel.h"
#include "Vistrel/ItemDataRole.h"
#include "Vistrel/LocationViewWidget.h"
#include "Vistrel/SortFilterModel.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/ConfigPanel/DecodeDeviceMgrModel.h"
#include "Vorlane/ui/ConfigPanel/VideoWallOutputTreeView.h"
#include "Vorlane/ui/ConfigPanel/VirtualLEDTreeView.h"
#include "Vorlane/ui/Dialogs/AddDecodeMatrixDialog.h"
#include "Vorlane/ui/Dialogs/BaseMapCfg.h"
#include "Vorlane/ui/Dialogs/TVWallDecOut.h"
#include "Vorlane/ui/Dialogs/VirtualLEDCfg.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

#include <optional>
#include <string>

namespace Vorlane {

using zelvokorr::Device::DeviceCategory;

namespace {

// Outputs in screen mode have a number of their own.
constexpr int NoOutputNo = -1;
// The wall of a screen controller whose outputs show their numbers.
constexpr std::uint32_t OutputNoWall = 0x01000000;

// Each %1 becomes 37 spaces, which a style sheet reads as plain separators, and %2 becomes the
// file name, so the two section styles differ in nothing but their picture.
QString SectionStyle(const char* picture)
{
    const QString gap(37, ' ');
    return QStringLiteral("QPushButton%1{%1border-image: url(:/ZelvoKorr/ToolBox/Images/Public/Control/ToolBox/%2);%1"
                          "border-left-width: 10px;%1border-right-width: 25px;%1text-align: left;%1}")
        .arg(gap, QLatin1String(picture));
}

const QString& CollapsedStyle()
{
    // Built on the first call and kept, so toggling a section does not format the text again.
    static const QString style = SectionStyle("ToolBoxCollapse.png");
    return style;
}

const QString& ExpandedStyle()
{
    static const QString style = SectionStyle("ToolBoxExpand.png");
    return style;
}

/// The channel lists differ only in which channels stand under a device.
Quintar::RuzoDeviceNodeParam ListParam(Quintar::RuzoDeviceNodeParam::ChannelFlag channels)
{
    Quintar::RuzoDeviceNodeParam param;
    param.showDevices = 1;
    param.showChannels = 1;
    param.flags[channels] = 1;
    return param;
}

// The result can be null, so the show and hide slots test it before they look anything up.
zelvokorr::IAbstractRuzoDeviceManager* Devices()
{
    return CPluginContext::Instance()->GetRuzoDeviceManager();
}

void ShowInformation(const QString& text, const QWidget* parent)
{
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, parent);
}

void ShowOutcome(bool done, const QString& success, const QString& failure, const QWidget* parent)
{
    // The plus binds tighter than the conditional, so the error text is fetched and appended for a
    // failure only. Call this straight after the request, before other client calls can replace
    // the error.
    ShowInformation(done ? success : failure + Quintar::CPublicClientController::GetErrorInfo(), parent);
}

QString Text(const QModelIndex& index, int role)
{
    return index.data(role).toString();
}

/// The base-map window in which the page shows the device's picture; none, with the reason, when none shows it.
std::optional<std::uint32_t> BaseMapWindowOf(const DevCategoryAndID& device, std::uint32_t pictureNo)
{
    const CVideoMonitorDataMgr& monitors = *CVideoMonitorDataMgr::Instance();
    // Two lookups have to succeed: the monitor that holds this picture of this device, then that
    // monitor's state. If either is missing, the error is set to InvalidParameter and the caller
    // gets no window number.
    const auto monitor = monitors.FindBaseMapMonitor(device, pictureNo);
    const auto state = monitor ? monitors.GetMonitorState(*monitor) : std::nullopt;
    if (!state)
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);
    return state->baseMap.windowNo;
}

}  // namespace

// Fills one grid column from top to bottom: the label in row 0, the locate box with the add button
// in row 1 and the output tree in row 2. Each lower section then takes two rows, its button
// directly above the tree it opens: 3 and 4 for background pictures, 5 and 6 for virtual LEDs.
void DlgVideoWallCfgTree::SetupUi(QFrame* panel)
{
    panel->setWindowTitle(tr("Form"));
    // The rows sit in a scroll area that fills the panel, so that opening the lower sections scrolls the panel
    // instead of raising the least height of the host window.
    auto* column = new QVBoxLayout(panel);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new QScrollArea(panel);
    m_pScrollArea->setObjectName("m_pScrollArea");
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    // The inner widget follows the width of the panel. As the horizontal bar is switched off,
    // content wider than the panel is cut and cannot be scrolled to.
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(m_pScrollArea);
    auto* rows = new QWidget(m_pScrollArea);
    rows->setObjectName("m_pSections");
    auto* grid = new QGridLayout(rows);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    m_pLabel_Output = new QLabel(tr("Output"), rows);
    m_pLabel_Output->setObjectName("m_pLabel_Output");
    m_pLabel_Output->setFixedHeight(28);
    grid->addWidget(m_pLabel_Output, 0, 0);

    auto* locateRow = new QHBoxLayout;
    locateRow->setSpacing(2);
    m_pLocationOutput = new Vistrel::CLocationViewWidget(rows);
    m_pLocationOutput->setObjectName("m_pLocationOutput");
    m_pLocationOutput->setFixedHeight(23);
    m_pBtnAddDev = new QPushButton(rows);
    m_pBtnAddDev->setObjectName("m_pBtnAddDev");
    // The same 23 pixels as the height of the locate box, which keeps the row even.
    m_pBtnAddDev->setFixedSize(23, 23);
    m_pBtnAddDev->setIcon(QIcon(":/ZelvoKorr/Icon/Images/Public/Icon/Add.png"));
    m_pBtnAddDev->setIconSize({23, 23});
    m_pBtnAddDev->setToolTip(tr("Quickly add decoding devices"));
    locateRow->addWidget(m_pLocationOutput);
    locateRow->addWidget(m_pBtnAddDev);
    grid->addLayout(locateRow, 1, 0);

    m_pTreeView_Output = new CVideoWallOutputTreeView(rows);
    m_pTreeView_Output->setObjectName("m_pTreeView_Output");
    m_pTreeView_Output->setFrameShape(QFrame::NoFrame);
    grid->addWidget(m_pTreeView_Output, 2, 0);

    m_pBtn_BaseMap = new QPushButton(tr("BackGround Picture"), rows);
    m_pBtn_BaseMap->setObjectName("m_pBtn_BaseMap");
    m_pBtn_BaseMap->setFixedHeight(27);
    m_pBtn_BaseMap->setToolTip(tr("BaseMap"));
    grid->addWidget(m_pBtn_BaseMap, 3, 0);

    m_pTreeView_BaseMap = new CBaseMapTreeView(rows);
    m_pTreeView_BaseMap->setObjectName("m_pTreeView_BaseMap");
    grid->addWidget(m_pTreeView_BaseMap, 4, 0);

    m_pBtn_VirtualLED = new QPushButton(tr("VirtualLED"), rows);
    m_pBtn_VirtualLED->setObjectName("m_pBtn_VirtualLED");
    m_pBtn_VirtualLED->setFixedHeight(27);
    m_pBtn_VirtualLED->setToolTip(tr("VirtualLED"));
    grid->addWidget(m_pBtn_VirtualLED, 5, 0);

    m_pTreeView_VirtualLED = new CVirtualLEDTreeView(rows);
    m_pTreeView_VirtualLED->setObjectName("m_pTreeView_VirtualLED");
    m_pTreeView_VirtualLED->setFrameShape(QFrame::NoFrame);
    grid->addWidget(m_pTreeView_VirtualLED, 6, 0);
    // Comes last because QScrollArea expects the widget to have its layout by the time it is set.
    // The scroll area owns the widget from then on.
    m_pScrollArea->setWidget(rows);
}

CVideoWallCfgTree::CVideoWallCfgTree(QWidget* parent)
    : QFrame(parent)
    , m_pForm(std::make_unique<DlgVideoWallCfgTree>())
    , m_pOutputModel(new CDecodeDeviceMgrModel(ListParam(Quintar::RuzoDeviceNodeParam::DecodeOutputs), this))
    , m_pBaseMapModel(new CDecodeDeviceMgrModel(ListParam(Quintar::RuzoDeviceNodeParam::BaseMaps), this))
    , m_pVirtualLEDModel(new CDecodeDeviceMgrModel(ListParam(Quintar::RuzoDeviceNodeParam::VirtualLEDs), this))
{
    // Creates the widgets behind the form's pointers, so it has to run before anything below uses
    // them. The three models exist already and are children of this panel, not of the trees.
    m_pForm->SetupUi(this);
    const DlgVideoWallCfgTree& form = *m_pForm;
    for (QPushButton* section : {form.m_pBtn_BaseMap, form.m_pBtn_VirtualLED})
        section->setStyleSheet(CollapsedStyle());
    // These tips last until the first click on the button; from then on ToggleSection sets Shrink
    // or Expand.
    form.m_pBtn_BaseMap->setToolTip(tr("BaseMap"));
    form.m_pBtn_VirtualLED->setToolTip(tr("VirtualLED"));
    form.m_pLocationOutput->SetView(form.m_pTreeView_Output);

    connect(form.m_pBtnAddDev, &QPushButton::clicked, this, &CVideoWallCfgTree::OnQuickAddDevice);
    connect(form.m_pTreeView_Output, &QAbstractItemView::doubleClicked, this,
            &CVideoWallCfgTree::OnSetOutputFormatResolution);
    connect(form.m_pTreeView_Output, &CVideoWallOutputTreeView::SignalShowHideOutputNo, this,
            &CVideoWallCfgTree::OnSignalShowHideOutputNo);
    connect(form.m_pTreeView_BaseMap, &QAbstractItemView::doubleClicked, this, &CVideoWallCfgTree::OnSetBaseMapCfg);
    connect(form.m_pTreeView_BaseMap, &CBaseMapTreeView::SignalShowHideBaseMap, this,
            &CVideoWallCfgTree::OnSignalShowHideBaseMap);
    connect(form.m_pTreeView_VirtualLED, &QAbstractItemView::doubleClicked, this,
            &CVideoWallCfgTree::OnSetVirtualLEDCfg);
    connect(form.m_pTreeView_VirtualLED, &CVirtualLEDTreeView::SignalShowHideVirtualLED, this,
            &CVideoWallCfgTree::OnSignalShowHideVirtualLED);
    connect(form.m_pBtn_BaseMap, &QPushButton::clicked, this, &CVideoWallCfgTree::OnBaseMapBtnClicked);
    connect(form.m_pBtn_VirtualLED, &QPushButton::clicked, this, &CVideoWallCfgTree::OnVirtualLEDBtnClicked);

    // Gives the trees their first models, with 0 standing for no chosen screen controller.
    FilterByScreenController(0);
    // Hidden to agree with the collapsed style that the two buttons were given above.
    form.m_pTreeView_BaseMap->hide();
    form.m_pTreeView_VirtualLED->hide();
}

// Defined where DlgVideoWallCfgTree is a complete type, which deleting the form requires.
CVideoWallCfgTree::~CVideoWallCfgTree() = default;

// Rebuilds the filter of each list. With 0 the lists show the devices that are not screen
// controllers; with another number they are narrowed to the screen controller that has it and to
// its channels.
void CVideoWallCfgTree::FilterByScreenController(int deviceNo)
{
    const DlgVideoWallCfgTree& form = *m_pForm;
    struct List {
        QTreeView* tree;
        CDecodeDeviceMgrModel* model;
        // A reference to the member pointer, so that the loop below replaces the panel's own
        // filter and not a copy of the pointer.
        Vistrel::CSecondarySortFilterModel*& filter;
        int channelNode;
    };
    const List lists[] = {
        {form.m_pTreeView_Output, m_pOutputModel, m_pOutputFilter, Quintar::ScreenControllerOutputNode},
        {form.m_pTreeView_BaseMap, m_pBaseMapModel, m_pBaseMapFilter, Quintar::BaseMapNode},
        {form.m_pTreeView_VirtualLED, m_pVirtualLEDModel, m_pVirtualLEDFilter, Quintar::VirtualLEDNode},
    };
    const QString controllerNode = QString::number(Quintar::ScreenControllerNode);
    for (const List& list : lists) {
        // The tree lets go of the old filter before it is deleted. The tree's selection goes with
        // the old model.
        list.tree->setModel(nullptr);
        delete list.filter;
        list.filter = new Vistrel::CSecondarySortFilterModel(this);
        list.filter->setDynamicSortFilter(true);
        list.filter->setFilterRole(Vistrel::NodeTypeRole);
        // Here the pattern names what to leave out: rows with the node type of a screen controller
        // are dropped and the others stay.
        if (deviceNo == 0) {
            list.filter->SetFilterMode(Vistrel::CSortFilterModel::FilterMode::DropMatches);
            list.filter->setFilterRegExp(controllerNode);
        } else {
            // Here the pattern names what to keep, as two node types joined by a bar: the
            // controller and the one channel type of this list. The second condition compares the
            // number role with deviceNo.
            list.filter->setFilterRegExp(QStringList{controllerNode, QString::number(list.channelNode)}.join('|'));
            list.filter->SetSecondaryFilter(Vistrel::NumberRole, QString::number(deviceNo));
        }
        // The source is attached after the conditions are set, so its rows are filtered once, and
        // the tree receives a filter that is ready.
        list.filter->setSourceModel(list.model);
        list.tree->setModel(list.filter);
    }
    // QTreeView forgets its hidden rows when it is given a new model, so they have to be worked
    // out again.
    UpdateDeviceRowsVisibility();
}

// Hides each top-level row that has no children after filtering, and shows it again once it has
// some. The state is computed at the moment of the call and does not follow the model by itself,
// so call this again after the rows have changed.
void CVideoWallCfgTree::UpdateDeviceRowsVisibility()
{
    const DlgVideoWallCfgTree& form = *m_pForm;
    // The casts give the list one element type, as the three trees are of different classes.
    for (QTreeView* tree :
         {static_cast<QTreeView*>(form.m_pTreeView_Output), static_cast<QTreeView*>(form.m_pTreeView_BaseMap),
          static_cast<QTreeView*>(form.m_pTreeView_VirtualLED)}) {
        const QAbstractItemModel* rows = tree->model();
        if (!rows)
            continue;
        for (int row = 0; row < rows->rowCount(); ++row)
            tree->setRowHidden(row, {}, !rows->hasChildren(rows->index(row, 0)));
    }
}

void CVideoWallCfgTree::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Devices may have gained or lost channels while the panel was hidden.
    UpdateDeviceRowsVisibility();
}

// Flips the tree and then sets the button from what the tree reports. isVisible is true only if
// the parents are visible too, so this relies on the panel being on screen, as it is during a
// click. On a hidden panel the tree would be set to show while the button still took the collapsed
// style.
void CVideoWallCfgTree::ToggleSection(QPushButton* button, QTreeView* tree)
{
    tree->setVisible(!tree->isVisible());
    const bool expanded = tree->isVisible();
    button->setStyleSheet(expanded ? ExpandedStyle() : CollapsedStyle());
    button->setToolTip(expanded ? tr("Shrink") : tr("Expand"));
}

void CVideoWallCfgTree::OnBaseMapBtnClicked()
{
    ToggleSection(m_pForm->m_pBtn_BaseMap, m_pForm->m_pTreeView_BaseMap);
}

void CVideoWallCfgTree::OnVirtualLEDBtnClicked()
{
    ToggleSection(m_pForm->m_pBtn_VirtualLED, m_pForm->m_pTreeView_VirtualLED);
}

void CVideoWallCfgTree::OnQuickAddDevice()
{
    Quintar::DeviceLoginParamForAdd param;
    // Starting values that the dialog is opened with; it gets the address of param, so param has
    // to outlive it.
    param.port = 8000;
    param.addMode = AddDeviceMode::IPOrDomain;
    CAddDecodeMatrixDialog dialog(this, &param);
    dialog.SetTitle(tr("Add"));
    dialog.SetConfirmBtnText(tr("Add"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Quintar::DeviceLoginParamForAdd added = param;
    // The category comes from the dialog and not from param, so it is read while the dialog still
    // exists.
    const DeviceCategory category = dialog.IsMatrix() ? DeviceCategory::Matrix : DeviceCategory::Decoder;
    Quintar::CPublicClientController::Instance()->DeviceAdd(category, added, this);
    // Sent once DeviceAdd has returned, without looking at a result; a cancelled dialog sends
    // nothing.
    emit FinishAddDevice();
}

void CVideoWallCfgTree::OnSetOutputFormatResolution(QModelIndex miIndex)
{
    // A double click reaches this slot for other rows too. This node type is left out here, and a
    // row without an output GUID, such as a device, is left out below.
    if (!miIndex.isValid() || miIndex.data(Vistrel::NodeTypeRole).toInt() == Quintar::DecoderOfOutputsNode)
        return;
    const QModelIndex device = miIndex.parent();
    const int category = device.data(Vistrel::DeviceCategoryRole).toInt();
    const std::string output = Text(miIndex, Vistrel::OutputGUIDRole).toStdString();
    if (output.empty())
        return;
    // The rows are read before the dialog runs: the page may list the devices again meanwhile, and the rows go.
    std::optional<DevCategoryAndID> controller;
    if (category == static_cast<int>(DeviceCategory::ScreenController) && device.isValid()) {
        // A screen controller is keyed by the low byte of its device number, as the wall tabs key it.
        const auto number = static_cast<char>(device.data(Vistrel::NumberRole).toInt() & 0xFF);
        // The key is one raw byte and not digits: number 258 is 0x102, its low byte is 2, and the
        // GUID becomes a one-character string with the value 2. Building it with an explicit
        // length keeps a zero byte as a character.
        controller = DevCategoryAndID{DeviceCategory::ScreenController, std::string(1, number)};
    }
    {
        // The inner block destroys the dialog before the signal goes out, so receivers do not run
        // while it still exists. If the device cannot be read, the dialog is not opened.
        CTVWallDecOut dialog(category, output, NoOutputNo, false, this);
        if (dialog.InitFromDevice())
            dialog.exec();
    }
    // Depends only on the device being a screen controller, not on how the dialog ended.
    if (controller)
        emit SignalScreenControllerResolutinChanged(*controller);
}

void CVideoWallCfgTree::OnSetBaseMapCfg(QModelIndex miIndex)
{
    // Device rows send double clicks as well and are ignored here. For a picture, the parent row
    // supplies the category and the row itself the GUID.
    if (miIndex.data(Vistrel::NodeTypeRole).toInt() != Quintar::BaseMapNode)
        return;
    CBaseMapCfg dialog(this);
    dialog.Init(miIndex.parent().data(Vistrel::DeviceCategoryRole).toInt(),
                Text(miIndex, Vistrel::BaseMapGUIDRole).toStdString());
    if (dialog.exec() == QDialog::Accepted)
        ShowInformation(tr("Upload background picture completed."), this);
}

void CVideoWallCfgTree::OnSetVirtualLEDCfg(QModelIndex miIndex)
{
    if (miIndex.data(Vistrel::NodeTypeRole).toInt() != Quintar::VirtualLEDNode)
        return;
    CVirtualLEDCfg dialog(this);
    // A failed Init reports the client's error and ends here, so the user does not get a dialog
    // without data.
    if (!dialog.Init(miIndex.parent().data(Vistrel::DeviceCategoryRole).toInt(),
                     Text(miIndex, Vistrel::VirtualLEDGUIDRole).toStdString())) {
        ShowInformation(Quintar::CPublicClientController::GetErrorInfo(), this);
        return;
    }
    if (dialog.exec() == QDialog::Accepted)
        ShowInformation(tr("Save VirtualLED Success"), this);
}

void CVideoWallCfgTree::OnSignalShowHideOutputNo(QModelIndex miIndex, bool bShow)
{
    if (!miIndex.isValid() || !Devices())
        return;
    // The row yields just a GUID; the login needed for the request comes from the device manager's
    // record. If the output is no longer known there, nothing is sent or reported.
    const auto output = Devices()->GetDecodeOutput(Text(miIndex, Vistrel::OutputGUIDRole).toStdString());
    if (!output)
        return;
    Ortelink::OutputNoControlParam param;
    // The chosen row serves only to find the login. The request names AllOutputs, so it is not
    // limited to the output whose menu was used.
    param.outputNo = Ortelink::AllOutputs;
    param.shown = bShow ? 1 : 0;
    param.mode = bShow ? Ortelink::OutputNoMode::Shown : Ortelink::OutputNoMode::Hidden;
    param.wallID = OutputNoWall;
    const bool done = VideoWallForSDK::CVideoWallDecoder::DisplayChanNoControl(output->loginID, param);
    ShowOutcome(done, bShow ? tr("Show output number success") : tr("Hide output number success"),
                bShow ? tr("Show output number failed") : tr("Hide output number failed"), this);
}

// Goes from the GUID to the picture's record, from there to the device's data, and then to the
// window in which the picture is shown. The category argument is unnamed because the record
// carries its own, which also forms the device key.
void CVideoWallCfgTree::OnSignalShowHideBaseMap(DeviceCategory, StrGUID strBaseMapGUID, bool bShow)
{
    if (strBaseMapGUID.empty() || !Devices())
        return;
    const auto map = Devices()->GetBaseMap(strBaseMapGUID);
    if (!map)
        return;
    // Tested before the device is used, so that an offline device gets its own message instead of
    // a general failure.
    if (map->loginID == zelvokorr::NoLoginID) {
        ShowInformation(tr("The Device is not online."), this);
        return;
    }
    const DevCategoryAndID key{map->category, map->deviceGUID};
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(key);
    if (!device)
        return;
    // The row is a picture, and the device shows or hides pictures only in its base-map windows. The page has the
    // one window that shows this picture; without one there is nothing on the wall to show or hide.
    const auto pictureNo = static_cast<std::uint32_t>(map->pictureNo);
    const auto windowNo = BaseMapWindowOf(key, pictureNo);
    // Without a window the right side is not evaluated, so nothing is sent and done is false. The
    // user then sees the failure text with the error that BaseMapWindowOf set.
    const bool done = windowNo && device->GetBaseMapWindows().ShowPicture(*windowNo, pictureNo, bShow);
    ShowOutcome(done, bShow ? tr("Succeed to show basemap!") : tr("Succeed to hide basemap!"),
                bShow ? tr("Failed to show basemap!") : tr("Failed to hide basemap!"), this);
}

// Works like the slot for background pictures, but the device addresses a virtual LED by its own
// number, so no window has to be found first.
void CVideoWallCfgTree::OnSignalShowHideVirtualLED(DeviceCategory, StrGUID strVirtualLEDGUID, bool bShow)
{
    if (strVirtualLEDGUID.empty() || !Devices())
        return;
    const auto led = Devices()->GetVirtualLED(strVirtualLEDGUID);
    if (!led)
        return;
    if (led->loginID == zelvokorr::NoLoginID) {
        ShowInformation(tr("The Device is not online."), this);
        return;
    }
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData({led->category, led->deviceGUID});
    if (!device)
        return;
    const bool done = device->GetVirtualLEDData().ShowVirtualLED(static_cast<std::uint32_t>(led->ledNo), bShow);
    ShowOutcome(done, bShow ? tr("Succeed to show virtual led!") : tr("Succeed to hide virtual led!"),
                bShow ? tr("Failed to show virtual led!") : tr("Failed to hide virtual led!"), this);
}

// Takes an index of the unfiltered model, maps it through the tree's current filter and adds that
// row to the selection. Returns false if the index is invalid or the filter hides the row.
// Clearing an earlier selection is left to the caller.
bool CVideoWallCfgTree::SelectInTree(QTreeView* tree, const QModelIndex& source, bool makeCurrent)
{
    const auto* filter = qobject_cast<const QSortFilterProxyModel*>(tree->model());
    const QModelIndex row = filter && source.isValid() ? filter->mapFromSource(source) : QModelIndex();
    if (!row.isValid())
        return false;
    // Setting the current index can replace the selection, so it comes before select, which only
    // adds the row. In the other order, rows selected earlier could be lost.
    if (makeCurrent)
        tree->setCurrentIndex(row);
    tree->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return true;
}

void CVideoWallCfgTree::LocateOutputs(int category, const std::vector<std::string>& outputGUIDs)
{
    QTreeView* tree = m_pForm->m_pTreeView_Output;
    tree->clearSelection();
    if (!qobject_cast<const QSortFilterProxyModel*>(tree->model()))
        return;
    // The first output that is found becomes current and the later ones are only added. For A, B
    // and C with A filtered out, the flag is still false at B, so B becomes current, and B and C
    // end up selected.
    bool current = false;
    for (const std::string& guid : outputGUIDs)
        if (SelectInTree(tree, m_pOutputModel->GetOutputIndex(category, guid), !current))
            current = true;
}

void CVideoWallCfgTree::LocateBaseMap(int category, const std::string& guid)
{
    // Cleared first, so a GUID that is not found leaves nothing selected instead of the previous
    // picture. A collapsed section is not opened by this.
    m_pForm->m_pTreeView_BaseMap->clearSelection();
    SelectInTree(m_pForm->m_pTreeView_BaseMap, m_pBaseMapModel->GetBaseMapIndex(category, guid), true);
}

void CVideoWallCfgTree::LocateVirtualLED(int category, const std::string& guid)
{
    m_pForm->m_pTreeView_VirtualLED->clearSelection();
    SelectInTree(m_pForm->m_pTreeView_VirtualLED, m_pVirtualLEDModel->GetVirtualLEDIndex(category, guid), true);
}

void CVideoWallCfgTree::ClearTreeSelection()
{
    // Removes the highlight only; in Qt the current index of each tree stays where it was.
    m_pForm->m_pTreeView_Output->clearSelection();
    m_pForm->m_pTreeView_BaseMap->clearSelection();
    m_pForm->m_pTreeView_VirtualLED->clearSelection();
}

void CVideoWallCfgTree::ShowAddDeviceBtn()
{
    m_pForm->m_pBtnAddDev->show();
}

}  // namespace Vorlane

#include "moc_VideoWallCfgTree.cpp"
