#include "Vorlane/ui/Dialogs/BackgroundCfgExForm.h"

#include "Vistrel/PathComboBox.h"
#include "Vistrel/Widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Vorlane::Forms {
namespace {

constexpr QSize FormSize{330, 399};
constexpr int FieldHeight = 26;

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

}  // namespace

BackgroundCfgEx::BackgroundCfgEx(QWidget* widget)
    : m_pLabel_Matrix(Named(new QLabel(tr("Matrix:"), widget), "m_pLabel_Matrix"))
    , m_plineEdit_Name(Named(new QLineEdit(widget), "m_plineEdit_Name"))
    , m_pLabel_FilePath(Named(new QLabel(tr("File Path:"), widget), "m_pLabel_FilePath"))
    , m_pComboBox_FilePath(Named(new Vistrel::CPathComboBox(widget), "m_pComboBox_FilePath"))
    , m_pLabel_Index(Named(new QLabel(tr("Index:"), widget), "m_pLabel_Index"))
    , m_pComboBox_Index(Named(new Vistrel::CComboBox(widget), "m_pComboBox_Index"))
    , m_pBtn_Upload(Named(new QPushButton(tr("Upload"), widget), "m_pBtn_Upload"))
    , m_pBtn_Show(Named(new QPushButton(tr("Show"), widget), "m_pBtn_Show"))
    , m_pBtn_Hide(Named(new QPushButton(tr("Hide"), widget), "m_pBtn_Hide"))
    , m_pLabelPic(Named(new QLabel(widget), "m_pLabelPic"))
{
    if (widget->objectName().isEmpty())
        widget->setObjectName("BackgroundCfgEx");
    widget->setWindowTitle(tr("Form"));
    widget->resize(FormSize);

    m_plineEdit_Name->setEnabled(false);
    m_plineEdit_Name->setFixedHeight(FieldHeight);
    m_pComboBox_FilePath->setMinimumHeight(FieldHeight);
    m_pComboBox_Index->setMinimumHeight(FieldHeight);
    m_pLabelPic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* outer = Named(new QGridLayout(widget), "gridLayout_2");
    auto* grid = Named(new QGridLayout, "gridLayout");
    grid->addWidget(m_pLabel_Matrix, 0, 0);
    grid->addWidget(m_plineEdit_Name, 0, 1, 1, 2);
    grid->addWidget(m_pLabel_FilePath, 1, 0);
    grid->addWidget(m_pComboBox_FilePath, 1, 1, 1, 2);
    grid->addWidget(m_pLabel_Index, 2, 0);
    grid->addWidget(m_pComboBox_Index, 2, 1, 1, 2);
    grid->addWidget(m_pBtn_Upload, 4, 2);
    grid->addWidget(m_pBtn_Show, 5, 1);
    grid->addWidget(m_pBtn_Hide, 5, 2);
    outer->addLayout(grid, 0, 0);
    outer->addWidget(m_pLabelPic, 1, 0);

    QWidget::setTabOrder(m_pComboBox_FilePath, m_pComboBox_Index);
    QWidget::setTabOrder(m_pComboBox_Index, m_pBtn_Upload);
    QWidget::setTabOrder(m_pBtn_Upload, m_pBtn_Show);
    QWidget::setTabOrder(m_pBtn_Show, m_pBtn_Hide);
}

}  // namespace Vorlane::Forms
