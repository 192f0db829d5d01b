/*
 * Fills a temporary folder with a copied module and a text file posing as one, and makes it the
 * current folder.
 */
#include "ModuleFolder.h"

#include <QDir>
#include <QFile>

ModuleFolder::ModuleFolder(const QString &workingModule)
    : m_startDir(QDir::currentPath()) {
    // Only names the file; it is opened below, once the folder is known to exist.
    QFile text(m_dir.filePath(QStringLiteral("text.so")));
    if (!m_dir.isValid())
        m_failure = QStringLiteral("no temporary folder");
    else if (!QFile::copy(workingModule, m_dir.filePath(QStringLiteral("module.so"))))
        m_failure = QStringLiteral("cannot copy ") + workingModule;
    else if (!text.open(QIODevice::WriteOnly) || text.write("not a library\n") < 0)
        m_failure = QStringLiteral("cannot write text.so");
    else if (!QDir::setCurrent(m_dir.path()))
        m_failure = QStringLiteral("cannot enter ") + m_dir.path();
}

ModuleFolder::~ModuleFolder() {
    // Leaves the folder before m_dir, destroyed after this body, removes it.
    QDir::setCurrent(m_startDir);
}
