#include "MobileFormButtonItemRule.h"

#include "AlertManager.h"
#include "AppConfigModel.h"
#include "EventBus.h"
#include "FormTexts.h"
#include "ICameraManager.h"
#include "LanguageModel.h"
#include "ViewEvent.h"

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
{}

void MobileFormButtonItemRule::setServices(AppConfigModel* config, LanguageModel* language,
                                           ICameraManager* camera, EventBus* bus)
{
    m_config = config;
    m_language = language;
    m_camera = camera;
    if (!bus)
        return;
    bus->on(ViewEvent::OPEN_DEVICE_CAMERA, this, [this] { chooseSource(true); });
    bus->on(ViewEvent::OPEN_DEVICE_GALLERY, this, [this] { chooseSource(false); });
    bus->on(ViewEvent::PROFILE_PHOTO_LEGAL_NOTICE_AGREE, this, [this] {
        Scheduler& scheduler = Scheduler::current();
        scheduler.cancel(m_pending);
        m_pending = scheduler.after(CAPTURE_DELAY_MS, this, [this] { capture(); });
    });
    bus->on(ViewEvent::CLOSE_DEVICE_GALLERY, this, [this] {
        if (m_camera && m_camera->cancelAction())
            Q_EMIT cropCloseRequested();
    });
    bus->on(ViewEvent::RETAKE_CAMERA, this, [this] {
        if (m_camera)
            askPicture(m_camera->isCamera());
    });
}

QString MobileFormButtonItemRule::text(const QString& key) const
{
    return FormTexts::text(m_language, key);
}

double MobileFormButtonItemRule::megabytes(const QImage& bitmap)
{
    return double(bitmap.width()) * bitmap.height() * BYTES_PER_PIXEL / BYTES_PER_MEGABYTE;
}

// ---- The flow -----------------------------------------------------------------------------

void MobileFormButtonItemRule::cameraTapped()
{
    Q_EMIT sheetRequested();
}

void MobileFormButtonItemRule::chooseSource(bool camera)
{
    m_fromCamera = camera;
    Q_EMIT legalNoticeRequested();
}

void MobileFormButtonItemRule::capture()
{
    m_pending = 0;
    askPicture(m_fromCamera);
    Q_EMIT cropRequested();
}

void MobileFormButtonItemRule::askPicture(bool camera)
{
    if (!m_camera)
        return;
    if (camera)
        m_camera->takeCameraImage();
    else
        m_camera->takeCameraRollImage();
}

void MobileFormButtonItemRule::cropClosed(const QImage& bitmap)
{
    if (bitmap.isNull() || (m_camera && m_camera->cancelAction()))
        return;
    keepPhoto(bitmap);
    checkSize();
}

void MobileFormButtonItemRule::cropPopOverClosed(const QVariant& bitmapData)
{
    cropClosed(bitmapData.value<QImage>());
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
    const int limit =
        m_config && m_config->settings() ? m_config->settings()->uploadPhotoSizeLimit : 0;
    if (limit == 0 || megabytes(m_bitmap) < limit)
        return;
    const AlertListener discard(this, [this](const AlertPopupEvent&) { discardPhoto(); });
    AlertManager::showAlert(text(SIZE_MESSAGE_KEY), text(SIZE_TITLE_KEY), text(OK_KEY), {}, false,
                            {}, true, text(CANCEL_KEY), discard);
}

void MobileFormButtonItemRule::discardPhoto()
{
    onImagediscarded(m_bitmap);
    m_bitmap = QImage();
    if (m_config)
        m_config->bitmapDataIn = QImage();
    Q_EMIT photoChanged();
}

// ---- What the item shows ------------------------------------------------------------------

void MobileFormButtonItemRule::hideImageView(const QString& label)
{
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
