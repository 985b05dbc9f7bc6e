#include "Quintar/InformationMgr.h"

#include "Fundal/Log.h"
#include "Quintar/InformationPopup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>

namespace Quintar {

namespace {

constexpr int MessagesKept = 256;

}  // namespace

CInformationMgr::CInformationMgr() = default;
CInformationMgr::~CInformationMgr() = default;

void CInformationMgr::ShowInformationAtScreenRightBottom(const QString& text, const QWidget* parent, TextKind kind)
{
    Show(text, kind, {}, parent);
}

void CInformationMgr::ShowLastErrorInfo(const QString& error, const QString& name, const QString& operation,
                                        const QWidget* parent)
{
    QStringList parts{name.isEmpty() ? name : name + ':', operation, error};
    parts.removeAll({});
    ShowInformationAtScreenRightBottom(parts.join(' '), parent);
}

void CInformationMgr::ShowInfoAtRightBottomANDAddEvent(const QString& text, const QWidget* parent)
{
    LOG_WARN("%s", qUtf8Printable(text));
    ShowInformationAtScreenRightBottom(text, parent);
}

void CInformationMgr::ShowSnapshotAtScreenRightBottom(const QString& picturePath, const QWidget* parent)
{
    Show(picturePath, TextKind::FilePath, QPixmap(picturePath), parent);
}

void CInformationMgr::Show(const QString& text, TextKind kind, const QPixmap& picture, const QWidget* parent)
{
    if (text.isEmpty())
        return;
    if (m_messages.size() == MessagesKept)
        m_messages.removeFirst();
    m_messages << text;

    if (!m_pPopup)
        m_pPopup = std::make_unique<CInformationPopup>();
    const QString title = kind == TextKind::FilePath ? QCoreApplication::translate("CInformationMgr", "Saved")
                                                     : QCoreApplication::translate("CInformationMgr", "Information");
    m_pPopup->Add({title, text, picture}, parent ? parent->screen() : QGuiApplication::primaryScreen());
}

}  // namespace Quintar
