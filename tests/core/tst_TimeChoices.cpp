/*
 * Checks the rows that TimeChoices offers for meeting starts and task due dates, with a fixed
 * "now" passed in so that the results don't hang on the real clock. Most tests come in pairs: the
 * _data function fills a table, and Qt Test runs the function of the same name once per row. Dates
 * are compared as text with their UTC offset, so a wrong zone or a missed clock change shows up as
 * well as a wrong hour. The default locale is shared state: initTestCase sets it, and weekday
 * names and working days in calls without a locale are expected to follow it.
 */
#include "core/pager/TimeChoices.h"

#include <QTest>
#include <QTimeZone>
#include <ctime>

namespace {

// Berlin is one hour ahead of UTC in winter and two in summer. In 2025 it changes on 30 March, so
// the expected offsets below switch from +01:00 to +02:00 at that date.
const QTimeZone kBerlin("Europe/Berlin");

QDateTime berlin(int y, int m, int d, int h, int min, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms), kBerlin);
}

// Takes the titles in row order, so that one QCOMPARE checks the wording, the order and the number
// of rows together.
QStringList titles(const QList<Choice> &choices) {
    QStringList result;
    for (const Choice &c : choices)
        result.append(c.title);
    return result;
}

// A date as the test expects it: local wall time and offset, e.g. "2025-03-31T09:00:00+02:00".
QString iso(const std::optional<QDateTime> &date) {
    // Qt::ISODate leaves out milliseconds and writes the offset of a zoned date. "none" cannot be
    // mistaken for a date, so a missing value fails the comparison with readable text instead of
    // being dereferenced.
    return date ? date->toString(Qt::ISODate) : QStringLiteral("none");
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order they are
// declared. A failed check returns from the current function, so code that must undo a global
// change has to run before the checks.
class TestTimeChoices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all the tests. The expected texts are English, and the weekend in calls
    // without a locale is Saturday and Sunday, so the machine's own locale must not leak in.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    // Any time past a five-minute mark moves to the next one, even by a single millisecond, while
    // a time on the mark stays. The other rows count from the rounded time: 10:02 becomes 10:05,
    // then 10:20, 10:35 and 11:05.
    void firstRowsRoundUpToFiveMinutes_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("starts"); // Now, In 15, In 30, In 1 hour
        QTest::newRow("on the mark")
            << berlin(2025, 3, 4, 9, 0) << QStringList{"09:00", "09:15", "09:30", "10:00"};
        QTest::newRow("one second past")
            << berlin(2025, 3, 4, 9, 0, 1) << QStringList{"09:05", "09:20", "09:35", "10:05"};
        QTest::newRow("one millisecond past")
            << berlin(2025, 3, 4, 9, 0, 0, 1) << QStringList{"09:05", "09:20", "09:35", "10:05"};
        QTest::newRow("10:02") << berlin(2025, 3, 4, 10, 2)
                               << QStringList{"10:05", "10:20", "10:35", "11:05"};
        QTest::newRow("over midnight")
            << berlin(2025, 3, 4, 23, 58) << QStringList{"00:00", "00:15", "00:30", "01:00"};
        // The start has to come back in the zone of the given time: 09:05 in Kolkata is 03:35 in
        // UTC, which a result converted to UTC would show here.
        QTest::newRow("half-hour zone keeps local marks")
            << QDateTime(QDate(2025, 3, 4), QTime(9, 2), QTimeZone("Asia/Kolkata"))
            << QStringList{"09:05", "09:20", "09:35", "10:05"};
    }
    void firstRowsRoundUpToFiveMinutes() {
        QFETCH(QDateTime, now);
        QFETCH(QStringList, starts);
        // The 30 is the length of the meeting in minutes; it appears in the detail text, which
        // meetingDetails checks.
        const QList<Choice> rows = TimeChoices::meeting(now, 30);
        // Looks at the first four rows, which are there at any time of day. What follows them
        // depends on the hour and is checked in afternoonRowOnlyBeforeTwo.
        QStringList got;
        for (const Choice &c : rows.first(4))
            got.append(c.date->time().toString(QStringLiteral("HH:mm")));
        QCOMPARE(got, starts);
        QCOMPARE(titles(rows.first(4)),
                 (QStringList{"Now", "In 15 minutes", "In 30 minutes", "In 1 hour"}));
    }

    // The limit is 14:00 and excludes 14:00 itself. It applies to the given time and not to the
    // rounded one: 13:59 rounds up to 14:00, yet still gets the afternoon row.
    void afternoonRowOnlyBeforeTwo_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("titles");
        const QStringList four{"Now", "In 15 minutes", "In 30 minutes", "In 1 hour"};
        QTest::newRow("13:59") << berlin(2025, 3, 4, 13, 59)
                               << four + QStringList{"This afternoon", "Next working day"};
        QTest::newRow("14:00:00") << berlin(2025, 3, 4, 14, 0)
                                  << four + QStringList{"Next working day"};
        QTest::newRow("evening") << berlin(2025, 3, 4, 20, 0)
                                 << four + QStringList{"Next working day"};
    }
    void afternoonRowOnlyBeforeTwo() {
        QFETCH(QDateTime, now);
        QFETCH(QStringList, titles);
        const QList<Choice> rows = TimeChoices::meeting(now, 30);
        // The fetched column is also called titles and hides the helper, so the helper needs the
        // leading "::".
        QCOMPARE(::titles(rows), titles);
        // The id of a row is its position in this very list, so "Next working day" has id 5 when
        // the afternoon row is there and id 4 when it is not. Every meeting row must also carry a
        // date.
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].id, i);
            QVERIFY(rows[i].date);
        }
        // Six rows mean that the afternoon row is present, at index 4. It starts at 14:00 on the
        // same day.
        if (rows.size() == 6)
            QCOMPARE(iso(rows[4].date), QStringLiteral("2025-03-04T14:00:00+01:00"));
    }

    // The detail shows the rounded start and not the given time: 14:33 appears as 2:35 PM. The
    // length is passed through to the text, and the weekday comes from the default locale at the
    // time of the call.
    void meetingDetails() {
        const QList<Choice> rows = TimeChoices::meeting(berlin(2025, 3, 4, 14, 33), 45);
        QCOMPARE(rows[0].detail, QStringLiteral("Tuesday 4 Mar, 2:35 PM \u00B7 45 minutes"));
        QCOMPARE(rows.last().detail, QStringLiteral("Wednesday 5 Mar, 9:00 AM \u00B7 45 minutes"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString german = TimeChoices::meeting(berlin(2025, 3, 4, 14, 33), 30)[0].detail;
        // The English locale is put back before the check, since a failing check returns at once
        // and would leave German set for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // Compares just the weekday and day number, so that the test doesn't depend on how the
        // locale data shortens the month or writes the time.
        QVERIFY2(german.startsWith(QStringLiteral("Dienstag 4")), qPrintable(german));
    }

    // The result is the first working day after the given date, so the date itself is never
    // chosen: Monday 00:00 gives Tuesday. Meetings start at 09:00 on that day and tasks are due at
    // its midnight.
    void nextWorkingDay_data() {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("meeting"); // the "Next working day" row
        QTest::addColumn<QString>("due");     // the "Due next working day" row
        const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("Friday") << berlin(2025, 3, 7, 16, 0) << uk << "2025-03-10T09:00:00+01:00"
                                << "2025-03-10T00:00:00+01:00";
        QTest::newRow("Saturday") << berlin(2025, 3, 8, 10, 0) << uk << "2025-03-10T09:00:00+01:00"
                                  << "2025-03-10T00:00:00+01:00";
        QTest::newRow("Sunday late")
            << berlin(2025, 3, 9, 23, 59) << uk << "2025-03-10T09:00:00+01:00"
            << "2025-03-10T00:00:00+01:00";
        QTest::newRow("Monday early")
            << berlin(2025, 3, 10, 0, 0) << uk << "2025-03-11T09:00:00+01:00"
            << "2025-03-11T00:00:00+01:00";
        // The Friday is still at +01:00 and the Monday at +02:00. Adding 72 hours to a Friday time
        // would come out an hour late, so the step has to go by calendar days.
        QTest::newRow("Friday before the clock change")
            << berlin(2025, 3, 28, 13, 0) << uk << "2025-03-31T09:00:00+02:00"
            << "2025-03-31T00:00:00+02:00";
        // 1 May 2025 is a Thursday and a public holiday in Germany, yet it is the expected answer:
        // weekdays count here, holidays do not.
        QTest::newRow("month end")
            << berlin(2025, 4, 30, 12, 0) << uk << "2025-05-01T09:00:00+02:00"
            << "2025-05-01T00:00:00+02:00";
        // The weekend follows the locale. With Friday and Saturday off, Thursday 6 March and
        // Friday 7 March both lead to Sunday 9 March.
        QTest::newRow("Friday-Saturday weekend, Thursday")
            << QDateTime(QDate(2025, 3, 6), QTime(10, 0), QTimeZone("Asia/Riyadh"))
            << QLocale(QLocale::Arabic, QLocale::SaudiArabia) << "2025-03-09T09:00:00+03:00"
            << "2025-03-09T00:00:00+03:00";
        QTest::newRow("Friday-Saturday weekend, Friday")
            << QDateTime(QDate(2025, 3, 7), QTime(10, 0), QTimeZone("Asia/Riyadh"))
            << QLocale(QLocale::Arabic, QLocale::SaudiArabia) << "2025-03-09T09:00:00+03:00"
            << "2025-03-09T00:00:00+03:00";
    }
    void nextWorkingDay() {
        QFETCH(QDateTime, from);
        QFETCH(QLocale, locale);
        QFETCH(QString, meeting);
        QFETCH(QString, due);
        // Three ways to the same day must agree: the direct call with hour 9, the last meeting
        // row, and the second task row, which differs only in being at midnight.
        QCOMPARE(iso(TimeChoices::nextWorkingDay(from, 9, locale)), meeting);
        QCOMPARE(iso(TimeChoices::meeting(from, 30, locale).last().date), meeting);
        const Choice dueRow = TimeChoices::task(from, locale)[1];
        QCOMPARE(dueRow.title, QStringLiteral("Due next working day"));
        QCOMPARE(iso(dueRow.date), due);
    }

    void hourSkippedByTheClockTakesTheNextExistingTime() {
        // Tehran moved its clocks from 00:00 to 01:00 on Tuesday 22 March 2022.
        const QDateTime monday(QDate(2022, 3, 21), QTime(12, 0), QTimeZone("Asia/Tehran"));
        // Midnight does not exist on that Tuesday, so hour 0 gives 01:00, already at the summer
        // offset. Hour 9 exists and is not shifted.
        QCOMPARE(iso(TimeChoices::nextWorkingDay(monday, 0)),
                 QStringLiteral("2022-03-22T01:00:00+04:30"));
        QCOMPARE(iso(TimeChoices::nextWorkingDay(monday, 9)),
                 QStringLiteral("2022-03-22T09:00:00+04:30"));
    }

    // Rows keep a fixed order and not a date order: tomorrow, next working day, today, in 2 days,
    // next week. From Friday 31 January that gives 1 February, 3 February, 31 January, 2 February
    // and 7 February.
    void taskRows_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("dates"); // rows 0 to 4
        QTest::newRow("last day of January")
            << berlin(2025, 1, 31, 17, 0)
            << QStringList{"2025-02-01T00:00:00+01:00", "2025-02-03T00:00:00+01:00",
                           "2025-01-31T00:00:00+01:00", "2025-02-02T00:00:00+01:00",
                           "2025-02-07T00:00:00+01:00"};
        QTest::newRow("leap February")
            << berlin(2024, 2, 28, 9, 0)
            << QStringList{"2024-02-29T00:00:00+01:00", "2024-02-29T00:00:00+01:00",
                           "2024-02-28T00:00:00+01:00", "2024-03-01T00:00:00+01:00",
                           "2024-03-06T00:00:00+01:00"};
        QTest::newRow("year end") << berlin(2025, 12, 31, 23, 30)
                                  << QStringList{
                                         "2026-01-01T00:00:00+01:00", "2026-01-01T00:00:00+01:00",
                                         "2025-12-31T00:00:00+01:00", "2026-01-02T00:00:00+01:00",
                                         "2026-01-07T00:00:00+01:00"};
        // The clock changes at 02:00 on 30 March, so that day has 23 hours. Midnight of 29 March
        // plus 48 hours would be 01:00 on 31 March, where the test wants 00:00.
        QTest::newRow("weekend of the clock change: days, not 24 hours")
            << berlin(2025, 3, 29, 10, 0)
            << QStringList{"2025-03-30T00:00:00+01:00", "2025-03-31T00:00:00+02:00",
                           "2025-03-29T00:00:00+01:00", "2025-03-31T00:00:00+02:00",
                           "2025-04-05T00:00:00+02:00"};
    }
    void taskRows() {
        QFETCH(QDateTime, now);
        QFETCH(QStringList, dates);
        const QList<Choice> rows = TimeChoices::task(now);
        QCOMPARE(titles(rows), (QStringList{"Due tomorrow", "Due next working day", "Due today",
                                            "Due in 2 days", "Due next week", "No due date"}));
        QStringList got;
        // Leaves out the sixth row, "No due date", whose date is absent by design and is checked
        // on its own below.
        for (const Choice &c : rows.first(5))
            got.append(iso(c.date));
        QCOMPARE(got, dates);
        QCOMPARE(rows.last().id, 5);
        QVERIFY(!rows.last().date);
        QCOMPARE(rows.last().detail, QStringLiteral("Sent as a Teams message"));
        QCOMPARE(rows[0].detail, QLocale().toString(*rows[0].date, QStringLiteral("dddd d MMM")));
    }

    // taskRows builds its expected detail with a format string; fixed words here also pin down
    // what that format gives.
    void taskDetailsNameTheDay() {
        const QList<Choice> rows = TimeChoices::task(berlin(2025, 1, 31, 17, 0));
        QCOMPARE(rows[0].detail, QStringLiteral("Saturday 1 Feb"));
        QCOMPARE(rows[4].detail, QStringLiteral("Friday 7 Feb"));
    }

    // An unknown system zone leaves the local time without a zone: the lists fall back to UTC
    // instead of dates that are not there, and so do the links built from them.
    void brokenSystemZoneFallsBackToUtc_data() {
        QTest::addColumn<QByteArray>("tz");
        QTest::newRow("unknown name") << QByteArray("Nowhere/Atlantis");
        QTest::newRow("missing file") << QByteArray(":/nonexistent/zone");
    }
    void brokenSystemZoneFallsBackToUtc() {
        QFETCH(QByteArray, tz);
        // qgetenv returns an empty array both for an unset and for an empty variable, so a second
        // value notes which it was and the old state can be restored exactly.
        const QByteArray before = qgetenv("TZ");
        const bool had = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", tz);
        // The C library picks up a changed TZ through tzset. From here until the second tzset the
        // whole process has the broken zone, so results are only collected and not checked: a
        // failing check would return and leave TZ changed.
        tzset();
        const QDateTime now(QDate(2025, 3, 4), QTime(10, 2), Qt::LocalTime);
        const bool broken = !now.timeZone().isValid();
        const QList<Choice> meeting = TimeChoices::meeting(now, 30);
        const QList<Choice> task = TimeChoices::task(now);
        if (had)
            qputenv("TZ", before);
        else
            qunsetenv("TZ");
        tzset();
        // Without this the test could pass on a system that makes a valid zone of the name, and
        // prove nothing about the fallback.
        QVERIFY2(broken, "the zone was meant to be broken");
        QCOMPARE(meeting.size(), 6);
        for (const Choice &c : meeting)
            QVERIFY2(c.date && c.date->isValid(), qPrintable(c.title));
        // The wall time stays as it is and is read as UTC. The text ends in +00:00, while Qt
        // writes Z for a date of the plain UTC kind, so the result must carry a time zone.
        QCOMPARE(iso(meeting.at(4).date), QStringLiteral("2025-03-04T14:00:00+00:00"));
        QCOMPARE(iso(meeting.at(5).date), QStringLiteral("2025-03-05T09:00:00+00:00"));
        for (const Choice &c : task.first(5)) {
            QVERIFY2(c.date && c.date->isValid(), qPrintable(c.title));
            QVERIFY(!c.detail.isEmpty());
        }
        QCOMPARE(task.at(0).detail, QStringLiteral("Wednesday 5 Mar"));
    }
};

// Creates a QCoreApplication, so the test needs no display. The .moc below is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTimeChoices)
#include "tst_TimeChoices.moc"
