/*
 * Requires that ConfigEncoder::encode yields the same bytes as building a JSON object with
 * ConfigCodec::toJson and serializing it. Each data row pairs an AppConfig with an object of
 * further top-level keys; the test sends both through the two paths and compares the results. When
 * they differ, it prints the surroundings of the first differing byte before the comparison fails.
 */
#include "core/config/ConfigCodec.h"
#include "core/config/ConfigEncoder.h"

#include <QJsonArray>
#include <QTest>

// Gives AppConfig a meta-type, through which addColumn and QFETCH carry it from the data slot to
// the test.
Q_DECLARE_METATYPE(AppConfig)

// The settings file written straight from the records must be, byte for byte, what the JSON
// document of the same records gives.
class TestConfigEncoder : public QObject {
    Q_OBJECT

    static QByteArray viaDocument(const AppConfig &config, QJsonObject others) {
        // insert replaces the value of an equal key, so what the records write wins over the same
        // key in others.
        const QJsonObject fresh = ConfigCodec::toJson(config);
        for (auto it = fresh.begin(); it != fresh.end(); ++it)
            others.insert(it.key(), it.value());
        return ConfigCodec::serialize(others);
    }

    // Every character class the writer treats on its own.
    static QString awkward() {
        QString s = QStringLiteral("quote \" back \\ slash / tab \t nl \n cr \r bs \b ff \f "
                                   "del \x7f é ü ß € 中文 😀 end");
        s += QChar(0x01);
        s += QChar(0x1f);
        s += QChar(0xd800); // a lone high surrogate
        // The letter between them keeps the two surrogates from joining into one valid pair.
        s += QStringLiteral("x");
        s += QChar(0xdc00); // a lone low surrogate
        s += QChar(0xffff);
        return s;
    }

private Q_SLOTS:
    void sameBytesAsTheDocument_data() {
        QTest::addColumn<AppConfig>("config");
        QTest::addColumn<QJsonObject>("others");

        QTest::newRow("defaults") << AppConfig() << QJsonObject();

        AppConfig empty;
        empty.defaultActions.clear();
        empty.myName = awkward();
        empty.hotkey.clear();
        // This is -(2^53 + 1), which a double cannot hold: a number passed through one would come
        // out ending in 992 instead of 993.
        empty.meetingMinutes = -9007199254740993LL;
        empty.pasteDelayMs = 0;
        QTest::newRow("empty lists, awkward texts, extreme numbers") << empty << QJsonObject();

        AppConfig full;
        full.autoSend = false;
        full.setupComplete = true;
        Contact ann(awkward(), "ann@x.org", QStringLiteral("Chef"), QStringLiteral("Küche"));
        // note is optional, so this is a note that is present but null, not an absent one.
        ann.note = QString();
        ann.hideDefaults = true;
        ann.external = false;
        ann.extraActions = QList<PagerAction>{PagerAction::make("A", "message", awkward(), false),
                                              PagerAction::make("", "call")};
        ann.info->insert(QStringLiteral("Ünïcode"), QStringLiteral("v"));
        ann.info->insert(QStringLiteral("A"), QString());
        Contact bare;
        // Map and action list are both present but empty here, which is distinct from unset.
        bare.info = InfoMap();
        bare.extraActions = QList<PagerAction>();
        full.contacts = {ann, bare, Contact("Bob", "")};
        full.groups = {ContactGroup{awkward(),
                                    QString("n"),
                                    QString("individual"),
                                    {"ann@x.org", awkward(), ""},
                                    false,
                                    QList<PagerAction>{PagerAction::make("T", "task")}},
                       ContactGroup{"Empty", {}, {}, {}, {}, {}}};
        // The keys fall at different places in the sorted object: Aaa before AutoSend, MyNamf just
        // after MyName, a and Über behind the capitals. MyName also clashes with a key of the
        // records.
        QJsonObject others{
            {"Aaa", 1.5},
            {"Info", QJsonObject{{"z", QJsonArray{}}, {"a", QJsonObject{}}}},
            {"MyNamf", QJsonValue::Null},
            {"Zed", QJsonArray{1, "two", QJsonArray{true, false}, QJsonObject{{"k", 3}}}},
            {"a", awkward()},
            {"Über", 1e300},
            {"MyName", "overridden"},
        };
        QTest::newRow("every field, with unknown keys") << full << others;
    }
    void sameBytesAsTheDocument() {
        QFETCH(AppConfig, config);
        QFETCH(QJsonObject, others);
        const QByteArray expected = viaDocument(config, others);
        const QByteArray actual = ConfigEncoder::encode(config, others);
        if (actual != expected) {
            qsizetype at = 0;
            while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
                ++at;
            // A negative start only shortens the piece: a difference at 10 asks for mid(-30, 80),
            // which gives the first 50 bytes.
            qWarning() << "differs at" << at << actual.mid(at - 40, 80) << "vs"
                       << expected.mid(at - 40, 80);
        }
        QCOMPARE(actual, expected);
    }
};

QTEST_GUILESS_MAIN(TestConfigEncoder)
#include "tst_ConfigEncoder.moc"
