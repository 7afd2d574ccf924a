/*
 * Holds the report form's fields and keeps canSend up to date from the text, the attached images
 * and the sending flag. Images come from picked files through the image picker and the JPEG codec,
 * or from a restored draft. Each one passes through appendShot's cap of kMaxShots. The draft is
 * saved and deleted through ReportStorage, and hasDraft follows the storage's result.
 */
#include "reports/ReportFormState.h"

#include "platform/ImageCodec.h"
#include "platform/ImagePicker.h"
#include "reports/ReportTasks.h"

#include <QPointer>

namespace vessora::reports {

// The storage is held by reference and must outlive this object.
ReportFormState::ReportFormState(const platform::Platform &platform, ReportStorage &storage, QObject *parent)
    : QObject(parent)
    , m_clock(platform.clock)
    , m_imagePicker(platform.imagePicker)
    , m_storage(storage)
{
    // Draft existence is read only here; afterwards only writeDraft and deleteDraft update it.
    m_hasDraft = m_storage.draftExists();
    // Images count toward canSend, so every change in their number re-evaluates it.
    connect(&m_formScreenshots, &ReportShotsModel::countChanged, this, &ReportFormState::updateCanSend);
}

void ReportFormState::setShowReportForm(bool show)
{
    if (m_showReportForm == show)
        return;
    m_showReportForm = show;
    emit showReportFormChanged();
}

void ReportFormState::setFormKind(ReportKind kind)
{
    if (m_formKind == kind)
        return;
    m_formKind = kind;
    emit formKindChanged();
}

void ReportFormState::setFormText(const QString &text)
{
    if (m_formText == text)
        return;
    m_formText = text;
    emit formTextChanged();
    // The text is part of the send condition.
    updateCanSend();
}

void ReportFormState::setFormScreenshots(const QList<CapturedScreenshot> &shots)
{
    // The model notifies on its own, and its count change reaches updateCanSend through the
    // constructor's connection.
    m_formScreenshots.setShots(shots);
}

void ReportFormState::setCameFromActionSheet(bool value)
{
    if (m_cameFromActionSheet == value)
        return;
    m_cameFromActionSheet = value;
    emit cameFromActionSheetChanged();
}

void ReportFormState::setIsSending(bool sending)
{
    if (m_isSending == sending)
        return;
    m_isSending = sending;
    emit isSendingChanged();
    updateCanSend();
}

void ReportFormState::setHasDraft(bool value)
{
    if (m_hasDraft == value)
        return;
    m_hasDraft = value;
    emit hasDraftChanged();
}

void ReportFormState::setPickRefusedNames(const QString &names)
{
    if (m_pickRefusedNames == names)
        return;
    m_pickRefusedNames = names;
    emit pickRefusedNamesChanged();
}

bool ReportFormState::canSend() const
{
    // Trimmed, so text made only of spaces or line breaks does not count.
    return !m_isSending && (!m_formText.trimmed().isEmpty() || !formScreenshots().isEmpty());
}

// Caches the value, so canSendChanged fires only when it flips.
void ReportFormState::updateCanSend()
{
    const bool value = canSend();
    if (m_canSend == value)
        return;
    m_canSend = value;
    emit canSendChanged();
}

QString ReportFormState::formTitleKey() const
{
    return m_formKind == ReportKind::idea ? QStringLiteral("report.form.title_idea") : QStringLiteral("report.form.title_bug");
}

QString ReportFormState::formPlaceholderKey() const
{
    return m_formKind == ReportKind::idea ? QStringLiteral("report.placeholder.idea") : QStringLiteral("report.placeholder.bug");
}

int ReportFormState::pickSizeLimitMB()
{
    // Integer division rounds down, so a limit of 10.5 MiB would show as 10.
    return int(platform::ImagePicker::kMaxFileBytes / (1024 * 1024));
}

QString ReportFormState::pickRefusedText(core::AppLanguage language) const
{
    if (m_pickRefusedNames.isEmpty())
        return {};
    return core::localizedFormat(QStringLiteral("report.picker.too_large"), language, m_pickRefusedNames,
                                 pickSizeLimitMB());
}

bool ReportFormState::appendShot(const CapturedScreenshot &shot)
{
    // Refuses the ninth image.
    if (formScreenshots().size() >= kMaxShots)
        return false;
    // A new list replaces the old one, so the model sees a single change.
    setFormScreenshots(formScreenshots() + QList<CapturedScreenshot>{shot});
    return true;
}

void ReportFormState::addPickedImage(const QByteArray &bytes)
{
    // Checks the cap before converting, to skip the costly conversion; appendShot checks it again.
    if (formScreenshots().size() >= kMaxShots)
        return;
    // Bytes that do not convert to JPEG are dropped without notice.
    if (const auto jpeg = platform::imagecodec::downscaledJPEGFromData(bytes))
        attachPickedJpeg(*jpeg);
}

void ReportFormState::attachPickedJpeg(const QByteArray &jpeg)
{
    // The capture time is when the image is attached.
    appendShot(CapturedScreenshot::make(jpeg, clockNow(m_clock)));
}

QCoro::Task<> ReportFormState::importPickedFiles(QList<QUrl> files)
{
    if (!m_imagePicker)
        co_return;
    // The form can be destroyed during a co_await. The QPointer reads null then, whereas this
    // would dangle.
    QPointer<ReportFormState> self(this);
    // Cleared before loading, so an earlier pick's refusal does not linger.
    setPickRefusedNames(QString());
    const platform::PickedImages picked = co_await m_imagePicker->load(std::move(files));
    if (!self)
        co_return;
    setPickRefusedNames(picked.tooLarge.join(QStringLiteral(", ")));
    for (const QByteArray &bytes : picked.images) {
        // Stops at the cap. The remaining picked images are dropped without a message.
        if (formScreenshots().size() >= kMaxShots)
            co_return;
        // Each conversion is awaited in turn, which keeps the images in pick order.
        const auto jpeg = co_await platform::imagecodec::downscaledJPEGFromDataInBackground(bytes);
        if (!self)
            co_return;
        if (jpeg)
            attachPickedJpeg(*jpeg);
    }
}

void ReportFormState::removeFormScreenshot(const QString &id)
{
    // Every shot with the parsed id is removed; an id that matches no shot leaves the list as it
    // is.
    const QUuid uuid = QUuid::fromString(id);
    QList<CapturedScreenshot> shots = formScreenshots();
    shots.removeIf([&](const CapturedScreenshot &shot) { return shot.id == uuid; });
    setFormScreenshots(shots);
}

QList<CapturedScreenshot> ReportFormState::draftImages(const ReportDraft &draft) const
{
    QList<CapturedScreenshot> images;
    for (const QString &text : draft.screenshotsBase64) {
        // Texts that are invalid or decode to nothing are skipped instead of failing the resume.
        // Restored images get new ids and the current time.
        const auto bytes = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (bytes && !bytes.decoded.isEmpty())
            images.append(CapturedScreenshot::make(bytes.decoded, clockNow(m_clock)));
    }
    return images;
}

ReportStorage::DraftWrite ReportFormState::writeDraft()
{
    ReportDraft draft;
    draft.kind = m_formKind;
    draft.text = m_formText;
    // Base64 Latin-1 text, the form that draftImages decodes back.
    for (const CapturedScreenshot &shot : formScreenshots())
        draft.screenshotsBase64.append(QString::fromLatin1(shot.jpegData.toBase64()));
    const ReportStorage::DraftWrite written = m_storage.writeDraft(draft, clockNow(m_clock));
    // hasDraft is set only on success. A failed write leaves the earlier state in place.
    if (written == ReportStorage::DraftWrite::written)
        setHasDraft(true);
    return written;
}

void ReportFormState::deleteDraft()
{
    m_storage.deleteDraft();
    // The storage is asked again instead of assuming false, so a failed deletion keeps hasDraft
    // true.
    setHasDraft(m_storage.draftExists());
}

} // namespace vessora::reports

#include "moc_ReportFormState.cpp"
