/*
 * Serves the rows of the pager's current stage as a flat list. reload() takes a snapshot from
 * PagerModel, and rowCount() and data() answer from it according to the stage kind saved with it,
 * so they agree with each other until the next reload. PagerModel must outlive this object, and
 * reload() has to run again once its rows change. Subtitles, looks and title counts are worked out
 * on first request and dropped with the snapshot.
 */
#include "ui/pager/PagerRowsModel.h"

#include "core/pager/ActionType.h"
#include "core/pager/PagerModel.h"
#include "ui/PlatformWords.h"
#include "ui/pager/Avatar.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace {

// The first two user-perceived characters of a group's name, upper-cased.
QString groupInitials(const QString &name) {
    // Grapheme boundaries keep a letter and its combining accent, or an emoji of several code
    // units, in one piece. "book club" gives "BO"; a one-character name stops at the second step
    // with -1 and gives that character, and an empty name gives an empty text.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    qsizetype end = 0;
    for (int i = 0; i < 2; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return name.left(end).toUpper();
}

} // namespace

PagerRowsModel::PagerRowsModel(PagerModel &model, QObject *parent)
    : QAbstractListModel(parent)
    , m_model(model) {
    reload();
}

void PagerRowsModel::reload() {
    // The fields change between the two reset calls, and the caches are emptied before
    // endResetModel(): views may ask for data as soon as its signal comes, and a stale entry for
    // row 2 would show another person's subtitle.
    beginResetModel();
    const PagerRows &rows = m_model.rows();
    m_kind = rows.kind;
    m_stageTarget = m_model.stage().target();
    m_targets = rows.targets;
    m_actions = rows.actions;
    m_actionDetails.clear();
    // The previews must run parallel to the actions, one entry for each. Details are translated
    // here, so a change of language shows after the next reload.
    for (qsizetype i = 0; i < m_actions.size(); ++i)
        m_actionDetails.append(actionDetail(m_actions[i], rows.previews[i]));
    m_choices = rows.choices;
    m_subtitles.clear();
    m_looks.clear();
    m_titleUses.reset();
    endResetModel();
}

int PagerRowsModel::rowCount(const QModelIndex &parent) const {
    if (parent.isValid())
        return 0;
    switch (m_kind) {
    case Stage::Kind::People:
        return int(m_targets.size());
    case Stage::Kind::Actions:
        return int(m_actions.size());
    case Stage::Kind::Meeting:
    case Stage::Kind::Task:
        return int(m_choices.size());
    case Stage::Kind::Compose:
        return 0;
    }
    return 0;
}

QString PagerRowsModel::personSubtitle(int row) const {
    // Resolving a group's members walks all people, and a person's subtitle copies fields of
    // any length: once per row and snapshot is enough.
    auto cached = m_subtitles.constFind(row);
    if (cached == m_subtitles.cend())
        cached = m_subtitles.insert(row, m_model.subtitle(m_targets.at(row)));
    return *cached;
}

// The reference points into the cache, which reload() empties; data() copies the field it needs at
// once.
const PagerRowsModel::Look &PagerRowsModel::look(int row) const {
    auto cached = m_looks.constFind(row);
    if (cached == m_looks.cend()) {
        const Target &target = m_targets.at(row);
        Look look;
        look.initials =
            target.isPerson() ? target.contact().initials() : groupInitials(target.group().name);
        look.colour = int(Avatar::colourFor(target.name()));
        cached = m_looks.insert(row, look);
    }
    return *cached;
}

QString PagerRowsModel::spokenTitle(int row) const {
    const QString title = data(index(row), TitleRole).toString();
    // Numbers go by row, not by occurrence: "Ann", "Bob", "Ann" are spoken as "Ann (option 1)",
    // "Bob", "Ann (option 3)". The titles are counted once per snapshot, as doing so walks the
    // whole list.
    if (!m_titleUses) {
        QHash<QString, int> uses;
        // Counts by TitleRole, because AccessibleTextRole would lead back into this method without
        // end.
        for (int i = 0; i < rowCount(); ++i)
            ++uses[data(index(i), TitleRole).toString()];
        m_titleUses = std::move(uses);
    }
    if (m_titleUses->value(title) < 2)
        return title;
    return QCoreApplication::translate("PagerRowsModel", "%1 (option %2)",
                                       "a row's name where two rows have the same; %2 counts "
                                       "from 1")
        .arg(title, QString::number(row + 1));
}

QVariant PagerRowsModel::data(const QModelIndex &index, int role) const {
    // Keeps the at() calls below in range, as rowCount() picks its list by the same stage kind.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    if (role == Qt::AccessibleTextRole)
        return spokenTitle(row);
    if (m_kind == Stage::Kind::People) {
        const Target &target = m_targets.at(row);
        switch (role) {
        case Qt::DisplayRole:
        case TitleRole:
            return target.name();
        case DetailRole:
            return personSubtitle(row);
        case InitialsRole:
            return look(row).initials;
        case SeedRole:
            return target.name();
        case ColourRole:
            return look(row).colour;
        case IsPersonRowRole:
            return true;
        case NumberedRole:
            return true;
        case DangerRole:
            return false;
        default:
            return {};
        }
    }
    if (m_kind == Stage::Kind::Actions) {
        const PagerAction &action = m_actions.at(row);
        switch (role) {
        case Qt::DisplayRole:
        case TitleRole:
            return action.label;
        case DetailRole:
            return m_actionDetails.at(row);
        case DangerRole:
            return actionType(action.type) == ActionType::Urgent;
        case NumberedRole:
            return true;
        case IsPersonRowRole:
            return false;
        default:
            return {};
        }
    }
    // Meeting and Task are what is left here, since Compose has no rows and was turned away by the
    // row check.
    const Choice &choice = m_choices.at(row);
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return choice.title;
    case DetailRole:
        return choice.detail;
    case DangerRole:
    case NumberedRole:
    case IsPersonRowRole:
        return false;
    default:
        return {};
    }
}

QString PagerRowsModel::actionDetail(const PagerAction &action,
                                     const std::optional<QString> &preview) {
    switch (actionType(action.type)) {
    case ActionType::Call:
        return QCoreApplication::translate("PagerRowsModel", "Starts a Teams call");
    case ActionType::Video:
        return QCoreApplication::translate("PagerRowsModel", "Starts a Teams video call");
    case ActionType::Chat:
        return QCoreApplication::translate("PagerRowsModel", "Opens the Teams chat");
    case ActionType::Custom:
        return QCoreApplication::translate("PagerRowsModel", "Write a one-off message");
    case ActionType::Meeting:
        return QCoreApplication::translate("PagerRowsModel",
                                           "Pick a time; Teams opens the invite ready to send");
    case ActionType::Task:
        return QCoreApplication::translate("PagerRowsModel", "Sent in Teams with a due date");
    case ActionType::Note:
        return PlatformWords::notesDetail();
    case ActionType::Urgent:
    case ActionType::High:
    case ActionType::Message:
        break;
    }
    // Urgent, High and Message show their preview. Without one the detail is empty, and the
    // delegate centres the title alone.
    return preview.value_or(QString());
}
