#include "core/modules/ModuleHttpSession.h"

#include "ModuleFolder.h"

#include <QRegularExpression>
#include <QTest>
#include <optional>

// The sponsor's network is a module loaded on the first request. Without a usable module every
// request fails later, as an unreachable network would, with the reason; the log says why once.
class TestModuleHttpSession : public QObject {
    Q_OBJECT

    ModuleFolder m_dir{QStringLiteral(FAKE_HTTP_SESSION_MODULE)};

    // Asks for `url` and waits for the answer, which must not come before the call returns.
    static HttpResponse get(HttpSession &session, const QString &url) {
        std::optional<HttpResponse> got;
        QObject context;
        session.get(QUrl(url), 100, &context, [&got](const HttpResponse &r) { got = r; });
        [&got] {
            QVERIFY2(!got, "answered before get() returned");
            QTRY_VERIFY(got.has_value());
        }();
        return got.value_or(HttpResponse{});
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_dir.isReady(), qPrintable(m_dir.failure())); }

    void unusableModuleFailsEveryRequest_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("failure");
        QTest::addRow("missing") << m_dir.filePath("absent.so") << "no module at";
        QTest::addRow("relative path") << QStringLiteral("./module.so") << "not absolute";
        QTest::addRow("not a library") << m_dir.filePath("text.so") << "text.so";
        QTest::addRow("no entry point")
            << QStringLiteral(MODULE_WITHOUT_ENTRY) << "hailstand_create_http_session";
    }

    void unusableModuleFailsEveryRequest() {
        QFETCH(QString, path);
        QFETCH(QString, failure);
        ModuleHttpSession session(path);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Network unavailable: .+"));
        HttpResponse response = get(session, "https://feed.example/a");
        QVERIFY(!response.received);
        QVERIFY2(response.failure.contains(failure), qPrintable(response.failure));

        // Tried once and said once: later requests fail the same, quietly.
        QTest::failOnWarning(QRegularExpression(".*"));
        response = get(session, "https://feed.example/b");
        QVERIFY(!response.received);
        QVERIFY2(response.failure.contains(failure), qPrintable(response.failure));
    }

    // A failure is not delivered to a caller that has gone, nor after the session has gone.
    void failureSkipsWhatHasGone() {
        bool called = false;
        const auto done = [&called](const HttpResponse &) { called = true; };
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Network unavailable: .+"));
        {
            ModuleHttpSession session(m_dir.filePath("absent.so"));
            auto context = std::make_unique<QObject>();
            session.get(QUrl("https://feed.example/a"), 100, context.get(), done);
            context.reset();
            session.get(QUrl("https://feed.example/b"), 100, nullptr, done);
            session.get(QUrl("https://feed.example/c"), 100, nullptr, nullptr); // ignored answer
        }

        // Without a context the answer comes while the session lives; asked after the others,
        // it comes after theirs would have.
        bool answered = false;
        ModuleHttpSession session(m_dir.filePath("absent.so"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Network unavailable: .+"));
        session.get(QUrl("https://feed.example/d"), 100, nullptr,
                    [&answered](const HttpResponse &) { answered = true; });
        QTRY_VERIFY(answered);
        QVERIFY(!called);
    }

    void workingModuleIsLoadedOnceAndAnswers() {
        ModuleHttpSession session(m_dir.filePath("module.so"));
        for (const char *url : {"https://feed.example/one", "https://feed.example/two"}) {
            const HttpResponse response = get(session, url);
            QVERIFY(response.received);
            QCOMPARE(response.body, QByteArray(url) + " 1"); // one session made
        }
    }
};

QTEST_GUILESS_MAIN(TestModuleHttpSession)
#include "tst_ModuleHttpSession.moc"
