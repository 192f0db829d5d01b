// Shows the pager panel on a sample configuration and writes what it looks like over a light
// and a dark desktop: pager-light.png and pager-dark.png in the folder given, at the scale the
// display runs at (QT_SCALE_FACTOR).

#include "core/config/ConfigStore.h"
#include "core/notes/NotesStore.h"
#include "core/pager/PagerModel.h"
#include "core/storage/UserDefaults.h"
#include "core/teams/Teams.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/ManualScheduler.h"
#include "platform/fake/RecordingDesktop.h"
#include "ui/pager/KeyPanel.h"
#include "ui/pager/PagerController.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

// The configuration that main() saves to the store, with invented people at example.org.
AppConfig sample() {
    AppConfig cfg;
    cfg.setupComplete = true;
    cfg.myName = QStringLiteral("Sam Rivera");
    const char *people[][4] = {
        {"Ann Archer", "ann@example.org", "Engineering lead", "Platform"},
        {"Bob Baker", "bob@example.org", "Account manager", "Sales"},
        {"Chloé Martin", "chloe@example.org", "Designer", "Product"},
        {"Dev Patel", "dev@example.org", "Site reliability", "Platform"},
        {"Eva Novak", "eva@example.org", "Office manager", "Operations"},
        {"Farid Haddad", "farid@example.org", "Support", "Customer care"},
    };
    // The source text is UTF-8, so fromUtf8 is needed to keep the é in Chloé.
    for (const auto &p : people)
        cfg.contacts.append(Contact(QString::fromUtf8(p[0]), QString::fromUtf8(p[1]),
                                    QString::fromUtf8(p[2]), QString::fromUtf8(p[3])));
    ContactGroup oncall;
    oncall.name = QStringLiteral("On call");
    // Members are given by e-mail address, so these must match addresses in the table above.
    oncall.members = {"ann@example.org", "dev@example.org"};
    cfg.groups = {oncall};
    return cfg;
}

// A desktop behind the panel: a plain backdrop and a window of the given look.
QImage backdrop(QSize size, qreal ratio, bool dark) {
    // Sizes are logical and pixels are physical: 400 by 300 at ratio 2 gives an image of 800 by
    // 600.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that all drawing below can use logical coordinates.
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    // Covers the whole canvas first, because a new QImage holds uninitialised pixels.
    p.fillRect(QRect(QPoint(), size), dark ? QColor(0x2b, 0x2d, 0x33) : QColor(0xd8, 0xdc, 0xe3));
    // Inset by 24 on the left and right, and running from 40 below the top to the lower edge, as
    // if the window went on beyond the picture.
    const QRect window(24, 40, size.width() - 48, size.height() - 40);
    p.fillRect(window, dark ? QColor(0x1e, 0x1f, 0x24) : QColor(0xfa, 0xfa, 0xfb));
    p.fillRect(QRect(window.topLeft(), QSize(window.width(), 30)),
               dark ? QColor(0x33, 0x35, 0x3c) : QColor(0xe9, 0xeb, 0xef));
    return image;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // Fixes the format of dates and times, which would otherwise follow the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));

    // Declared before everything that uses paths in it, so it is destroyed after them.
    QTemporaryDir tmp;
    // A fixed time keeps anything that depends on the clock the same from run to run.
    FixedClock clock{QDateTime(QDate(2026, 3, 3), QTime(10, 20))};
    ManualScheduler scheduler{&clock};
    RecordingDesktop desktop{&clock};
    UserDefaults defaults{tmp.filePath(QStringLiteral("Hailstand.conf"))};
    ProgramFolder folder{tmp.filePath(QStringLiteral("Hailstand"))};
    ConfigStore store{folder, clock};
    NotesStore notes{folder, clock};
    Teams teams{desktop, defaults, clock, scheduler, Teams::linuxAppIds()};
    if (!store.save(sample())) {
        std::fprintf(stderr, "pager_screenshots: cannot write the sample settings\n");
        return 1;
    }
    // The model starts from a default configuration, so the sample can reach the panel only
    // through the store, which is why it had to be saved first.
    PagerModel model{AppConfig(), store, notes, teams, clock, scheduler};
    PagerController pager{model, desktop};
    pager.show();
    if (!QTest::qWaitForWindowExposed(pager.panel())) {
        std::fprintf(stderr, "pager_screenshots: the panel did not show\n");
        return 1;
    }
    model.setSelected(1);
    // Runs the event loop for a moment so that the new selection is painted before the grab.
    QTest::qWait(200);

    // Renders the widget alone, without what lies behind it on the screen, so one grab serves both
    // backdrops.
    const QPixmap panel = pager.panel()->grab();
    const qreal ratio = panel.devicePixelRatio();
    // The pixmap counts physical pixels: 640 wide at ratio 2 is 320 logical.
    const QSize logical = (QSizeF(panel.size()) / ratio).toSize();
    const QSize canvas = logical + QSize(80, 80);
    for (const bool dark : {false, true}) {
        QImage image = backdrop(canvas, ratio, dark);
        QPainter p(&image);
        // Of the 80 extra units, 40 fall on each side, 50 above the panel and 30 below it.
        p.drawPixmap(QPoint(40, 50), panel);
        p.end();
        const QString path = QDir(out).filePath(dark ? QStringLiteral("pager-dark.png")
                                                     : QStringLiteral("pager-light.png"));
        // Fails when the folder doesn't exist, since QImage::save doesn't create it.
        if (!image.save(path)) {
            std::fprintf(stderr, "pager_screenshots: cannot write %s\n", qPrintable(path));
            return 1;
        }
        // Finished paths go to standard output and errors to standard error, so a caller can
        // collect the names.
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
