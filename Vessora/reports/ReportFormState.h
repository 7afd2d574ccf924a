#pragma once

// The report form's contents and its draft: the kind, the text and the attached images, whether
// the form shows and whether a send runs, the images picked from files, and the draft file the
// form is saved to and resumed from. Every value notifies only when it changes.

#include "platform/Platform.h"
#include "reports/CapturedScreenshot.h"
#include "reports/ReportDraft.h"
#include "reports/ReportKind.h"
#include "reports/ReportShotsModel.h"
#include "reports/ReportStorage.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

namespace vessora::reports {

class ReportFormState : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxShots = 8;

    // Reads whether a draft exists. Uses the platform's clock and image picker.
    ReportFormState(const platform::Platform &platform, ReportStorage &storage, QObject *parent = nullptr);

    bool showReportForm() const { return m_showReportForm; }
    void setShowReportForm(bool show);
    ReportKind formKind() const { return m_formKind; }
    void setFormKind(ReportKind kind);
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
    QString formTitleKey() const;
    QString formPlaceholderKey() const;
    QString pickRefusedNames() const { return m_pickRefusedNames; }
    void setPickRefusedNames(const QString &names);
    static int pickSizeLimitMB();

    // Appends an image while fewer than eight are attached; false when it was not.
    bool appendShot(const CapturedScreenshot &shot);
    void addPickedImage(const QByteArray &bytes);
    // Reads the picked files (first four) through the image picker, turns them into JPEG away
    // from the main thread and attaches them in pick order while fewer than eight are attached.
    // Files over the size limit are named in pickRefusedNames.
    QCoro::Task<> importPickedFiles(QList<QUrl> files);
    void removeFormScreenshot(const QString &id);

    bool hasDraft() const { return m_hasDraft; }
    std::optional<ReportDraft> loadDraft() const { return m_storage.loadDraft(); }
    // The draft's images that decode from their text.
    QList<CapturedScreenshot> draftImages(const ReportDraft &draft) const;
    // Writes the form as the draft; false (and nothing changed) when the file cannot be written.
    bool writeDraft();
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
