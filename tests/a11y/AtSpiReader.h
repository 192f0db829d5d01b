#pragma once

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <optional>

// Reads the AT-SPI tree as a screen reader does, over the accessibility bus, with nothing of
// the toolkit's own view: what each object says of itself on the bus.
class AtSpiReader {
public:
    // AT-SPI's roles (AtspiRole) that tell a screen reader nothing of a control, and an image's.
    static constexpr uint invalidRole = 0;
    static constexpr uint fillerRole = 20;
    static constexpr uint imageRole = 27;
    static constexpr uint panelRole = 39;
    static constexpr uint unknownRole = 67;
    static constexpr uint redundantObjectRole = 86;

    // One object of the tree: the bus name of its application and its path there.
    struct Node {
        QString service;
        QString path;
    };

    // What the tree says of an object.
    struct Object {
        uint role = invalidRole;
        QString roleName; // for messages
        QString name;
        bool focusable = false;
        bool focused = false;
    };

    // Connects to the accessibility bus the session bus names; nothing when there is none.
    static std::optional<AtSpiReader> connect();

    // A shown window of the application named `application`, by its title.
    std::optional<Node> window(const QString &application, const QString &title) const;
    // The shown objects below `node`, in tree order.
    QList<Object> shownBelow(const Node &node) const;

private:
    explicit AtSpiReader(QDBusConnection bus)
        : m_bus(std::move(bus)) {}

    QList<Node> children(const Node &node) const;
    QString name(const Node &node) const;
    uint role(const Node &node) const;
    QString roleName(const Node &node) const;
    QList<uint> states(const Node &node) const;
    void collect(const Node &node, QList<Object> &found, int depth) const;

    QDBusConnection m_bus;
};
