#pragma once

// The report form's contents and its draft: the kind, the text and the attached images, whether
// the form shows and whether a send runs, the images picked from files, and the draft file the
// form is saved to and resumed from. Every value notifies only when it changes.
//
// The views reach it as the report coordinator's `formState`: the form binds and writes its fields
// here; opening, leaving, saving and sending the form go through the coordinator.

#include "core/AppLanguage.h"
#include "platform/Platform.h"
#include "reports/CapturedScreenshot.h"
#include "reports/ReportDraft.h"
#include "reports/ReportKind.h"
#include "reports/ReportShotsModel.h"
#include "reports/ReportStorage.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <optional>

namespace vessora::reports {

class ReportFormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The report coordinator owns the report form's state")

    // "bug" or "idea"; other texts are ignored.
    Q_PROPERTY(QString formKind READ formKindRaw WRITE setFormKindRaw NOTIFY formKindChanged)
    Q_PROPERTY(QString formText READ formText WRITE setFormText NOTIFY formTextChanged)
    Q_PROPERTY(vessora::reports::ReportShotsModel *formScreenshots READ formScreenshotsModel CONSTANT)
    Q_PROPERTY(bool cameFromActionSheet READ cameFromActionSheet NOTIFY cameFromActionSheetChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    // The form's send button: some text beyond white space or an image, and no send running.
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged)
    // Saving a draft is refused while a send is running, so the send cannot delete it afterwards.
    Q_PROPERTY(bool canSaveDraft READ canSaveDraft NOTIFY isSendingChanged)
    // The form's title and placeholder keys for its kind.
    Q_PROPERTY(QString formTitleKey READ formTitleKey NOTIFY formKindChanged)
    Q_PROPERTY(QString formPlaceholderKey READ formPlaceholderKey NOTIFY formKindChanged)
    // The names of the files the last pick refused for their size (empty when none), and the limit.
    Q_PROPERTY(QString pickRefusedNames READ pickRefusedNames NOTIFY pickRefusedNamesChanged)
    Q_PROPERTY(int pickSizeLimitMB READ pickSizeLimitMB CONSTANT)
    Q_PROPERTY(bool hasDraft READ hasDraft NOTIFY hasDraftChanged)

public:
    static constexpr int kMaxShots = 8;

    // Reads whether a draft exists. Uses the platform's clock and image picker.
    ReportFormState(const platform::Platform &platform, ReportStorage &storage, QObject *parent = nullptr);

    bool showReportForm() const { return m_showReportForm; }
    void setShowReportForm(bool show);
    ReportKind formKind() const { return m_formKind; }
    void setFormKind(ReportKind kind);
    QString formKindRaw() const { return rawValue(formKind()); }
    void setFormKindRaw(const QString &raw)
    {
        if (const auto kind = reportKindFromRaw(raw))
            setFormKind(*kind);
    }
    QString formText() const { return m_formText; }
    void setFormText(const QString &text);
    const QList<CapturedScreenshot> &formScreenshots() const { return m_formScreenshots.shots(); }
    ReportShotsModel *formScreenshotsModel() { return &m_formScreenshots; }
    void setFormScreenshots(const QList<CapturedScreenshot> &shots);
    bool cameFromActionSheet() const { return m_cameFromActionSheet; }
    void setCameFromActionSheet(bool value);
    bool isSending() const { return m_isSending; }
    void setIsSending(bool sending);
    // Some text beyond white space or an image, and no send running.
    bool canSend() const;
    bool canSaveDraft() const { return !isSending(); }
    QString formTitleKey() const;
    QString formPlaceholderKey() const;
    QString pickRefusedNames() const { return m_pickRefusedNames; }
    void setPickRefusedNames(const QString &names);
    static int pickSizeLimitMB();
    // The sentence naming the refused files and the limit in the language, each name as it is
    // spelt on disk; empty when the last pick refused none.
    Q_INVOKABLE QString pickRefusedText(vessora::core::AppLanguages::AppLanguage language) const;

    // Appends an image while fewer than eight are attached; false when it was not.
    bool appendShot(const CapturedScreenshot &shot);
    void addPickedImage(const QByteArray &bytes);
    // Reads the picked files (first four) through the image picker, turns them into JPEG away
    // from the main thread and attaches them in pick order while fewer than eight are attached.
    // Files over the size limit are named in pickRefusedNames.
    QCoro::Task<> importPickedFiles(QList<QUrl> files);
    Q_INVOKABLE void removeFormScreenshot(const QString &id);

    bool hasDraft() const { return m_hasDraft; }
    std::optional<ReportDraft> loadDraft() const { return m_storage.loadDraft(); }
    // The draft's images that decode from their text.
    QList<CapturedScreenshot> draftImages(const ReportDraft &draft) const;
    // Writes the form as the draft; on failure nothing changed (tooLarge: the form holds more
    // than a draft may).
    ReportStorage::DraftWrite writeDraft();
    void deleteDraft();

signals:
    void showReportFormChanged();
    void formKindChanged();
    void formTextChanged();
    void cameFromActionSheetChanged();
    void isSendingChanged();
    void canSendChanged();
    void pickRefusedNamesChanged();
    void hasDraftChanged();

private:
    void setHasDraft(bool value);
    void updateCanSend();
    void attachPickedJpeg(const QByteArray &jpeg);

    platform::Clock *m_clock;
    platform::ImagePicker *m_imagePicker;
    ReportStorage &m_storage;

    bool m_showReportForm = false;
    ReportKind m_formKind = ReportKind::bug;
    QString m_formText;
    ReportShotsModel m_formScreenshots;
    bool m_cameFromActionSheet = false;
    bool m_isSending = false;
    bool m_canSend = false;
    QString m_pickRefusedNames;
    bool m_hasDraft = false;
};

} // namespace vessora::reports
