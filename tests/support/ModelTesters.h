#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QPointer>

#include <memory>
#include <vector>

// Qt's own checks of the item model contract (indexes, row counts, the order of the signals
// around inserts, moves and resets), kept on every model a test drives: each change the test
// makes is then checked as it happens, and a broken one fails the running test function.
class ModelTesters {
public:
    // Checks the model from now on; a model already watched is not watched twice.
    void watch(QAbstractItemModel *model) {
        if (!model)
            return;
        for (const Watched &w : m_watched)
            if (w.model == model)
                return;
        m_watched.push_back(
            {model, std::make_unique<QAbstractItemModelTester>(
                        model, QAbstractItemModelTester::FailureReportingMode::QtTest)});
    }
    void clear() { m_watched.clear(); }

private:
    struct Watched {
        QPointer<QAbstractItemModel> model;
        std::unique_ptr<QAbstractItemModelTester> tester;
    };
    std::vector<Watched> m_watched;
};
