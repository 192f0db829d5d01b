/*
 * Builds the editor for one note and keeps it in step with the notes store under a fixed key. The
 * constructor reads the note from the store, and from then on each text change goes through
 * textEdited() back to the store. Save results return by the saveFinished signal and appear in the
 * status line. A note the store could not read leaves the editor read-only, which also blocks
 * newEntry(), while copying stays possible.
 */
#include "ui/notes/NotesView.h"

#include "core/notes/NotesStore.h"
#include "ui/PlatformWords.h"
#include "ui/ReadablePalette.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

NotesView::NotesView(NotesStore &store, QString key, const QString &title, const QString &subtitle,
                     QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_key(std::move(key)) {
    setMinimumSize(380, 360);
    ReadablePalette::keep(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);

    auto *heading = new QVBoxLayout;
    heading->setSpacing(2);
    auto *titleLabel = new QLabel(title);
    titleLabel->setObjectName(QStringLiteral("notesTitle"));
    // Titles and subtitles come from the caller, so they are shown literally; with the label's
    // automatic format, text that looks like markup would be rendered as such.
    titleLabel->setTextFormat(Qt::PlainText);
    QFont titleFont = titleLabel->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setBold(true);
    titleLabel->setFont(titleFont);
    heading->addWidget(titleLabel);
    if (!subtitle.isEmpty()) {
        auto *subtitleLabel = new QLabel(subtitle);
        subtitleLabel->setObjectName(QStringLiteral("notesSubtitle"));
        subtitleLabel->setTextFormat(Qt::PlainText);
        subtitleLabel->setForegroundRole(QPalette::PlaceholderText);
        heading->addWidget(subtitleLabel);
    }
    layout->addLayout(heading);

    m_editor = new QPlainTextEdit;
    m_editor->setObjectName(QStringLiteral("notesEditor"));
    m_editor->setAccessibleName(QCoreApplication::translate("NotesView", "Notes on %1").arg(title));
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->document()->setDocumentMargin(6);
    m_editor->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: palette(base); border-radius: 8px; }"));
    layout->addWidget(m_editor, 1);

    auto *row = new QHBoxLayout;
    auto *newEntryButton = new QPushButton(QCoreApplication::translate("NotesView", "New entry"));
    newEntryButton->setObjectName(QStringLiteral("newEntry"));
    newEntryButton->setToolTip(
        QKeySequence(Qt::CTRL | Qt::Key_D).toString(QKeySequence::NativeText));
    auto *copyButton = new QPushButton(QCoreApplication::translate("NotesView", "Copy all"));
    copyButton->setObjectName(QStringLiteral("copyAll"));
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("notesStatus"));
    m_status->setTextFormat(Qt::PlainText);
    // A failure reason can be long; wrapping lets it run over several lines instead of forcing the
    // window wider.
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont captionFont = m_status->font();
    captionFont.setPointSizeF(captionFont.pointSizeF() * 0.85);
    m_status->setFont(captionFont);
    m_store.refresh(); // what another program wrote meanwhile, or a file put right since
    m_editor->setPlainText(m_store.get(m_key));
    // A note that could not be read is not shown as an empty one to type into: what was typed
    // would stand for what the file holds.
    const bool unread = !m_store.readProblem().isEmpty();
    m_editor->setReadOnly(unread);
    newEntryButton->setEnabled(!unread);
    if (unread)
        m_editor->setPlaceholderText(QCoreApplication::translate(
            "NotesView", "Your notes could not be read. Put the file\u2019s permissions right, "
                         "then open this window again."));
    // saveFinished reports later saves only, so the result of the last one is shown once by hand
    // to give the line its first text.
    showSaveResult(m_store.lastSave());
    connect(&m_store, &NotesStore::saveFinished, this, &NotesView::showSaveResult);
    row->addWidget(newEntryButton);
    row->addWidget(copyButton);
    row->addStretch(1);
    row->addWidget(m_status, 2);
    layout->addLayout(row);

    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
    connect(shortcut, &QShortcut::activated, this, &NotesView::newEntry);
    connect(newEntryButton, &QPushButton::clicked, this, &NotesView::newEntry);
    connect(copyButton, &QPushButton::clicked, this, &NotesView::copyAll);

    // Connected after the stored text was set above, so that loading does not reach textEdited().
    // m_loaded adds a second guard: it turns true when the event loop next runs, and until then
    // textEdited() passes nothing to the store.
    connect(m_editor, &QPlainTextEdit::textChanged, this, &NotesView::textEdited);
    // Loading the stored note is not an edit: saving starts once the view is up.
    QTimer::singleShot(0, this, [this] { m_loaded = true; });
}

QString NotesView::text() const {
    return m_editor->toPlainText();
}

// Hands the store the whole text on each change, not a difference, so the latest call alone is
// enough to save the note. Writing to disk is left to the store's own timing.
void NotesView::textEdited() {
    if (m_loaded)
        m_store.set(m_key, text());
}

// Runs once from the constructor and then after each save the store reports, whichever note caused
// it. The colour role is set in both branches, so a success after a failure returns the line to
// its quiet colour.
void NotesView::showSaveResult(const SaveResult &result) {
    if (result) {
        m_status->setText(PlatformWords::savedOnThisComputer());
        m_status->setForegroundRole(QPalette::PlaceholderText);
    } else {
        // The text stays in the editor; the next change tries again.
        m_status->setText(
            QCoreApplication::translate("NotesView", "Not saved: %1").arg(result.reason));
        m_status->setForegroundRole(QPalette::WindowText);
    }
}

// Makes the store write now instead of waiting for a pause in the typing. This comes before the
// base class handles the close, after which a window with WA_DeleteOnClose is deleted.
void NotesView::closeEvent(QCloseEvent *event) {
    m_store.saveNow();
    QWidget::closeEvent(event);
}

// Appends a stamp from the store and leaves the cursor on the line below it. With a text of "abc"
// the result is "abc", one blank line, the stamp and a newline; an empty note begins directly with
// the stamp. The read-only test is needed because the keyboard shortcut still calls this when the
// button is disabled.
void NotesView::newEntry() {
    if (m_editor->isReadOnly())
        return;
    QString updated = text();
    if (!updated.isEmpty())
        updated += QStringLiteral("\n\n");
    updated += m_store.stamp() + u'\n';
    // Setting the text emits textChanged, so the new entry reaches the store through textEdited()
    // without a separate call. It also puts the cursor back at the start, hence the move to the
    // end afterwards.
    m_editor->setPlainText(updated);
    m_editor->moveCursor(QTextCursor::End);
    m_editor->setFocus();
}

void NotesView::copyAll() {
    QApplication::clipboard()->setText(text());
}
