/*
 * Lists the shown objects of a window by walking the accessibility tree. Outside code gets its
 * first reader from connect(), which gives one only if the tree reports a connection. window()
 * then finds a starting node for shownBelow(). Copies of a reader share one constant tree.
 */
#include "AtSpiReader.h"

#include <QDBusConnection>

std::optional<AtSpiReader> AtSpiReader::connect() {
    auto tree = std::make_shared<const AtSpiTree>(QDBusConnection::sessionBus());
    if (!tree->isConnected())
        return std::nullopt;
    return AtSpiReader(std::move(tree));
}

void AtSpiReader::collect(const Node &node, QList<Object> &found, int depth) const {
    // Bounds the recursion should the tree be very deep or loop back on itself.
    if (depth > 40)
        return;
    for (const Node &child : m_tree->children(node)) {
        const QList<uint> states = m_tree->states(child);
        // A child that is not showing is left out with everything below it.
        if (!AtSpiTree::has(states, AtSpiTree::State::Showing))
            continue;
        // Added before its own children are walked, which gives tree order.
        found.append({m_tree->roleNumber(child), m_tree->role(child), m_tree->name(child),
                      AtSpiTree::has(states, AtSpiTree::State::Focusable),
                      AtSpiTree::has(states, AtSpiTree::State::Focused)});
        collect(child, found, depth + 1);
    }
}

QList<AtSpiReader::Object> AtSpiReader::shownBelow(const Node &node) const {
    QList<Object> found;
    collect(node, found, 0);
    return found;
}

std::optional<AtSpiReader::Node> AtSpiReader::window(const QString &application,
                                                     const QString &title) const {
    for (const Node &candidate : m_tree->windows(application)) {
        if (m_tree->name(candidate) == title && m_tree->isShowing(candidate))
            return candidate;
    }
    return std::nullopt;
}
