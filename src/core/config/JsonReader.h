#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <string_view>
#include <unordered_map>

// A pull reader over JSON text that checks the whole grammar as it goes, so that records can be
// read straight from the bytes without a document in between. It accepts exactly what Qt's
// document parser accepts (a leading byte-order mark, an unknown escape standing for its own
// character, lone surrogates from \u escapes, nesting up to 1024 levels, numbers as Qt scans
// them), so a file reads the same whichever of the two reads it.
//
// Every read consumes one whole value. The typed reads answer nothing, and skip the value,
// when it is of another type; the first syntax error stops the reader for good (`failed`), and
// from then on every read answers nothing and every loop ends.
class JsonReader {
public:
    enum class Kind { Object, Array, String, Number, Bool, Null };
    // Texts read before, by their bytes in the input (which must outlive it): a text that
    // repeats across a file is then held once instead of once per occurrence.
    using RepeatedTexts = std::unordered_map<std::string_view, QString>;
    static constexpr int maxDepth = 1024;

    explicit JsonReader(QByteArrayView text);

    bool failed() const { return m_failed; }

    // Steps over a byte-order mark and whitespace; true when an object starts here.
    bool atObject();
    // True when nothing but whitespace is left; fails the reader otherwise.
    bool atEnd();

    // The kind of the next value; a Number may still turn out malformed.
    Kind peek();

    // Objects: enterObject() on '{', then nextMember() before each member; it answers false
    // after the closing '}' (or on an error). The member's key stays valid until the next call.
    bool enterObject();
    bool nextMember();
    // The current key as bytes, for comparing with known keys: the raw UTF-8 when it has no
    // escapes, the decoded text otherwise.
    std::string_view key() const { return m_key; }
    // The current key as text.
    QString keyText() const;
    QString keyText(RepeatedTexts &seen) const;

    // Arrays: enterArray() on '[', then nextElement() before each element.
    bool enterArray();
    bool nextElement();

    std::optional<QString> string();
    // As string(), handing out the earlier copy of a text with the same bytes.
    std::optional<QString> string(RepeatedTexts &seen);
    // As string(), handing out `previous` when the text equals it: a text read again, as after
    // an edit elsewhere in the file, is then not made a second time.
    std::optional<QString> string(const QString &previous);
    std::optional<bool> boolean();
    // Whole numbers that fit 64 bits, also when written with a fraction of zeros or an exponent.
    std::optional<qint64> integer();
    void skip();
    // Where the reader is in the input: the text of a value is what lies between the positions
    // before and after reading it.
    const char *position() const { return m_at; }

private:
    void fail();
    bool enter(char open);
    std::optional<QString> text(RepeatedTexts *seen, const QString *previous);
    void skipSpace();
    // The string starting at the quote under m_at: checked and stepped over. `text` receives
    // it when given; `raw` (when given) points into the input when the string has no escapes.
    // With `seen`, text without escapes is looked up there first and kept there; `previous`
    // is handed out instead of a text equal to it.
    bool readString(QString *text, std::string_view *raw, RepeatedTexts *seen = nullptr,
                    const QString *previous = nullptr);
    // A number as Qt reads it: the whole value when it has one.
    bool readNumber(std::optional<qint64> *whole);
    bool readLiteral(std::string_view word);
    bool endContainer(char close);

    const char *m_at;
    const char *m_end;
    int m_depth = 0;
    bool m_failed = false;
    // Whether the container just entered still expects its first member or element.
    bool m_first = false;
    std::string_view m_key;
    // A key with escapes, decoded (its UTF-8 backs m_key).
    std::optional<QString> m_keyDecoded;
    QByteArray m_keyScratch;
};
