#pragma once

#include "core/model/IStoredData.h"
#include "launch/model/vo/MarketVO.h"

#include <QList>

// The market list, as the application controller loads, reloads and reads it.
class ILaunchModel : public IStoredData {
public:
    // Asks for the market list again; the answer comes as LaunchModelEvent.
    virtual void loadCountryList() = 0;
    // Empty until a list was loaded.
    virtual const QList<MarketVO>& marketList() const = 0;
    // The device's country code (iOS), which preselects the market of the list.
    virtual void setDeviceCountry(const QString& country) = 0;
};
