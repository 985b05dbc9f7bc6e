#include "Vistrel/Utility.h"

#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace {

/// The resource paths that the file spells out in full.
QStringList resourcesNamedIn(const QString& file)
{
    static const QRegularExpression path(R"([("](:/?(Zelvo|Vistrel)[\w/\-]+\.(png|gif|qss)))");
    QStringList paths;
    for (auto matches = path.globalMatch(Vistrel::CFile::ReadAll(file)); matches.hasNext();)
        paths.append(matches.next().captured(1));
    return paths;
}

}  // namespace

TEST(Resources, AllThatTheSourcesNameExist)
{
    int named = 0;
    for (const char* folder : {"/src", "/platform", "/host", "/resources/styles"}) {
        for (QDirIterator files(QString(SOURCE_DIR) + folder, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            for (const QString& path : resourcesNamedIn(files.next())) {
                EXPECT_TRUE(QFile::exists(path)) << qPrintable(path) << " in " << qPrintable(files.fileName());
                ++named;
            }
        }
    }
    EXPECT_GT(named, 0);
}

TEST(Resources, LoadingPictureTurns)
{
    QImageReader reader(":/ZelvoKorr/Dialog/Images/Public/Control/Dialog/Loading.gif");
    const QImage first = reader.read();
    const QImage second = reader.read();

    ASSERT_FALSE(second.isNull());
    EXPECT_NE(first, second);
    EXPECT_EQ(reader.loopCount(), -1);
}
