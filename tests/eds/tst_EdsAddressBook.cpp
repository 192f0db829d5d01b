#include "PostedEvents.h"
#include "core/contacts/ContactCandidates.h"
#include "core/modules/ModuleAddressBookReader.h"
#include "core/modules/ThreadedAddressBook.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <libebook/libebook.h>

namespace {

// Cards as a user's address book holds them, each one a shape the picker must get right.
const char *const kBuiltInCards[] = {
    // two addresses: the first one counts; title and the organisation's unit come along
    "BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann;;;\nFN:Ann Lee\nEMAIL;TYPE=WORK:ann@corp.example\n"
    "EMAIL;TYPE=HOME:ann@home.example\nTITLE:Charge Nurse\nORG:St Mary's;Ward 3\nEND:VCARD",
    // no names at all: listed under the address
    "BEGIN:VCARD\nVERSION:3.0\nEMAIL:desk@corp.example\nEND:VCARD",
    // an empty first address: offered under the second
    "BEGIN:VCARD\nVERSION:3.0\nN:Empty;Eve;;;\nEMAIL:\nEMAIL:eve@corp.example\nEND:VCARD",
    // the address marked as preferred, though it comes second
    "BEGIN:VCARD\nVERSION:3.0\nN:Pref;Flo;;;\nEMAIL;TYPE=HOME:flo@home.example\n"
    "EMAIL;TYPE=WORK,PREF:flo@corp.example\nEND:VCARD",
    // one address on two cards, in other capitals: one offer
    "BEGIN:VCARD\nVERSION:3.0\nN:First;Cy;;;\nEMAIL:cy@corp.example\nEND:VCARD",
    "BEGIN:VCARD\nVERSION:3.0\nN:Second;Cy;;;\nEMAIL:CY@Corp.Example\nEND:VCARD",
    // configured already (in other capitals)
    "BEGIN:VCARD\nVERSION:3.0\nN:Known;Kay;;;\nEMAIL:Configured@Corp.Example\nEND:VCARD",
    // no address: never listed
    "BEGIN:VCARD\nVERSION:3.0\nN:Phone;Pat;;;\nTEL:+44 20 7946 0000\nEND:VCARD",
};

// A second address book, as an online account adds one.
const char *const kSecondBookCards[] = {
    "BEGIN:VCARD\nVERSION:3.0\nN:Other;Bo;;;\nEMAIL:bo@corp.example\nORG:Acme\nEND:VCARD",
};

template <typename T> void expectNoError(T *made, GError *&error, const char *what) {
    if (!made)
        QFAIL(qPrintable(QStringLiteral("%1: %2").arg(
            QString::fromUtf8(what), error ? QString::fromUtf8(error->message) : QString())));
    g_clear_error(&error);
}

} // namespace

class TestEdsAddressBook : public QObject {
    Q_OBJECT

    ESourceRegistry *m_registry = nullptr;

    void addCards(ESource *source, const char *const *cards, size_t count) {
        GError *error = nullptr;
        // A book committed a moment ago may not have reached the address-book service yet
        // ("No such source for UID"): on a loaded machine that takes a while, so ask again.
        EClient *client = nullptr;
        QDeadlineTimer deadline(60000);
        while (!(client = e_book_client_connect_sync(source, guint32(-1), nullptr, &error)) &&
               !deadline.hasExpired()) {
            g_clear_error(&error);
            while (g_main_context_iteration(nullptr, FALSE)) {
            }
            QThread::msleep(100);
        }
        expectNoError(client, error, "connecting to the address book");
        for (size_t i = 0; i < count; ++i) {
            EContact *contact = e_contact_new_from_vcard(cards[i]);
            gchar *uid = nullptr;
            const gboolean added = e_book_client_add_contact_sync(
                E_BOOK_CLIENT(client), contact, E_BOOK_OPERATION_FLAG_NONE, &uid, nullptr, &error);
            g_free(uid);
            g_object_unref(contact);
            QVERIFY2(added, error ? error->message : "adding a card");
        }
        g_object_unref(client);
    }

    ESource *newLocalBook(const char *name) {
        GError *error = nullptr;
        ESource *source = e_source_new(nullptr, nullptr, &error);
        e_source_set_display_name(source, name);
        e_source_set_parent(source, "local-stub");
        auto *book = static_cast<ESourceAddressBook *>(
            e_source_get_extension(source, E_SOURCE_EXTENSION_ADDRESS_BOOK));
        e_source_backend_set_backend_name(E_SOURCE_BACKEND(book), "local");
        if (!e_source_registry_commit_source_sync(m_registry, source, nullptr, &error)) {
            qWarning("committing a new address book: %s", error ? error->message : "");
            g_clear_error(&error);
        }
        return source;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
                 "run through tests/support/private-session with the address-book services");
        GError *error = nullptr;
        m_registry = e_source_registry_new_sync(nullptr, &error);
        expectNoError(m_registry, error, "opening the source registry");

        ESource *builtIn = e_source_registry_ref_builtin_address_book(m_registry);
        QVERIFY(builtIn);
        addCards(builtIn, kBuiltInCards, std::size(kBuiltInCards));
        g_object_unref(builtIn);

        ESource *second = newLocalBook("Work");
        addCards(second, kSecondBookCards, std::size(kSecondBookCards));
        g_object_unref(second);
    }

    void cleanupTestCase() {
        if (m_registry)
            g_object_unref(m_registry);
    }

    void offersTheCardsAsThePickerShould() {
        const auto reader = std::make_shared<ModuleAddressBookReader>(HAILSTAND_EDS_MODULE);
        ThreadedAddressBook book(reader, 120000);
        QObject context;
        std::optional<AddressBookResult> answer;
        int answers = 0;
        Qt::HANDLE answeredOn = nullptr;
        book.load(&context, [&](const AddressBookResult &result) {
            answer = result;
            ++answers;
            answeredOn = QThread::currentThreadId();
        });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 120000);
        QCOMPARE(answeredOn, QThread::currentThreadId());
        QVERIFY(!answer->refusal);

        // Every card with an address, from both books; the one without is not even read.
        QCOMPARE(answer->cards.size(),
                 qsizetype(std::size(kBuiltInCards) - 1 + std::size(kSecondBookCards)));

        const QList<Contact> offered = ContactCandidates::fromCards(
            answer->cards,
            ContactCandidates::addressesOf({Contact("Kay", "configured@corp.example")}),
            QLocale::c());
        QStringList lines;
        for (const Contact &p : offered)
            lines << QStringList{p.name, p.email, p.field("title"), p.field("department")}.join(
                u" | ");
        // Which of the two Cy cards wins is the order the book delivered them in.
        QString firstCy;
        for (const AddressCard &card : answer->cards) {
            if (card.givenName == u"Cy") {
                firstCy = card.familyName;
                break;
            }
        }
        QVERIFY(firstCy == u"First" || firstCy == u"Second");
        QCOMPARE(lines, QStringList({"Ann Lee | ann@corp.example | Charge Nurse | Ward 3",
                                     "Bo Other | bo@corp.example |  | ",
                                     firstCy == u"First" ? "Cy First | cy@corp.example |  | "
                                                         : "Cy Second | CY@Corp.Example |  | ",
                                     "desk@corp.example | desk@corp.example |  | ",
                                     "Eve Empty | eve@corp.example |  | ",
                                     "Flo Pref | flo@corp.example |  | "}));
        // Answered once: the worker, done with the reader, sent nothing more.
        QTRY_COMPARE(reader.use_count(), 2); // here and in the book
        QVERIFY(handlePostedEvents());
        QCOMPARE(answers, 1);
    }
};

QTEST_GUILESS_MAIN(TestEdsAddressBook)
#include "tst_EdsAddressBook.moc"
