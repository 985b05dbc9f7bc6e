/*
 * Pairs an editable path field with a file dialog that opens without blocking; the chosen file
 * comes back by signal and becomes the current text.
 */
#include "Vistrel/PathComboBox.h"

#include <QAction>
#include <QLineEdit>

namespace Vistrel {

CPathComboBox::CPathComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QAction* browse = lineEdit()->addAction(QIcon(":/Vistrel/Edit/Browse.png"), QLineEdit::TrailingPosition);
    browse->setToolTip(tr("Browse"));
    connect(browse, &QAction::triggered, this, &CPathComboBox::Browse);
}

void CPathComboBox::Browse()
{
    auto* dialog = new QFileDialog(this, m_title, currentText(), m_filter);
    // open() returns at once, so the dialog has to delete itself when it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(m_fileMode);
    connect(dialog, &QFileDialog::fileSelected, this, &CPathComboBox::Choose);
    dialog->open();
}

void CPathComboBox::Choose(const QString& path)
{
    // A path already listed is selected again instead of being inserted twice.
    if (findText(path) < 0)
        insertItem(0, path);
    setCurrentIndex(findText(path));
}

}  // namespace Vistrel

#include "moc_PathComboBox.cpp"
