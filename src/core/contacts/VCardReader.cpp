#include "core/contacts/VCardReader.h"

#include "core/config/TextEncoding.h"
#include "core/contacts/VCardText.h"
#include "core/storage/FileSystem.h"
#include "core/storage/PrivateFile.h"

#include <algorithm>

namespace {

// One content line: [group.]NAME[;params]:value, with the name upper-cased and the value's
// bytes still as in the file.
struct Property {
    QByteArray name;
    QByteArray value;
    bool quotedPrintable = false;
    QByteArray charset;
    // How strongly the property is preferred among its kind: PREF=n (4.0) gives n, TYPE=pref
    // (3.0) and a bare PREF (2.1) give 1; lower is stronger.
    std::optional<int> preference;
};

bool namesPref(const QByteArray &types) {
    for (const QByteArray &type : types.split(','))
        if (type.trimmed().toUpper() == "PREF")
            return true;
    return false;
}

bool isQuotedPrintableHeader(const QByteArray &line) {
    const qsizetype colon = line.indexOf(':');
    return colon > 0 && line.left(colon).toUpper().contains("QUOTED-PRINTABLE");
}

// Physical lines joined into content lines: a line that starts with a space or tab continues the
// previous one (the one blank is dropped), and a quoted-printable value that ends in "=" goes on
// in the next line (vCard 2.1's soft line break).
QList<QByteArray> contentLines(const QByteArray &text) {
    QList<QByteArray> lines;
    bool softBreak = false;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (softBreak && !lines.isEmpty()) {
            lines.last().chop(1); // the "=" of the soft break
            lines.last().append(line);
        } else if ((line.startsWith(' ') || line.startsWith('\t')) && !lines.isEmpty()) {
            lines.last().append(line.mid(1));
        } else {
            lines.append(line);
        }
        softBreak =
            !lines.isEmpty() && lines.last().endsWith('=') && isQuotedPrintableHeader(lines.last());
    }
    return lines;
}

std::optional<Property> parseProperty(const QByteArray &line) {
    // The value starts after the first colon that is not inside a quoted parameter value.
    qsizetype colon = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon <= 0)
        return std::nullopt;

    Property property;
    property.value = line.mid(colon + 1);
    const QList<QByteArray> header = line.left(colon).split(';');
    QByteArray name = header.first().trimmed().toUpper();
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
        name = name.mid(dot + 1); // "item1.EMAIL": the group does not matter here
    property.name = name;

    for (qsizetype i = 1; i < header.size(); ++i) {
        const QByteArray parameter = header[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        const QByteArray key = (equals < 0 ? parameter : parameter.left(equals)).toUpper();
        QByteArray value = equals < 0 ? QByteArray() : parameter.mid(equals + 1);
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        if (equals < 0 && key == "QUOTED-PRINTABLE") // vCard 2.1 lets the value stand alone
            property.quotedPrintable = true;
        else if (key == "ENCODING" && value.toUpper() == "QUOTED-PRINTABLE")
            property.quotedPrintable = true;
        else if (key == "CHARSET")
            property.charset = value;
        else if ((equals < 0 && key == "PREF") || (key == "TYPE" && namesPref(value)))
            property.preference = std::min(property.preference.value_or(1), 1);
        else if (key == "PREF") {
            bool ok = false;
            const int rank = value.trimmed().toInt(&ok);
            if (ok && rank >= 1)
                property.preference = std::min(property.preference.value_or(rank), rank);
        }
    }
    return property;
}

QString text(const Property &property) {
    const QByteArray bytes = property.quotedPrintable
                                 ? VCardText::decodeQuotedPrintable(property.value)
                                 : property.value;
    return VCardText::decode(bytes, property.charset);
}

// What one card has said so far.
struct CardBuilder {
    QString formattedName;
    std::optional<QStringList> name; // N: family; given; …
    std::optional<int> preference;   // of the preferred address so far
    AddressCard card;

    void add(const Property &property) {
        const QByteArray &key = property.name;
        if (key == "FN")
            formattedName = VCardText::unescape(text(property)).trimmed();
        else if (key == "N")
            name = VCardText::components(text(property));
        else if (key == "EMAIL") {
            card.emails << VCardText::unescape(text(property)).trimmed();
            // The strongest preference wins; among equals, the first.
            if (property.preference && !card.emails.last().isEmpty() &&
                (!preference || *property.preference < *preference)) {
                preference = property.preference;
                card.preferred = card.emails.size() - 1;
            }
        } else if (key == "TITLE")
            card.title = VCardText::unescape(text(property)).trimmed();
        else if (key == "ORG") {
            const QStringList org = VCardText::components(text(property));
            card.department = org.size() > 1 ? org[1].trimmed() : QString();
        }
    }

    AddressCard finish() const {
        AddressCard result = card;
        if (name) {
            result.familyName = name->value(0).trimmed();
            result.givenName = name->value(1).trimmed();
        }
        // A card with only a formatted name (many phones and web exports write no N) is known
        // by that name.
        if (result.givenName.isEmpty() && result.familyName.isEmpty())
            result.givenName = formattedName;
        return result;
    }
};

} // namespace

QList<AddressCard> VCardReader::read(const QByteArray &bytes) {
    QList<AddressCard> cards;
    std::optional<CardBuilder> current;
    for (const QByteArray &line : contentLines(TextEncoding::asUtf8(bytes))) {
        const std::optional<Property> property = parseProperty(line);
        if (!property)
            continue;
        const QByteArray value = property->value.trimmed().toUpper();
        if (property->name == "BEGIN" && value == "VCARD") {
            if (current) // the previous card had no END
                cards.append(current->finish());
            current.emplace();
        } else if (property->name == "END" && value == "VCARD") {
            if (current)
                cards.append(current->finish());
            current.reset();
        } else if (current) {
            current->add(*property);
        }
    }
    if (current)
        cards.append(current->finish());
    return cards;
}

std::optional<QList<AddressCard>> VCardReader::readFile(const QString &path) {
    // A file the user picked may be anything: a pipe or a device is refused at once, never
    // waited on, and a file far larger than any real one is not read.
    const ReadResult result = LocalFileSystem::shared().read(path, PrivateFile::readCeiling);
    if (!result.isRead())
        return std::nullopt;
    return read(result.bytes);
}
