/*
 * Turns the choice on the market and language screen into a selection map and hands it to the load
 * chain. Two pairs of positions run side by side: m_countryPosition and m_languagePosition follow
 * the flags in the market list, while m_shownCountry and m_shownLanguage are what the drop-downs
 * display. open derives the shown pair from the first, the choose methods change it, and
 * continuePressed writes it back as flags. The selection then waits in m_pendingSelection until
 * proceed tracks it and starts the chain. Layout direction is settled along the way by
 * checkDirection, and the open... methods push the screens that follow.
 */
#include "LaunchPresentationModel.h"

#include "appointments/model/ISelfAppointmentModel.h"
#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "core/records/Records.h"
#include "core/utils/FolderCopy.h"
#include "core/utils/Utils.h"
#include "launch/model/AppUpgradeModel.h"
#include "launch/model/IOutageModel.h"
#include "launch/model/LaunchModel.h"
#include "push/model/IPushController.h"
#include "shell/managers/IPageLoadTracker.h"

namespace {
const QString BROCHURE_LIST_VIEW = QStringLiteral("BrochureListView");
const QString USER_TYPE_VIEW = QStringLiteral("UserTypeView");
const QString USER_TYPE_SELF_APPT_VIEW = QStringLiteral("UserTypeSelfApptView");
const QString REP_LOGIN_VIEW = QStringLiteral("RepLoginView");
const QString REP_LANDING_VIEW = QStringLiteral("RepLandingView");
const QString LAUNCH_VIEW = QStringLiteral("LaunchView");
} // namespace

LaunchPresentationModel::LaunchPresentationModel(QObject* parent)
    : PresentationModel(parent)
    , m_chain(*this)
{}

LaunchPresentationModel::~LaunchPresentationModel() = default;

void LaunchPresentationModel::wire(Context& context)
{
    // These pointers come from the context and stay null until wire has run, so the methods below
    // test them before use and fall back to empty lists or to doing nothing.
    m_appConfig = context.get<AppConfigModel>();
    m_launchModel = context.get<LaunchModel>();
    m_upgrade = context.get<AppUpgradeModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_push = context.get<IPushController>();
    m_outage = context.get<IOutageModel>();
    m_selfAppointment = context.get<ISelfAppointmentModel>();
    m_flow.wire(context);
    m_chain.wire(context);
}

void LaunchPresentationModel::subscribe(EventBus& bus)
{
    m_chain.subscribe(bus);
}

void LaunchPresentationModel::setUp()
{
    // Starts each set-up with the flag off; checkDirection turns it on once Arabic is the selected
    // language after the start.
    AppConstants::IS_RTL_REQUIRED_FOR_DROP_DOWN = false;
    if (m_launchModel)
        connect(m_launchModel, &LaunchModel::marketListChanged, this,
                &LaunchPresentationModel::dataProviderChanged);
    // The screen's bindings read the list before the model was wired.
    Q_EMIT dataProviderChanged();
}

void LaunchPresentationModel::tearDown()
{
    m_chain.release();
}

// ---- The chosen pair -----------------------------------------------------------------------

QList<MarketVO> LaunchPresentationModel::markets() const
{
    // Hands out a copy: a caller that changes flags edits its copy and must pass it to
    // writeMarkets, or the change is lost.
    return m_launchModel ? m_launchModel->marketList() : QList<MarketVO>();
}

// The flags live in the market list itself, so a later launch screen finds the pair confirmed
// last; the drop-downs keep their rows (the names do not change).
void LaunchPresentationModel::writeMarkets(const QList<MarketVO>& list)
{
    if (!m_launchModel)
        return;
    // Holds back marketListChanged, which setUp connects to dataProviderChanged; otherwise each
    // flag change would make the drop-downs reload their rows. The blocker lifts at the end of
    // this method.
    const QSignalBlocker quiet(m_launchModel);
    m_launchModel->setMarketList(list);
}

QVariantList LaunchPresentationModel::dataProvider() const
{
    QVariantList rows;
    for (const MarketVO& market : markets())
        rows.append(Records::toMap(market));
    return rows;
}

int LaunchPresentationModel::countryDropdownIndex()
{
    // Reading the property can change state: at -1 the preselection runs and may set both
    // positions. If it finds nothing the position stays -1, and the next read tries again.
    if (m_countryPosition == -1)
        preselect();
    return m_countryPosition;
}

int LaunchPresentationModel::languageDropdownIndex()
{
    if (m_languagePosition == -1)
        preselect();
    return m_languagePosition;
}

// Finds the pair from the isSelected flags. The first language flag inside a flagged market ends
// the search; language flags in unflagged markets are ignored. With markets 1 and 3 flagged but
// only language 2 of market 3 flagged, the search passes market 1 and ends at 3 and 2.
void LaunchPresentationModel::preselect()
{
    QList<MarketVO> list = markets();
    // A lone market is flagged without asking, and the loop below then looks for its flagged
    // language. The other branch serves a market that is already chosen and has just one language,
    // where no flag is needed.
    if (list.size() == 1) {
        m_countryPosition = 0;
        list[0].isSelected = 1;
        writeMarkets(list);
    } else if (m_countryPosition >= 0 && m_countryPosition < list.size() &&
               list[m_countryPosition].languages.size() == 1) {
        m_languagePosition = 0;
        return;
    }
    for (int market = 0; market < list.size(); ++market) {
        if (list[market].isSelected == 0)
            continue;
        m_countryPosition = market;
        const QList<LanguageVO>& languages = list[market].languages;
        for (int language = 0; language < languages.size(); ++language) {
            if (languages[language].isSelected != 0) {
                m_languagePosition = language;
                return;
            }
        }
    }
}

void LaunchPresentationModel::setCountryDropdownIndex(int position)
{
    if (position == -1)
        return;
    QList<MarketVO> list = markets();
    if (m_countryPosition >= 0 && m_countryPosition < list.size())
        list[m_countryPosition].isSelected = 0;
    m_countryPosition = position;
    if (position >= 0 && position < list.size())
        list[position].isSelected = 1;
    // The list has to be stored before the language is set, because setLanguageDropdownIndex reads
    // it afresh and would otherwise write back a copy without the new market flag.
    writeMarkets(list);
    setLanguageDropdownIndex(0);
    Q_EMIT positionsChanged();
}

// The position is kept even when it lies outside the chosen market's languages or no market is
// chosen; the range checks guard only the flags.
void LaunchPresentationModel::setLanguageDropdownIndex(int position)
{
    if (position == -1)
        return;
    QList<MarketVO> list = markets();
    const bool marketChosen = m_countryPosition >= 0 && m_countryPosition < list.size();
    if (marketChosen && m_languagePosition >= 0 &&
        m_languagePosition < list[m_countryPosition].languages.size())
        list[m_countryPosition].languages[m_languagePosition].isSelected = 0;
    m_languagePosition = position;
    if (marketChosen && position >= 0 && position < list[m_countryPosition].languages.size())
        list[m_countryPosition].languages[position].isSelected = 1;
    writeMarkets(list);
    Q_EMIT positionsChanged();
}

void LaunchPresentationModel::selectBexaGlimraMarkets()
{
    const QString marketCode = m_push ? m_push->glimraAppMrkt() : QString();
    const QString languageCode = m_push ? m_push->glimraAppLang() : QString();
    const QList<MarketVO> list = markets();
    for (int market = 0; market < list.size(); ++market) {
        // There is no early exit in either loop, so a later match replaces an earlier one. If the
        // market matches but the language does not, only the market position moves.
        if (list[market].marketCd != marketCode)
            continue;
        m_countryPosition = market;
        const QList<LanguageVO>& languages = list[market].languages;
        for (int language = 0; language < languages.size(); ++language) {
            if (languages[language].langCd == languageCode)
                m_languagePosition = language;
        }
    }
    Q_EMIT positionsChanged();
}

// ---- The chain -----------------------------------------------------------------------------

void LaunchPresentationModel::next(const QVariantMap& selection)
{
    m_chain.start(selection);
}

void LaunchPresentationModel::doRepLogin()
{
    m_chain.doRepLogin();
}

// ---- The screen ----------------------------------------------------------------------------

QVariantList LaunchPresentationModel::languages() const
{
    // Follows the shown market, not m_countryPosition, so the language drop-down stays empty until
    // a market is shown.
    const QList<MarketVO> list = markets();
    QVariantList rows;
    if (m_shownCountry < 0 || m_shownCountry >= list.size())
        return rows;
    for (const LanguageVO& language : list[m_shownCountry].languages)
        rows.append(Records::toMap(language));
    return rows;
}

void LaunchPresentationModel::open(const QVariant& navData)
{
    // After a full reset, the sync flag, the busy overlay and the upgrade flag may still be set
    // from before, so they are cleared before the screen builds its state.
    if (navData.toMap().value(QStringLiteral("isAppRestart")).toBool()) {
        LoadingManager::setIsSyncingRunning(false);
        LoadingManager::hideBusyLoader();
        if (m_upgrade)
            m_upgrade->setIsAppUpgrading(false);
    }
    checkDirection(true);
    // Must come before the positions are read: once they are set, the getters below skip the
    // preselection, and the hand-off's pair wins over the pair flagged in the list.
    if (isGlimraWaiting())
        selectBexaGlimraMarkets();
    const QList<MarketVO> list = markets();
    const int country = countryDropdownIndex();
    // A position of -1 passes this test unchanged, and one beyond the end of the list becomes -1,
    // so the shown index is either valid or -1.
    m_shownCountry = country < list.size() ? country : -1;
    const int language = m_shownCountry >= 0 ? languageDropdownIndex() : -1;
    m_shownLanguage =
        m_shownCountry >= 0 && language < list[m_shownCountry].languages.size() ? language : -1;
    m_continueEnabled = m_shownCountry >= 0 && m_shownLanguage >= 0;
    if (const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr) {
        // The settings are read-only through this pointer, so a copy is changed and put back.
        // openUserTypeScreen then picks the plain user-type screen unless the landing is set to 1
        // again before it runs.
        AppConfigVO next = *settings;
        next.enableSelfAppointmentLanding = 0;
        m_appConfig->setSettings(m_appConfig->copyConfigProperties(Records::toMap(next)));
    }
    Q_EMIT screenChanged();
}

void LaunchPresentationModel::activate()
{
    if (isVelisseApp()) {
        continuePressed();
        return;
    }
    // The controls appear before the hand-off continues by itself. If no complete pair is shown,
    // continuePressed stops without a selection and the user can still choose by hand.
    m_controlsShown = true;
    Q_EMIT screenChanged();
    if (isGlimraWaiting())
        continuePressed();
}

// Shows the market and clears the language, unless the market has just one. With one language,
// index 0 is shown and Continue is enabled; with three, the shown language is -1 and Continue
// waits for chooseLanguage. An index out of range clears both and disables Continue.
void LaunchPresentationModel::chooseCountry(int index)
{
    const QList<MarketVO> list = markets();
    m_shownCountry = index >= 0 && index < list.size() ? index : -1;
    m_shownLanguage = -1;
    m_continueEnabled = false;
    if (m_shownCountry >= 0) {
        const MarketVO& market = list[m_shownCountry];
        AppConstants::setSelectedCodes(market.marketCd.toUpper(),
                                       AppConstants::selectedLanguageCode());
        setCountryDropdownIndex(m_shownCountry);
        if (market.languages.size() == 1) {
            m_shownLanguage = 0;
            AppConstants::setSelectedCodes(AppConstants::selectedCountCode(),
                                           market.languages.first().langCd.toUpper());
        }
        // For a market with several languages this passes -1, which is ignored: the position stays
        // at the 0 written by setCountryDropdownIndex, while the screen shows no language.
        setLanguageDropdownIndex(m_shownLanguage);
        m_continueEnabled = m_shownLanguage == 0;
    }
    // Goes back to left-to-right whatever the market's languages are; an Arabic choice takes
    // effect in the checkDirection call of chooseLanguage or continuePressed. This call also emits
    // screenChanged for the changes above.
    switchDirection(false);
}

void LaunchPresentationModel::chooseLanguage(int index)
{
    const QList<MarketVO> list = markets();
    if (m_shownCountry < 0 || m_shownCountry >= list.size() || index < 0 ||
        index >= list[m_shownCountry].languages.size())
        return;
    // Changes only what is shown and the selected codes; the flags in the market list move when
    // Continue is pressed.
    m_shownLanguage = index;
    m_continueEnabled = true;
    AppConstants::setSelectedCodes(AppConstants::selectedCountCode(),
                                   list[m_shownCountry].languages[index].langCd.toUpper());
    Q_EMIT screenChanged();
    checkDirection(false);
}

// Decides in three stages. A selected code of "AR" turns the layout right-to-left. Any other code
// while the layout is still right-to-left turns it back, as when English is chosen after Arabic.
// Otherwise the shown pair becomes the selected codes and its language sets the direction; without
// a complete shown pair nothing changes.
void LaunchPresentationModel::checkDirection(bool atStart)
{
    if (AppConstants::selectedLanguageCode() == RTL_LANGUAGE) {
        if (atStart) {
            m_continueIconRtl = true;
            Q_EMIT screenChanged();
            return;
        }
        AppConstants::IS_RTL_REQUIRED_FOR_DROP_DOWN = true;
        switchDirection(true);
        return;
    }
    if (AppConstants::IS_RTL() ||
        AppConstants::APP_LAYOUT_DIRECTION() == AppConstants::LAYOUT_DIRECTION_RTL) {
        switchDirection(false);
        return;
    }
    const QList<MarketVO> list = markets();
    if (m_shownCountry < 0 || m_shownCountry >= list.size() || m_shownLanguage < 0 ||
        m_shownLanguage >= list[m_shownCountry].languages.size())
        return;
    const MarketVO& market = list[m_shownCountry];
    const QString languageCode = market.languages[m_shownLanguage].langCd;
    AppConstants::setSelectedCodes(market.marketCd, languageCode);
    switchDirection(languageCode.toUpper() == RTL_LANGUAGE);
}

void LaunchPresentationModel::switchDirection(bool rightToLeft)
{
    // The icon, the running app's flag and the stored value change together here, so they agree
    // after each switch.
    m_continueIconRtl = rightToLeft;
    AppConstants::setIS_RTL(rightToLeft);
    PersistenceModel::setValue(IS_RTL_KEY, rightToLeft);
    Q_EMIT screenChanged();
}

void LaunchPresentationModel::continuePressed()
{
    checkDirection(false);
    // Drops a selection left from an earlier press, so that proceed cannot start the chain with it
    // if this press yields none.
    m_pendingSelection.reset();
    if (isVelisseApp()) {
        const std::optional<MarketVO>& velisse =
            m_launchModel ? m_launchModel->velisseMarketVO() : std::nullopt;
        // The single-brand app takes the first language of its own market and ignores the
        // positions shown.
        if (velisse)
            m_pendingSelection = selectionFor(*velisse, 0);
    } else {
        const QList<MarketVO> list = markets();
        if (m_shownCountry >= 0 && m_shownCountry < list.size() && m_shownLanguage >= 0) {
            const int language = m_shownLanguage;
            // The market goes first because setting it resets the language position to 0; a
            // language 2 written before it would be lost.
            setCountryDropdownIndex(m_shownCountry);
            setLanguageDropdownIndex(language);
            m_pendingSelection = selectionFor(list[m_shownCountry], language);
        }
    }
    if (!m_pendingSelection)
        return;
    // With the check enabled, this method ends here under the busy overlay, and the selection
    // stays in m_pendingSelection until proceed is called.
    if (AppConstants::OUTAGE_CHECK_ENABLED) {
        LoadingManager::showBusyLoader();
        if (m_outage)
            m_outage->getSystemOutage();
        return;
    }
    proceed();
}

void LaunchPresentationModel::proceed()
{
    if (!m_pendingSelection)
        return;
    const QVariantMap selection = *m_pendingSelection;
    // Emptied before the chain starts, so a second call finds nothing and returns until Continue
    // is pressed again.
    m_pendingSelection.reset();
    if (m_appConfig)
        m_appConfig->userVO().addrCSVLastUpdated = QStringLiteral("");
    if (m_tracker) {
        const QString marketCode = selection.value(QStringLiteral("marketCd")).toString();
        const QString languageCode = selection.value(QStringLiteral("langCd")).toString();
        m_tracker->track(
            QStringLiteral("Launch"), QStringLiteral("LaunchView"), QStringLiteral("trackClick"),
            {{QStringLiteral("country"), selection.value(QStringLiteral("marketDisplayName"))},
             {QStringLiteral("language"), selection.value(QStringLiteral("languageDisplayName"))},
             {QStringLiteral("currencyCode"),
              Utils::getCurrencyCodeByLanguageAndMarket(languageCode, marketCode)},
             {QStringLiteral("linkName"), QStringLiteral("SelectMarketAndLanguage:ArrowClicked")}});
    }
    QVariantMap chainSelection = selection;
    // The market's name was needed only for the tracking record above and is not part of what the
    // chain receives.
    chainSelection.remove(QStringLiteral("marketDisplayName"));
    next(chainSelection);
}

// The selection handed to the chain, with the market's name for the analytics record.
std::optional<QVariantMap> LaunchPresentationModel::selectionFor(const MarketVO& market,
                                                                 int languagePosition) const
{
    // A market without languages fails here even for position 0, and the empty result makes
    // continuePressed stop.
    if (languagePosition < 0 || languagePosition >= market.languages.size())
        return std::nullopt;
    const LanguageVO& language = market.languages[languagePosition];
    // marketId comes from the market, but marketCd and druxMarketId come from the language entry,
    // so two languages of one market can carry different codes.
    return QVariantMap{{QStringLiteral("marketId"), market.marketId},
                       {QStringLiteral("druxMarketId"), language.druxMarketId},
                       {QStringLiteral("langCd"), language.langCd},
                       {QStringLiteral("marketCd"), language.marketCd},
                       {QStringLiteral("languageDisplayName"), language.languageDisplayName},
                       {QStringLiteral("languageImage"), language.languageImage},
                       {QStringLiteral("isLive"), language.isLive},
                       {QStringLiteral("marketDisplayName"), market.marketDisplayName}};
}

void LaunchPresentationModel::tapControl()
{
    if (m_appConfig)
        m_appConfig->shippingUserOptions.insert(QStringLiteral("emailAddrTxt"),
                                                QStringLiteral("-1"));
    if (!m_selfAppointment)
        return;
    m_selfAppointment->clearSavedData();
    m_selfAppointment->clearConfig();
}

void LaunchPresentationModel::tapBeside()
{
    // The tenth tap is the first to pass: the count reaches 10, which is no longer below the
    // limit. It returns to 0 even when developer mode is off, so another ten taps are needed for
    // the next try. Taps on the controls do not reset it.
    if (++m_taps < TAPS_FOR_DEVELOPER_BUTTON)
        return;
    m_taps = 0;
    // Copying the databases out of app storage is for developers only.
    if (!FolderCopy::developerModeOn())
        return;
    m_developerButtonShown = true;
    Q_EMIT screenChanged();
}

void LaunchPresentationModel::copyLocalDb()
{
    // The button is hidden before the copy begins, and showing it again takes ten new taps.
    m_developerButtonShown = false;
    Q_EMIT screenChanged();
    FolderCopy::copyLocalDbToUserFolder();
}

// ---- Next screens --------------------------------------------------------------------------

void LaunchPresentationModel::openUserTypeScreen()
{
    const AppConfigVO settings =
        m_appConfig && m_appConfig->settings() ? *m_appConfig->settings() : AppConfigVO();
    // A waiting hand-off skips the user-type choice and goes straight to the brochures as a
    // non-representative, unless the settings demand a representative for browsing. Missing
    // settings count as default values.
    if (settings.needRepToBrowse != QLatin1String("1") && isGlimraWaiting()) {
        m_appConfig->userVO().isRep = 0;
        m_appConfig->userVO().userModeSkip = 1;
        m_flow.push(BROCHURE_LIST_VIEW);
        return;
    }
    m_flow.push(settings.enableSelfAppointmentLanding == 1 ? USER_TYPE_SELF_APPT_VIEW
                                                           : USER_TYPE_VIEW);
}

void LaunchPresentationModel::openRepLogin()
{
    m_flow.push(REP_LOGIN_VIEW);
}

void LaunchPresentationModel::openLandingSplash()
{
    m_flow.push(REP_LANDING_VIEW);
}

void LaunchPresentationModel::restartLaunchView()
{
    // Passes no screen data, so open on the new screen does not take the isAppRestart path.
    m_flow.replace(LAUNCH_VIEW, {}, ViewNavigator::CrossFade);
}

bool LaunchPresentationModel::isGlimraWaiting()
{
    return m_push && m_push->bexaGlimraPaused();
}

bool LaunchPresentationModel::isVelisseApp() const
{
    return m_appConfig && m_appConfig->isVelisseApp();
}
