/*
 * Builds a working set of profile models for tests, with real beans in a Context and fakes for
 * storage, time, token renewal and the gateway. A test calls start() first, which fills the bean
 * pointers, opens the databases and sets the user; the other helpers rely on that. Requests from
 * the models go to the loopback gateway, settle() waits for their answers, and outcome() and
 * resultError() read what the models then sent over the bus. Several checks use process-wide
 * state, so one fixture at a time is assumed.
 */
#pragma once

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/UserVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/service/BaseService.h"
#include "core/service/IServiceDirectory.h"
#include "core/utils/Utils.h"
#include "forms/model/AddressCSVModel.h"
#include "launch/events/OutageModelEvent.h"
#include "profile/events/SocialProfileModelEvent.h"
#include "profile/events/VanityNameModelEvent.h"
#include "profile/model/RepProfileModel.h"
#include "profile/model/SocialProfileRepEditModel.h"
#include "profile/model/SocialProfileRepModel.h"
#include "profile/model/VanityNameModel.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/FakeTokenRenewer.h"
#include "support/TempAppStorage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <memory>

// The service list and the sync state, as the public profile's models ask for them.
class ProfileSources : public Bean, public IServiceDirectory, public ISyncState {
public:
    // Set by start() from the gateway's own address, so every service id leads to the loopback
    // gateway: id "x" gives baseUrl + "/x".
    QString baseUrl;
    // Tests set this directly to make the models see a running synchronisation.
    bool syncing = false;

    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    QString getAPIPrivateVersion(const QString&) const override { return "2.1"; }
    QString getAPIPublicVersion(const QString&) const override { return "1.3"; }
    bool checkAPI(const QString&) const override { return true; }
    bool isSyncing() const override { return syncing; }
};

// The three public profile models over the real configuration, translations, representative
// profile and address reference data, both databases in a temporary app storage, a loopback
// gateway and virtual time. The user is representative "rep7" of market UK with token "T0";
// the representative profile is Mara Lind with a mobile number and one address.
struct SocialProfileFixture {
    // The order of these members matters: recorder and context are built from *bus, so bus has to
    // be declared before them.
    std::unique_ptr<TempAppStorage> storage = std::make_unique<TempAppStorage>();
    // A fixed starting moment keeps results that depend on the date the same on every run.
    std::unique_ptr<FakeTime> time =
        std::make_unique<FakeTime>(QDateTime(QDate(2026, 3, 6), QTime(8, 0), Qt::UTC));
    std::unique_ptr<FakeGateway> gateway = std::make_unique<FakeGateway>();
    std::unique_ptr<EventBus> bus = std::make_unique<EventBus>();
    std::unique_ptr<BusRecorder> recorder = std::make_unique<BusRecorder>(*bus);
    std::unique_ptr<Context> context = std::make_unique<Context>(*bus);
    // This and the pointers below are not owned here: the context creates the beans. They are null
    // until start() and must not be used once the context is gone.
    ProfileSources* sources = nullptr;
    AppConfigModel* config = nullptr;
    EncryptedLocalDataModel* encrypted = nullptr;
    FakeTokenRenewer* renewer = nullptr;
    RepProfileModel* repProfile = nullptr;
    AddressCSVModel* addressCSV = nullptr;
    SocialProfileRepModel* model = nullptr;
    SocialProfileRepEditModel* edit = nullptr;
    VanityNameModel* vanity = nullptr;

    // more: further beans (the screens' neighbours) added before the start.
    bool start(const std::function<void(Context&)>& more = {})
    {
        // Comes first because the service address below needs the running gateway.
        if (!gateway->start())
            return false;
        sources = context->add<ProfileSources>("sources");
        sources->baseUrl = gateway->url("").toString();
        auto* local = context->add<LocalDataModel>("localModel");
        encrypted = context->add<EncryptedLocalDataModel>("encryptLocalModel");
        config = context->add<AppConfigModel>("appConfigModel");
        context->add<LanguageModel>("languageModel");
        // The fake takes the place of the login model by using its bean name, so a token renewal
        // ends up here.
        renewer = context->add<FakeTokenRenewer>("loginModel");
        addressCSV = context->add<AddressCSVModel>("addressCSVModel");
        repProfile = context->add<RepProfileModel>("repProfileModel");
        model = context->add<SocialProfileRepModel>("socialProfileRepModel");
        edit = context->add<SocialProfileRepEditModel>("socialProfileRepEditModel");
        vanity = context->add<VanityNameModel>("vanityNameModel");
        // An empty function counts as false, so the default argument adds nothing.
        if (more)
            more(*context);
        context->start();
        // A failed database ends the start early with user and settings unset, so a test has to
        // check the returned value.
        if (!local->connect() || !encrypted->connect())
            return false;
        AppConfigVO settings;
        settings.refreshDelayForSocialProfile = 60;
        config->setSettings(settings);
        // A reference into the model: the assignments below change the configuration's user
        // itself, with no setter to call afterwards.
        UserVO& user = config->userVO();
        user.isRep = 1;
        user.marketCode = "UK";
        user.langCode = "en";
        user.userId = "rep7";
        user.acctNr = "A77";
        user.token = "T0";
        RepProfileVO rep;
        rep.frstNm = "Mara";
        rep.lastNm = "Lind";
        rep.emailAddrTxt = "mara@example.com";
        rep.mobilePhonNr = "900123";
        rep.mobileSTDCode = "07700";
        RepProfileAddressVO home;
        home.addrLine1Txt = "1 High St";
        home.addrCityNm = "York";
        home.addrStCd = "NYK";
        rep.addresses = {home};
        repProfile->setRepProfile(rep);
        // A static value shared by the whole process; it is set on each start and not put back by
        // the destructor.
        AppConstants::API_ERROR_CODE = "001";
        return true;
    }

    // The beans go first, while the bus, gateway, clock and storage they may use still exist; the
    // recorder goes before the bus it listens to. The storage goes last, after the models with
    // their open databases.
    ~SocialProfileFixture()
    {
        // Also static, so a test that switched logging on does not pass it to the next one.
        Utils::enableLog = false;
        context.reset();
        recorder.reset();
        bus.reset();
        gateway.reset();
        time.reset();
        storage.reset();
    }

    // Valid only after start() has set the settings, as the pointer is followed without a check.
    const AppConfigVO& settings() { return *config->settings(); }
    // type_identity_t keeps value out of the deduction, so T comes from the field alone and the
    // value is converted to it. A QString field can thus be given a plain literal.
    template <typename T>
    void setSetting(T AppConfigVO::*field, const std::type_identity_t<T>& value)
    {
        config->setSetting(field, value);
    }

    // Waits for n requests in all and for their answers to be read.
    bool settle(int requests)
    {
        // The order matters: before a request has gone out no service is connecting either, so
        // asking that first could end the wait too early. The count covers earlier requests too:
        // after one settled request the next call needs 2.
        return gateway->waitForRequests(requests) &&
               QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000);
    }

    // The outcome events on the bus, in order.
    QStringList outcome() const
    {
        // Events are chosen by class but listed by type, so other traffic on the bus does not
        // disturb a comparison with an expected list.
        static const QStringList classes{SocialProfileModelEvent::CLASS,
                                         VanityNameModelEvent::CLASS, AppErrorEvent::CLASS,
                                         OutageModelEvent::CLASS};
        QStringList names;
        for (const Event& event : recorder->events()) {
            if (classes.contains(event.key().eventClass))
                names << event.type();
        }
        return names;
    }

    QList<SocialProfileRepVO> storedRows() const
    {
        // Read from the encrypted database, not from a model's memory, so it shows what was really
        // saved.
        return encrypted->getAllItems<SocialProfileRepVO>();
    }

    QVariantMap resultError() const
    {
        return recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    }

    static QJsonObject fieldsOf(const FakeGateway::Request& request, const QString& envelope)
    {
        // Takes the fields out of their wrapper: for a body {"e":{"a":1}} and envelope "e" the
        // result is {"a":1}. A missing envelope, or one that is not an object, gives an empty
        // object.
        return request.json().object().value(envelope).toObject();
    }
};
