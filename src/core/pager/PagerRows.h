#pragma once

#include "core/config/PagerAction.h"
#include "core/pager/Choice.h"
#include "core/pager/Stage.h"
#include "core/pager/Target.h"

#include <QList>
#include <QString>
#include <optional>

// The rows of one stage of the pager, as they were made for it: the people and groups a search
// found, a target's actions with what each would send, or the times to choose from.
struct PagerRows {
    Stage::Kind kind = Stage::Kind::People;
    QList<Target> targets;                  // the people stage
    QList<PagerAction> actions;             // the actions stage
    QList<std::optional<QString>> previews; // the actions stage: what each template sends
    QList<Choice> choices;                  // the meeting and task stages

    qsizetype size() const {
        switch (kind) {
        case Stage::Kind::People:
            return targets.size();
        case Stage::Kind::Actions:
            return actions.size();
        case Stage::Kind::Meeting:
        case Stage::Kind::Task:
            return choices.size();
        case Stage::Kind::Compose:
            break;
        }
        return 0;
    }
};
