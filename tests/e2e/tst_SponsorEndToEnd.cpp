#include "LocalHttpsServer.h"
#include "PrivateDesktop.h"
#include "TestFiles.h"
#include "XvfbServer.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// The built program with its sponsor feed on an HTTPS server this test runs on 127.0.0.1. The
// program trusts the test's certificate only because it runs in a private mount namespace where
// /etc/ssl/certs holds that certificate alone: it has no way of its own to trust one.
class TestSponsorEndToEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateDesktop> m_desktop;
    std::unique_ptr<LocalHttpsServer> m_server;
    QProcess m_hailstand;
    QStringList m_unshare; // the command that gives the program its own certificate folder

    QString path(const QString &relative) const { return m_desktop->path(relative); }
    QStringList logLines(const QString &prefix) const { return m_desktop->logLines(prefix); }
    static QString activeWindowName() { return PrivateDesktop::activeWindowName(); }
    static void key(const QString &keys) { PrivateDesktop::key(keys); }
    QStringList requestedPaths() const {
        QStringList paths;
        for (const auto &request : std::as_const(m_server->requests))
            paths << QString::fromUtf8(request.path);
        return paths;
    }

    static QByteArray png() {
        QImage picture(84, 42, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(picture);
        return bytes;
    }

    // Whether this machine lets the test give a process its own /etc/ssl/certs.
    bool findNamespaceCommand() {
        QStringList base{"--mount"};
        if (geteuid() != 0)
            base << "--map-root-user";
        QProcess probe;
        probe.start("unshare", base + QStringList{"sh", "-c", "mount --bind \"$1\" /etc/ssl/certs",
                                                  "sh", path("certs")});
        if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit ||
            probe.exitCode() != 0)
            return false;
        m_unshare = base;
        return true;
    }

    void writeFiles(const QByteArray &feed) {
        TestFiles::write(path("data/Hailstand/settings.json"), R"({"SetupComplete": true,
  "Contacts": [{"Name": "Ann Lee", "Email": "ann.lee@example.org"}]})");
        QSettings defaults(path("config/Hailstand/Hailstand.conf"), QSettings::IniFormat);
        defaults.setValue("sponsorFeedHost", m_server->host());
        defaults.sync();
        m_server->answer("/feeds/hailstand/sponsor.json",
                         {200, "application/json", feed, {}, 0, false});
        m_server->answer("/img/a.png", {200, "image/png", png(), {}, 0, false});
        for (int id = 1; id <= 8; ++id)
            m_server->answer("/view/" + QByteArray::number(id),
                             {200, "text/plain", "", {}, 0, false});
    }
    QByteArray ad(int id, int seconds) const {
        const QByteArray base = "https://" + m_server->host().toUtf8();
        return "{\"id\": " + QByteArray::number(id) + ", \"text\": \"Offer " +
               QByteArray::number(id) + "\", \"seconds\": " + QByteArray::number(seconds) +
               ", \"view\": \"" + base + "/view/" + QByteArray::number(id) + "\", \"image\": \"" +
               base + "/img/a.png\", \"link\": \"https://shop.example/offer?a=1&b=two%20words\"}";
    }

    void startHailstand() {
        QProcessEnvironment env = m_desktop->environment();
        env.insert("FAKE_WINDOW_CLASS", "fake-browser");
        QVERIFY(PrivateDesktop::start(
            m_hailstand, "unshare",
            m_unshare + QStringList{"sh", "-c", "mount --bind \"$1\" /etc/ssl/certs && exec \"$2\"",
                                    "sh", path("certs"), HAILSTAND_BINARY},
            env));
    }

    // The active window's geometry: x, y, width, height.
    static QRect activeWindowGeometry() {
        QByteArray shell;
        XvfbServer::xdotool({"getactivewindow", "getwindowgeometry", "--shell"}, &shell);
        QHash<QString, int> values;
        for (const QByteArray &line : shell.split('\n')) {
            const QList<QByteArray> pair = line.split('=');
            if (pair.size() == 2)
                values.insert(QString::fromLatin1(pair.at(0)), pair.at(1).toInt());
        }
        return QRect(values.value("X"), values.value("Y"), values.value("WIDTH"),
                     values.value("HEIGHT"));
    }
    static QString activeWindowId() {
        QByteArray id;
        XvfbServer::xdotool({"getactivewindow"}, &id);
        return QString::fromLatin1(id.trimmed());
    }
    static bool isViewable(const QString &windowId) {
        QByteArray info;
        XvfbServer::run("xwininfo", {"-id", windowId}, &info);
        return info.contains("IsViewable");
    }
    // The pager panel itself, not the confirmation alert that shares its name.
    static void openPager() {
        QVERIFY2(PrivateDesktop::openPager([] { return activeWindowGeometry().width() == 440; }),
                 "the pager did not open");
    }

private Q_SLOTS:
    void init() {
        m_desktop = std::make_unique<PrivateDesktop>();
        QVERIFY(m_desktop->isValid());
        for (const char *folder : {"config/Hailstand", "certs"})
            QVERIFY(QDir().mkpath(path(folder)));
        m_server = std::make_unique<LocalHttpsServer>();
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        QVERIFY(QFile::copy(m_server->caFile(), path("certs/hailstand-test.pem")));
        QCOMPARE(XvfbServer::run("openssl", {"rehash", path("certs")}), 0);
        if (!findNamespaceCommand())
            QSKIP("this machine gives no process a private mount namespace (unshare --mount), "
                  "so the program cannot be made to trust the test's certificate");
        // The "browser": the same stand-in that plays Teams elsewhere, here for https links.
        m_desktop->registerHandler("https", FAKE_TEAMS_BINARY);
    }

    void cleanup() {
        m_desktop->stop(m_hailstand);
        m_server.reset();
        m_desktop.reset();
    }

    void rotatesOnlyWhileThePagerIsOpen() {
        QByteArray ads;
        for (int id = 1; id <= 8; ++id)
            ads += (id > 1 ? "," : "") + ad(id, 2);
        writeFiles("{\"ads\": [" + ads + "]}");
        startHailstand();
        // Fetched once at launch, picture included; nothing is shown or pinged yet.
        QTRY_COMPARE_WITH_TIMEOUT(requestedPaths().size(), 9, 20000);
        QCOMPARE(requestedPaths().first(), QStringLiteral("/feeds/hailstand/sponsor.json"));
        QVERIFY(!requestedPaths().contains("/view/1"));

        openPager();
        const QString panel = activeWindowId();
        // Each shown message pings its view address: the strip moves on every 2 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(requestedPaths().contains("/view/2"), 15000);
        QVERIFY(requestedPaths().contains("/view/1"));
        key("Escape");
        QTRY_VERIFY_WITH_TIMEOUT(!isViewable(panel), 5000);
        const QStringList whenHidden = requestedPaths();
        // No rotation, no request while hidden. What is checked is a timer that must not tick,
        // with nothing to send after it that it would have to come before: a rotation still
        // running would ping once in a little more than one message's time (2 s).
        QTest::qWait(3000);
        QCOMPARE(requestedPaths(), whenHidden);

        // Opened again within ten minutes: no refetch, and the rotation goes on.
        openPager();
        QTRY_VERIFY_WITH_TIMEOUT(requestedPaths().size() > whenHidden.size(), 15000);
        QVERIFY(requestedPaths().last().startsWith("/view/"));
        QCOMPARE(requestedPaths().count("/feeds/hailstand/sponsor.json"), 1);
    }

    void aConfirmedClickOpensTheExactLink() {
        writeFiles("{\"ads\": [" + ad(1, 120) + "]}");
        startHailstand();
        QTRY_COMPARE_WITH_TIMEOUT(requestedPaths().size(), 2, 20000);
        openPager();
        QTRY_VERIFY_WITH_TIMEOUT(requestedPaths().contains("/view/1"), 15000);

        // The strip (42 px high with its picture) sits just above the one-line hint.
        const QRect panel = activeWindowGeometry();
        QCOMPARE(XvfbServer::xdotool({"mousemove", QString::number(panel.center().x()),
                                      QString::number(panel.bottom() - 56), "click", "1"}),
                 0);
        // The question takes the keyboard; Tab moves from "Cancel" to "Open", space presses it.
        QTRY_VERIFY_WITH_TIMEOUT(
            activeWindowName() == u"Hailstand" && activeWindowGeometry().width() != 440, 10000);
        QVERIFY(logLines("link ").isEmpty());
        key("Tab");
        key("space");
        QTRY_COMPARE_WITH_TIMEOUT(logLines("link ").size(), 1, 10000);
        QCOMPARE(logLines("link ").first(),
                 QStringLiteral("link https://shop.example/offer?a=1&b=two%20words"));
        QSettings defaults(path("config/Hailstand/Hailstand.conf"), QSettings::IniFormat);
        QTRY_COMPARE_WITH_TIMEOUT(
            (defaults.sync(), defaults.value("openedSponsorHosts").toStringList()),
            QStringList{"shop.example"}, 5000);
    }
};

HAILSTAND_XVFB_TEST_MAIN(TestSponsorEndToEnd, QApplication, XvfbServer::WindowManager::Openbox)
#include "tst_SponsorEndToEnd.moc"
