#pragma once

#include "AtSpiTree.h"

#include <QProcess>
#include <QString>
#include <optional>

// The built program on a private desktop, as its user and a screen reader meet it: started,
// asked things from the command line, quit or killed; its windows found by name, and what they
// say read from the accessibility tree, as a screen reader reads it to the user.
class DesktopProgram {
public:
    using Node = AtSpiTree::Node;

    DesktopProgram(QString binary, QProcessEnvironment environment, QString runtimeFolder,
                   const AtSpiTree &tree);
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram &) = delete;
    DesktopProgram &operator=(const DesktopProgram &) = delete;

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // Starts the program and waits until its start (the tidy, the first reads, a first run's
    // write) is over; closes the alerts it shows at start. Empty when it runs, why not
    // otherwise.
    QString start();
    // `hailstand --quit`, and the program's end; empty when it ended in time.
    QString quit();
    // SIGKILL, at once; returns once the process is gone.
    void kill();
    // Runs `hailstand <option>`, which hands the request to the running program, to its end.
    bool request(const QString &option) const;

    // A window of the program on screen whose name is `name`, or starts with it when `prefix`;
    // of two, the active one.
    std::optional<Node> window(const QString &name, bool prefix = false) const;
    bool settingsShown() const { return window(kSettings).has_value(); }
    // The pager panel on screen (a window named as the alerts are, but no alert).
    bool pagerShown() const;
    // The line of a window below its content that starts with `start` ("Not saved: …"), when
    // it shows one.
    QString line(const QString &windowName, const QString &start, bool windowPrefix = false) const;
    // The settings window says its file could not be read (and its tabs are shut).
    bool settingsUnread() const;
    // Presses the OK of every alert on screen, through the accessibility tree; how many.
    int closeAlerts() const;
    // The shown control of that role and name in the window ("text" "Name", "list" "People"),
    // when there is one; the tree reads it further (its text, whether it has the keyboard).
    std::optional<Node> control(const QString &windowName, const QString &role,
                                const QString &name) const;
    const AtSpiTree &tree() const { return m_tree; }
    // The program's windows as the tree has them, and which has the keyboard: for a failure's
    // message.
    QString describe() const;

    static inline const QString kSettings = QStringLiteral("Hailstand Settings");
    static inline const QString kNotesPrefix = QStringLiteral("Notes \u00B7 ");

private:
    bool lockedByUs() const;
    bool pagerMade() const;
    std::optional<Node> child(const Node &window, const QString &role,
                              const std::function<bool(const QString &)> &named) const;

    QString m_binary;
    QProcessEnvironment m_environment;
    QString m_runtime;
    const AtSpiTree &m_tree;
    QProcess m_process;
};
