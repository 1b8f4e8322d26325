#pragma once

#include "BranchPositionPM.h"

#include <QtQml/qqmlregistration.h>

// The branch search: by city and postal code through the model's geocoding, or by device
// position; a position found starts the branch search, whose outcome opens the result or the
// no-result screen. An empty search starts nothing and says so (find_rep_error_wrong_fields).
// After a device search the result screen shows no search address.
class BranchLocatorViewPM : public BranchPositionPM {
    Q_OBJECT
    QML_ELEMENT
public:
    using BranchPositionPM::BranchPositionPM;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // The market's search form.
    Q_INVOKABLE QVariant fieldList() const;
    Q_INVOKABLE void getGeolocationInfo(const QString& city, const QString& postalCode);
    Q_INVOKABLE void getDeviceGeolocationInfo();
    // The outcomes the screen hears on the bus.
    Q_INVOKABLE void showResults();
    Q_INVOKABLE void showNoResult();

private:
    QString marketCode() const;

    class AppConfigModel* m_config = nullptr;
    bool m_byDevice = false;
};
