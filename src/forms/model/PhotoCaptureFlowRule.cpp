/*
 * Runs the photo flow as a state machine whose bus handlers check the current step first, so late
 * or repeated events are dropped. Every instance given a bus subscribes to the same events, and
 * one static pointer shared by the instances names the one that may answer. start() takes that
 * pointer over from whichever host held it, and end() gives it up. The wait between agreement and
 * capture is a Scheduler callback, whose handle is kept so that start() can cancel it.
 */
#include "PhotoCaptureFlowRule.h"

#include "core/events/EventBus.h"
#include "ICameraManager.h"
#include "shell/events/ViewEvent.h"

namespace {
// The host whose sheet was shown last; cleared when it goes.
QPointer<PhotoCaptureFlowRule>& flowOwner()
{
    static QPointer<PhotoCaptureFlowRule> owner;
    return owner;
}
} // namespace

PhotoCaptureFlowRule::PhotoCaptureFlowRule(QObject* parent)
    : QObject(parent)
{}

void PhotoCaptureFlowRule::setServices(ICameraManager* camera, EventBus* bus)
{
    m_camera = camera;
    if (!bus)
        return;
    bus->on(ViewEvent::OPEN_DEVICE_CAMERA, this, [this] { chooseSource(true); });
    bus->on(ViewEvent::OPEN_DEVICE_GALLERY, this, [this] { chooseSource(false); });
    bus->on(ViewEvent::PROFILE_PHOTO_LEGAL_NOTICE_AGREE, this, &PhotoCaptureFlowRule::agreed);
    bus->on(ViewEvent::CLOSE_DEVICE_GALLERY, this, [this] {
        if (acts(Step::Cropping))
            Q_EMIT cropCloseRequested();
    });
    bus->on(ViewEvent::RETAKE_CAMERA, this, [this] {
        if (acts(Step::Cropping) && m_camera)
            askPicture(m_camera->isCamera());
    });
}

bool PhotoCaptureFlowRule::ownsFlow() const
{
    return flowOwner() == this;
}

bool PhotoCaptureFlowRule::acts(Step expected) const
{
    return ownsFlow() && m_step == expected;
}

void PhotoCaptureFlowRule::start()
{
    // A restart during the wait has to drop the pending capture, or it would still fire within 500
    // ms and move the new flow from its sheet straight to Cropping.
    Scheduler::current().cancel(m_pending);
    m_pending = 0;
    flowOwner() = this;
    m_step = Step::Sheet;
    Q_EMIT sheetRequested();
}

// A notice left without an answer leaves the flow at this step, so the next choice of the
// same sheet opens a new notice.
void PhotoCaptureFlowRule::chooseSource(bool camera)
{
    if (!acts(Step::Sheet) && !acts(Step::Notice))
        return;
    m_fromCamera = camera;
    m_step = Step::Notice;
    Q_EMIT legalNoticeRequested();
}

void PhotoCaptureFlowRule::agreed()
{
    if (!acts(Step::Notice))
        return;
    m_step = Step::Waiting;
    m_pending = Scheduler::current().after(CAPTURE_DELAY_MS, this, [this] { capture(); });
}

void PhotoCaptureFlowRule::capture()
{
    m_pending = 0;
    // Set before the picture is asked for, since cancel and retake events are accepted at this
    // step only.
    m_step = Step::Cropping;
    askPicture(m_fromCamera);
    Q_EMIT cropRequested();
    Q_EMIT captureStarted(m_fromCamera);
}

void PhotoCaptureFlowRule::askPicture(bool camera)
{
    if (!m_camera)
        return;
    if (camera)
        m_camera->takeCameraImage();
    else
        m_camera->takeCameraRollImage();
}

void PhotoCaptureFlowRule::cropClosed(const QVariant& bitmapData)
{
    // Only the step is tested, not ownership: a host whose flow was taken over can still finish
    // its crop, and end() then leaves the new owner in place.
    if (m_step != Step::Cropping)
        return;
    // Ended before the signal goes out, so a photoCropped handler that calls start() does not have
    // its new flow reset afterwards.
    end();
    const QImage bitmap = bitmapData.value<QImage>();
    if (bitmap.isNull() || (m_camera && m_camera->cancelAction()))
        return;
    Q_EMIT photoCropped(bitmap);
}

void PhotoCaptureFlowRule::end()
{
    m_step = Step::Idle;
    if (ownsFlow())
        flowOwner() = nullptr;
}
