#include "Vorlane/ui/Dialogs/VirtualLEDCfg.h"

#include "Fundal/Error.h"
#include "Vistrel/Utility.h"
#include "Vorlane/PluginContext.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Vorlane {

namespace {

QLabel* AddNameLabel(Vistrel::CBaseDialogWithBottom* dialog)
{
    auto* label = new QLabel(dialog->GetSetUpUiWidget());
    label->setObjectName("m_pLabelName");
    auto* layout = new QVBoxLayout(dialog->GetSetUpUiWidget());
    layout->addWidget(label);
    dialog->GetConfirmBtn()->hide();
    return label;
}

template <class Record>
bool CheckRecord(const std::optional<Record>& record, QLabel* label)
{
    if (!record)
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);
    if (record->loginID == zelvokorr::NoLoginID)
        return Fundal::Error::Fail(Fundal::Error::NotLoggedIn);
    label->setText(Vistrel::ConvertToUnicode(record->name));
    return true;
}

zelvokorr::IAbstractRuzoDeviceManager* Devices()
{
    return CPluginContext::Instance()->GetRuzoDeviceManager();
}

}  // namespace

CVirtualLEDCfg::CVirtualLEDCfg(QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_pName(AddNameLabel(this))
{
    SetTitle(tr("VirtualLED"));
}

bool CVirtualLEDCfg::Init(int, const std::string& virtualLEDGUID)
{
    if (!Devices())
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);
    return CheckRecord(Devices()->GetVirtualLED(virtualLEDGUID), m_pName);
}

}  // namespace Vorlane

#include "moc_VirtualLEDCfg.cpp"
