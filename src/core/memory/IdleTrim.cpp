/*
 * Each poke starts a delayed call carrying its own number, and only the call with the latest
 * number may trim, so a burst of pokes ends in one trim.
 */
#include "core/memory/IdleTrim.h"

#include "core/ports/Scheduler.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

IdleTrim::IdleTrim(Scheduler &scheduler, std::function<bool()> busy, qint64 pauseMs,
                   QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_busy(std::move(busy))
    , m_pauseMs(pauseMs) {}

void IdleTrim::poke() {
    const quint64 poke = ++m_pokes;
    m_scheduler.after(m_pauseMs, this, [this, poke] { due(poke); });
}

void IdleTrim::due(quint64 poke) {
    if (poke != m_pokes)
        return; // poked again since: a later pause decides
    if (m_busy()) {
        // Starts a whole new pause under a new number.
        this->poke();
        return;
    }
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    ++m_trims;
}
