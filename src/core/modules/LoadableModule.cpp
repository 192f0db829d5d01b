/*
 * Loads a library from an absolute path and looks up one exported function, returning either its
 * pointer or a text saying which step failed.
 */
#include "core/modules/LoadableModule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

LoadableModule::Entry LoadableModule::resolve(const QString &path, const char *entryPoint) {
    if (!QDir::isAbsolutePath(path))
        return {nullptr,
                QStringLiteral("the module path \u201C%1\u201D is not absolute").arg(path)};
    if (!QFileInfo::exists(path))
        return {nullptr, QStringLiteral("no module at %1").arg(path)};
    QLibrary library(path);
    // Resolving all symbols makes a missing dependency fail in load(), not at a later call.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    if (!library.load())
        return {nullptr, library.errorString()};
    if (const QFunctionPointer function = library.resolve(entryPoint))
        return {function, {}};
    return {nullptr,
            QStringLiteral("%1 lacks the function %2").arg(path, QString::fromLatin1(entryPoint))};
}
