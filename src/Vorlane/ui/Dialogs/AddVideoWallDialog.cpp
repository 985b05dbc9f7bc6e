#include "Vorlane/ui/Dialogs/AddVideoWallDialog.h"

#include "Quintar/InformationMgr.h"
#include "Vistrel/ToolTip.h"
#include "Vistrel/Utility.h"
#include "Vistrel/Validators.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/ui/Dialogs/StoredName.h"
#include "Vorlane/ui/VideoWallScene/VirtualScreenFrame.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace Vorlane {

namespace {

constexpr QSize FormSize{509, 473};
constexpr QSize DialogSize{510, 560};
constexpr QSize PickerMinimumSize{300, 150};
constexpr int FormPickerSide = 4;
constexpr int FieldHeight = 26;
constexpr int FieldMaximumWidth = 220;
constexpr int LabelMinimumWidth = 130;
constexpr int LabelMaximumWidth = 150;
constexpr int CountMaxLength = 3;
constexpr int NewWallSide = 3;

/// The unit of the wall's size on a screen controller that reports no cell size.
constexpr int DefaultUnitSide = 128;
/// The wall-mode block addresses the controller's first wall.
constexpr std::uint32_t WallModeChannel = 0x01000000;

struct ProportionItem {
    const char* text;
    AspectMode proportion;
};

constexpr ProportionItem ProportionItems[] = {
    {QT_TRANSLATE_NOOP("Vorlane::CAddVideoWallDialog", "4:3"), AspectMode::FourToThree},
    {QT_TRANSLATE_NOOP("Vorlane::CAddVideoWallDialog", "16:9"), AspectMode::SixteenToNine},
    {QT_TRANSLATE_NOOP("Vorlane::CAddVideoWallDialog", "FullScreen"), AspectMode::FullScreen},
};

int CountOf(const QLineEdit* edit)
{
    return edit->text().trimmed().toUShort();
}

}  // namespace

namespace Forms {

struct CAddVideoWall {
    Q_DECLARE_TR_FUNCTIONS(CAddVideoWall)

public:
    explicit CAddVideoWall(QWidget* widget);

    QLabel* m_pLabelTitle;
    CVirtualScreenFrame* m_pFrameWallArea;
    Vistrel::CValidateLineEdit* m_pLineEditName;
    Vistrel::CLineEdit* m_pEditRow;
    Vistrel::CLineEdit* m_pEditColumn;
    Vistrel::CComboBox* m_pComboxProportion;
    Vistrel::CCheckBox* m_pCheckBoxDevice;
    Vistrel::CComboBox* m_pComboxDevie;

private:
    template <class Field>
    Field* AddRow(QGridLayout* grid, const char* labelName, const char* labelText, Field* field, const char* name);
};

CAddVideoWall::CAddVideoWall(QWidget* widget)
    : m_pLabelTitle(new QLabel(widget))
    , m_pFrameWallArea(new CVirtualScreenFrame(widget, FormPickerSide, FormPickerSide))
{
    widget->resize(FormSize);
    m_pLabelTitle->setObjectName("m_pLabelTitle");
    m_pFrameWallArea->setObjectName("m_pFrameWallArea");
    m_pFrameWallArea->setMinimumSize(PickerMinimumSize);

    auto* layoutWidget = new QWidget(widget);
    layoutWidget->setObjectName("layoutWidget");
    auto* grid = new QGridLayout(layoutWidget);
    grid->setObjectName("gridLayout");
    grid->setSpacing(6);
    grid->setContentsMargins({});
    m_pLineEditName = AddRow(grid, "m_pLabelDevName", QT_TR_NOOP("TV Wall Name:"),
                             new Vistrel::CValidateLineEdit(layoutWidget), "m_pLineEditName");
    m_pEditRow = AddRow(grid, "labelPort", QT_TR_NOOP("Row:"), new Vistrel::CLineEdit(layoutWidget), "m_pEditRow");
    m_pEditColumn =
        AddRow(grid, "label_8", QT_TR_NOOP("Column:"), new Vistrel::CLineEdit(layoutWidget), "m_pEditColumn");
    m_pComboxProportion = AddRow(grid, "m_pLabelProportion", QT_TR_NOOP("Proportion:"),
                                 new Vistrel::CComboBox(layoutWidget), "m_pComboxProportion");
    m_pCheckBoxDevice = new Vistrel::CCheckBox(tr("Relate to device"), layoutWidget);
    m_pCheckBoxDevice->setObjectName("m_pCheckBoxDevice");
    m_pComboxDevie = new Vistrel::CComboBox(layoutWidget);
    m_pComboxDevie->setObjectName("m_pComboxDevie");
    m_pComboxDevie->setFixedHeight(FieldHeight);
    m_pComboxDevie->setMaximumWidth(FieldMaximumWidth);
    const int row = grid->rowCount();
    grid->addWidget(m_pCheckBoxDevice, row, 0);
    grid->addWidget(m_pComboxDevie, row, 1);
    QWidget::setTabOrder(m_pLineEditName, m_pEditRow);
    QWidget::setTabOrder(m_pEditRow, m_pEditColumn);

    auto* column = new QVBoxLayout(widget);
    column->addWidget(m_pLabelTitle);
    column->addWidget(m_pFrameWallArea, 1);
    column->addWidget(layoutWidget, 0, Qt::AlignHCenter);
}

template <class Field>
Field* CAddVideoWall::AddRow(QGridLayout* grid, const char* labelName, const char* labelText, Field* field,
                             const char* name)
{
    auto* label = new QLabel(tr(labelText), grid->parentWidget());
    label->setObjectName(labelName);
    label->setMinimumWidth(LabelMinimumWidth);
    label->setMaximumWidth(LabelMaximumWidth);
    field->setObjectName(name);
    field->setFixedHeight(FieldHeight);
    field->setMaximumWidth(FieldMaximumWidth);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

}  // namespace Forms

CAddVideoWallDialog::CAddVideoWallDialog(QWidget* parent, TVWallParamForAdd* param)
    : CBaseDialogWithBottom(parent)
    , m_pParam(param)
{
    SetCloseBtnVisible(true);
    m_pForm = std::make_unique<Forms::CAddVideoWall>(GetSetUpUiWidget());
    m_pForm->m_pEditRow->setMaxLength(CountMaxLength);
    m_pForm->m_pEditRow->setValidator(new Vistrel::CIntValidator(1, MaxRows, this));
    m_pForm->m_pEditColumn->setMaxLength(CountMaxLength);
    m_pForm->m_pEditColumn->setValidator(new Vistrel::CIntValidator(1, MaxColumns, this));
    m_pForm->m_pLineEditName->setValidator(new Vistrel::CRegExpValidator(Vistrel::CRegExpValidator::Kind::Name, this));
    for (const ProportionItem& item : ProportionItems)
        m_pForm->m_pComboxProportion->addItem(tr(item.text), static_cast<int>(item.proportion));
    m_pForm->m_pFrameWallArea->SetRowColumn(MaxRows, MaxColumns);

    const auto range = [](int most) { return tr("from") + "1" + tr("to") + QString::number(most); };
    m_pForm->m_pEditRow->setToolTip(tr("Row Count ranges ") + range(MaxRows));
    m_pForm->m_pEditColumn->setToolTip(tr("Column Count ranges ") + range(MaxColumns));
    if (IsAdding()) {
        ShowCounts(NewWallSide, NewWallSide);
        m_pForm->m_pLineEditName->setText(QString("%1 x %2").arg(NewWallSide).arg(NewWallSide));
    } else {
        ShowCounts(m_pParam->rows, m_pParam->columns);
        m_pForm->m_pLineEditName->setText(m_pParam->name);
        m_pForm->m_pComboxProportion->setCurrentIndex(
            m_pForm->m_pComboxProportion->findData(static_cast<int>(m_pParam->proportion)));
    }
    // Nothing fills the device list, so the choice to relate the wall to a device is never offered.
    m_pForm->m_pCheckBoxDevice->setHidden(m_pForm->m_pComboxDevie->count() == 0 || !IsAdding());

    ReConnect(GetConfirmBtn(), this, &CAddVideoWallDialog::OnAddDevice);
    connect(m_pForm->m_pFrameWallArea, &CVirtualScreenFrame::SignalSelectedRowColumn, this,
            &CAddVideoWallDialog::OnSelectedRowColumn);
    connect(m_pForm->m_pEditRow, &QLineEdit::textChanged, this, &CAddVideoWallDialog::OnEditRowChanged);
    connect(m_pForm->m_pEditColumn, &QLineEdit::textChanged, this, &CAddVideoWallDialog::OnEditColChanged);
    connect(m_pForm->m_pCheckBoxDevice, &QCheckBox::stateChanged, this, &CAddVideoWallDialog::OnCheckDevice);
    connect(m_pForm->m_pComboxDevie, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CAddVideoWallDialog::OnCurrentDeviceChanged);

    m_pForm->m_pLineEditName->setFocus();
    m_pForm->m_pLabelTitle->setText(tr("select rows and columns by mouse"));
    m_pForm->m_pComboxDevie->hide();
    resize(DialogSize);
}

CAddVideoWallDialog::~CAddVideoWallDialog() = default;

void CAddVideoWallDialog::ShowCounts(int rows, int columns)
{
    m_pForm->m_pEditRow->setText(QString::number(rows));
    m_pForm->m_pEditColumn->setText(QString::number(columns));
    m_pForm->m_pFrameWallArea->SetSelectedRowColumn(rows, columns);
}

void CAddVideoWallDialog::OnSelectedRowColumn(int iRow, int iColumn)
{
    const QSignalBlocker rowBlocker(m_pForm->m_pEditRow);
    const QSignalBlocker columnBlocker(m_pForm->m_pEditColumn);
    m_pForm->m_pEditRow->setText(QString::number(iRow));
    m_pForm->m_pEditColumn->setText(QString::number(iColumn));
    if (IsAdding())
        m_pForm->m_pLineEditName->setText(QString("%1 x %2").arg(iRow).arg(iColumn));
}

void CAddVideoWallDialog::OnEditRowChanged(const QString& /*strRow*/)
{
    MarkTypedCounts();
}

void CAddVideoWallDialog::OnEditColChanged(const QString& /*strCol*/)
{
    MarkTypedCounts();
}

void CAddVideoWallDialog::MarkTypedCounts()
{
    m_pForm->m_pFrameWallArea->SetSelectedRowColumn(CountOf(m_pForm->m_pEditRow), CountOf(m_pForm->m_pEditColumn));
}

void CAddVideoWallDialog::OnCheckDevice(int iState)
{
    m_pForm->m_pComboxDevie->setVisible(iState == Qt::Checked);
}

void CAddVideoWallDialog::OnAddDevice()
{
    const QString name = StoredName(m_pForm->m_pLineEditName->text(), MaxWallNameBytes);
    m_pParam->rows = CountOf(m_pForm->m_pEditRow);
    m_pParam->columns = CountOf(m_pForm->m_pEditColumn);
    m_pParam->proportion = static_cast<AspectMode>(m_pForm->m_pComboxProportion->currentData().toInt());

    if (!CheckInput(name))
        return;

    if (IsAdding() && m_pForm->m_pCheckBoxDevice->isChecked()) {
        m_pParam->relatedDevice = ScreenControllerWallDeviceID;
        SetWallMode();
    } else if (!IsAdding() && m_pParam->relatedDevice != DecoderWallDeviceID) {
        SetWallMode();
    }
    m_pParam->name = name;
    accept();
}

bool CAddVideoWallDialog::CheckInput(const QString& name)
{
    if (name.isEmpty())
        return Refuse(m_pForm->m_pLineEditName, tr("TV wall name cannot be empty."));
    if (IsNameTaken(name))
        return Refuse(m_pForm->m_pLineEditName, tr("TV wall name is existed."));
    if (m_pParam->rows * m_pParam->columns > MaxMonitors)
        return Refuse(m_pForm->m_pEditColumn, tr("TV wall monitors  can not more than 100."));
    if (m_pParam->rows < 1 || m_pParam->rows > MaxRows)
        return Refuse(m_pForm->m_pEditRow, tr("Row Count ranges could be from 1 to ") + QString::number(MaxRows));
    if (m_pParam->columns < 1 || m_pParam->columns > MaxColumns)
        return Refuse(m_pForm->m_pEditColumn,
                      tr("Column Count ranges could be from 1 to ") + QString::number(MaxColumns));
    return true;
}

bool CAddVideoWallDialog::IsNameTaken(const QString& name) const
{
    return std::ranges::any_of(CTVWallMgr::Instance()->GetAllWalls(), [&](const auto& wall) {
        const QString wallName = Vistrel::ConvertToUnicode(wall->GetName());
        const bool isThisWall = !IsAdding() && wallName == m_pParam->name;
        return !isThisWall && wallName == name;
    });
}

bool CAddVideoWallDialog::Refuse(QWidget* field, const QString& message)
{
    field->setFocus();
    Vistrel::CToolTip::ShowText(field, message);
    return false;
}

void CAddVideoWallDialog::SetWallMode()
{
    // The same controller that the wall tab tells about the wall afterwards.
    const Fundal::CRefPtr<CBaseResource> resource =
        CResourceMgr::Instance()->GetResource(CVideoWallTab::ScreenControllerKey());
    if (!resource)
        return;

    const Tarvex::ScreenSize unit =
        resource->GetUnitScreenSize().value_or(Tarvex::ScreenSize{.width = DefaultUnitSide, .height = DefaultUnitSide});
    Ortelink::WallModeCfg mode;
    mode.enabled = 1;
    mode.rect.width = static_cast<std::uint32_t>(m_pParam->columns) * unit.width;
    mode.rect.height = static_cast<std::uint32_t>(m_pParam->rows) * unit.height;
    // The device registered under the key is the one to tell.
    if (!VideoWallForSDK::CVideoWallDecoder::SetWallMode(resource->GetLoginID(), WallModeChannel, mode))
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Set wallmode failed."), this);
}

}  // namespace Vorlane

#include "moc_AddVideoWallDialog.cpp"
