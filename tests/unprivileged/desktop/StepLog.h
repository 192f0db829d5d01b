#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The steps of a run as they were taken, with what came of them, for a failure's message; and
// how often each outcome came, for the summary.
class StepLog {
public:
    void step(const QString &what) {
        m_steps << what;
        if (qEnvironmentVariableIsSet("HAILSTAND_SHOW_STEPS"))
            qDebug("%s", qPrintable(what));
    }
    // What came of the step; counted by what comes before a colon.
    void note(const QString &what) {
        step(QStringLiteral("  (") + what + u')');
        ++m_outcomes[what.section(u':', 0, 0)];
    }
    void clear() { m_steps.clear(); }
    qsizetype size() const { return m_steps.size(); }
    QString recent() const { return m_steps.mid(qMax(0, m_steps.size() - 40)).join(u'\n'); }
    QString outcomes() const {
        QStringList counted;
        for (auto it = m_outcomes.cbegin(); it != m_outcomes.cend(); ++it)
            counted << QStringLiteral("%1 × %2").arg(it.value()).arg(it.key());
        return counted.join(QStringLiteral("; "));
    }

private:
    QStringList m_steps;
    QMap<QString, int> m_outcomes;
};
