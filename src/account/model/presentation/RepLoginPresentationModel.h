#pragma once

#include "core/context/PresentationModel.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class AddressCSVModel;
class AppConfigModel;
class CounterModel;
class DeviceInfoModel;
class Event;
class GlobalViewManager;
class ICustomerDetailsModel;
class ICustomerModel;
class ICustPendingOrderModel;
class ILoginModel;
class IMyMessagesModel;
class IOffersModel;
class IPageLoadTracker;
class IPendingOrderMergeState;
class IProdTypeLimitModel;
class IRepPendingOrderModel;
class IRepProfileModel;
class ISocialProfileRepModel;
class ISyncManager;
class ISyncState;
class LanguageModel;
class NetworkManager;
struct FullRepOrderingVO;

// The model of the representative login screen and of the first-login password change screen
// (one instance per screen): rejects blank fields, signs in and then runs the post-login load
// chain, each step started by the result event of the one before, until the PIN set-up screen
// opens. The same chain serves three kinds of market:
//
//     without full ordering: sign-in, profile, device information, customer list, own
//         customer (when no customer has the representative's e-mail), public profile, PIN;
//     full ordering: sign-in, profile, device information, item catalogue (started), customer
//         list, placeholder customer, public profile, product-type limits, representative
//         pending orders, [customer pending orders], [messages], PIN;
//     web ordering: sign-in, profile, placeholder customer, public profile, PIN.
//
// A re-login after a logout syncs, reloads the brochures or goes straight to the working
// screen; a sign-in after a refused renewal closes the login screen again. The sync manager
// drives the same models, so every handler after the sign-in's own does nothing while a sync
// runs. A step counted raises LoaderProgressEvent::PROGRESS {callCounter, totalCalls}.
class RepLoginPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    // Set by the login screen when it was opened after a refused renewal.
    Q_PROPERTY(bool loginPasswordFail MEMBER loginPasswordFail NOTIFY loginPasswordFailChanged)
    // The password field's limit: the market's maxPasswordLength when above 0, else none (0).
    Q_PROPERTY(int maxPasswordLength READ maxPasswordLength NOTIFY configured)
public:
    static inline const QString LOGIN_PAGE = QStringLiteral("Launch:RepLogin");
    static inline const QString SECTION = QStringLiteral("Launch");
    static inline const QString ERROR_CODE = QStringLiteral("ZE4");
    static inline const QString APP_VERSION_CHANGED_KEY = QStringLiteral("isAppVersionChanged");
    static inline const QString REP_LOGOUT_KEY = QStringLiteral("isRepLogout");
    // The public profile is read again this long after a saved edit.
    static constexpr int PROFILE_RELOAD_DELAY_MS = 1000;

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void setUp() override { Q_EMIT configured(); }

    // The sign-in with the two texts of the login screen.
    Q_INVOKABLE void login(const QString& accountNumber, const QString& password);
    // The Login button: its analytics click, then the sign-in.
    Q_INVOKABLE void onLoginClick(const QString& accountNumber, const QString& password);
    // Raises the blank-field text as ViewEvent::SHOW_VALIDATION_ERROR.
    Q_INVOKABLE void showErrorMessage(const QString& accountNumber, const QString& password);
    // The key of the blank-field text; "" when both fields hold something. Only "" is blank.
    static QString blankFieldKey(const QString& accountNumber, const QString& password);
    // Logged out: the public profile and both pending-order lists load again at their next
    // check.
    Q_INVOKABLE void resetDelayTimer();
    Q_INVOKABLE void onForgetPasswordClick();
    Q_INVOKABLE void onPrivacyStatementHandler();
    // The analytics error of a text shown in the inline error line.
    Q_INVOKABLE void trackValidationError(const QString& text);
    // ---- The password change screen ------------------------------------------------------
    // The form's three field descriptions, new on each call.
    Q_INVOKABLE QVariant changePasswordFields() const;
    // Sends the change; an empty new password sends nothing.
    Q_INVOKABLE void changePassword(const QString& newPassword, const QString& reEnterNewPassword,
                                    const QString& passwordHint);
    // Where the form shows a refused change: {name, message} pairs.
    Q_INVOKABLE QVariantList changePasswordErrors(const QVariant& answer) const;
    // Continue on the password change screen: the chain as after a sign-in.
    Q_INVOKABLE void changePasswordSuccess();

    // The login screen's look: signed out on this device, with the stored account number.
    Q_INVOKABLE bool isLoggedOut() const { return isRepLogout(); }
    Q_INVOKABLE QString storedUserId() const;
    int maxPasswordLength() const;
    // The back button, with the screen's opening data.
    Q_INVOKABLE void back(const QVariant& navData);
    // The screens the bus asks the login screen to open.
    Q_INVOKABLE void showScreen(const QString& viewClass) const;
    Q_INVOKABLE void popScreen() const;

    int totalCalls() const { return m_totalCalls; }
    int callCounter() const { return m_callCounter; }

    bool loginPasswordFail = false;

Q_SIGNALS:
    void loginPasswordFailChanged();
    void configured();

private:
    using Handler = void (RepLoginPresentationModel::*)(const Event&);

    // Sign-in.
    void onLoginSuccess(const Event& event);
    void onLoginFailure(const Event& event);
    void onFirstLogin(const Event& event);
    // The chain.
    void onProfileLoaded(const Event& event);
    void onItemDataStarted(const Event& event);
    void onCustomerListLoaded(const Event& event);
    void onOwnCustomerSaved(const Event& event);
    void onOwnCustomerRefused(const Event& event);
    void onPublicProfile(const Event& event);
    void onProdTypeLimits(const Event& event);
    void onRepPendingOrders(const Event& event);
    void onCustPendingOrders(const Event& event);
    void onMessagesLoaded(const Event& event);
    void onMessagesFailed(const Event& event);
    void onChainFailure(const Event& event);
    void onProfileEditRefused(const Event& event);

    void onLoggedOutProfile();
    void loadRepItemData();
    void addOwnCustomer();
    void loadSocialProfileRep();
    void updateCounters();
    void messagesStep();
    void openPinSetUp();
    void showOverdueAlert();
    void countStep();
    void popOnNextFrame();
    void endChain();

    int computeTotalCalls() const;
    bool isWebOrdering() const;
    bool isRemovedRepWithBalance() const;
    bool isSyncing() const;
    static bool isRepLogout();
    static void clearRepLogout();
    const FullRepOrderingVO* ordering() const;
    void track(const QString& view, const QString& action, const QVariantMap& data) const;
    QString text(const QString& key) const;

    AppConfigModel* m_config = nullptr;
    QPointer<GlobalViewManager> m_views;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    CounterModel* m_counter = nullptr;
    DeviceInfoModel* m_deviceInfo = nullptr;
    AddressCSVModel* m_addresses = nullptr;
    ILoginModel* m_login = nullptr;
    IRepProfileModel* m_repProfile = nullptr;
    ISocialProfileRepModel* m_socialProfile = nullptr;
    IRepPendingOrderModel* m_repPendingOrders = nullptr;
    IPendingOrderMergeState* m_repPendingState = nullptr;
    IProdTypeLimitModel* m_prodTypeLimits = nullptr;
    ICustomerDetailsModel* m_customers = nullptr;
    ICustomerModel* m_customerModel = nullptr;
    ICustPendingOrderModel* m_custPendingOrders = nullptr;
    IOffersModel* m_offers = nullptr;
    IMyMessagesModel* m_messages = nullptr;
    ISyncManager* m_syncManager = nullptr;
    ISyncState* m_syncState = nullptr;
    IPageLoadTracker* m_tracker = nullptr;

    int m_totalCalls = 4;
    int m_callCounter = 0;
    // Between an accepted sign-in and the end of its chain.
    bool m_chainRunning = false;
    // The coded address values of the own customer record: {value, field} pairs, started
    // empty for each customer list answer.
    QVariantList m_codedValues;
};
