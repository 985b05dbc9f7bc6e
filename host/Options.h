#pragma once

#include <QStringList>

namespace Host {

/// What the command line asks for.
struct Options {
    /// Empty for the executable's directory.
    QString dataFolder;
    QString siteFile;
    /// Empty for a normal run.
    QString screenshotFile;
    /// If not empty, all that is wanted is to print this.
    QString helpText;

    /// Throws std::runtime_error for a bad line.
    static Options parse(const QStringList& arguments);
};

}  // namespace Host
