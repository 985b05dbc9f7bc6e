#pragma once

#include <QWidget>

class QLabel;

/// The guide's tip bubble: a text on a speech-bubble picture, sized to the text.
class CGuideWidget : public QWidget {
public:
    explicit CGuideWidget(QWidget* parent);

    /// Keeps the text and sizes the bubble for it: 180 wide, one line of 20 pixels for each 160 pixels of text.
    void SetText(const QString& text);
    const QString& GetText() const { return m_text; }
    /// Puts the kept text on the bubble and shows it.
    void ShowGuideTip();

    QLabel* GetLabel() const { return m_plabel; }

private:
    QString m_text;
    QLabel* m_plabel;
};
