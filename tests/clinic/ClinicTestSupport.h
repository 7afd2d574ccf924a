#pragma once

// Small helpers shared by the clinic tests: awaiting a task on the main thread, the store
// path inside the in-memory files, and the sample database's fixed moment.

#include "clinic/ClinicMockSnapshot.h"
#include "clinic/ClinicMockStore.h"
#include "support/FakePlatform.h"

#include "BuildSettings.h"

#include <QCoro/QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace vessora::clinic::testing {

// The sign-in code of the demonstration build.
inline const QString kDemoCode = QString::fromLatin1(vessora::build::kClinicDemoCode);

template<class T>
T await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

inline QString storePath(const vessora::testing::MemoryAppFiles &files)
{
    return files.root() + QStringLiteral("/Vessora-ClinicMock/clinic-mock.json");
}

// 2026-03-15 09:00 local time (Asia/Ho_Chi_Minh under ctest), the FixedClock default.
inline QDateTime fixedNow()
{
    return QDateTime(QDate(2026, 3, 15), QTime(9, 0));
}

inline QJsonObject fileObject(const vessora::testing::MemoryAppFiles &files)
{
    return QJsonDocument::fromJson(files.files.value(storePath(files))).object();
}

// A store on the in-memory files of `fake`, created at the fake clock's moment.
inline std::unique_ptr<ClinicMockStore> makeStore(vessora::testing::FakePlatform &fake,
                                                  ClinicBuildMode mode = ClinicBuildMode::internalMock)
{
    return std::make_unique<ClinicMockStore>(&fake.files, &fake.clock, storePath(fake.files), fake.clock.now(), mode);
}

} // namespace vessora::clinic::testing
