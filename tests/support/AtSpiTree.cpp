/*
 * Reads and operates the accessibility tree of running programs over D-Bus. The constructor asks
 * the session bus for the address of the accessibility bus and opens a connection of its own to
 * it; m_bus stays unset if that fails, with the reason in m_error. A node is just a service name
 * and an object path, so nothing is cached and each query is a fresh blocking call through call().
 * A typical path goes from windows() to find() and then to text() or press() on the node found.
 */
#include "AtSpiTree.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QUuid>

namespace {
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
constexpr int kCallTimeoutMs = 5000;
} // namespace

AtSpiTree::AtSpiTree(const QDBusConnection &session) {
    if (!session.isConnected()) {
        m_error = QStringLiteral("no session bus");
        return;
    }
    QDBusConnection bus = session;
    // The long timeout leaves room for the call to start the accessibility bus service first,
    // where the session bus activates it on demand.
    const QDBusMessage reply =
        bus.call(QDBusMessage::createMethodCall(
                     QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                     QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                 QDBus::Block, 20000);
    const QString address = reply.arguments().value(0).toString();
    if (reply.type() != QDBusMessage::ReplyMessage || address.isEmpty()) {
        m_error =
            QStringLiteral("the session bus names no accessibility bus: ") + reply.errorMessage();
        return;
    }
    // A fresh name for each tree: connectToBus hands back an existing connection when the name is
    // taken, and one tree's destructor would then close another's connection.
    m_connectionName = QStringLiteral("a11y-") + QUuid::createUuid().toString(QUuid::Id128);
    QDBusConnection a11y = QDBusConnection::connectToBus(address, m_connectionName);
    if (!a11y.isConnected()) {
        m_error = QStringLiteral("the accessibility bus cannot be reached: ") +
                  a11y.lastError().message();
        QDBusConnection::disconnectFromBus(m_connectionName);
        return;
    }
    m_bus = a11y;
}

AtSpiTree::~AtSpiTree() {
    if (m_bus) {
        // Our own handle goes first, since the connection lives on while a QDBusConnection still
        // refers to it.
        m_bus.reset();
        QDBusConnection::disconnectFromBus(m_connectionName);
    }
}

// Without a bus this returns a default message, whose type is not ReplyMessage and which has no
// arguments, so the readers below give empty results without checking m_bus themselves.
QDBusMessage AtSpiTree::call(const Node &node, const QString &interface, const QString &method,
                             const QVariantList &arguments) const {
    if (!m_bus)
        return {};
    QDBusMessage message =
        QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    message.setArguments(arguments);
    return m_bus->call(message, QDBus::Block, kCallTimeoutMs);
}

QList<AtSpiTree::Node> AtSpiTree::children(const Node &node) const {
    const QDBusMessage reply = call(node, kAccessible, QStringLiteral("GetChildren"));
    QList<Node> result;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return result;
    // The reply is an array of (service, path) structures, unpacked by hand in the order they are
    // marshalled. A child carries its own service name because it may live in another process than
    // its parent.
    const QDBusArgument array = reply.arguments().first().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        Node child;
        QDBusObjectPath path;
        array.beginStructure();
        array >> child.service >> path;
        array.endStructure();
        child.path = path.path();
        result.append(child);
    }
    array.endArray();
    return result;
}

QString AtSpiTree::name(const Node &node) const {
    const QDBusMessage reply = call(node, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Properties.Get wraps the value in a variant, which has to be opened before the string can be
    // read.
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

QString AtSpiTree::role(const Node &node) const {
    return call(node, kAccessible, QStringLiteral("GetRoleName")).arguments().value(0).toString();
}

uint AtSpiTree::roleNumber(const Node &node) const {
    // Zero also comes back when the call fails, as the missing or non-numeric argument converts to
    // 0.
    return call(node, kAccessible, QStringLiteral("GetRole")).arguments().value(0).toUInt();
}

// The states come as a bit set split into 32-bit words, lowest word first; has() tests a single
// one. An empty list means the call failed or no words were sent.
QList<uint> AtSpiTree::states(const Node &node) const {
    const QDBusMessage reply = call(node, kAccessible, QStringLiteral("GetState"));
    QList<uint> words;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return words;
    const QDBusArgument array = reply.arguments().first().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        uint word = 0;
        array >> word;
        words.append(word);
    }
    array.endArray();
    return words;
}

bool AtSpiTree::has(const QList<uint> &states, State state) {
    const int bit = int(state);
    // State 33, for example, is bit 1 of word 1 (33 / 32 = 1, 33 % 32 = 1). The size check comes
    // first so that a short or empty list reads as "not set" instead of being indexed past its
    // end.
    return bit / 32 < states.size() && (states[bit / 32] >> (bit % 32)) & 1u;
}

QString AtSpiTree::text(const Node &node) const {
    const QDBusMessage reply =
        call(node, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1});
    return reply.arguments().value(0).toString();
}

bool AtSpiTree::press(const Node &node) const {
    const QDBusMessage reply =
        call(node, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0});
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

// The registry's root has the running applications as children, and their children are the
// top-level windows. Windows of several applications with the same name are joined in one list,
// and hidden ones are not filtered out.
QList<AtSpiTree::Node> AtSpiTree::windows(const QString &application) const {
    const Node root{QStringLiteral("org.a11y.atspi.Registry"),
                    QStringLiteral("/org/a11y/atspi/accessible/root")};
    QList<Node> found;
    for (const Node &app : children(root)) {
        if (name(app).compare(application, Qt::CaseInsensitive) == 0)
            found += children(app);
    }
    return found;
}

std::optional<AtSpiTree::Node>
AtSpiTree::find(const Node &from, const std::function<bool(const Node &)> &match, int depth) const {
    if (depth <= 0)
        return std::nullopt;
    for (const Node &child : children(from)) {
        // Skips the whole branch, so a match below a child that is not showing is not found.
        if (!isShowing(child))
            continue;
        if (match(child))
            return child;
        if (const std::optional<Node> below = find(child, match, depth - 1))
            return below;
    }
    return std::nullopt;
}
