#pragma once

#include "core/pager/Stage.h"

#include <QString>

// The pager's own words for each stage and state: what the header, the field, the list and the
// hint line say. The view decides where they go.
namespace PagerTexts {

QString headerTitle(const Stage &stage);
QString placeholder(Stage::Kind kind);
// What the keys do on a stage.
QString footerHint(Stage::Kind kind);
// The hint line while there is nobody to pick: Return adds people when the panel offers it.
QString nobodyHint(bool offersAddPeople);
// What the list holds, in a screen reader's words; empty where there is no list.
QString listName(const Stage &stage);
// Why the people stage lists no one: nobody matches `query` when there are people; otherwise
// their file could not be read (`problem`), or there is nobody yet.
QString emptyPeople(bool anyone, const QString &problem, const QString &query);

} // namespace PagerTexts
