#pragma once

#include "core/context/Context.h"
#include "core/context/PresentationModel.h"
#include "launch/model/vo/MarketVO.h"
#include "launch/utils/ScreenFlow.h"
#include "LaunchLoadChain.h"

#include <QList>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class IOutageModel;
class IPushController;
class ISelfAppointmentModel;
class AppConfigModel;
class AppUpgradeModel;
class IPageLoadTracker;
class LaunchModel;

// The market and language screen's model. It holds the chosen positions in the market list
// (countryDropdownIndex, languageDropdownIndex, with the preselection that finds the device's
// pair or the pair confirmed last), runs the start-up load chain once a pair is confirmed
// (next; see LaunchLoadChain) and carries the screen's own rules: what the two drop-downs and
// Continue show, the layout direction (Arabic, "AR", is the only right-to-left language; the
// choice is stored under "IS_RTL"), the developer button revealed by ten taps beside the
// controls (only with the setting "developerMode"), and the screens the chain ends on.
//
//     LaunchPresentationModel { id: pm }
//     MobileDropdown { dataProvider: pm.dataProvider; selectedIndex: pm.shownCountryIndex
//                      onItemSelected: (index) => pm.chooseCountry(index) }
//     CircleButton { enabled: pm.continueEnabled; onClicked: pm.continuePressed() }
class LaunchPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList dataProvider READ dataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(int countryDropdownIndex READ countryDropdownIndex WRITE setCountryDropdownIndex
                   NOTIFY positionsChanged)
    Q_PROPERTY(int languageDropdownIndex READ languageDropdownIndex WRITE setLanguageDropdownIndex
                   NOTIFY positionsChanged)
    Q_PROPERTY(int shownCountryIndex READ shownCountryIndex NOTIFY screenChanged)
    Q_PROPERTY(int shownLanguageIndex READ shownLanguageIndex NOTIFY screenChanged)
    Q_PROPERTY(QVariantList languages READ languages NOTIFY screenChanged)
    Q_PROPERTY(bool languageEnabled READ languageEnabled NOTIFY screenChanged)
    Q_PROPERTY(bool continueEnabled READ continueEnabled NOTIFY screenChanged)
    Q_PROPERTY(bool controlsShown READ controlsShown NOTIFY screenChanged)
    Q_PROPERTY(bool continueIconRtl READ continueIconRtl NOTIFY screenChanged)
    Q_PROPERTY(bool developerButtonShown READ developerButtonShown NOTIFY screenChanged)
public:
    static constexpr int TAPS_FOR_DEVELOPER_BUTTON = 10;
    static inline const QString RTL_LANGUAGE = QStringLiteral("AR");
    static inline const QString IS_RTL_KEY = QStringLiteral("IS_RTL");

    explicit LaunchPresentationModel(QObject* parent = nullptr);
    ~LaunchPresentationModel() override;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void setUp() override;

    // ---- The chosen pair -----------------------------------------------------------------
    // The markets of the market list as maps of their fields (languages included).
    QVariantList dataProvider() const;
    // Both run the preselection first while their position is -1.
    int countryDropdownIndex();
    // -1 is ignored; the market chosen before loses its flag, the new one gets it, and
    // languageDropdownIndex is written with 0.
    void setCountryDropdownIndex(int position);
    int languageDropdownIndex();
    // -1 is ignored; moves the chosen market's language flag to the new position.
    void setLanguageDropdownIndex(int position);
    // The sibling app's hand-off market and language become the chosen positions (the last
    // match counts; no flags are touched; without a match nothing changes).
    Q_INVOKABLE void selectBexaGlimraMarkets();

    // ---- The chain -----------------------------------------------------------------------
    Q_INVOKABLE void next(const QVariantMap& selection);
    Q_INVOKABLE void doRepLogin();
    int totalCalls() const { return m_chain.progress().totalCalls(); }
    int callCounter() const { return m_chain.progress().callCounter(); }
    const LaunchLoadChain& chain() const { return m_chain; }

    // ---- The screen ----------------------------------------------------------------------
    int shownCountryIndex() const { return m_shownCountry; }
    int shownLanguageIndex() const { return m_shownLanguage; }
    QVariantList languages() const;
    bool languageEnabled() const { return m_shownCountry >= 0; }
    bool continueEnabled() const { return m_continueEnabled; }
    bool controlsShown() const { return m_controlsShown; }
    bool continueIconRtl() const { return m_continueIconRtl; }
    bool developerButtonShown() const { return m_developerButtonShown; }

    // The screen is built: the start of its state, the direction check at start, the
    // hand-off's pair, the positions shown, and the market settings' self-appointment landing
    // switched off. navData: the screen's data ({isAppRestart} after a full reset).
    Q_INVOKABLE void open(const QVariant& navData);
    // The screen became active: shows the controls, or continues by itself in the
    // single-brand app (controls left hidden) and when a hand-off is waiting.
    Q_INVOKABLE void activate();
    Q_INVOKABLE void chooseCountry(int index);
    Q_INVOKABLE void chooseLanguage(int index);
    Q_INVOKABLE void continuePressed();
    // After the outage check (or at once without it).
    Q_INVOKABLE void proceed();
    // A tap on a drop-down or on Continue, and a tap anywhere else on the screen.
    Q_INVOKABLE void tapControl();
    Q_INVOKABLE void tapBeside();
    // Hides the developer button and copies "localDb" to "bexa/localDb" of the user's folder.
    Q_INVOKABLE void copyLocalDb();

    // The screens the chain asks for.
    Q_INVOKABLE void openUserTypeScreen();
    Q_INVOKABLE void openRepLogin();
    Q_INVOKABLE void openLandingSplash();
    // A hand-off arrived while this screen is shown: a new launch screen in its place.
    Q_INVOKABLE void restartLaunchView();

    // The direction check; at start an Arabic choice turns only the Continue icon.
    void checkDirection(bool atStart);

Q_SIGNALS:
    void dataProviderChanged();
    void positionsChanged();
    void screenChanged();

protected:
    void tearDown() override;

private:
    QList<MarketVO> markets() const;
    void writeMarkets(const QList<MarketVO>& markets);
    void preselect();
    std::optional<QVariantMap> selectionFor(const MarketVO& market, int languagePosition) const;
    void switchDirection(bool rightToLeft);
    bool isGlimraWaiting();
    bool isVelisseApp() const;

    AppConfigModel* m_appConfig = nullptr;
    LaunchModel* m_launchModel = nullptr;
    AppUpgradeModel* m_upgrade = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    IPushController* m_push = nullptr;
    IOutageModel* m_outage = nullptr;
    ISelfAppointmentModel* m_selfAppointment = nullptr;
    ScreenFlow m_flow;
    LaunchLoadChain m_chain;

    int m_countryPosition = -1;
    int m_languagePosition = -1;
    int m_shownCountry = -1;
    int m_shownLanguage = -1;
    bool m_continueEnabled = false;
    bool m_controlsShown = false;
    bool m_continueIconRtl = false;
    bool m_developerButtonShown = false;
    int m_taps = 0;
    std::optional<QVariantMap> m_pendingSelection;
};
