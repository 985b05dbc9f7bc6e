#include "Vorlane/ui/Dialogs/BackGroundShow.h"

#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace Vorlane {
namespace {

/// How a matrix shows a picture: plainly, over the whole window.
constexpr std::uint8_t PlainShow = 1;
constexpr int MaxPictureNo = 255;

struct DlgBackGroundShow {
    Q_DECLARE_TR_FUNCTIONS(DlgBackGroundShow)

public:
    static void SetupUi(Vistrel::CBaseDialogWithBottom& dialog, QLabel*& name, QSpinBox*& pictureNo)
    {
        dialog.setObjectName("DlgBackGroundShow");
        dialog.SetTitle(tr("BackGround Control"));
        dialog.SetConfirmBtnText(tr("Show"));
        dialog.GetLeftBtn()->setText(tr("Hide"));
        dialog.SetLeftBtnVisible(true);
        dialog.SetCancelBtnText(tr("Close"));
        auto* form = new QFormLayout(dialog.GetSetUpUiWidget());
        name = new QLabel(dialog.GetSetUpUiWidget());
        name->setObjectName("labelMatrixName");
        name->setTextFormat(Qt::PlainText);
        pictureNo = new QSpinBox(dialog.GetSetUpUiWidget());
        pictureNo->setObjectName("spinBoxPictureNo");
        pictureNo->setRange(1, MaxPictureNo);
        form->addRow(tr("Matrix"), name);
        form->addRow(tr("Picture"), pictureNo);
        dialog.resize(360, 180);
    }

    static QString ShowFailed() { return tr("Failed to show basemap!"); }
    static QString HideFailed() { return tr("Failed to hide basemap!"); }
};

}  // namespace

CBackGroundShow::CBackGroundShow(const DevCategoryAndID& device, int baseMapWndNo, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_device(device)
    , m_baseMapWndNo(baseMapWndNo)
{
    DlgBackGroundShow::SetupUi(*this, m_pMatrixName, m_pPictureNo);
    ReConnect(GetConfirmBtn(), this, [this] { OnShow(true); });
    connect(GetLeftBtn(), &QAbstractButton::clicked, this, [this] { OnShow(false); });
}

void CBackGroundShow::SetMatrixName(const QString& name)
{
    m_pMatrixName->setText(name);
}

void CBackGroundShow::OnShow(bool show)
{
    const auto pictureNo = static_cast<std::uint32_t>(m_pPictureNo->value());
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_device);
    if (!device || m_baseMapWndNo < 0 ||
        !device->GetBaseMapData().ShowBaseMap(static_cast<std::uint32_t>(m_baseMapWndNo), PlainShow, pictureNo, show)) {
        const QString text = show ? DlgBackGroundShow::ShowFailed() : DlgBackGroundShow::HideFailed();
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            text + Quintar::CPublicClientController::GetErrorInfo(), this);
        return;
    }
    m_shownPictureNo = show ? pictureNo : 0;
}

}  // namespace Vorlane

#include "moc_BackGroundShow.cpp"
