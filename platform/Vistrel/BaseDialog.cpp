/*
 * Builds a frameless modal dialog from stacked rows: a title bar, a content widget that takes the
 * spare height and, in the derived class, a row of buttons. The base constructor creates the
 * column layout, and the derived one appends its bar to it. Key presses run from the derived
 * handler through the base to QDialog, with Return taken out on the way. Button clicks end in
 * accept() or reject() unless a caller rewires them with ReConnect().
 */
#include "Vistrel/BaseDialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QWindow>

namespace Vistrel {
namespace {

constexpr int TitleBarHeight = 30;
constexpr int BottomBarHeight = 40;
constexpr int BarMargin = 10;
constexpr int ButtonHeight = 26;

QWidget* NewBar(const char* name, int height, QWidget* parent)
{
    auto* bar = new QFrame(parent);
    bar->setObjectName(name);
    bar->setFixedHeight(height);
    (new QHBoxLayout(bar))->setContentsMargins(BarMargin, 0, BarMargin, 0);
    return bar;
}

QPushButton* AppendButton(const char* name, const QString& text, QWidget* bar)
{
    auto* button = new QPushButton(text, bar);
    button->setObjectName(name);
    button->setMinimumHeight(ButtonHeight);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    bar->layout()->addWidget(button);
    return button;
}

}  // namespace

void CWidgetSizeFactory::ShowNormal(QWidget* window, const QSize& size)
{
    // Equal limits are what setFixedSize() leaves behind. A plain resize() would be held to the
    // old size by them.
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(size);
    else
        window->resize(size);
}

CBaseDialog::CBaseDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_pTitleBar(NewBar("dialogTitleBar", TitleBarHeight, this))
    , m_pTitle(new QLabel(m_pTitleBar))
    , m_pCloseButton(new QToolButton(m_pTitleBar))
    , m_pContent(new QWidget(this))
{
    setModal(true);
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pCloseButton->setObjectName("dialogCloseButton");
    m_pCloseButton->setIcon(QIcon(":/Vistrel/Dialog/Close.png"));
    m_pCloseButton->setFocusPolicy(Qt::NoFocus);
    // Hidden explicitly, so that showing the dialog does not show the button as well.
    m_pCloseButton->hide();
    connect(m_pCloseButton, &QAbstractButton::clicked, this, &QDialog::reject);
    m_pTitleBar->layout()->addWidget(m_pTitle);
    m_pTitleBar->layout()->addWidget(m_pCloseButton);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);  // Room for the border.
    column->setSpacing(0);
    column->addWidget(m_pTitleBar);
    column->addWidget(m_pContent, 1);
}

void CBaseDialog::SetTitle(const QString& title)
{
    m_pTitle->setText(title);
    setWindowTitle(title);
}

void CBaseDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would press its default button, a second time for a dialog that handles Return itself.
    if (!IsReturnKey(event))
        QDialog::keyPressEvent(event);
}

void CBaseDialog::mousePressEvent(QMouseEvent* event)
{
    // The bar and its label leave presses unhandled, so these arrive here in dialog coordinates,
    // which geometry() uses too. Before the native window exists there is nothing to move.
    if (event->button() == Qt::LeftButton && m_pTitleBar->geometry().contains(event->pos()) && windowHandle())
        windowHandle()->startSystemMove();
}

bool CBaseDialog::IsReturnKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget* parent)
    : CBaseDialog(parent)
    , m_pBottomBar(NewBar("dialogBottomBar", BottomBarHeight, this))
    , m_pLeftButton(AppendButton("dialogLeftButton", {}, m_pBottomBar))
    , m_pConfirmButton(AppendButton("dialogConfirmButton", tr("OK"), m_pBottomBar))
    , m_pCancelButton(AppendButton("dialogCancelButton", tr("Cancel"), m_pBottomBar))
{
    // Index 1 is just behind the left button, so that one stays at the left edge while confirm and
    // cancel move to the right.
    static_cast<QBoxLayout*>(m_pBottomBar->layout())->insertStretch(1);
    layout()->addWidget(m_pBottomBar);
    m_pLeftButton->hide();
    m_pConfirmButton->setDefault(true);
    connect(m_pConfirmButton, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(m_pCancelButton, &QAbstractButton::clicked, this, &QDialog::reject);
}

void CBaseDialogWithBottom::keyPressEvent(QKeyEvent* event)
{
    // click() runs whatever slot is connected now, and does nothing if the button is disabled.
    // With the button hidden, the base class swallows Return.
    if (IsReturnKey(event) && !m_pConfirmButton->isHidden())
        m_pConfirmButton->click();
    else
        CBaseDialog::keyPressEvent(event);
}

}  // namespace Vistrel

#include "moc_BaseDialog.cpp"
