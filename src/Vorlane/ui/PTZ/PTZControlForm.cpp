/*
 * Builds the widgets of the PTZ window, lays them out and stores their pointers in the form's
 * members. Small helpers create a widget under a given parent and set its object name, and for
 * buttons also size and icon. SetupUi uses them to stack the sections in one column: direction
 * pad, lens rows, speed, functions and tabs. It ends with RetranslateUi, which sets the texts and
 * needs the finished widgets. No signals are connected here, so the buttons do nothing until other
 * code connects them.
 */
#include "Vorlane/ui/PTZ/PTZControlForm.h"

#include "Vistrel/Utility.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace Vorlane {

namespace {

constexpr char PTZFolder[] = ":/ZelvoKorr/PTZ/Images/Public/Component/PTZ/";
constexpr QSize ButtonSize{32, 32};
constexpr QSize LensIconSize{21, 21};
constexpr QSize ToolButtonSize{24, 24};

// Takes a bare file name from the PTZ folder and passes the full path through ResourcePath. The
// tool buttons on the tabs give their resource paths directly instead.
QString PTZPicture(const char* name)
{
    return Vistrel::ResourcePath(QLatin1String(PTZFolder) + QLatin1String(name));
}

// With smallIcon the picture is drawn at 21 by 21 in the 32 by 32 button, which leaves a margin
// around it. Without it the icon size stays at the button's default.
Vistrel::CPushButton* MakeButton(QWidget* parent, const char* name, const QString& icon, bool smallIcon = false)
{
    auto* button = new Vistrel::CPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(ButtonSize);
    button->setIcon(QIcon(icon));
    if (smallIcon)
        button->setIconSize(LensIconSize);
    return button;
}

// An empty path leaves the button without an icon. A tool button then shows its text, which is the
// "..." that RetranslateUi sets; with an icon, Qt's default style for tool buttons hides that
// text.
QToolButton* MakeToolButton(QWidget* parent, const char* name, const QString& icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(ToolButtonSize);
    if (!icon.isEmpty())
        button->setIcon(QIcon(icon));
    return button;
}

QFrame* MakeFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    return frame;
}

}  // namespace

// Meant to run once for a window that has no layout yet, since Qt does not replace an existing
// layout when another is constructed on the same widget. The window must not be null.
void CPTZControlClassEx::SetupUi(QFrame* window)
{
    // A name that the caller has already given is kept, so lookups and style rules that use it go
    // on working.
    if (window->objectName().isEmpty())
        window->setObjectName("CPTZControlClassEx");
    window->resize(202, 413);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pContentFrame = MakeFrame(window, "m_pContentFrame");
    outer->addWidget(m_pContentFrame);
    // The sections appear from top to bottom in the order in which they are added to this layout.
    auto* content = new QVBoxLayout(m_pContentFrame);

    frame_12 = MakeFrame(m_pContentFrame, "frame_12");
    auto* pad = new QGridLayout(frame_12);
    // Each entry holds the address of a member, so the loop can create a button and store it in
    // the form in one step. The entries run row by row, and their order decides where a button
    // lands.
    const struct {
        Vistrel::CPushButton** button;
        const char* name;
        const char* icon;
    } padButtons[] = {
        {&m_pBtnLeftUp, "m_pBtnLeftUp", "PtzUpLeft.png"},
        {&m_pBtnUp, "m_pBtnUp", "PtzUp.png"},
        {&m_pBtnRightUp, "m_pBtnRightUp", "PtzUpRight.png"},
        {&m_pBtnLeft, "m_pBtnLeft", "PtzLeft.png"},
        {&m_pBtnMiddle, "m_pBtnMiddle", "Middle.png"},
        {&m_pBtnRight, "m_pBtnRight", "PtzRight.png"},
        {&m_pBtnLeftDown, "m_pBtnLeftDown", "PtzDownLeft.png"},
        {&m_pBtnDown, "m_pBtnDown", "PtzDown.png"},
        {&m_pBtnRightDown, "m_pBtnRightDown", "PtzDownRight.png"},
    };
    // The index gives the place in a grid of three columns: 5 is row 1, column 2, the right arrow,
    // and 4 is the centre. The bound is written out and has to match the number of entries.
    for (int i = 0; i < 9; ++i) {
        *padButtons[i].button = MakeButton(frame_12, padButtons[i].name, PTZPicture(padButtons[i].icon));
        pad->addWidget(*padButtons[i].button, i / 3, i % 3);
    }
    content->addWidget(frame_12);

    frame_13 = MakeFrame(m_pContentFrame, "frame_13");
    auto* lens = new QGridLayout(frame_13);
    // Each row has a plus button, a marker and a minus button. The markers are the members
    // m_pBtnApertureSub_2, _4 and _3, in that order; despite their names they carry the picture of
    // the row's function, not a minus sign.
    const struct {
        Vistrel::CPushButton** add;
        const char* addName;
        Vistrel::CPushButton** marker;
        const char* markerName;
        const char* markerIcon;
        Vistrel::CPushButton** sub;
        const char* subName;
    } lensRows[] = {
        {&m_pBtnFocusDistanceAdd, "m_pBtnFocusDistanceAdd", &m_pBtnApertureSub_2, "m_pBtnApertureSub_2",
         "FocusDistance.png", &m_pBtnFocusDistanceSub, "m_pBtnFocusDistanceSub"},
        {&m_pBtnFocusPointAdd, "m_pBtnFocusPointAdd", &m_pBtnApertureSub_4, "m_pBtnApertureSub_4", "FoucusPoint.png",
         &m_pBtnFocusPointSub, "m_pBtnFocusPointSub"},
        {&m_pBtnApertureAdd, "m_pBtnApertureAdd", &m_pBtnApertureSub_3, "m_pBtnApertureSub_3", "Aperture.png",
         &m_pBtnApertureSub, "m_pBtnApertureSub"},
    };
    for (int row = 0; row < 3; ++row) {
        // Plus and minus get the small icon, the marker between them the default size.
        const auto& line = lensRows[row];
        *line.add = MakeButton(frame_13, line.addName, PTZPicture("AddSpeed.png"), true);
        *line.marker = MakeButton(frame_13, line.markerName, PTZPicture(line.markerIcon));
        *line.sub = MakeButton(frame_13, line.subName, PTZPicture("MinusSpeed.png"), true);
        lens->addWidget(*line.add, row, 0);
        // Column 1 is left unused; the marker sits in column 2 and the minus button in column 3.
        lens->addWidget(*line.marker, row, 2);
        lens->addWidget(*line.sub, row, 3);
    }
    content->addWidget(frame_13);

    m_pFrameSpeed = MakeFrame(m_pContentFrame, "m_pFrameSpeed");
    m_pFrameSpeed->setFixedHeight(26);
    auto* speed = new QHBoxLayout(m_pFrameSpeed);
    label = new QLabel(m_pFrameSpeed);
    label->setObjectName("label");
    label->setPixmap(QPixmap(PTZPicture("MinusSpeed.png")));
    m_pSliderSpeed = new Vistrel::CSlider(Qt::Horizontal, m_pFrameSpeed);
    m_pSliderSpeed->setObjectName("m_pSliderSpeed");
    // Seven speeds, starting at 4, the middle one. The page step is lowered because Qt's default
    // of 10 is wider than the whole range and would carry the slider from 4 straight to an end.
    m_pSliderSpeed->setRange(1, 7);
    m_pSliderSpeed->setPageStep(1);
    m_pSliderSpeed->setValue(4);
    label_2 = new QLabel(m_pFrameSpeed);
    label_2->setObjectName("label_2");
    label_2->setPixmap(QPixmap(PTZPicture("AddSpeed.png")));
    speed->addWidget(label);
    speed->addWidget(m_pSliderSpeed);
    speed->addWidget(label_2);
    content->addWidget(m_pFrameSpeed);

    frame_2 = MakeFrame(m_pContentFrame, "frame_2");
    auto* functions = new QHBoxLayout(frame_2);
    m_pBtnKeyFocus = MakeButton(frame_2, "m_pBtnKeyFocus", PTZPicture("OnekeyFocus.png"), true);
    m_pBtn3D = MakeButton(frame_2, "m_pBtn3D", PTZPicture("Location.png"), true);
    m_pBtnLight = MakeButton(frame_2, "m_pBtnLight", PTZPicture("LightOff.png"), true);
    m_pBtnWiper = MakeButton(frame_2, "m_pBtnWiper", PTZPicture("WiperLeft.png"), true);
    m_pBtnResetPos = MakeButton(frame_2, "m_pBtnResetPos", PTZPicture("ResetMotor.png"), true);
    for (QWidget* button : {m_pBtnKeyFocus, m_pBtn3D, m_pBtnLight, m_pBtnWiper, m_pBtnResetPos})
        functions->addWidget(button);
    content->addWidget(frame_2);

    m_pTabWidget = new Vistrel::CTabWidget(m_pContentFrame);
    m_pTabWidget->setObjectName("m_pTabWidget");
    // The pages are created without a parent and handed to the tab widget by addTab at the end. A
    // page that is not added there would stay outside the window, and RetranslateUi would not find
    // its buttons.
    m_pTabPreset = new QWidget;
    m_pTabPreset->setObjectName("m_pTabPreset");
    auto* presetPage = new QVBoxLayout(m_pTabPreset);
    m_pFramePreset = MakeFrame(m_pTabPreset, "m_pFramePreset");
    auto* presetButtons = new QHBoxLayout(m_pFramePreset);
    m_pBtnPresetRun = MakeToolButton(m_pFramePreset, "m_pBtnPresetRun",
                                     ":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/PlaySmall.png");
    m_pBtnPresetEdit =
        MakeToolButton(m_pFramePreset, "m_pBtnPresetEdit", ":/ZelvoKorr/Icon/Images/Public/Icon/Modify.png");
    m_pBtnPresetRemove =
        MakeToolButton(m_pFramePreset, "m_pBtnPresetRemove", ":/ZelvoKorr/Icon/Images/Public/Icon/Remove.png");
    for (QWidget* button : {m_pBtnPresetRun, m_pBtnPresetEdit, m_pBtnPresetRemove})
        presetButtons->addWidget(button);
    m_pTreeViewPreset = new Vistrel::CTableWidget(m_pTabPreset);
    m_pTreeViewPreset->setObjectName("m_pTreeViewPreset");
    presetPage->addWidget(m_pFramePreset);
    presetPage->addWidget(m_pTreeViewPreset);

    // This is the pattern page, the second tab. Unlike the other two it has a row of buttons but
    // no table.
    tab_2 = new QWidget;
    tab_2->setObjectName("tab_2");
    auto* patternPage = new QVBoxLayout(tab_2);
    m_pFramePattern = MakeFrame(tab_2, "m_pFramePattern");
    auto* patternButtons = new QHBoxLayout(m_pFramePattern);
    m_pBtnPatternRun =
        MakeToolButton(m_pFramePattern, "m_pBtnPatternRun", ":/ZelvoKorr/Icon/Images/Public/Icon/Play.png");
    m_pBtnPatternStop = MakeToolButton(m_pFramePattern, "m_pBtnPatternStop",
                                       ":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/Stop-Viewing.png");
    // No icon is given, so this button shows its text; the three patrol buttons below are made the
    // same way.
    m_pBtnPatternStart = MakeToolButton(m_pFramePattern, "m_pBtnPatternStart", {});
    m_pBtnPatternEnd =
        MakeToolButton(m_pFramePattern, "m_pBtnPatternEnd", ":/ZelvoKorr/Icon/Images/Public/Icon/Save.png");
    for (QWidget* button : {m_pBtnPatternRun, m_pBtnPatternStop, m_pBtnPatternStart, m_pBtnPatternEnd})
        patternButtons->addWidget(button);
    patternPage->addWidget(m_pFramePattern);

    m_pTabCruise = new QWidget;
    m_pTabCruise->setObjectName("m_pTabCruise");
    auto* patrolPage = new QVBoxLayout(m_pTabCruise);
    m_pFramePatrol = MakeFrame(m_pTabCruise, "m_pFramePatrol");
    auto* patrolButtons = new QHBoxLayout(m_pFramePatrol);
    m_pComboPatrol = new Vistrel::CComboBox(m_pFramePatrol);
    m_pComboPatrol->setObjectName("m_pComboPatrol");
    m_pComboPatrol->setFixedWidth(120);
    m_pBtnPatrolRun = MakeToolButton(m_pFramePatrol, "m_pBtnPatrolRun", {});
    m_pBtnPatrolStop = MakeToolButton(m_pFramePatrol, "m_pBtnPatrolStop", {});
    m_pBtnPatrolEdit = MakeToolButton(m_pFramePatrol, "m_pBtnPatrolEdit", {});
    // The list type is spelled out because a combo box and tool buttons have different pointer
    // types, from which a plain braced list could not deduce one.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_pComboPatrol, m_pBtnPatrolRun, m_pBtnPatrolStop, m_pBtnPatrolEdit})
        patrolButtons->addWidget(widget);
    m_pTreeViewPatrol = new Vistrel::CTableWidget(m_pTabCruise);
    m_pTreeViewPatrol->setObjectName("m_pTreeViewPatrol");
    patrolPage->addWidget(m_pFramePatrol);
    patrolPage->addWidget(m_pTreeViewPatrol);

    // RetranslateUi sets the titles by index, so this order has to agree with it: 0 preset, 1
    // pattern, 2 patrol. The titles are empty until then.
    m_pTabWidget->addTab(m_pTabPreset, {});
    m_pTabWidget->addTab(tab_2, {});
    m_pTabWidget->addTab(m_pTabCruise, {});
    content->addWidget(m_pTabWidget);

    // Has to come last, because it looks up the tabs and searches the window for buttons that must
    // already be in it.
    RetranslateUi(window);
}

// Can run again to renew the texts, for instance after a change of language, as it creates
// nothing. SetupUi must have run before, or m_pTabWidget is still null.
void CPTZControlClassEx::RetranslateUi(QFrame* window)
{
    window->setWindowTitle(tr("CPTZControlWnd"));
    m_pTabWidget->setTabText(0, tr("Preset"));
    m_pTabWidget->setTabText(1, tr("Pattern"));
    m_pTabWidget->setTabText(2, tr("Patrol"));
    // The search goes through all levels below the window, so it reaches the buttons on the tab
    // pages too. A tool button added later with a text of its own would have it overwritten here.
    for (QToolButton* button : window->findChildren<QToolButton*>())
        button->setText(QStringLiteral("..."));
    // Push buttons are left without text, so that they show just their icons.
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->setText({});
}

}  // namespace Vorlane
