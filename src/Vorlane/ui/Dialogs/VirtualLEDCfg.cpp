#include "Vorlane/ui/Dialogs/VirtualLEDCfg.h"

#include "Fundal/Error.h"
#include "Fundal/StringUtil.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/ToolTip.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/ui/Dialogs/DeviceText.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QGridLayout>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace Vorlane {
namespace {

using namespace Ortelink;

constexpr QSize DialogSize{400, 400};
constexpr int RowHeight = 24;
constexpr std::uint32_t DefaultMaxTextLength = 128;

/// What the device says its LED takes of a text, in bytes. No text at all, or more than the record's field holds, is
/// no figure that an edit can keep to: the usual length stands instead.
std::uint32_t MaxTextLength(std::optional<std::uint32_t> reported)
{
    constexpr std::size_t FieldBytes = std::tuple_size_v<decltype(VirtualLEDCfg::text)>;
    if (!reported || *reported == 0 || *reported > FieldBytes)
        return DefaultMaxTextLength;
    return *reported;
}

/// A name of the device's ability and the byte that stands for it.
struct Option {
    const char* name;
    const char* text;
    std::uint8_t value;
};

constexpr std::array DisplayModes{Option{"transparent", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "transparent"), 1},
                                  Option{"translucent", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "translucent"), 2},
                                  Option{"cover", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "cover"), 3}};
constexpr std::array MoveModes{Option{"normal", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "normal"), 1},
                               Option{"smooth", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "smooth"), 2},
                               Option{"static", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "static"), 3}};
/// What a device that names no move modes offers.
constexpr std::array FallbackMoveModes{Option{"", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "Normal"), 1},
                                       Option{"", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "Smooth"), 2}};
constexpr std::array MoveDirections{
    Option{"lefttoright", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "lefttoright"), 0},
    Option{"righttoleft", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "righttoleft"), 2},
    Option{"toptobottom", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "toptobottom"), 3},
    Option{"bottomtotop", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "bottomtotop"), 4}};
constexpr std::array MoveSpeeds{Option{"speed1", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "speed1"), 1},
                                Option{"speed2", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "speed2"), 2}};
constexpr std::array FontSizes{Option{"1times", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "1times"), 1},
                               Option{"2times", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "2times"), 2},
                               Option{"4times", QT_TRANSLATE_NOOP("Vorlane::CVirtualLEDCfg", "4times"), 3}};

QString Translated(const char* text)
{
    return QCoreApplication::translate("Vorlane::CVirtualLEDCfg", text);
}

void AddOptions(QComboBox* combo, std::span<const Option> options)
{
    for (const Option& option : options)
        combo->addItem(Translated(option.text), option.value);
}

/// The options that the device names, in its order. False when it names none at all.
bool FillCombo(QComboBox* combo, const Tarvex::OptionNames& names, std::span<const Option> options)
{
    combo->clear();
    if (!names)
        return false;
    for (const std::string& name : *names) {
        const auto known = std::ranges::find_if(options, [&](const Option& option) { return name == option.name; });
        if (known != options.end())
            combo->addItem(Translated(known->text), known->value);
    }
    return true;
}

/// The fields of the form show the LED's values; one that no item carries selects nothing.
void Select(QComboBox* combo, std::uint8_t value)
{
    combo->setCurrentIndex(combo->findData(static_cast<int>(value), Qt::UserRole, Qt::MatchExactly));
}

/// A value that none of the items carries stays as the device had it, and so does that of a hidden field.
template <class Byte>
void Take(const QComboBox* combo, Byte& value)
{
    if (!combo->isHidden() && combo->currentIndex() >= 0)
        value = static_cast<Byte>(combo->currentData().toInt());
}

QColor ColorOf(const LEDColor& color)
{
    return QColor(color.red, color.green, color.blue, 255);
}

void SetColor(LEDColor& color, const QColor& value)
{
    color.red = static_cast<std::uint8_t>(value.red());
    color.green = static_cast<std::uint8_t>(value.green());
    color.blue = static_cast<std::uint8_t>(value.blue());
}

QColor SwatchColor(const QLineEdit* swatch)
{
    return swatch->palette().color(QPalette::Base);
}

void SetSwatchColor(QLineEdit* swatch, const QColor& color)
{
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Base, color);
    swatch->setPalette(palette);
    swatch->update();
}

/// Of a screen controller, whose LED window is as high as its font needs.
std::uint32_t HeightOf(LEDFontSize size)
{
    switch (size) {
    case LEDFontSize::TwoTimes:
        return 256;
    case LEDFontSize::FourTimes:
        return 512;
    default:
        return 128;
    }
}

struct VirtualLEDCfgForm {
    Q_DECLARE_TR_FUNCTIONS(VirtualLEDCfg)

public:
    QGridLayout* grid;
    Vistrel::CTextEdit* text;
    QComboBox* displayMode;
    QComboBox* moveMode;
    QComboBox* moveDirection;
    QComboBox* moveSpeed;
    QComboBox* fontSize;
    QLabel* moveDirectionLabel;
    QLabel* moveSpeedLabel;
    QLineEdit* fontColor;
    QLineEdit* backgroundColor;
    QPushButton* fontColorButton;
    QPushButton* backgroundColorButton;

    explicit VirtualLEDCfgForm(QWidget* form)
        : grid(new QGridLayout(form))
    {
        form->setObjectName("VirtualLEDCfg");
        text = new Vistrel::CTextEdit(form);
        text->setObjectName("m_pTextEditVirtualLEDText");
        AddLabel(0, "m_pLabelName", QT_TR_NOOP("Context"));
        grid->addWidget(text, 0, 1, 1, 2);
        displayMode = AddCombo(1, "m_pLabelDisplayMode", QT_TR_NOOP("Display Mode"), "m_pComboBoxDisplayMode");
        moveMode = AddCombo(2, "m_pLabelMoveMode", QT_TR_NOOP("Move Mode"), "m_pComboBoxMoveMode");
        moveDirection = AddCombo(3, "m_pLabelMoveDirection", QT_TR_NOOP("Move Direction"), "m_pComboBoxMoveDirection");
        moveDirectionLabel = Label(3);
        moveSpeed = AddCombo(4, "m_pLabelMoveSpeed", QT_TR_NOOP("Move Speed"), "m_pComboBoxMoveSpeed");
        moveSpeedLabel = Label(4);
        fontSize = AddCombo(5, "m_pLabelFontSize", QT_TR_NOOP("Font size"), "m_pComboBoxFontSize");
        fontColor = AddColor(6, "m_pLabelFontColor", QT_TR_NOOP("Font Color"), "m_pLineEditFontColor",
                             "m_PushButtonFontColor", fontColorButton);
        backgroundColor = AddColor(7, "m_pLabelBackgroundColor", QT_TR_NOOP("Background Color"),
                                   "m_pLineEditBackgroundColor", "m_PushButtonBackgroundColor", backgroundColorButton);
        Label(7)->setMinimumWidth(100);
        backgroundColorButton->setMinimumWidth(80);
        grid->setColumnStretch(1, 1);
        grid->setRowStretch(0, 1);
        QWidget* order[] = {text,     displayMode, moveMode,        moveDirection,   moveSpeed,
                            fontSize, fontColor,   fontColorButton, backgroundColor, backgroundColorButton};
        for (std::size_t i = 1; i < std::size(order); ++i)
            QWidget::setTabOrder(order[i - 1], order[i]);
    }

    QLabel* Label(int row) const { return qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget()); }

    void AddLabel(int row, const char* name, const char* text)
    {
        // The toolkit's labels keep the bare text and the punctuation apart.
        auto* label = new Vistrel::CLabel(tr(text) + ":", grid->parentWidget());
        label->setObjectName(name);
        label->setProperty("strPunctuation", ":");
        label->setProperty("strText", tr(text));
        grid->addWidget(label, row, 0);
    }

    QComboBox* AddCombo(int row, const char* labelName, const char* text, const char* name)
    {
        AddLabel(row, labelName, text);
        auto* combo = new Vistrel::CComboBox(grid->parentWidget());
        combo->setObjectName(name);
        combo->setMinimumHeight(RowHeight);
        grid->addWidget(combo, row, 1, 1, 2);
        return combo;
    }

    QLineEdit* AddColor(int row, const char* labelName, const char* text, const char* name, const char* buttonName,
                        QPushButton*& button)
    {
        AddLabel(row, labelName, text);
        auto* swatch = new Vistrel::CLineEdit(grid->parentWidget());
        swatch->setObjectName(name);
        swatch->setFixedHeight(RowHeight);
        swatch->setEnabled(false);
        button = new Vistrel::CPushButton(tr("Change Color"), grid->parentWidget());
        button->setObjectName(buttonName);
        button->setFixedHeight(RowHeight);
        grid->addWidget(swatch, row, 1);
        grid->addWidget(button, row, 2);
        return swatch;
    }
};

}  // namespace

CVirtualLEDCfg::CVirtualLEDCfg(QWidget* parent)
    : CBaseDialogWithBottom(parent)
{
    VirtualLEDCfgForm form(GetSetUpUiWidget());
    m_pTextEditVirtualLEDText = form.text;
    m_pComboBoxDisplayMode = form.displayMode;
    m_pComboBoxMoveMode = form.moveMode;
    m_pComboBoxMoveDirection = form.moveDirection;
    m_pComboBoxMoveSpeed = form.moveSpeed;
    m_pComboBoxFontSize = form.fontSize;
    m_pLabelMoveDirection = form.moveDirectionLabel;
    m_pLabelMoveSpeed = form.moveSpeedLabel;
    m_pLineEditFontColor = form.fontColor;
    m_pLineEditBackgroundColor = form.backgroundColor;
    m_PushButtonFontColor = form.fontColorButton;
    m_PushButtonBackgroundColor = form.backgroundColorButton;
    m_pText = new CDeviceText(m_pTextEditVirtualLEDText, DefaultMaxTextLength);
    SetCloseBtnVisible(true);
    // Wider where the texts take more room than the usual font gives them.
    setFixedSize(DialogSize.expandedTo(minimumSizeHint()));
    SetTitle(tr("VirtualLED Settings"));
    ReConnect(GetConfirmBtn(), this, &CVirtualLEDCfg::OnBtnOkClick);
    connect(m_PushButtonFontColor, &QAbstractButton::clicked, this, &CVirtualLEDCfg::OnBtnFontColorClick);
    connect(m_PushButtonBackgroundColor, &QAbstractButton::clicked, this, &CVirtualLEDCfg::OnBtnBackgroundColorClick);
    m_pLabelMoveDirection->setText(tr("Move Direction") + ":");
    m_pLabelMoveSpeed->setText(tr("Move Speed") + ":");
    m_pTextEditVirtualLEDText->setFocus();
}

bool CVirtualLEDCfg::Init(int category, const std::string& virtualLEDGUID)
{
    using namespace Fundal::Error;
    m_category = category;
    const bool displayDevice = category == static_cast<int>(DeviceCategory::Decoder) ||
                               category == static_cast<int>(DeviceCategory::ScreenController);
    auto* devices = CPluginContext::Instance()->GetRuzoDeviceManager();
    const auto led = displayDevice && devices ? devices->GetVirtualLED(virtualLEDGUID) : std::nullopt;
    if (!led)
        return Fail(InvalidParameter);
    m_deviceGUID = led->deviceGUID;
    m_ledNo = led->ledNo;
    const auto resource = CResourceMgr::Instance()->GetResource({led->category, led->deviceGUID});
    if (!resource)
        return Fail(InvalidParameter);

    if (!FillCombo(m_pComboBoxDisplayMode, resource->GetVirtualLEDDisplayModes(), DisplayModes))
        AddOptions(m_pComboBoxDisplayMode, DisplayModes);
    if (!FillCombo(m_pComboBoxMoveMode, resource->GetVirtualLEDMoveModes(), MoveModes))
        AddOptions(m_pComboBoxMoveMode, FallbackMoveModes);
    const bool directions =
        FillCombo(m_pComboBoxMoveDirection, resource->GetVirtualLEDMoveDirections(), MoveDirections);
    m_pComboBoxMoveDirection->setVisible(directions);
    m_pLabelMoveDirection->setVisible(directions);
    const bool speeds = FillCombo(m_pComboBoxMoveSpeed, resource->GetVirtualLEDMoveSpeeds(), MoveSpeeds);
    m_pComboBoxMoveSpeed->setVisible(speeds);
    m_pLabelMoveSpeed->setVisible(speeds);
    if (!FillCombo(m_pComboBoxFontSize, resource->GetVirtualLEDFontSizes(), FontSizes))
        AddOptions(m_pComboBoxFontSize, FontSizes);
    // A character takes at least a byte, so the edit's own limit is the looser one.
    const std::uint32_t maxTextLength = MaxTextLength(resource->GetVirtualLEDMaxTextLen());
    m_pTextEditVirtualLEDText->SetMaxLength(static_cast<int>(maxTextLength));
    m_pText->SetMaxBytes(maxTextLength);
    return InitFromDevice();
}

std::int32_t CVirtualLEDCfg::LoginID() const
{
    return CDisplayDevDataMgr::Instance()->GetLoginID(m_deviceGUID);
}

std::uint32_t CVirtualLEDCfg::GetChannel() const
{
    return OnFirstWall(static_cast<std::uint32_t>(m_ledNo));
}

bool CVirtualLEDCfg::InitFromDevice()
{
    const auto cfg = VideoWallForSDK::CVideoWallDecoder::GetVirtualLEDCfg(LoginID(), GetChannel());
    if (!cfg)
        return false;
    m_pText->Show(Fundal::StringUtil::FieldText(cfg->text));
    Select(m_pComboBoxDisplayMode, static_cast<std::uint8_t>(cfg->displayMode));
    Select(m_pComboBoxMoveMode, static_cast<std::uint8_t>(cfg->moveMode));
    Select(m_pComboBoxFontSize, static_cast<std::uint8_t>(cfg->fontSize));
    Select(m_pComboBoxMoveDirection, static_cast<std::uint8_t>(cfg->moveDirection));
    Select(m_pComboBoxMoveSpeed, static_cast<std::uint8_t>(cfg->moveSpeed));
    SetSwatchColor(m_pLineEditFontColor, ColorOf(cfg->fontColor));
    SetSwatchColor(m_pLineEditBackgroundColor, ColorOf(cfg->backgroundColor));
    m_cfg = *cfg;
    m_readCfg = *cfg;
    return true;
}

void CVirtualLEDCfg::OnBtnOkClick()
{
    const QString text = m_pTextEditVirtualLEDText->toPlainText();
    if (text.isEmpty()) {
        Vistrel::CToolTip::ShowText(m_pTextEditVirtualLEDText, tr("The Content can not be empty."));
        return;
    }
    // A text left as it was read goes back in its own bytes, however little of it the field could show. An edited one
    // is no longer than the device takes; the device shows what the length says, so the length is that of what was
    // written, and nothing of an older, longer text stays behind.
    if (const auto edited = m_pText->Edited()) {
        Fundal::StringUtil::SetFieldText(m_cfg.text, *edited);
        m_cfg.textLength = static_cast<std::uint32_t>(edited->size());
    } else {
        m_cfg.text = m_readCfg.text;
        m_cfg.textLength = m_readCfg.textLength;
    }
    Take(m_pComboBoxDisplayMode, m_cfg.displayMode);
    Take(m_pComboBoxMoveMode, m_cfg.moveMode);
    Take(m_pComboBoxFontSize, m_cfg.fontSize);
    Take(m_pComboBoxMoveDirection, m_cfg.moveDirection);
    Take(m_pComboBoxMoveSpeed, m_cfg.moveSpeed);
    SetColor(m_cfg.fontColor, SwatchColor(m_pLineEditFontColor));
    SetColor(m_cfg.backgroundColor, SwatchColor(m_pLineEditBackgroundColor));
    if (m_category == static_cast<int>(DeviceCategory::ScreenController))
        m_cfg.rect.height = HeightOf(m_cfg.fontSize);
    if (!VideoWallForSDK::CVideoWallDecoder::SetVirtualLEDCfg(LoginID(), GetChannel(), m_cfg)) {
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Save VirtualLED Failed.") + Quintar::CPublicClientController::GetErrorInfo(), this);
        return;
    }
    accept();
}

void CVirtualLEDCfg::OnBtnFontColorClick()
{
    PickColor(m_pLineEditFontColor);
}

void CVirtualLEDCfg::OnBtnBackgroundColorClick()
{
    PickColor(m_pLineEditBackgroundColor);
}

void CVirtualLEDCfg::PickColor(QLineEdit* swatch)
{
    QColorDialog dialog(SwatchColor(swatch), this);
    if (dialog.exec() == QDialog::Accepted)
        SetSwatchColor(swatch, dialog.selectedColor());
}

}  // namespace Vorlane

#include "moc_VirtualLEDCfg.cpp"
