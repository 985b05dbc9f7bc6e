/*
 * Makes sure that the pictures and style sheets the program asks for are really built into its
 * resources. Paths written out in full are collected by searching the source folders, while paths
 * put together at run time come from the functions that compose them. The last test checks that
 * the loading picture is animated.
 */
#include "Vistrel/Utility.h"
#include "Vorlane/model/MonitorTypes.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"

#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace {

/// The resource paths that the file spells out in full.
QStringList resourcesNamedIn(const QString& file)
{
    // An opening quote or bracket must come first, which covers string literals in code as well as
    // url(...) in style sheets. It stays outside the first capture, so captured(1) is the bare
    // path. A path that is joined from pieces does not match.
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
    // If SOURCE_DIR or the pattern were wrong, the loops would find nothing and pass, so at least
    // one path must have been seen.
    EXPECT_GT(named, 0);
}

TEST(Resources, ThePicturesThatAMonitorAreaComposesExist)
{
    using namespace Vorlane;
    for (const auto type : {VMAreaDevType::None, VMAreaDevType::DecoderOutput, VMAreaDevType::BigScreenOutput,
                            VMAreaDevType::WallOutput, VMAreaDevType::MatrixOutput, VMAreaDevType::RoamWindow,
                            VMAreaDevType::JoinedScreen, VMAreaDevType::ScreenControllerOutput, VMAreaDevType::BaseMap,
                            VMAreaDevType::VirtualLED, VMAreaDevType::WallRecorderOutput}) {
        const QString path = VideoMonitorSubArea::BackgroundPicture(type);
        EXPECT_TRUE(QFile::exists(path)) << qPrintable(path) << " for the area type " << type;
    }
    // Each of the sizes of the picture for a monitor without a link, and the smallest below them.
    for (const int width : {0, 48, 66, 96, 165, 1000}) {
        const QString path = VideoMonitorSubArea::NoLinkPicture(width);
        EXPECT_TRUE(QFile::exists(path)) << qPrintable(path) << " for the width " << width;
    }
}

TEST(Resources, LoadingPictureTurns)
{
    QImageReader reader(":/ZelvoKorr/Dialog/Images/Public/Control/Dialog/Loading.gif");
    const QImage first = reader.read();
    const QImage second = reader.read();

    // A null second image would also differ from the first and pass the comparison below, so it is
    // ruled out beforehand.
    ASSERT_FALSE(second.isNull());
    EXPECT_NE(first, second);
    // QImageReader gives -1 for an animation that repeats without end.
    EXPECT_EQ(reader.loopCount(), -1);
}
