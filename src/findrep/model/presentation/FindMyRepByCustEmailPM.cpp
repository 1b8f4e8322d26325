#include "FindMyRepByCustEmailPM.h"

#include "AlertManager.h"
#include "EventBus.h"
#include "FindRepModel.h"
#include "FindRepModelEvent.h"
#include "GlobalViewManager.h"
#include "ISyncState.h"
#include "LanguageModel.h"
#include "LoadingManager.h"
#include "NetworkManager.h"
#include "OmnitureConstants.h"
#include "Utils.h"
#include "ViewEvent.h"
#include "ViewNavigator.h"

#include <utility>

void FindMyRepByCustEmailPM::wire(Context& context)
{
    m_model = context.get<FindRepModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_sync = context.get<ISyncState>();
    m_views = context.get<GlobalViewManager>();
    if (!m_model)
        return;
    connect(m_model, &FindRepModel::repProfileListChanged, this,
            &FindMyRepByCustEmailPM::searchChanged);
    connect(m_model, &FindRepModel::searchAddressChanged, this,
            &FindMyRepByCustEmailPM::searchChanged);
}

void FindMyRepByCustEmailPM::subscribe(EventBus& bus)
{
    bus.on(FindRepModelEvent::FINDREP_DATA_LOADED, this, [this] { onSearchOutcome(true); });
    bus.on(FindRepModelEvent::FINDREP_NO_RESULT, this, [this] { onSearchOutcome(false); });
}

void FindMyRepByCustEmailPM::setUp()
{
    Q_EMIT searchChanged();
    Q_EMIT screenChanged();
}

QString FindMyRepByCustEmailPM::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}

QVariantMap FindMyRepByCustEmailPM::searchFieldsOf(const QVariantMap& record,
                                                   const QString& customerEmail)
{
    static const std::pair<const char*, const char*> known[] = {
        {"firstName", "frstNm"},    {"lastName", "lastNm"},     {"city", "addrPart"},
        {"nickName", "vanityName"}, {"phoneNumber", "phoneNr"}, {"repEmail", "emailAddrTxt"}};
    QVariantMap fields{{QStringLiteral("custEmailAddrTxt"), customerEmail}};
    for (const auto& [from, to] : known) {
        const QString key = QLatin1String(from);
        if (record.contains(key))
            fields.insert(QLatin1String(to), record.value(key).toString());
    }
    return fields;
}

void FindMyRepByCustEmailPM::findARep(const QString& email, const QVariantMap& record)
{
    if (!m_network || !m_network->hasNetworkConnection()) {
        AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                                text(QStringLiteral("global_title_error")));
        return;
    }
    const QString address = Utils::trimSpaces(email);
    if (address.isEmpty()) {
        bus()->raise(ViewEvent::FIELD_VALIDATION_ERROR);
        return;
    }
    if (!m_model)
        return;
    LoadingManager::showBusyLoader();
    setSearchAddress(QLatin1Char(' ') + address);
    m_model->getRepresentativeList({}, {}, searchFieldsOf(record, address));
}

void FindMyRepByCustEmailPM::continueTapped(const QString& email, const QVariantMap& record)
{
    m_errorText.clear();
    Q_EMIT screenChanged();
    findARep(email, record);
}

void FindMyRepByCustEmailPM::onSearchOutcome(bool found)
{
    if (m_sync && m_sync->isSyncing())
        return;
    LoadingManager::hideBusyLoader();
    if (!found) {
        bus()->raise(ViewEvent::FIND_A_REP);
        return;
    }
    m_isFindARepResult = true;
    Q_EMIT screenChanged();
    bus()->raise(ViewEvent::SHOW_REP_RESULTS);
}

void FindMyRepByCustEmailPM::showResults()
{
    push(QStringLiteral("RepResultView"),
         {{QStringLiteral("list"), repProfileList()},
          {QStringLiteral("type"), OmnitureConstants::SECTION_FIND_MY_REP},
          {QStringLiteral("isFindARepResult"), m_isFindARepResult},
          {QStringLiteral("repSearchMode"), QStringLiteral("findMyRep")}});
}

void FindMyRepByCustEmailPM::showNoResult()
{
    push(QStringLiteral("FindARepView"));
}

void FindMyRepByCustEmailPM::showFieldError()
{
    m_errorText = text(QStringLiteral("find_my_rep_wrong_fields"));
    Q_EMIT screenChanged();
}

void FindMyRepByCustEmailPM::back()
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->popView();
}

void FindMyRepByCustEmailPM::push(const QString& viewClass, const QVariantMap& data)
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(viewClass, data);
}

QVariantList FindMyRepByCustEmailPM::repProfileList() const
{
    return m_model ? m_model->repProfileListValue() : QVariantList();
}

QString FindMyRepByCustEmailPM::searchAddress() const
{
    return m_model ? m_model->searchAddress() : QString();
}

void FindMyRepByCustEmailPM::setSearchAddress(const QString& address)
{
    if (m_model)
        m_model->setSearchAddress(address);
}
