// The settings model's imports: people ticked in a contacts sheet, a Windows settings file.
// Large ones are merged into the configuration away from the window's thread.
#include "core/settings/SettingsModel.h"

#include "core/contacts/BackgroundTask.h"
#include "core/settings/PeopleEdits.h"

#include <QPointer>
#include <memory>

// Edits a copy, so the live configuration changes only through commit. The && skips commit when no
// one was appended; the result is then 0, as it is when commit refuses.
qint64 SettingsModel::importPeople(const QList<Contact> &people) {
    AppConfig next = m_cfg;
    const qint64 added = PeopleEdits::appendNew(next, people);
    return added > 0 && commit(std::move(next)) ? added : 0;
}

// The count is shared by the edit, which sets it on the worker, and the callback, which reads it
// afterwards. The edit can run again on a newer configuration, so it assigns the count instead of
// adding to it and leaves the captured people untouched.
void SettingsModel::importPeopleInBackground(QList<Contact> people, QObject *context,
                                             std::function<void(qint64)> done) {
    auto added = std::make_shared<qint64>(0);
    commitInBackground(
        context,
        [people = std::move(people), added](AppConfig &next) {
            *added = PeopleEdits::appendNew(next, people);
            return *added > 0;
        },
        [added, done = std::move(done)](bool taken) { done(taken ? *added : 0); });
}

std::optional<WindowsImport::Counts> SettingsModel::importWindowsFile(const QString &path) {
    const std::optional<AppConfig> windows = WindowsImport::readWindowsFile(path);
    // No value means that the file gave no configuration; counts of zero mean that it was read but
    // brought nothing in.
    if (!windows)
        return std::nullopt;
    return importWindows(*windows);
}

// Works in two background steps: the file is read first, and only then is the model copied and
// merged into. Edits made during a slow read are therefore already in that copy.
void SettingsModel::importWindowsFileInBackground(
    const QString &path, QObject *context,
    std::function<void(std::optional<WindowsImport::Counts>)> done) {
    auto windows = std::make_shared<std::optional<AppConfig>>();
    BackgroundTask::run(
        context, [path, windows] { *windows = WindowsImport::readWindowsFile(path); },
        [model = QPointer<SettingsModel>(this), context, windows, done = std::move(done)] {
            // The model may have been destroyed during the read, so it is held by a QPointer. The
            // caller still gets its answer, the same one as for a file that could not be read.
            if (!model || !*windows) {
                done(std::nullopt);
                return;
            }
            auto counts = std::make_shared<WindowsImport::Counts>();
            model->commitInBackground(
                context,
                [windows, counts](AppConfig &next) {
                    *counts = WindowsImport::merge(**windows, next);
                    return counts->people > 0 || counts->groups > 0;
                },
                [counts, done](bool taken) { done(taken ? *counts : WindowsImport::Counts{}); });
        });
}

WindowsImport::Counts SettingsModel::importWindows(const AppConfig &windows) {
    AppConfig next = m_cfg;
    const WindowsImport::Counts counts = WindowsImport::merge(windows, next);
    // Only a refused commit blanks the counts; when no person or group came in, commit is not
    // tried and the counts go back as merge made them.
    if ((counts.people > 0 || counts.groups > 0) && !commit(std::move(next)))
        return {};
    return counts;
}

// Runs the edit on a snapshot and commits it only if the model is still at the revision the
// snapshot came from. The edit may run several times and off the model's thread, so it must work
// on its argument alone.
void SettingsModel::commitInBackground(QObject *context, std::function<bool(AppConfig &)> edit,
                                       std::function<void(bool)> done) {
    // A copy shares the configuration's lists until the edit changes them, on the worker.
    auto next = std::make_shared<AppConfig>(m_cfg);
    auto changed = std::make_shared<bool>(false);
    BackgroundTask::run(
        context, [next, changed, edit] { *changed = edit(*next); },
        [model = QPointer<SettingsModel>(this), context, from = m_revision, next, changed, edit,
         done = std::move(done)] {
            if (!model) {
                done(false);
                return;
            }
            // Committing here would undo the newer change: with a snapshot from revision 4 and the
            // model now at 5, the result lacks whatever 5 brought. The edit starts over on a copy
            // of 5, and done waits for that round.
            if (model->m_revision != from) {
                // Changed meanwhile (typed into, read again): made again from what it is now.
                model->commitInBackground(context, edit, done);
                return;
            }
            done(*changed && model->commit(std::move(*next)));
        });
}
