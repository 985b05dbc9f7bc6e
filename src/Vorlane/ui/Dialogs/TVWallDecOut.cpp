#include "Vorlane/ui/Dialogs/TVWallDecOut.h"

#include "Quintar/InformationMgr.h"
#include "Vistrel/Utility.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>

namespace Vorlane {
namespace {

struct DlgTVWallDecOut {
    Q_DECLARE_TR_FUNCTIONS(DlgTVWallDecOut)

public:
    static void SetupUi(Vistrel::CBaseDialogWithBottom& dialog, QLabel*& name, QLabel*& resolution)
    {
        dialog.setObjectName("DlgTVWallDecOut");
        dialog.SetTitle(tr("Output Config"));
        auto* form = new QFormLayout(dialog.GetSetUpUiWidget());
        name = new QLabel(dialog.GetSetUpUiWidget());
        name->setObjectName("labelOutputName");
        name->setTextFormat(Qt::PlainText);
        resolution = new QLabel(dialog.GetSetUpUiWidget());
        resolution->setObjectName("labelResolution");
        form->addRow(tr("Output"), name);
        form->addRow(tr("Resolution"), resolution);
        dialog.resize(400, 200);
    }

    static QString OfflineText() { return tr("The output is not online."); }
};

/// Width, height and frame rate, as a resolution code packs them.
QString ResolutionText(std::uint32_t code)
{
    const std::uint32_t width = ((code >> 19) & 0x1FF) * 8;
    const std::uint32_t height = ((code >> 8) & 0x7FF) * 2;
    const std::uint32_t rate = code & 0xFF;
    return QString("%1 x %2 @ %3").arg(width).arg(height).arg(rate);
}

}  // namespace

CTVWallDecOut::CTVWallDecOut(int category, const std::string& outputGUID, int bigScreenNo, bool bScreen,
                             QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_category(static_cast<DeviceCategory>(category))
    , m_outputGUID(outputGUID)
    , m_bigScreenNo(bigScreenNo)
    , m_bScreen(bScreen)
{
    DlgTVWallDecOut::SetupUi(*this, m_pName, m_pResolution);
}

bool CTVWallDecOut::InitFromDevice()
{
    m_output = CDisplayDevDataMgr::Instance()->GetChannelByGUID(m_category, m_outputGUID);
    if (!m_output)
        return false;
    if (!m_output->IsOnline()) {
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(DlgTVWallDecOut::OfflineText(),
                                                                                 parentWidget());
        return false;
    }
    QString name = Vistrel::ConvertToUnicode(m_output->GetMonitorName());
    if (m_bScreen)
        name += QString(" (%1)").arg(m_bigScreenNo);
    m_pName->setText(name);
    const auto cfg = VideoWallForSDK::CVideoWallDisplay::GetOutputCfg(
        m_output->GetLoginID(), static_cast<std::uint32_t>(m_output->GetOutputNo()));
    m_pResolution->setText(cfg ? ResolutionText(cfg->resolution) : QString());
    return true;
}

}  // namespace Vorlane

#include "moc_TVWallDecOut.cpp"
