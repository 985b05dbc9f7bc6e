#pragma once

/// Counts the statements that every SQLite connection of the process runs. Connections opened before install() are
/// not watched.
class SqlStatements {
public:
    static void install();
    static long count();
};
