#pragma once

// Qt's item-model tester over each model given, for as long as this object lives: every signal
// a model emits is checked against its rows, and a broken promise ends the test at once.

#include <QAbstractItemModelTester>

#include <initializer_list>
#include <memory>
#include <vector>

namespace vessora::testing {

class CheckedModels {
public:
    CheckedModels(std::initializer_list<QAbstractItemModel *> models)
    {
        for (QAbstractItemModel *model : models)
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

private:
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

} // namespace vessora::testing
