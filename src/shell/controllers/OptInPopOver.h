#pragma once

#include "ControllerPart.h"
#include "shell/ui/view/PopOverView.h"

#include <QPointer>

// The find-a-representative opt-in offered to a representative after set-up, and the web
// ordering view that waits for it to close.
class OptInPopOver : public ControllerPart {
    Q_OBJECT
public:
    static constexpr int OPT_IN_DELAY_MS = 1000;

    using ControllerPart::ControllerPart;

    void subscribe(EventBus& bus) override;

    PopOverView* overlay() const { return m_overlay; }

private:
    void onOptInApp();
    void openIfOffered();
    bool isOffered();
    void onCloseOptInApp();
    void onShowOutage();

    QPointer<PopOverView> m_overlay;
};
