#pragma once

#include <QString>

#include <string>

/// Checking and importing the databases that lie in the executable's directory.
namespace Quintar {

/// A module's check of its databases.
class CBaseDBCheckImpl {
public:
    virtual ~CBaseDBCheckImpl() = default;

    virtual bool Check() = 0;
    virtual QString GetErrorMsg() const = 0;
};

class CDBCheckImplHelper {
public:
    virtual ~CDBCheckImplHelper() = default;

protected:
    /// Has a missing database made. A file that is not a usable database fails the check, and is left untouched.
    bool CheckSingleDBExisted(QString& message, const std::string& name);

    /// Fills the destination from the source. Without a source, the destination becomes a new database.
    virtual bool ImportData(QString& message, const std::string& source, const std::string& destination) = 0;
};

class CDBImportImplHelper {
protected:
    /// Replaces the named database's rows by those of the file: all of them, or none.
    static bool ImportSingleDB2x(QString& message, const QString& path, const std::string& name);
};

class CDBBaseOperation {
public:
    static constexpr int Succeeded = 0;
    static constexpr int Failed = 1;

    virtual ~CDBBaseOperation() = default;

    int Exec() { return Run() ? Succeeded : Failed; }

private:
    virtual bool Run() = 0;
};

class CDBCheckOperation : public CDBBaseOperation {
public:
    explicit CDBCheckOperation(CBaseDBCheckImpl& check)
        : m_check(check)
    {
    }

private:
    bool Run() override { return m_check.Check(); }

    CBaseDBCheckImpl& m_check;
};

}  // namespace Quintar
