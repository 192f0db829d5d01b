#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

// A screen reader's view of the running programs: the AT-SPI tree on the accessibility bus,
// read over D-Bus the way Orca reads it. The accessibility bus is found through the session bus
// given (its org.a11y.Bus service).
class AtSpiTree {
public:
    // One object of the tree: the bus name of its application and its path there.
    struct Node {
        QString service;
        QString path;
    };
    // AT-SPI's state bits (AtspiStateType) the tests look at.
    enum class State { Active = 1, Editable = 7, Focusable = 11, Focused = 12, Showing = 25 };

    explicit AtSpiTree(const QDBusConnection &session);
    ~AtSpiTree();
    AtSpiTree(const AtSpiTree &) = delete;
    AtSpiTree &operator=(const AtSpiTree &) = delete;

    // Whether the accessibility bus was found and reached; errorString() says why not.
    bool isConnected() const { return m_bus.has_value(); }
    QString errorString() const { return m_error; }

    QList<Node> children(const Node &node) const;
    QString name(const Node &node) const;
    // The role's name ("push button"), and its number (AtspiRole).
    QString role(const Node &node) const;
    uint roleNumber(const Node &node) const;
    QList<uint> states(const Node &node) const;
    static bool has(const QList<uint> &states, State state);
    bool isShowing(const Node &node) const { return has(states(node), State::Showing); }
    // The text of an object with the Text interface (a line edit, a label).
    QString text(const Node &node) const;
    // Does the object's first action (a button's "press"), as a screen reader user would.
    bool press(const Node &node) const;

    // The top-level windows of the applications of that name.
    QList<Node> windows(const QString &application) const;
    // The first object below `from`, depth first through shown objects only, that `match`
    // takes; nothing when none does.
    std::optional<Node> find(const Node &from, const std::function<bool(const Node &)> &match,
                             int depth = 30) const;

private:
    QDBusMessage call(const Node &node, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const;

    std::optional<QDBusConnection> m_bus;
    QString m_connectionName;
    QString m_error;
};
