#pragma once

#include "core/context/PresentationModel.h"
#include "core/time/Scheduler.h"

#include <QString>

class BranchLocatorModel;
class GlobalViewManager;
class LanguageModel;
class NetworkManager;

// What the branch search and the branch detail share: the search by device position (network
// check, busy overlay, then the model after DEVICE_DELAY_MS) and the alerts for a position that
// cannot be had. The alerts act only while the screen is on top, as its model is released with
// it.
class BranchPositionPM : public PresentationModel {
    Q_OBJECT
public:
    static constexpr int DEVICE_DELAY_MS = 500;

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    Q_INVOKABLE void getDeviceGeolocationInfo();
    Q_INVOKABLE void back();

protected:
    // The no-connection alert when offline; true when online.
    bool checkNetwork() const;
    QString text(const QString& key) const;
    void showError(const QString& key) const;
    BranchLocatorModel* model() const { return m_model; }
    GlobalViewManager* views() const { return m_views; }
    void tearDown() override;

private:
    BranchLocatorModel* m_model = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    GlobalViewManager* m_views = nullptr;
    Scheduler::Handle m_delay = 0;
};
