#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>

/// The styled widgets. Their look comes from the theme, so most of them are Qt's own.
namespace Vistrel {

using CCheckBox = QCheckBox;
using CDateTimeEdit = QDateTimeEdit;
using CLineEdit = QLineEdit;
using CPushButton = QPushButton;
using CRadioButton = QRadioButton;
using CTabWidget = QTabWidget;
using CToolPushButton = QPushButton;
using CValidateLineEdit = QLineEdit;

class CPasswordLineEdit : public QLineEdit {
public:
    explicit CPasswordLineEdit(QWidget* parent = nullptr);
};

/// Shows hours, minutes and seconds in every locale.
class CTimeEdit : public QTimeEdit {
public:
    explicit CTimeEdit(QWidget* parent = nullptr);
};

class CComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    void AddItem(const QString& text, const QString& toolTip, const QVariant& value);
};

class CLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

class CSlider : public QSlider {
public:
    using QSlider::QSlider;

    /// Whether the value shows beside the mouse while the handle is dragged.
    void SetToolTipVisible(bool visible) { m_bToolTipVisible = visible; }

protected:
    void sliderChange(SliderChange change) override;

private:
    bool m_bToolTipVisible = false;
};

/// An editor of plain text.
class CTextEdit : public QTextEdit {
public:
    explicit CTextEdit(QWidget* parent = nullptr);

    /// What is entered beyond this many characters is dropped.
    void SetMaxLength(int length) { m_maxLength = length; }

private:
    void DropExcess();

    int m_maxLength = INT_MAX;
};

}  // namespace Vistrel
