#pragma once

#include "core/time/Scheduler.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

class EventBus;
class ICameraManager;

// The steps a host of the photo sheet goes through to get a cropped photo: start() shows the
// host's choice sheet; its camera or library choice (ViewEvent OPEN_DEVICE_CAMERA /
// OPEN_DEVICE_GALLERY) opens a new legal notice; 500 ms after agree
// (PROFILE_PHOTO_LEGAL_NOTICE_AGREE) the camera manager is asked for a picture and a new crop
// pop-over opens; a cancelled capture (CLOSE_DEVICE_GALLERY) closes it; retake asks the source
// of the last request again. When the crop pop-over has closed holding a crop and the capture
// was not cancelled, photoCropped hands the crop to the host.
//
// The sheet, notice, cancel and retake events are app-wide, and the photo field of a form and
// the profile screen may be live together. Only the host whose sheet was shown last acts on
// them, and only at the step it has reached, so one tap opens one notice and one capture.
// The overlays are the host's look: the rule asks for them with the signals below.
class PhotoCaptureFlowRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its host's rule")
public:
    static constexpr int CAPTURE_DELAY_MS = 500;

    enum class Step { Idle, Sheet, Notice, Waiting, Cropping };

    explicit PhotoCaptureFlowRule(QObject* parent = nullptr);

    void setServices(ICameraManager* camera, EventBus* bus);

    Step step() const { return m_step; }
    // Whether the last choice was the camera (else the library).
    bool fromCamera() const { return m_fromCamera; }
    // Whether this host's sheet was the last one shown.
    bool ownsFlow() const;

    // The host's sheet is to be shown: a new flow of this host begins.
    Q_INVOKABLE void start();
    // The crop pop-over closed; bitmapData is its crop or nothing.
    Q_INVOKABLE void cropClosed(const QVariant& bitmapData);

Q_SIGNALS:
    void sheetRequested();
    // The host drops any legal notice and opens a new one.
    void legalNoticeRequested();
    // The picture was asked for; the host drops any crop pop-over and opens a new one.
    void cropRequested();
    // The host closes its crop pop-over.
    void cropCloseRequested();
    // The camera (else the library) was asked after the notice's agreement.
    void captureStarted(bool camera);
    void photoCropped(const QImage& bitmap);

private:
    bool acts(Step expected) const;
    void chooseSource(bool camera);
    void agreed();
    void capture();
    void askPicture(bool camera);
    void end();

    ICameraManager* m_camera = nullptr;
    Step m_step = Step::Idle;
    bool m_fromCamera = false;
    Scheduler::Handle m_pending = 0;
};
