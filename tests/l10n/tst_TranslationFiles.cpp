/*
 * Checks the Qt Linguist .ts files with two independent tests, both built on read(), which
 * flattens a file into a list of entries. complete() takes the files as they stand and compares
 * translations with their sources through kept(). upToDateWithTheSources() runs lupdate over
 * copies and looks only at the type marks it leaves. Each test gathers its problems before
 * failing, so one run names them together.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The translation files: every text of the sources translated, nothing left over from texts the
// sources no longer have, and each translation keeps what the program fills in or relies on.
class TestTranslationFiles : public QObject {
    Q_OBJECT

    struct Entry {
        QString context;
        QString source;
        QStringList translations; // one, or one per plural form
        QString type;             // "unfinished", "vanished", "obsolete" or empty
        bool numerus = false;
    };

    static QString folder() { return QStringLiteral(HAILSTAND_SOURCE_DIR "/translations"); }

    // A file that cannot be opened gives an empty list, and malformed XML gives the entries before
    // the error, because atEnd() is true once the reader has failed.
    static QList<Entry> read(const QString &path) {
        QList<Entry> entries;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return entries;
        QXmlStreamReader xml(&file);
        QString context;
        // readNextStartElement() returns false at an end tag, so the second condition carries the
        // loop on to the next context. An entry takes the last name read before it.
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                Entry entry{context,
                            {},
                            {},
                            {},
                            xml.attributes().value(QStringLiteral("numerus")) == u"yes"};
                // Stops at the message's own end tag, which works only because each branch
                // consumes its child element whole.
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"source") {
                        entry.source = xml.readElementText();
                    } else if (xml.name() == u"translation") {
                        entry.type = xml.attributes().value(QStringLiteral("type")).toString();
                        if (entry.numerus) {
                            while (xml.readNextStartElement())
                                entry.translations << xml.readElementText();
                        } else {
                            entry.translations << xml.readElementText();
                        }
                    } else {
                        xml.skipCurrentElement();
                    }
                }
                entries << entry;
            }
        }
        return entries;
    }

    // What a translation must keep of its source: the arguments and the placeholders that are
    // filled in, and a keyboard mnemonic when the source has one.
    static QStringList kept(const QString &text) {
        // "&Open %1" gives "&" and "%1": the lookahead leaves the letter out, so a translation may
        // choose another mnemonic.
        static const QRegularExpression pattern(
            QStringLiteral("%[0-9n]|\\{[A-Za-z]+\\}|&(?=[^& ])"));
        QStringList found;
        for (auto it = pattern.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        // Word order differs between languages: "%1 of %2" and "%2 von %1" both give %1, %2.
        // Repeats stay in the list, so the counts must match too.
        found.sort();
        return found;
    }

private Q_SLOTS:
    void complete_data() {
        QTest::addColumn<QString>("file");
        // A new language needs a row here, while the lupdate test picks up its .ts file from the
        // folder.
        for (const char *language : {"de", "fr", "es"})
            QTest::newRow(language)
                << folder() + QStringLiteral("/hailstand_%1.ts").arg(QLatin1String(language));
    }
    void complete() {
        QFETCH(QString, file);
        const QList<Entry> entries = read(file);
        // An unreadable file gives no entries, which would pass the checks below.
        QVERIFY2(entries.size() > 100, qPrintable(file));
        QStringList problems;
        for (const Entry &e : entries) {
            const QString where = e.context + QStringLiteral(": ") + e.source;
            if (!e.type.isEmpty())
                problems << e.type + QStringLiteral(" \u2014 ") + where;
            for (const QString &t : e.translations) {
                // A plural form without %n, such as "one file", is not compared with the source.
                if (t.isEmpty())
                    problems << QStringLiteral("empty \u2014 ") + where;
                else if (kept(t) != kept(e.source) &&
                         !(e.numerus && !t.contains(QStringLiteral("%n"))))
                    problems << QStringLiteral("placeholders differ \u2014 ") + where +
                                    QStringLiteral(" \u2192 ") + t;
            }
            if (e.numerus && e.translations.size() != 2)
                problems << QStringLiteral("plural forms missing \u2014 ") + where;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // A text added to the sources without a translation, or one the sources dropped, shows
    // when the files are brought up to the sources again.
    void upToDateWithTheSources() {
        // lupdate rewrites the files it is given, so it works on copies.
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QStringList copies;
        for (const QString &name : QDir(folder()).entryList({QStringLiteral("*.ts")})) {
            const QString copy = tmp.filePath(name);
            QVERIFY(QFile::copy(QDir(folder()).filePath(name), copy));
            copies << copy;
        }
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // Without an option to drop obsolete texts, one gone from src stays in the copy marked as
        // vanished, and a new one is added as unfinished.
        lupdate.start(QStringLiteral(HAILSTAND_LUPDATE),
                      QStringList{QStringLiteral("-locations"), QStringLiteral("none"),
                                  QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                                  QStringLiteral(HAILSTAND_SOURCE_DIR "/src"),
                                  QStringLiteral("-ts")} +
                          copies);
        // False when lupdate did not start or ran over two minutes, so the exit code below belongs
        // to a finished run.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        QStringList problems;
        for (const QString &copy : copies)
            for (const Entry &e : read(copy))
                if (!e.type.isEmpty())
                    problems << QFileInfo(copy).fileName() + u' ' + e.type +
                                    QStringLiteral(" \u2014 ") + e.context + QStringLiteral(": ") +
                                    e.source;
        QVERIFY2(problems.isEmpty(), qPrintable(lupdate.readAll() + problems.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_TranslationFiles.moc"
