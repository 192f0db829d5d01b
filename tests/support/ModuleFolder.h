#pragma once

#include <QString>
#include <QTemporaryDir>

// A folder for tests of loading the program's modules, made the current one while the fixture
// lives: "module.so" is a working module, which a relative name must not reach; "text.so" is
// not a library at all.
class ModuleFolder {
public:
    explicit ModuleFolder(const QString &workingModule);
    ~ModuleFolder();
    ModuleFolder(const ModuleFolder &) = delete;
    ModuleFolder &operator=(const ModuleFolder &) = delete;

    // Whether the folder could be made, filled and entered; why not, otherwise.
    bool isReady() const { return m_failure.isEmpty(); }
    const QString &failure() const { return m_failure; }

    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_startDir;
    QString m_failure;
};
