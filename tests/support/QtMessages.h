#pragma once

#include <QString>

/// Makes every Qt warning, critical or fatal message a failure of the running test, unless the test expects it.
/// Messages of all kinds are still printed as Qt would print them.
void failTestsOnQtWarnings();

/// While it lives, the Qt warnings that contain the fragment are expected by the test. At its end the test fails if
/// none came, so that an expectation does not outlive the fault it stood for.
class ExpectedQtWarning {
public:
    explicit ExpectedQtWarning(QString fragment);
    ~ExpectedQtWarning();
    ExpectedQtWarning(const ExpectedQtWarning&) = delete;
    ExpectedQtWarning& operator=(const ExpectedQtWarning&) = delete;

private:
    QString m_fragment;
};
