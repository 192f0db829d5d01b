#pragma once

#include "core/config/PagerAction.h"
#include "core/pager/Target.h"

// Where the pager is. Stages other than `people` carry the target they work on; `compose` also
// carries the action whose message is being typed.
class Stage {
public:
    enum class Kind { Actions, Compose, Meeting, Task, People };

    // The people stage.
    Stage() = default;

    static Stage people() { return Stage(); }
    static Stage actions(Target target) { return Stage(Kind::Actions, std::move(target)); }
    static Stage compose(Target target, PagerAction action) {
        return Stage(Kind::Compose, std::move(target), std::move(action));
    }
    static Stage meeting(Target target) { return Stage(Kind::Meeting, std::move(target)); }
    static Stage task(Target target) { return Stage(Kind::Task, std::move(target)); }

    Kind kind() const { return m_kind; }
    // The target of every stage but `people` (where it is an empty person).
    const Target &target() const { return m_target; }
    // The action of the `compose` stage (elsewhere an empty action).
    const PagerAction &action() const { return m_action; }

    // Same kind with equal payloads; what a stage does not carry is not compared.
    friend bool operator==(const Stage &a, const Stage &b);

private:
    Stage(Kind kind, Target target, PagerAction action = {})
        : m_kind(kind)
        , m_target(std::move(target))
        , m_action(std::move(action)) {}

    Kind m_kind = Kind::People;
    Target m_target;
    PagerAction m_action;
};
