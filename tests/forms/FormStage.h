/*
 * Builds the models that forms depend on, fills them from fixtures, then creates forms and waits
 * until they are complete. Construction registers the beans, starts the context, connects the
 * stores and only then loads settings and lookups, because those loads go through the started
 * models. A failed step is remembered or logged rather than reported to the caller, so a test asks
 * isReady() first. Address data takes a longer path: a loopback server serves it, the address
 * model downloads it, and the recorder on the bus tells when it has arrived.
 */
#pragma once

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/CodeLookupConfigVO.h"
#include "configuration/utils/AppConfigParser.h"
#include "configuration/utils/CodeLookupAnswerReader.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "forms/events/AddressCSVEvent.h"
#include "forms/model/AddressCSVModel.h"
#include "forms/model/MobileFormEngine.h"
#include "forms/model/MobileFormItemBase.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/SettingsEdit.h"
#include "support/TempAppStorage.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

// The services a form is placed among, as at a start of the app: the market settings and the
// code lookups of the fixtures in tests/forms/data, the default texts, a fresh app storage;
// with addresses, also the address reference data, loaded from a loopback server.
class FormStage {
public:
    // beans: adds further beans (doubles of the services above the forms) before the start.
    explicit FormStage(bool addresses = false, const std::function<void(Context&)>& beans = {})
        : m_storage(std::make_unique<TempAppStorage>())
        , m_bus(std::make_unique<EventBus>())
        , m_recorder(std::make_unique<BusRecorder>(*m_bus))
        , m_context(std::make_unique<Context>(*m_bus))
    {
        m_local = m_context->add<LocalDataModel>("localModel");
        m_config = m_context->add<AppConfigModel>("appConfigModel");
        m_context->add<LanguageModel>("languageModel");
        m_lookups = m_context->add<CodeLookupConfigModel>("codeLookupConfigModel");
        if (addresses) {
            m_encrypted = m_context->add<EncryptedLocalDataModel>("encryptLocalModel");
            m_address = m_context->add<AddressCSVModel>("addressCSVModel");
        }
        // An empty std::function throws when called, so the default argument has to be skipped
        // here.
        if (beans)
            beans(*m_context);
        m_context->start();
        // Without addresses there is no encrypted store, and the local connection alone decides
        // the result.
        m_connected = m_local->connect() && (!m_encrypted || m_encrypted->connect());
        m_config->userVO().marketCode = QStringLiteral("AU");
        m_config->userVO().langCode = QStringLiteral("en");
        loadSettings();
        loadLookups();
    }

    ~FormStage()
    {
        qDeleteAll(m_owner.children());
        m_context.reset();
        // Carries out deletions put off with deleteLater now, instead of leaving them to a later
        // test's event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The pointer is only tested, not followed, since the context is already gone. The
        // persistence data is static and would otherwise outlive this stage.
        if (m_address)
            PersistenceModel::unload();
    }

    // A file that cannot be opened gives an empty array, the same as an empty file, so the trouble
    // shows up only in whoever parses it.
    static QByteArray fixture(const QString& name)
    {
        QFile file(QStringLiteral(BEXA_TEST_DATA_DIR "/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool isReady() const
    {
        return m_connected && m_config->settings() && m_lookups->codeLookupConfigVO();
    }
    // The address file of the user's market and language, downloaded and parsed as at a start (a
    // second call with the same file date reloads the stored data);
    // the settings then use the provided address data.
    bool loadAddresses(const QByteArray& csv)
    {
        // The address beans exist only when the stage was constructed with addresses set to true.
        if (!m_address)
            return false;
        // Each call starts a new server, which is why the address location is written into the
        // settings again below.
        m_gateway = std::make_unique<FakeGateway>();
        if (!m_gateway->start())
            return false;
        SettingsEdit options(*m_config);
        options->serviceMode = QStringLiteral("LIVE");
        options->addressLoc = m_gateway->url(QStringLiteral("/ref/")).toString();
        options->addressDataFileLastUpdate = QStringLiteral("2026-01-20");
        options->useProvidedAddressData = QStringLiteral("1");
        options.apply();
        const UserVO& user = m_config->userVO();
        // The path must match the name the model asks for: market AU with language en gives
        // /ref/addrData_AU_en.gz. The body is served as plain text in spite of the ending.
        m_gateway->serve(QStringLiteral("/ref/addrData_") + user.marketCode + "_" + user.langCode +
                             ".gz",
                         FakeGateway::Response::text(csv));
        // Clearing first keeps an event of an earlier load from ending the wait at once.
        m_recorder->clear();
        m_address->loadCSVAddresses();
        // Only the two good outcomes end the wait early. A load that fails uses up the five
        // seconds and then returns false.
        return QTest::qWaitFor(
            [this] {
                return m_recorder->contains(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED) ||
                       m_recorder->contains(AddressCSVEvent::ADDRESS_CSV_DATA_NO_CHANGE);
            },
            5000);
    }

    Context& context() { return *m_context; }
    EventBus& bus() { return *m_bus; }
    BusRecorder& recorder() { return *m_recorder; }
    AppConfigModel& config() { return *m_config; }
    // Dereferences the settings without a check, so they must have been loaded; isReady() tells.
    const AppConfigVO& settings() { return *m_config->settings(); }
    // The type_identity_t keeps the value out of template deduction, so T comes from the field
    // alone and a string literal can be passed for a QString field.
    template <typename T>
    void setSetting(T AppConfigVO::*field, const std::type_identity_t<T>& value)
    {
        m_config->setSetting(field, value);
    }

    // Sets all three user values on each call: leaving out the later arguments puts the language
    // back to "en" and isRep back to 0. Settings and lookups are not loaded again.
    void setMarket(const QString& market, const QString& language = QStringLiteral("en"),
                   bool isRep = false)
    {
        m_config->userVO().marketCode = market;
        m_config->userVO().langCode = language;
        m_config->userVO().isRep = isRep ? 1 : 0;
    }

    // A new form of the screen's, built from the fields with the fill object, its items past
    // their first property pass.
    MobileFormEngine* build(const QList<FieldItemVO>& fields, const QVariantMap& data = {},
                            bool separators = false)
    {
        // The form is parented to m_owner, so the caller must not delete it and may use it only as
        // long as the stage lives.
        auto* form = m_context->create<MobileFormEngine>(&m_owner);
        form->setShowGroupSeperator(separators);
        form->setDataProvider(fields);
        if (!data.isEmpty())
            form->setData(data);
        rebuild(form);
        return form;
    }

    static void rebuild(MobileFormEngine* form)
    {
        // The spy sees only signals sent from here on, so completion has to come from the event
        // loop and not from within an earlier call. A timeout just logs a warning, and the caller
        // goes on with an incomplete form.
        QSignalSpy built(form, &MobileFormEngine::formCreationComplete);
        if (!built.wait(2000))
            qWarning("form not built");
        settle();
    }

    // Lets the items' property passes run.
    static void settle()
    {
        // Several turns, because handling one event may queue work for the next.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    static QStringList names(const MobileFormEngine* form)
    {
        QStringList result;
        for (const MobileFormItemBase* item : form->items())
            result << item->getName();
        return result;
    }

    static QStringList kinds(const MobileFormEngine* form)
    {
        QStringList result;
        for (const MobileFormItemBase* item : form->items())
            result << item->kind();
        return result;
    }

    // Gives null when the item is not of type T, so a test can check the kind of an item and fetch
    // it in one step.
    template <class T = MobileFormItemBase>
    static T* item(const MobileFormEngine* form, const QString& name)
    {
        return qobject_cast<T*>(form->item(name));
    }

private:
    void loadSettings()
    {
        const AppConfigParser::Result result =
            AppConfigParser::parse(fixture(QStringLiteral("marketSettings.json")), nullptr, false);
        // After a failed parse no settings are set here, and isReady() stays false.
        if (result.ok())
            m_config->setSettings(result.settings);
        else
            qWarning() << "settings fixture:" << AppConfigParser::failureName(result.failure)
                       << result.key;
    }

    void loadLookups()
    {
        CodeLookupConfigVO record;
        record.codeLookupObjects =
            CodeLookupAnswerReader::read(fixture(QStringLiteral("codelookup.json"))).lookups;
        // The record goes into the local store before the lookup model is asked for its data, so
        // the store must be connected by then.
        m_local->saveItem(record);
        m_lookups->getData();
    }

    // Members are destroyed in reverse order, so the storage goes last and the bus outlasts the
    // recorder and the context, which were constructed with a reference to it.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    QObject m_owner;
    LocalDataModel* m_local = nullptr;
    AppConfigModel* m_config = nullptr;
    CodeLookupConfigModel* m_lookups = nullptr;
    // This and the address model stay null unless the stage was constructed with addresses.
    EncryptedLocalDataModel* m_encrypted = nullptr;
    AddressCSVModel* m_address = nullptr;
    bool m_connected = false;
};
