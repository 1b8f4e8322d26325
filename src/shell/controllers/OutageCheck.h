#pragma once

#include "ControllerPart.h"
#include "shell/ui/view/PopOverView.h"

#include <QPointer>

class Event;

class ScreenLock;
class SyncTiming;

// The system status check around coming back and unlocking, and the outage notice overlay.
// The status service is called from these paths only while AppConstants::OUTAGE_CHECK_ENABLED
// is on; otherwise they go on as after a check that found nothing. A model may still ask for a
// check itself (OutageModelEvent.CHECK_OUTAGE) and its answers still open the overlay.
class OutageCheck : public ControllerPart {
    Q_OBJECT
public:
    static inline const QString OUTAGE_SCREEN = QStringLiteral("outage_error_view");
    static inline const QString OUTAGE_CALL_COUNT = QStringLiteral("nOutageCallCount");

    using ControllerPart::ControllerPart;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    void checkOutage();
    // The status service behind the busy overlay.
    void callOutageApi();
    bool isOverlayOpen() const { return m_overlay != nullptr; }
    PopOverView* overlay() const { return m_overlay; }

private:
    void noOutage();
    void onCheckOutage(const Event& event);
    void onOutageSuccessful(const Event& event);
    void onOutageMessageUpdated();
    void onRetryAgain();
    void onContinueBrowse();
    void openOverlay();

    ScreenLock* m_lock = nullptr;
    SyncTiming* m_sync = nullptr;
    QPointer<PopOverView> m_overlay;
};
