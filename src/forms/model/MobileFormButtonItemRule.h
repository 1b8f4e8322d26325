#pragma once

#include "MobileFormItemBase.h"

#include <QImage>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AppConfigModel;
class EventBus;
class ICameraManager;
class LanguageModel;
class PhotoCaptureFlowRule;

// The photo button item: the field's label with a camera button; the photo taken stands in
// its place. The camera button starts the shared photo flow (PhotoCaptureFlowRule: sheet,
// legal notice, capture, crop). When the crop pop-over closes with a square crop, the crop
// becomes the photo, here and in the configuration's bitmapDataIn, and one at least
// uploadPhotoSizeLimit megabytes (4 bytes a pixel) is questioned: Ok keeps it, the second
// button discards it.
//
// The overlays are the look's (MobileFormButtonItem.qml): the rule asks for them with the
// signals below and hears back through cropClosed. The photo is not a text: getText is "".
class MobileFormButtonItemRule : public MobileFormItemBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage bitmapdata READ bitmapdata NOTIFY photoChanged)
    Q_PROPERTY(bool imageShown READ imageShown NOTIFY photoChanged)
    Q_PROPERTY(QString cameraLabel READ cameraLabel NOTIFY photoChanged)
    Q_PROPERTY(bool errorShown READ errorShown NOTIFY displayChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY displayChanged)
public:
    static inline const QString ATTACHMENT_ID = QStringLiteral("binaryAttachment");

    explicit MobileFormButtonItemRule(QObject* parent = nullptr);

    QString formType() const override { return QStringLiteral("toggle"); }
    QString text() const override { return {}; }
    Q_INVOKABLE void validate() override;
    Q_INVOKABLE void showError(const QString& message) override;
    // The error goes with a new photo or a passed check.
    Q_INVOKABLE void hideError() override {}

    void setServices(AppConfigModel* config, LanguageModel* language, ICameraManager* camera,
                     EventBus* bus);

    QImage bitmapdata() const { return m_bitmap; }
    bool imageShown() const { return m_imageShown; }
    QString cameraLabel() const { return m_cameraLabel; }
    bool errorShown() const { return m_errorShown; }
    QString errorText() const { return m_errorText; }
    // Whether the last choice was the camera (else the gallery).
    bool fromCamera() const;
    PhotoCaptureFlowRule* flow() const { return m_flow; }

    Q_INVOKABLE void hideImageView(const QString& label);
    Q_INVOKABLE void onImageUploaded(const QImage& bitmap);
    Q_INVOKABLE void onImagediscarded(const QImage& bitmap = {});

    // The camera button was tapped.
    Q_INVOKABLE void cameraTapped();
    // A crop to keep, unless it is empty or its capture was cancelled.
    void cropClosed(const QImage& bitmap);
    // The same from the look: the pop-over's bitmapData, a bitmap or nothing.
    Q_INVOKABLE void cropPopOverClosed(const QVariant& bitmapData);

    // The size in megabytes of a bitmap's pixels.
    static double megabytes(const QImage& bitmap);

Q_SIGNALS:
    void photoChanged();
    void displayChanged();
    // The look shows the choice sheet.
    void sheetRequested();
    // The look drops any legal notice and opens a new one.
    void legalNoticeRequested();
    // The look drops any crop pop-over and opens a new one.
    void cropRequested();
    // The look closes the crop pop-over.
    void cropCloseRequested();

private:
    void keepPhoto(const QImage& bitmap);
    void checkSize();
    void discardPhoto();
    void setError(bool shown, const QString& text);
    QString text(const QString& key) const;

    QPointer<AppConfigModel> m_config;
    QPointer<LanguageModel> m_language;
    ICameraManager* m_camera = nullptr;
    QImage m_bitmap;
    bool m_imageShown = false;
    QString m_cameraLabel;
    bool m_errorShown = false;
    QString m_errorText;
    PhotoCaptureFlowRule* m_flow = nullptr;
};
