#pragma once

#include <QString>
#include <memory>

// Loading one of the program's own modules: a shared library beside the program that exports a
// single C function making the object the module is for, of type `T *(*)(int interfaceVersion)`.
// The module is looked for at an absolute path only (never the current folder or the library
// search path), has every symbol resolved at once (a library missing underneath fails here,
// not midway) and is never unloaded (its objects and its libraries' types live on).
namespace LoadableModule {

// The module's entry function, or why there is none.
struct Entry {
    QFunctionPointer function = nullptr;
    QString failure;
};

Entry resolve(const QString &path, const char *entryPoint);

// What a module made: the object, or why there is none.
template <typename T> struct Made {
    std::unique_ptr<T> object;
    QString failure;
};

// Loads the module at `path` and calls its entry point with `interfaceVersion`. A module built
// for another interface makes nothing (its entry answers null).
template <typename T>
Made<T> make(const QString &path, const char *entryPoint, int interfaceVersion) {
    const Entry entry = resolve(path, entryPoint);
    if (!entry.function)
        return {nullptr, entry.failure};
    using Create = T *(*)(int);
    std::unique_ptr<T> object(reinterpret_cast<Create>(entry.function)(interfaceVersion));
    if (!object)
        return {nullptr, path + QStringLiteral(" was built for another version of the program")};
    return {std::move(object), {}};
}

} // namespace LoadableModule
