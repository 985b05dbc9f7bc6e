#pragma once

#include <QComboBox>
#include <QFileDialog>

namespace Vistrel {

/// A field for a path, with a button that opens a file dialog. Its current text is the path.
class CPathComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit CPathComboBox(QWidget* parent = nullptr);

    void SetFileMode(QFileDialog::FileMode mode) { m_fileMode = mode; }
    void SetTitle(const QString& title) { m_title = title; }
    void SetFilter(const QString& filter) { m_filter = filter; }

private:
    void Browse();
    void Choose(const QString& path);

    QFileDialog::FileMode m_fileMode = QFileDialog::ExistingFile;
    QString m_title;
    QString m_filter;
};

}  // namespace Vistrel
