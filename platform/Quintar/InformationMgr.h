#pragma once

#include "Vistrel/Singleton.h"

#include <QString>
#include <QStringList>

#include <memory>

class QPixmap;
class QWidget;

namespace Quintar {

class CInformationPopup;

/// Messages that appear at the bottom right of the screen that shows their parent, and go away by themselves.
class CInformationMgr : public Vistrel::CUiSingleton<CInformationMgr> {
public:
    enum class TextKind { Message, FilePath };

    CInformationMgr();
    ~CInformationMgr();

    /// The text is plain, never markup. An empty one is not shown.
    void ShowInformationAtScreenRightBottom(const QString& text, const QWidget* parent,
                                            TextKind kind = TextKind::Message);
    /// Shows "<name>: <operation> <error>", without the parts that are empty.
    void ShowLastErrorInfo(const QString& error, const QString& name, const QString& operation, const QWidget* parent);
    /// Also keeps the text in the client's log.
    void ShowInfoAtRightBottomANDAddEvent(const QString& text, const QWidget* parent);
    /// The picture in small, over its path.
    void ShowSnapshotAtScreenRightBottom(const QString& picturePath, const QWidget* parent);

    /// The texts and paths shown lately, oldest first.
    QStringList GetMessages() const { return m_messages; }
    QString GetLastMessage() const { return m_messages.value(m_messages.size() - 1); }
    void ClearMessages() { m_messages.clear(); }

private:
    void Show(const QString& text, TextKind kind, const QPixmap& picture, const QWidget* parent);

    QStringList m_messages;
    std::unique_ptr<CInformationPopup> m_pPopup;
};

}  // namespace Quintar
