/*
 * Turns a pager stage, or the state of an empty people list, into the translated words that
 * PagerView puts around its rows. The functions keep nothing between calls: they switch on the
 * stage's kind or test their arguments and return a string, so the view asks again after a change
 * of stage or rows. An empty result means that the stage has no such text.
 */
#include "ui/pager/PagerTexts.h"

#include <QCoreApplication>

// The texts keep the translation context of the view that showed them first.
namespace PagerTexts {

QString headerTitle(const Stage &stage) {
    const QString name = stage.target().name();
    switch (stage.kind()) {
    case Stage::Kind::People:
        return QStringLiteral("Hailstand");
    case Stage::Kind::Actions:
        return name;
    case Stage::Kind::Compose:
        return QCoreApplication::translate("PagerView", "Message to %1").arg(name);
    case Stage::Kind::Meeting:
        return QCoreApplication::translate("PagerView", "Meeting with %1").arg(name);
    case Stage::Kind::Task:
        return QCoreApplication::translate("PagerView", "Task for %1").arg(name);
    }
    // Reached only by a value that is none of the cases. Without a default label, compilers that
    // check switches can point out a kind added later and not handled here.
    return {};
}

QString placeholder(Stage::Kind kind) {
    switch (kind) {
    case Stage::Kind::People:
        return QCoreApplication::translate("PagerView", "Type to search people, titles or notes");
    case Stage::Kind::Compose:
        return QCoreApplication::translate("PagerView", "Type your message, then press Return");
    case Stage::Kind::Meeting:
        return QCoreApplication::translate("PagerView", "Meeting subject");
    case Stage::Kind::Task:
        return QCoreApplication::translate("PagerView", "What needs doing?");
    case Stage::Kind::Actions:
        // PagerView hides the field on this stage, so there is nothing to prompt for.
        return {};
    }
    return {};
}

QString footerHint(Stage::Kind kind) {
    switch (kind) {
    case Stage::Kind::People:
        // The pieces join into one literal before the call, and that whole text is the key for the
        // translation: after a rewording, the old translation is no longer found.
        return QCoreApplication::translate("PagerView",
                                           "Type to search \u00B7 1\u2013"
                                           "9, 0 or Return to pick \u00B7 Esc to close");
    case Stage::Kind::Actions:
        return QCoreApplication::translate("PagerView",
                                           "1\u2013"
                                           "9, 0 or Return to choose \u00B7 Esc = back");
    case Stage::Kind::Compose:
        return QCoreApplication::translate("PagerView", "Return to send \u00B7 Esc = back");
    case Stage::Kind::Meeting:
        return QCoreApplication::translate(
            "PagerView", "Edit the subject, pick a time with \u2191 \u2193, Return opens it in "
                         "Teams \u00B7 Esc = back");
    case Stage::Kind::Task:
        return QCoreApplication::translate(
            "PagerView",
            "Type the task, pick a due date with \u2191 \u2193, Return to send \u00B7 Esc = back");
    }
    return {};
}

QString nobodyHint(bool offersAddPeople) {
    // The Return offered here is the one PagerView::takeKey answers by clicking the add button, so
    // the caller passes whether that button shows.
    if (offersAddPeople)
        return QCoreApplication::translate("PagerView",
                                           "Return to add people \u00B7 Tab to reach settings "
                                           "\u00B7 Esc to close");
    return QCoreApplication::translate("PagerView", "Esc to close");
}

QString listName(const Stage &stage) {
    switch (stage.kind()) {
    case Stage::Kind::People:
        return QCoreApplication::translate("PagerView", "Results");
    case Stage::Kind::Actions:
        return QCoreApplication::translate("PagerView", "What to do for %1")
            .arg(stage.target().name());
    case Stage::Kind::Meeting:
        return QCoreApplication::translate("PagerView", "When to meet");
    case Stage::Kind::Task:
        return QCoreApplication::translate("PagerView", "When it is due");
    case Stage::Kind::Compose:
        break;
    }
    return {};
}

QString emptyPeople(bool anyone, const QString &problem, const QString &query) {
    // Contacts come first: when there are some, an empty list means the search found nothing, and
    // `problem` is ignored. The query goes in with a single arg, so a typed %1 stays as typed.
    // With anyone true and the query zoe, the result is: No one matches “zoe”.
    if (anyone)
        return QCoreApplication::translate("PagerView", "No one matches \u201C%1\u201D.")
            .arg(query);
    if (!problem.isEmpty())
        return QCoreApplication::translate(
                   "PagerView",
                   "Your people could not be loaded: %1. Hailstand has left the file as it is.")
            .arg(problem);
    return QCoreApplication::translate("PagerView", "No people yet.");
}

} // namespace PagerTexts
