#include "Vorlane/ui/Dialogs/DecChannelState.h"

#include "Fundal/Error.h"
#include "Vistrel/Utility.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>

#include <chrono>

namespace Vorlane {
namespace {

using namespace std::chrono_literals;

constexpr auto RefreshInterval = 5000ms;

struct DlgDecChannelState {
    Q_DECLARE_TR_FUNCTIONS(DlgDecChannelState)

public:
    enum Column { Address, Channel, Stream, State, ColumnCount };

    static QTableWidget* SetupUi(Vistrel::CBaseDialogWithBottom& dialog)
    {
        dialog.setObjectName("DlgDecChannelState");
        dialog.SetTitle(tr("Decode Camera State"));
        dialog.SetCancelBtnVisible(false);
        auto* table = new QTableWidget(0, ColumnCount, dialog.GetSetUpUiWidget());
        table->setObjectName("tableDecodeState");
        table->setHorizontalHeaderLabels({tr("Address"), tr("Channel"), tr("Stream ID"), tr("State")});
        table->horizontalHeader()->setStretchLastSection(true);
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        (new QVBoxLayout(dialog.GetSetUpUiWidget()))->addWidget(table);
        dialog.resize(560, 320);
        return table;
    }

    static QString StateText(bool decoding) { return decoding ? tr("Decoding") : tr("Not decoding"); }
};

}  // namespace

CDecChannelState::CDecChannelState(const VideoMonitorID& monitor, int window, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_monitor(monitor)
    , m_window(window)
    , m_pTable(DlgDecChannelState::SetupUi(*this))
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setInterval(RefreshInterval);
    connect(m_pTimer, &QTimer::timeout, this, &CDecChannelState::Refresh);
}

bool CDecChannelState::Init()
{
    m_pTimer->start();
    return Refresh();
}

bool CDecChannelState::Refresh()
{
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(m_monitor);
    if (!state)
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(state->device);
    if (!device)
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);
    const auto decoding = device->RefreshDecChanInfo(*state, m_window);
    if (!decoding)
        return false;

    const auto cameras = decoding->GetDecodeCameraInfos();
    m_pTable->setRowCount(static_cast<int>(cameras.size()));
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        const DecodeCameraInfo& camera = cameras[row];
        const auto put = [&](int column, const QString& text) {
            m_pTable->setItem(row, column, new QTableWidgetItem(text));
        };
        put(DlgDecChannelState::Address, Vistrel::ConvertToUnicode(camera.address));
        put(DlgDecChannelState::Channel, QString::number(camera.channelNo));
        put(DlgDecChannelState::Stream, Vistrel::ConvertToUnicode(camera.streamID));
        put(DlgDecChannelState::State, DlgDecChannelState::StateText(camera.decoding));
    }
    return true;
}

}  // namespace Vorlane

#include "moc_DecChannelState.cpp"
