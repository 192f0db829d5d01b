#include "AtSpiReader.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// AT-SPI's state bits (AtspiStateType).
constexpr int kFocusable = 11;
constexpr int kFocused = 12;
constexpr int kShowing = 25;

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

bool has(const QList<uint> &words, int state) {
    const int word = state / 32;
    return word < words.size() && (words[word] >> (state % 32)) & 1u;
}

QDBusMessage call(const QDBusConnection &bus, const AtSpiReader::Node &node,
                  const QString &interface, const QString &method,
                  const QVariantList &arguments = {}) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, 5000);
}

} // namespace

std::optional<AtSpiReader> AtSpiReader::connect() {
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
        QDBus::Block, 20000);
    const QString address = reply.arguments().value(0).toString();
    if (reply.type() != QDBusMessage::ReplyMessage || address.isEmpty())
        return std::nullopt;
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("a11y"));
    if (!bus.isConnected())
        return std::nullopt;
    return AtSpiReader(bus);
}

QList<AtSpiReader::Node> AtSpiReader::children(const Node &node) const {
    const QDBusMessage reply = call(m_bus, node, kAccessible, QStringLiteral("GetChildren"));
    QList<Node> result;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return result;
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

QString AtSpiReader::name(const Node &node) const {
    const QDBusMessage reply = call(m_bus, node, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

uint AtSpiReader::role(const Node &node) const {
    return call(m_bus, node, kAccessible, QStringLiteral("GetRole")).arguments().value(0).toUInt();
}

QString AtSpiReader::roleName(const Node &node) const {
    return call(m_bus, node, kAccessible, QStringLiteral("GetRoleName"))
        .arguments()
        .value(0)
        .toString();
}

QList<uint> AtSpiReader::states(const Node &node) const {
    const QDBusMessage reply = call(m_bus, node, kAccessible, QStringLiteral("GetState"));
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

void AtSpiReader::collect(const Node &node, QList<Object> &found, int depth) const {
    if (depth > 40)
        return;
    for (const Node &child : children(node)) {
        const QList<uint> s = states(child);
        if (!has(s, kShowing))
            continue;
        found.append(
            {role(child), roleName(child), name(child), has(s, kFocusable), has(s, kFocused)});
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
    const Node root{QStringLiteral("org.a11y.atspi.Registry"),
                    QStringLiteral("/org/a11y/atspi/accessible/root")};
    for (const Node &app : children(root)) {
        if (name(app).compare(application, Qt::CaseInsensitive) != 0)
            continue;
        for (const Node &candidate : children(app)) {
            if (name(candidate) == title && has(states(candidate), kShowing))
                return candidate;
        }
    }
    return std::nullopt;
}
