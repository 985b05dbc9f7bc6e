#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include <vector>

/// One line of pictures.txt, which explains the fields.
struct Picture {
    QString path;
    QSize size;
    QString drawing;
    QColor colour;
    QColor panel;
    int glyphSize = 0;
    bool atRightEnd = false;
    QString badge;
};

/// Throws std::runtime_error, naming the line, for a table that it cannot read.
std::vector<Picture> readPictureTable(const QString& path);

/// "3x4" as it stands, and "3" as a square.
QSize parseSize(const QString& text);
