/*
 * Turns a contact's stored fields into what is shown of them: a first name, initials, a subtitle
 * line and single details. `info` exists only while it holds something; the constructor and
 * setField() both keep to this, so that a contact without details does not differ from one with an
 * empty map. subtitle() reads through field(), so trimming and the fallback to the note reach it
 * too.
 */
#include "core/config/Contact.h"

#include "core/config/TextCap.h"
#include "core/config/TextTrim.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace {

QStringList words(const QString &name) {
    return name.split(u' ', Qt::SkipEmptyParts);
}

// The first user-perceived character (grapheme cluster) of a non-empty text.
QString firstGrapheme(const QString &text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? text.left(end) : text.left(1);
}

} // namespace

Contact::Contact(const QString &name_, const QString &email_, const std::optional<QString> &title,
                 const std::optional<QString> &department)
    : name(name_)
    , email(email_) {
    InfoMap map;
    if (title && !title->isEmpty())
        map.insert(QStringLiteral("title"), *title);
    if (department && !department->isEmpty())
        map.insert(QStringLiteral("department"), *department);
    if (!map.isEmpty())
        info = map;
}

QString Contact::firstName() const {
    const QStringList pieces = words(name);
    // A name that is empty or only spaces has no pieces and comes back unchanged.
    return pieces.isEmpty() ? name : pieces.first();
}

bool Contact::hasEmail() const {
    return isUsableEmail(email);
}

QString Contact::field(const QString &key) const {
    if (info) {
        for (auto it = info->cbegin(); it != info->cend(); ++it) {
            if (it.key().compare(key, Qt::CaseInsensitive) != 0)
                continue;
            const QString value = trimHorizontal(it.value());
            if (!value.isEmpty())
                return value;
            // The first matching key ends the search even when its value is blank, so a blank
            // title still gives way to the note below.
            break;
        }
    }
    if (key == u"title" && note && !trimHorizontal(*note).isEmpty())
        return *note;
    return {};
}

void Contact::setField(const QString &key, const QString &value) {
    InfoMap map = info.value_or(InfoMap());
    // erase() moves the map to a new array, so the loop goes on from the iterator it returns and
    // asks for end() afresh each round. "Title" and "TITLE" both go, leaving one spelling at most.
    for (auto it = map.begin(); it != map.end();) {
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            it = map.erase(it);
        else
            ++it;
    }
    if (!value.isEmpty())
        map.insert(key, value);
    if (map.isEmpty())
        info.reset();
    else
        info = map;
}

QString Contact::subtitle() const {
    QString detail = field(QStringLiteral("title"));
    if (detail.isEmpty())
        detail = field(QStringLiteral("department"));
    // A line under a name: a detail of any length costs no more to show than a short one.
    detail = TextCap::capped(detail);
    if (!external.value_or(false))
        return detail;
    const QString mark = QCoreApplication::translate("Contact", "External");
    return detail.isEmpty() ? mark : mark + QStringLiteral(" \u00B7 ") + detail;
}

QString Contact::initials() const {
    const QStringList pieces = words(name);
    if (pieces.isEmpty())
        return QStringLiteral("?");
    QString result = firstGrapheme(pieces.first());
    // "Ann Mary Lee" gives "AL"; a single word gives one character.
    if (pieces.size() >= 2)
        result += firstGrapheme(pieces.last());
    return result.toUpper();
}
