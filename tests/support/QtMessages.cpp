/*
 * Prints every Qt message and turns the serious ones into failures of the running test, unless a
 * live expectation matches. Each expectation object enters itself in a shared list, where the
 * handler counts matches until the destructor removes the entry and checks its count.
 */
#include "tests/support/QtMessages.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Expectation {
    const ExpectedQtWarning* owner;
    QString fragment;
    int seen = 0;
};

/// Warnings come from the pool's threads too.
std::mutex expectationsMutex;
std::vector<Expectation> expectations;

/// The offscreen platform says so of each window-manager feature that it lacks, which is no fault of the program.
bool isOffscreenComplaint(const QString& message)
{
    return message.startsWith("This plugin does not support");
}

bool isExpected(const QString& message)
{
    const std::scoped_lock lock(expectationsMutex);
    // Only the first match in order of registration is counted. With "seen" and then "foreseen"
    // registered, "Something foreseen" counts for "seen" alone.
    const auto match = std::ranges::find_if(
        expectations, [&message](const Expectation& expected) { return message.contains(expected.fragment); });
    if (match == expectations.end())
        return false;
    ++match->seen;
    return true;
}

void checkMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
    if (type == QtDebugMsg || type == QtInfoMsg || isOffscreenComplaint(message) || isExpected(message))
        return;
    ADD_FAILURE() << "Qt warned: " << message.toStdString();
}

}  // namespace

void failTestsOnQtWarnings()
{
    qInstallMessageHandler(checkMessage);
}

ExpectedQtWarning::ExpectedQtWarning(QString fragment)
    : m_fragment(std::move(fragment))
{
    const std::scoped_lock lock(expectationsMutex);
    expectations.push_back({this, m_fragment});
}

ExpectedQtWarning::~ExpectedQtWarning()
{
    int seen = 0;
    {
        const std::scoped_lock lock(expectationsMutex);
        // The entry is found by its owner's address, because two expectations may have the same
        // fragment. The count is copied out before the erase destroys it.
        const auto match = std::ranges::find(expectations, this, &Expectation::owner);
        seen = match->seen;
        expectations.erase(match);
    }
    EXPECT_GT(seen, 0) << "Qt did not warn of \"" << m_fragment.toStdString() << '"';
}
