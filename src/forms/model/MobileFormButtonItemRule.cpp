/*
 * Takes a photo from the capture flow to the form and asks the user about one that is too large.
 * The flow's requests are passed on as the item's own signals, while its finished crop enters
 * cropClosed, which keeps the photo and then measures it. The bitmap is held both here and in the
 * configuration, so keeping and discarding must change the two together. The required check looks
 * at the bitmap alone, not at whether the image is shown.
 */
#include "MobileFormButtonItemRule.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "forms/utils/FormTexts.h"
#include "ICameraManager.h"
#include "PhotoCaptureFlowRule.h"

namespace {
const QString REQUIRED_KEY = QStringLiteral("error_10101");
const QString SIZE_TITLE_KEY = QStringLiteral("mdno_header");
const QString SIZE_MESSAGE_KEY = QStringLiteral("upload_photo_size_limit_message");
const QString OK_KEY = QStringLiteral("mdso_btn_ok");
const QString CANCEL_KEY = QStringLiteral("mdno_btn_no");
constexpr double BYTES_PER_PIXEL = 4;
constexpr double BYTES_PER_MEGABYTE = 1048576;
} // namespace

MobileFormButtonItemRule::MobileFormButtonItemRule(QObject* parent)
    : MobileFormItemBase(parent)
    , m_flow(new PhotoCaptureFlowRule(this))
{
    connect(m_flow, &PhotoCaptureFlowRule::sheetRequested, this,
            &MobileFormButtonItemRule::sheetRequested);
    connect(m_flow, &PhotoCaptureFlowRule::legalNoticeRequested, this,
            &MobileFormButtonItemRule::legalNoticeRequested);
    connect(m_flow, &PhotoCaptureFlowRule::cropRequested, this,
            &MobileFormButtonItemRule::cropRequested);
    connect(m_flow, &PhotoCaptureFlowRule::cropCloseRequested, this,
            &MobileFormButtonItemRule::cropCloseRequested);
    connect(m_flow, &PhotoCaptureFlowRule::photoCropped, this,
            &MobileFormButtonItemRule::cropClosed);
}

void MobileFormButtonItemRule::setServices(AppConfigModel* config, LanguageModel* language,
                                           ICameraManager* camera, EventBus* bus)
{
    // Configuration and language are held by QPointer and become null when destroyed; the camera
    // is a plain pointer, so it must outlive its use here.
    m_config = config;
    m_language = language;
    m_camera = camera;
    m_flow->setServices(camera, bus);
}

bool MobileFormButtonItemRule::fromCamera() const
{
    return m_flow->fromCamera();
}

QString MobileFormButtonItemRule::text(const QString& key) const
{
    return FormTexts::text(m_language, key);
}

double MobileFormButtonItemRule::megabytes(const QImage& bitmap)
{
    // Widening the width to double first keeps the product from overflowing int. A 1024 by 1024
    // bitmap gives 1024 * 1024 * 4 / 1048576 = 4.
    return double(bitmap.width()) * bitmap.height() * BYTES_PER_PIXEL / BYTES_PER_MEGABYTE;
}

// ---- The flow -----------------------------------------------------------------------------

void MobileFormButtonItemRule::cameraTapped()
{
    m_flow->start();
}

void MobileFormButtonItemRule::cropClosed(const QImage& bitmap)
{
    if (bitmap.isNull() || (m_camera && m_camera->cancelAction()))
        return;
    // The photo must be kept first, because checkSize measures m_bitmap.
    keepPhoto(bitmap);
    checkSize();
}

void MobileFormButtonItemRule::cropPopOverClosed(const QVariant& bitmapData)
{
    // The flow gets the raw data first; its photoCropped signal is what leads to cropClosed here.
    m_flow->cropClosed(bitmapData);
}

void MobileFormButtonItemRule::keepPhoto(const QImage& bitmap)
{
    setValid(true);
    setError(false, {});
    m_bitmap = bitmap;
    onImageUploaded(bitmap);
    if (m_config)
        m_config->bitmapDataIn = bitmap;
}

void MobileFormButtonItemRule::checkSize()
{
    // Without a configuration or its settings the limit is 0, which turns the check off.
    const int limit =
        m_config && m_config->settings() ? m_config->settings()->uploadPhotoSizeLimit : 0;
    // The limit itself already counts as too large: with a limit of 4, a 1024 by 1024 bitmap is
    // questioned and a 1024 by 1023 one is not.
    if (limit == 0 || megabytes(m_bitmap) < limit)
        return;
    const AlertListener discard(this, [this](const AlertPopupEvent&) { discardPhoto(); });
    AlertManager::showAlert(text(SIZE_MESSAGE_KEY), text(SIZE_TITLE_KEY), text(OK_KEY), {}, false,
                            {}, true, text(CANCEL_KEY), discard);
}

void MobileFormButtonItemRule::discardPhoto()
{
    // This already emits photoChanged while the bitmap is still held, so the signal is emitted
    // again below once both copies are empty.
    onImagediscarded(m_bitmap);
    m_bitmap = QImage();
    if (m_config)
        m_config->bitmapDataIn = QImage();
    Q_EMIT photoChanged();
}

// ---- What the item shows ------------------------------------------------------------------

void MobileFormButtonItemRule::hideImageView(const QString& label)
{
    // Only the display changes: the bitmap stays, so a required item still passes validate.
    m_imageShown = false;
    m_cameraLabel = label;
    Q_EMIT photoChanged();
}

void MobileFormButtonItemRule::onImageUploaded(const QImage& bitmap)
{
    m_bitmap = bitmap;
    m_imageShown = true;
    Q_EMIT photoChanged();
}

void MobileFormButtonItemRule::onImagediscarded(const QImage&)
{
    m_imageShown = false;
    Q_EMIT photoChanged();
}

// ---- Check and errors ---------------------------------------------------------------------

void MobileFormButtonItemRule::validate()
{
    if (required() && m_bitmap.isNull()) {
        setValid(false);
        setError(true, text(REQUIRED_KEY));
        return;
    }
    setValid(true);
    setError(false, {});
}

void MobileFormButtonItemRule::showError(const QString& message)
{
    setValid(false);
    setError(true, message.isEmpty() ? text(REQUIRED_KEY) : message);
}

void MobileFormButtonItemRule::setError(bool shown, const QString& text)
{
    m_errorShown = shown;
    m_errorText = text;
    Q_EMIT displayChanged();
}
