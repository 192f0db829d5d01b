#include "PrivateDesktop.h"
#include "TestFiles.h"
#include "XvfbServer.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QTest>

namespace {

// The desktop's side of the tray: panels (Plasma, GNOME's AppIndicator extension, most others)
// run a StatusNotifierWatcher that items register with, and a host that shows them.
class Watcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    struct Item {
        QString service; // the bus name the item answers on
        QString path;    // its object path
    };
    QList<Item> registered;

    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const {
        QStringList result;
        for (const Item &item : registered)
            result << item.service + item.path;
        return result;
    }

public Q_SLOTS:
    // An item names its bus name, or only its object path (then the caller is the service).
    void RegisterStatusNotifierItem(const QString &serviceOrPath, const QDBusMessage &message) {
        Item item;
        if (serviceOrPath.startsWith(u'/')) {
            item = {message.service(), serviceOrPath};
        } else {
            item = {serviceOrPath, QStringLiteral("/StatusNotifierItem")};
        }
        registered << item;
        Q_EMIT StatusNotifierItemRegistered(item.service + item.path);
    }
    void RegisterStatusNotifierHost(const QString &) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &item);
    void StatusNotifierItemUnregistered(const QString &item);
    void StatusNotifierHostRegistered();
};

// Adds the labels of a dbusmenu layout node, (ia{sv}av), and of the nodes below it.
void collectLabels(const QDBusArgument &node, QStringList &labels) {
    int id = 0;
    QVariantMap properties;
    node.beginStructure();
    node >> id >> properties;
    if (const QString label = properties.value("label").toString(); !label.isEmpty())
        labels << label;
    node.beginArray();
    while (!node.atEnd()) {
        QDBusVariant child;
        node >> child;
        collectLabels(child.variant().value<QDBusArgument>(), labels);
    }
    node.endArray();
    node.endStructure();
}

// The labels of a dbusmenu's items, read as a host reads them: the whole layout at once.
QStringList menuLabels(const QString &service, const QString &path) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, "com.canonical.dbusmenu", "GetLayout");
    call << 0 << -1 << QStringList();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
        return {};
    QStringList labels;
    collectLabels(reply.arguments().at(1).value<QDBusArgument>(), labels);
    return labels;
}

} // namespace

// The built program's tray icon on a desktop whose panel speaks StatusNotifierItem: it
// registers, says who it is, shows an icon, offers its menu over dbusmenu, and answers a click.
class TestStatusNotifier : public QObject {
    Q_OBJECT

    PrivateDesktop m_desktop;
    QProcess m_hailstand;
    Watcher m_watcher;

    QVariant itemProperty(const char *name) const {
        const Watcher::Item &item = m_watcher.registered.first();
        QDBusInterface sni(item.service, item.path, "org.kde.StatusNotifierItem");
        return sni.property(name);
    }

    // Windows of the program the X server shows (menus included).
    int visibleWindows() const {
        QByteArray out;
        XvfbServer::xdotool(
            {"search", "--onlyvisible", "--pid", QString::number(m_hailstand.processId())}, &out);
        return int(out.trimmed().isEmpty() ? 0 : out.trimmed().split('\n').size());
    }

private Q_SLOTS:
    void initTestCase() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), "no session bus: run this test under private-session");
        QVERIFY(bus.registerObject("/StatusNotifierWatcher", &m_watcher,
                                   QDBusConnection::ExportAllSlots |
                                       QDBusConnection::ExportAllSignals |
                                       QDBusConnection::ExportAllProperties));
        QVERIFY(bus.registerService("org.kde.StatusNotifierWatcher"));
        QVERIFY(m_desktop.isValid());
        TestFiles::write(m_desktop.settingsPath(), R"({"SetupComplete": true,
            "Contacts": [{"Name": "Ann Lee", "Email": "ann.lee@example.org"}]})");
        QVERIFY(PrivateDesktop::start(m_hailstand, HAILSTAND_BINARY, {}, m_desktop.environment()));
        QTRY_COMPARE_WITH_TIMEOUT(m_watcher.registered.size(), 1, 30000);
    }

    void cleanupTestCase() { m_desktop.stop(m_hailstand); }

    void theItemSaysWhoItIsAndShowsAnIcon() {
        QCOMPARE(itemProperty("Title").toString(), QStringLiteral("Hailstand"));
        QCOMPARE(itemProperty("Status").toString(), QStringLiteral("Active"));
        // An icon by name (a theme's or a file Qt wrote) or as pixels: either way, one to draw.
        const QString iconName = itemProperty("IconName").toString();
        QDBusMessage get = QDBusMessage::createMethodCall(m_watcher.registered.first().service,
                                                          m_watcher.registered.first().path,
                                                          "org.freedesktop.DBus.Properties", "Get");
        get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("IconPixmap");
        const QDBusMessage pixmaps = QDBusConnection::sessionBus().call(get);
        bool hasPixels = false;
        if (pixmaps.type() == QDBusMessage::ReplyMessage && !pixmaps.arguments().isEmpty()) {
            const auto images =
                pixmaps.arguments().first().value<QDBusVariant>().variant().value<QDBusArgument>();
            images.beginArray();
            while (!images.atEnd()) {
                int width = 0;
                int height = 0;
                QByteArray argb;
                images.beginStructure();
                images >> width >> height >> argb;
                images.endStructure();
                hasPixels = hasPixels || (width > 0 && argb.size() == width * height * 4);
            }
            images.endArray();
        }
        QVERIFY2(!iconName.isEmpty() || hasPixels, "the item has no icon");
    }

    void itsMenuOffersTheTrayItems() {
        const QString menuPath = itemProperty("Menu").value<QDBusObjectPath>().path();
        QVERIFY(!menuPath.isEmpty());
        const QStringList labels = menuLabels(m_watcher.registered.first().service, menuPath);
        QVERIFY2(labels.filter("Open pager").size() == 1, qPrintable(labels.join(" | ")));
        QVERIFY2(labels.filter("Settings").size() == 1, qPrintable(labels.join(" | ")));
        QVERIFY2(labels.filter("Quit Hailstand").size() == 1, qPrintable(labels.join(" | ")));
    }

    // A click on the icon (the host calls Activate) opens the menu, as the status item does
    // elsewhere.
    void aClickOpensTheMenu() {
        const int before = visibleWindows();
        const Watcher::Item &item = m_watcher.registered.first();
        QDBusMessage activate = QDBusMessage::createMethodCall(
            item.service, item.path, "org.kde.StatusNotifierItem", "Activate");
        activate << 10 << 10;
        const QDBusMessage reply = QDBusConnection::sessionBus().call(activate);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(), before + 1, 10000);
        PrivateDesktop::key("Escape");
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(), before, 10000);
    }
};

HAILSTAND_XVFB_TEST_MAIN(TestStatusNotifier, QApplication, XvfbServer::WindowManager::Openbox)
#include "tst_StatusNotifier.moc"
