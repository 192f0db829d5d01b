#pragma once

#include "AtSpiTree.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

// What a screen reader reads of a window: every shown object below it, as the AT-SPI tree on
// the accessibility bus says of itself, with nothing of the toolkit's own view.
class AtSpiReader {
public:
    // AT-SPI's roles (AtspiRole) that tell a screen reader nothing of a control, and an image's.
    static constexpr uint invalidRole = 0;
    static constexpr uint fillerRole = 20;
    static constexpr uint imageRole = 27;
    static constexpr uint panelRole = 39;
    static constexpr uint unknownRole = 67;
    static constexpr uint redundantObjectRole = 86;

    using Node = AtSpiTree::Node;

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
    explicit AtSpiReader(std::shared_ptr<const AtSpiTree> tree)
        : m_tree(std::move(tree)) {}

    void collect(const Node &node, QList<Object> &found, int depth) const;

    std::shared_ptr<const AtSpiTree> m_tree;
};
