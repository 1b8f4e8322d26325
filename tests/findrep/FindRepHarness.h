/*
 * Runs the search models in a real container against a local fake gateway, with one bean answering
 * for the service directory, the user session, the sync state and the click tracker. A test may
 * set moreBeans, then calls start(), and after that changes settings or assets and drives the
 * models. start() registers the beans, starts the container, and only then fills in the gateway
 * address, the settings and the user record. What went out is read back with sent(), and what was
 * raised on the bus with outcome().
 */
#pragma once

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/controllers/SystemController.h"
#include "core/events/EventBus.h"
#include "core/model/PersistenceModel.h"
#include "core/service/IServiceDirectory.h"
#include "core/service/IUserSession.h"
#include "FakePositionSource.h"
#include "findrep/model/FindMyRepProfileModel.h"
#include "findrep/model/FindRepModel.h"
#include "forms/model/AddressCSVModel.h"
#include "shell/managers/IPageLoadTracker.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The configuration's side of the search services: addresses on the fake gateway (or the
// packaged answers), device keys and versions by service, and the session of the user record.
class FindRepDirectory : public Bean,
                         public IServiceDirectory,
                         public IUserSession,
                         public ISyncState,
                         public IPageLoadTracker {
public:
    // The fields stand in the order of track()'s arguments, because track() fills them from a
    // braced list.
    struct Hit {
        QString section;
        QString view;
        QString action;
        QVariantMap data;
    };

    // Holds no trailing slash, since getServiceURL() puts its own before the service id.
    QString baseUrl;
    bool packaged = false;
    bool syncing = false;
    QList<Hit> hits;
    AppConfigModel* config = nullptr;

    // The market, language and rollout getters go through this pointer, so they must not be called
    // before wire() has run.
    void wire(Context& context) override { config = context.get<AppConfigModel>(); }

    // For the id "getGeoCode" this gives baseUrl + "/getGeoCode", or "assets/json/getGeoCode.json"
    // when packaged is set.
    QString getServiceURL(const QString& id) const override
    {
        return packaged ? "assets/json/" + id + ".json" : baseUrl + "/" + id;
    }
    // The key holds the service id, so a key sent to the wrong service shows up in a comparison.
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    // The two versions differ on purpose of comparison: a private version sent in place of a
    // public one can be told apart.
    QString getAPIPrivateVersion(const QString&) const override { return "2.0"; }
    QString getAPIPublicVersion(const QString&) const override { return "1.0"; }
    bool checkAPI(const QString&) const override { return true; }

    // Read from the user record at each call, so a test can change market or language after
    // start().
    QString marketCode() const override { return config->userVO().marketCode; }
    QString langCode() const override { return config->userVO().langCode; }
    QString userId() const override { return {}; }
    QString acctNr() const override { return {}; }
    QString token() const override { return {}; }
    void storeToken(const QString&) override {}
    QString zantRolloutComplete() const override { return config->zantRolloutComplete(); }

    bool isSyncing() const override { return syncing; }
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        hits.append({section, view, action, data});
    }
};

inline QByteArray jsonOf(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Puts the answer under the outer key of a search response: {"a":1} becomes
// {"findRepSocialProfileResp":{"a":1}}.
inline QByteArray searchAnswer(const QJsonObject& answer)
{
    return jsonOf({{"findRepSocialProfileResp", answer}});
}

// Container, bus, gateway, storage and packaged assets of one test of the search services.
struct FindRepHarness {
    // Members are destroyed in reverse order of declaration, so the recorder goes before the bus
    // it was built on, and the storage goes last.
    std::unique_ptr<TempAppStorage> storage = std::make_unique<TempAppStorage>();
    std::unique_ptr<QTemporaryDir> assets = std::make_unique<QTemporaryDir>();
    std::unique_ptr<FakeGateway> gateway = std::make_unique<FakeGateway>();
    std::unique_ptr<EventBus> bus = std::make_unique<EventBus>();
    std::unique_ptr<BusRecorder> recorder = std::make_unique<BusRecorder>(*bus);
    std::unique_ptr<Context> context = std::make_unique<Context>(*bus);
    // These pointers are null until start() sets them, and must not be used once the container is
    // gone.
    FindRepDirectory* directory = nullptr;
    AppConfigModel* config = nullptr;
    // Set when the system controller calls its factory, and left null when the test starts without
    // a position service.
    FakePositionSource* position = nullptr;
    FindRepModel* model = nullptr;
    FindMyRepProfileModel* myReps = nullptr;

    // Beans a test adds after the search models, before the container starts.
    std::function<void(Context&)> moreBeans;

    // withPosition false: a device without a position service.
    bool start(bool withPosition = true)
    {
        // The gateway must run first because its address is needed below; on failure no bean has
        // been registered yet.
        if (!gateway->start())
            return false;
        qputenv("BEXA_ASSETS_DIR", assets->path().toUtf8());
        directory = context->add<FindRepDirectory>("directory");
        config = context->add<AppConfigModel>("appConfigModel");
        context->add<LanguageModel>("languageModel");
        context->add<AddressCSVModel>("addressCSVModel");
        // The factory captures this, so the harness has to stay where it was built; its unique_ptr
        // members already rule out copying.
        context->add<SystemController>(
            "systemController",
            std::make_unique<SystemController>([this, withPosition](QObject* parent) {
                // The assignment keeps a typed pointer, through which a test can call deliver() or
                // deny().
                return withPosition ? position = new FakePositionSource(parent) : nullptr;
            }));
        model = context->add<FindRepModel>("findRepModel");
        myReps = context->add<FindMyRepProfileModel>("findMyRepProfileModel");
        if (moreBeans)
            moreBeans(*context);
        // The test's own beans are registered by now, so they start together with the search
        // models.
        context->start();
        directory->baseUrl = gateway->url("").toString();
        // With the slash left on, an address would hold "//" and the path would no longer match
        // "/getGeoCode" as the tests serve it.
        if (directory->baseUrl.endsWith('/'))
            directory->baseUrl.chop(1);
        AppConfigVO settings;
        settings.serviceMode = "LIVE";
        settings.distanceUnits = "km";
        settings.findRepSettings = QVariantMap{{"maxSearchResults", 20},
                                               {"maxSearchRadius", 25},
                                               {"minCircleRadiusToDisplay", 5},
                                               {"maxCirclesToDisplay", 4}};
        config->setSettings(settings);
        // Taken by reference, so the lines below change the model's own record; "UK" and "en"
        // return in the geocoding addresses that tests expect.
        UserVO& user = config->userVO();
        user.marketCode = "UK";
        user.langCode = "en";
        user.devKey = "user-dev-key";
        return true;
    }

    // Members are destroyed only after this body, so the beans go while bus, gateway and storage
    // still exist, and the persistence state is unloaded before its storage disappears.
    ~FindRepHarness()
    {
        context.reset();
        qunsetenv("BEXA_ASSETS_DIR");
        PersistenceModel::unload();
    }

    const AppConfigVO& settings() { return *config->settings(); }
    // T is deduced from the field alone; type_identity_t keeps the value out of deduction, so "1"
    // converts to QString instead of clashing with it.
    template <typename T>
    void setSetting(T AppConfigVO::*field, const std::type_identity_t<T>& value)
    {
        config->setSetting(field, value);
    }
    template <typename T>
    void setBlockField(T FullRepOrderingVO::*field, const std::type_identity_t<T>& value)
    {
        config->setFullRepOrderingSetting(field, value);
    }

    void writeAsset(const QString& path, const QByteArray& contents)
    {
        const QString file = assets->filePath(path);
        // QFile does not create folders, so a path such as "assets/json/x.json" needs them made
        // first.
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(contents);
    }

    // The envelope of the n-th request to a service (the last by default).
    QJsonObject sent(const QString& service, int index = -1) const
    {
        const QList<FakeGateway::Request> requests = gateway->requestsTo("/" + service);
        // An empty object makes the caller's comparison fail on a missing value, where last() on
        // an empty list would be invalid.
        if (requests.isEmpty())
            return {};
        // The index counts from zero in order of arrival, and must be below the number of
        // requests.
        const FakeGateway::Request& request = index < 0 ? requests.last() : requests.at(index);
        return request.json().object().value(service).toObject();
    }

    // The FindRepModelEvent and AppErrorEvent types raised so far, in order.
    QStringList outcome() const
    {
        QStringList names;
        for (const Event& event : recorder->events()) {
            // OutageModelEvent types are listed too, so a test comparing the whole list has to
            // expect them.
            if (event.eventClass() == "FindRepModelEvent" ||
                event.eventClass() == "AppErrorEvent" || event.eventClass() == "OutageModelEvent")
                names << event.type();
        }
        return names;
    }
};
