#pragma once

#include <QFrame>

/// A frame covered by a picture, stretched to its size.
class CGuideFrame : public QFrame {
public:
    explicit CGuideFrame(QWidget* parent);

    void SetPicture(const QString& path) { m_picturePath = path; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picturePath;
};
