#pragma once

#include "core/config/PagerAction.h"
#include "core/pager/Choice.h"
#include "core/pager/Stage.h"
#include "core/pager/Target.h"

#include <QAbstractListModel>
#include <QHash>
#include <optional>

class PagerModel;

// The rows of the pager's current stage, as a list model for the view. It holds the rows the
// pager model made, from each time the model announces them; the texts of a person row are
// worked out only when the row is drawn.
class PagerRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        TitleRole = Qt::UserRole + 1, // name, action label or choice title
        DetailRole,                   // subtitle, action detail or choice detail
        InitialsRole,                 // person rows
        SeedRole,                     // person rows: the avatar colour's seed
        ColourRole,                   // person rows: the avatar colour (Avatar::Colour)
        IsPersonRowRole,
        DangerRole, // urgent actions
        NumberedRole,
    };

    explicit PagerRowsModel(PagerModel &model, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    Stage::Kind kind() const { return m_kind; }
    const Target &targetAt(int row) const { return m_targets.at(row); }

    // Takes the pager model's rows as they are now.
    void reload();

    // The second line of an action row: what the action does, or the message it sends.
    static QString actionDetail(const PagerAction &action, const std::optional<QString> &preview);

private:
    QString personSubtitle(int row) const;
    // Initials and colour of a person row, worked out once per snapshot: both read the whole
    // name, which may be long.
    struct Look {
        QString initials;
        int colour = 0;
    };
    const Look &look(int row) const;
    // The row's name for a screen reader: its title, and where another row has the same
    // title (two options both labelled "Ring"), its place in the list too.
    QString spokenTitle(int row) const;

    PagerModel &m_model;
    Stage::Kind m_kind = Stage::Kind::People;
    Target m_stageTarget;
    QList<Target> m_targets;
    QList<PagerAction> m_actions;
    QStringList m_actionDetails;
    QList<Choice> m_choices;
    mutable QHash<int, QString> m_subtitles;
    mutable QHash<int, Look> m_looks;
    // How many rows have each title; counted when a screen reader first asks for a name.
    mutable std::optional<QHash<QString, int>> m_titleUses;
};
