#include "XvfbServer.h"
#include "platform/x11/LinuxDesktop.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// A top-level window of "another application": its own WM_CLASS, and it counts Return keys.
class ProbeWindow : public QRasterWindow {
public:
    // create() makes the native window, so that winId() can be given a property before the window
    // is shown. WM_CLASS holds two NUL-terminated strings, instance and class: for "First" that is
    // "probe", NUL, "First", NUL, 12 bytes. The tests expect the second one as the application id.
    explicit ProbeWindow(const QByteArray &wmClass) {
        setGeometry(100, 100, 300, 200);
        create();
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        const QByteArray value = "probe" + QByteArray(1, '\0') + wmClass + QByteArray(1, '\0');
        xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, quint32(winId()),
                            XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, quint32(value.size()),
                            value.constData());
        // Without the flush the request could wait in the client's buffer.
        xcb_flush(x11->connection());
    }

    int returnPresses = 0;
    int returnReleases = 0;
    // Releases of any other key: a key sent after the Return keys arrives after them.
    int otherReleases = 0;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter(this).fillRect(QRect(QPoint(), size()), Qt::white);
    }
    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Return)
            ++returnPresses;
    }
    void keyReleaseEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Return)
            ++returnReleases;
        else
            ++otherReleases;
    }
};

// Shows the window and gives it the keyboard the way a user's click would, through the window
// manager.
bool activate(const QWindow &window);

bool showAndActivate(QWindow &window) {
    window.show();
    // The window manager must have taken the window on before it can be activated.
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    return activate(window);
}

// With --sync, xdotool returns once the window has become active; an exit code of 0 counts as
// success.
bool activate(const QWindow &window) {
    return XvfbServer::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                QString::number(window.winId())}) == 0;
}

} // namespace

class TestLinuxDesktop : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LinuxDesktop> m_desktop;

private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        m_desktop = std::make_unique<LinuxDesktop>();
    }

    void returnGoesToTheFrontmostWindowOnce() {
        ProbeWindow probe("HailstandProbe");
        QVERIFY(showAndActivate(probe));
        QTRY_VERIFY(probe.isActive());
        QTRY_COMPARE(m_desktop->frontmostAppId(), QStringLiteral("HailstandProbe"));
        QVERIFY(m_desktop->keyboardTrusted());

        m_desktop->pressReturn();
        QTRY_COMPARE(probe.returnReleases, 1);
        // A second Return would have come before a key sent after it.
        QCOMPARE(XvfbServer::xdotool({"key", "x"}), 0);
        QTRY_COMPARE(probe.otherReleases, 1);
        QCOMPARE(probe.returnPresses, 1);
        QCOMPARE(probe.returnReleases, 1);
    }

    void activatesTheRememberedWindowAgain() {
        ProbeWindow first("First");
        ProbeWindow second("Second");
        // The window to be remembered is activated last, so that it is in front when its token is
        // read.
        QVERIFY(showAndActivate(second));
        QVERIFY(showAndActivate(first));
        QTRY_COMPARE(m_desktop->activeWindow(), Desktop::WindowToken(first.winId()));
        const Desktop::WindowToken remembered = m_desktop->activeWindow();

        QVERIFY(activate(second));
        QTRY_VERIFY(second.isActive());
        QTRY_COMPARE(m_desktop->frontmostAppId(), QStringLiteral("Second"));

        m_desktop->activate(remembered);
        QTRY_VERIFY(first.isActive());
        QCOMPARE(m_desktop->activeWindow(), remembered);
        QTRY_COMPARE(m_desktop->frontmostAppId(), QStringLiteral("First"));
    }

    // A compositing manager owns the screen's _NET_WM_CM_S0 selection while it runs; openbox
    // does not composite.
    void compositingFollowsTheCompositorsSelection() {
        QVERIFY(!m_desktop->composites());
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *c = x11->connection();
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 13, "_NET_WM_CM_S0"), nullptr);
        QVERIFY(atom);
        const xcb_atom_t selection = atom->atom;
        std::free(atom);
        {
            QRasterWindow compositor; // a window to own the selection with, as a compositor does
            compositor.create();
            xcb_set_selection_owner(c, xcb_window_t(compositor.winId()), selection,
                                    XCB_CURRENT_TIME);
            xcb_flush(c);
            QVERIFY(m_desktop->composites());
        } // the owner's window is gone: so is the selection
        QTRY_VERIFY(!m_desktop->composites());
    }

    void activatingNothingChangesNothing() {
        ProbeWindow probe("HailstandProbe");
        QVERIFY(showAndActivate(probe));
        QTRY_VERIFY(probe.isActive());
        m_desktop->activate(0);
        // This token does not fit in the 32 bits of an X window id; cut down to them it would be
        // 0. Neither value may take the focus from the probe.
        m_desktop->activate(Desktop::WindowToken(1) << 40);
        QTest::qWait(200);
        QVERIFY(probe.isActive());
    }
};

// Openbox is needed because activation is a request to a window manager.
HAILSTAND_XVFB_TEST_MAIN(TestLinuxDesktop, QGuiApplication, XvfbServer::WindowManager::Openbox)
#include "tst_LinuxDesktop.moc"
