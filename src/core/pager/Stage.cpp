#include "core/pager/Stage.h"

bool operator==(const Stage &a, const Stage &b) {
    if (a.m_kind != b.m_kind)
        return false;
    switch (a.m_kind) {
    case Stage::Kind::People:
        // Nothing else to compare: this stage has no target of its own.
        return true;
    case Stage::Kind::Compose:
        return a.m_target == b.m_target && a.m_action == b.m_action;
    case Stage::Kind::Actions:
    case Stage::Kind::Meeting:
    case Stage::Kind::Task:
        break;
    }
    return a.m_target == b.m_target;
}
