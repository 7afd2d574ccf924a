#pragma once

// The staff shell's tab bar: its four items in the interface language. Which tab shows is the
// navigator's.

#include "core/ScreenController.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vessora::clinic_staff {

class StaffShellController : public vessora::core::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList tabItems READ tabItems NOTIFY tabItemsChanged)
public:
    explicit StaffShellController(QObject *parent = nullptr) : ScreenController(parent) {}

    QVariantList tabItems() const;

signals:
    void tabItemsChanged();

protected:
    void retranslate() override { emit tabItemsChanged(); }
};

} // namespace vessora::clinic_staff
