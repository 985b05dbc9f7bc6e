/*
 * Checks the message handler by catching the failures that it raises: EXPECT_NONFATAL_FAILURE
 * passes only if its statement causes exactly one, with the given text. The handler must already
 * be installed, as main does.
 */
#include "tests/support/QtMessages.h"
#include "Vistrel/Utility.h"

#include <QtGlobal>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(QtMessages, AWarningFailsTheTestUnlessTheTestExpectsIt)
{
    EXPECT_NONFATAL_FAILURE(qWarning("Something unforeseen"), "Qt warned: Something unforeseen");
    EXPECT_NONFATAL_FAILURE(qCritical("Something worse"), "Qt warned: Something worse");
    qDebug("Only for the curious");

    const ExpectedQtWarning expected("foreseen");
    qWarning("Something foreseen");
    EXPECT_NONFATAL_FAILURE(qWarning("Something else"), "Qt warned: Something else");
}

TEST(QtMessages, AnExpectedWarningThatNeverComesFailsTheTest)
{
    // The braces end the expectation's life inside the checked statement, so that the failure from
    // its destructor is caught there.
    EXPECT_NONFATAL_FAILURE({ const ExpectedQtWarning expected("never said"); }, "Qt did not warn of \"never said\"");
}

TEST(QtMessages, AComposedResourcePathThatNamesNothingIsAWarning)
{
    const QString missing = ":/ZelvoKorr/Icon/Images/Public/Icon/NoSuchIcon.png";
    const ExpectedQtWarning expected("No resource " + missing);
    EXPECT_EQ(Vistrel::ResourcePath(missing), missing);

    const QString present = ":/ZelvoKorr/Icon/Images/Public/Icon/Add.png";
    EXPECT_EQ(Vistrel::ResourcePath(present), present);
}
