#pragma once

// The whole of a text that a clinic screen shows in part (a message in its bubble, a note on a
// card): a screen object holds one, opens it with the record's text and a title, and its view
// shows it read-only in a sheet while `shown` is true (ClinicWholeTextSheet.qml).

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vessora::clinic_customer {

class ClinicWholeText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen object holds its whole-text view")
    Q_PROPERTY(QString title READ title NOTIFY textChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    using QObject::QObject;

    QString title() const { return m_title; }
    QString text() const { return m_text; }
    bool shown() const { return m_shown; }

    // Shows `text` whole under `title`.
    void show(const QString &title, const QString &text);
    // The sheet was closed or dismissed.
    Q_INVOKABLE void close();

signals:
    void textChanged();
    void shownChanged();

private:
    QString m_title;
    QString m_text;
    bool m_shown = false;
};

} // namespace vessora::clinic_customer
