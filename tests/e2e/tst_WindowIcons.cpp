#include "PrivateDesktop.h"
#include "TestFiles.h"
#include "XvfbServer.h"
#include "ui/shell/StatusMenu.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// The built program's windows as a task bar or a window switcher sees them: each one carries
// the program's icon (_NET_WM_ICON), not the generic one a desktop shows for a window without.
class TestWindowIcons : public QObject {
    Q_OBJECT

    PrivateDesktop m_desktop;
    QProcess m_hailstand;

    // The images of the icon a visible window of that exact title carries; none where it
    // carries none (or no such window is shown).
    static QList<QImage> iconsOf(const QString &title) {
        QByteArray ids;
        XvfbServer::xdotool({"search", "--onlyvisible", "--name", '^' + title + '$'}, &ids);
        const QList<QByteArray> found = ids.trimmed().split('\n');
        if (found.first().isEmpty())
            return {};
        QByteArray out;
        // As numbers (width, height, then its pixels, of each image in turn), not as a drawing.
        XvfbServer::run(QStringLiteral("xprop"),
                        {"-id", QString::fromLatin1(found.first()), "-notype", "-f", "_NET_WM_ICON",
                         "32c", "_NET_WM_ICON"},
                        &out);
        const QString text = QString::fromLatin1(out);
        if (!text.contains(u'='))
            return {};
        QList<quint32> numbers;
        for (const QString &number : text.section(u'=', 1).split(
                 QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts))
            numbers << quint32(number.toULongLong());
        QList<QImage> images;
        for (qsizetype at = 0; at + 2 <= numbers.size();) {
            const QSize size(int(numbers[at]), int(numbers[at + 1]));
            const qsizetype pixels = qsizetype(size.width()) * size.height();
            if (size.isEmpty() || at + 2 + pixels > numbers.size())
                break;
            QImage image(size, QImage::Format_ARGB32);
            for (int i = 0; i < pixels; ++i)
                image.setPixel(i % size.width(), i / size.width(), numbers[at + 2 + i]);
            images << image;
            at += 2 + pixels;
        }
        return images;
    }

    // Whether the window carries the program's icon: where the program is not installed, as
    // here, the one it draws itself.
    static bool carriesTheIcon(const QString &title) {
        const QImage expected =
            StatusMenu::trayIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        for (const QImage &image : iconsOf(title)) {
            if (image.size() != expected.size())
                continue;
            int differing = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor a = image.pixelColor(x, y), b = expected.pixelColor(x, y);
                    differing += qAbs(a.alpha() - b.alpha()) > 2 ||
                                 (b.alpha() > 0 &&
                                  (qAbs(a.red() - b.red()) > 2 || qAbs(a.green() - b.green()) > 2 ||
                                   qAbs(a.blue() - b.blue()) > 2));
                }
            if (differing == 0)
                return true;
        }
        return false;
    }

    static void verifyIcon(const QString &title) {
        QTRY_VERIFY2_WITH_TIMEOUT(carriesTheIcon(title),
                                  qPrintable(title + QStringLiteral(": not the program's icon")),
                                  10000);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_desktop.isValid()); }
    void cleanupTestCase() { m_desktop.stop(m_hailstand); }

    // The first run shows the settings window and the welcome over it; a person's notes open
    // from the pager.
    void everyWindowCarriesTheProgramsIcon() {
        TestFiles::write(m_desktop.settingsPath(), R"({"SetupComplete": false,
            "Contacts": [{"Name": "Dev Patel", "Email": "dev@example.org"}]})");
        QVERIFY(PrivateDesktop::start(m_hailstand, HAILSTAND_BINARY, {}, m_desktop.environment()));
        QTRY_COMPARE_WITH_TIMEOUT(PrivateDesktop::keyboardWindowName(), QStringLiteral("Hailstand"),
                                  20000);
        verifyIcon(QStringLiteral("Hailstand Settings"));
        verifyIcon(QStringLiteral("Hailstand")); // the welcome; the pager is not open
        PrivateDesktop::key(QStringLiteral("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(iconsOf(QStringLiteral("Hailstand")).isEmpty(), 10000);

        QVERIFY2(PrivateDesktop::openPager(), "the pager did not open");
        PrivateDesktop::type(QStringLiteral("dev"));
        PrivateDesktop::key(QStringLiteral("1"));
        PrivateDesktop::key(QStringLiteral("0")); // the tenth action: "Notes"
        QTRY_COMPARE_WITH_TIMEOUT(PrivateDesktop::keyboardWindowName(),
                                  QStringLiteral("Notes \u00B7 Dev Patel"), 10000);
        verifyIcon(QStringLiteral("Notes \u00B7 Dev Patel"));
    }
};

HAILSTAND_XVFB_TEST_MAIN(TestWindowIcons, QApplication, XvfbServer::WindowManager::Openbox)
#include "tst_WindowIcons.moc"
