/*
 * Runs the branch search from the typed place or device position to the result screens. A typed
 * search asks the model for a geocode; a successful location event, whichever search led to it,
 * makes the model fetch the branch list. The outcome is turned into a view event for results or
 * for no branch, and showResults() and showNoResult() then push the matching screen. The busy
 * loader started by a typed search stays up until one of those two hides it.
 */
#include "BranchLocatorViewPM.h"

#include "configuration/model/AppConfigModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/utils/Utils.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shipping/events/BranchLocatorEvent.h"
#include "shipping/model/BranchLocatorModel.h"
#include "shipping/utils/BranchLocatorRules.h"

void BranchLocatorViewPM::wire(Context& context)
{
    BranchPositionPM::wire(context);
    m_config = context.get<AppConfigModel>();
}

void BranchLocatorViewPM::subscribe(EventBus& bus)
{
    BranchPositionPM::subscribe(bus);
    bus.on(BranchLocatorEvent::GEO_LOCATION_SUCCESS, this, [this](const Event& event) {
        if (model())
            model()->getBranchList(event.dataMap().value(QStringLiteral("latitude")).toString(),
                                   event.dataMap().value(QStringLiteral("longitude")).toString());
    });
    // A failed location and an empty search end the same way for the user, so both events share
    // this handler.
    const auto noBranch = [this] { this->bus()->raise(ViewEvent::NO_BRANCH_FOUND); };
    bus.on(BranchLocatorEvent::GEO_LOCATION_FAILURE, this, noBranch);
    bus.on(BranchLocatorEvent::BRENCH_SEARCH_NO_RESULT, this, noBranch);
    bus.on(BranchLocatorEvent::BRANCH_LIST_LOADED, this,
           [this] { this->bus()->raise(ViewEvent::SHOW_BRANCH_SEARCH_RESULTS); });
}

QString BranchLocatorViewPM::marketCode() const
{
    return m_config ? m_config->userVO().marketCode : QString();
}

// The variant holds a field list even without settings, so a reader gets an empty list and not an
// invalid value.
QVariant BranchLocatorViewPM::fieldList() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return QVariant::fromValue(settings ? settings->findBranchFieldList : QList<FieldItemVO>());
}

void BranchLocatorViewPM::getGeolocationInfo(const QString& city, const QString& postalCode)
{
    if (!checkNetwork())
        return;
    const QString place = Utils::trimSpaces(city);
    const QString code = Utils::trimSpaces(postalCode);
    // One of the two is enough: a city with an empty postal code goes on, and only a search with
    // neither stops here, before the loader is shown.
    if (place.isEmpty() && code.isEmpty()) {
        // No screen here has a message of its own for an empty search; the wrong-fields alert
        // tells the user why nothing happens.
        bus()->raise(ViewEvent::FIELD_VALIDATION_ERROR);
        showError(QStringLiteral("find_rep_error_wrong_fields"));
        return;
    }
    // Set only once the input has passed, so a refused search leaves the flag of the previous one
    // untouched.
    m_byDevice = false;
    LoadingManager::showBusyLoader();
    const BranchLocatorRules::GeoCodeQuery query =
        BranchLocatorRules::geoCodeQuery(marketCode(), place, code);
    if (model())
        model()->getGeoCode(query.address, query.postalCode);
}

void BranchLocatorViewPM::getDeviceGeolocationInfo()
{
    // Set before the request starts, so that showResults() can tell the result screen that the
    // list came from the device position.
    m_byDevice = true;
    BranchPositionPM::getDeviceGeolocationInfo();
}

void BranchLocatorViewPM::showResults()
{
    // Hidden ahead of the checks, or an early return would leave the loader on screen.
    LoadingManager::hideBusyLoader();
    if (!views() || !views()->viewNavigator() || !model())
        return;
    views()->viewNavigator()->pushView(QStringLiteral("BranchSearchResultView"),
                                       QVariantMap{{QStringLiteral("list"), model()->branchRows()},
                                                   {QStringLiteral("byDevice"), m_byDevice}});
}

void BranchLocatorViewPM::showNoResult()
{
    LoadingManager::hideBusyLoader();
    if (views() && views()->viewNavigator())
        views()->viewNavigator()->pushView(QStringLiteral("BranchSearchNoResultView"));
}
