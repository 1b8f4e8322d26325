/*
 * Checks that QML screens can read the language table through Texts, follow its changes and not
 * write to it. Each test starts from fresh storage, bus, context and QML engine, and most compile
 * a small inline QML document through create() and read its properties back. Changes go through
 * the LanguageModel rather than the screen, so a new value on the screen shows that its binding
 * was evaluated again. The engine has to be attached to the context before a screen is created.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/Texts.h"
#include "configuration/model/vo/LanguageResourceVO.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/PersistenceModel.h"
#include "support/TempAppStorage.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {
const QByteArray SCREEN = R"(
import QtQuick
import Bexa.Configuration
QtObject {
    property string loader: Texts.loader_text
    property string capitals: Texts["KVE_rep_logon_error"]
    property string lowercaseFirst: Texts.kVE_rep_logon_error
    property string other: Texts["rso_delv_charge_X"] ?? ""
    function overwrite() {
        try {
            Texts.loader_text = "changed by a screen"
        } catch (error) {
            return error.name
        }
        return "written"
    }
}
)";

const QByteArray LABEL = R"(
import QtQuick
import Bexa.Configuration
Text { text: Texts.global_button_brochures }
)";
} // namespace

class tst_Texts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void screensReadTheNamedTexts();
    void everyNamedKeyIsAProperty();
    void bindingsFollowTheTable();
    void aLoadedTableReachesALabel();
    void screensCannotChangeTexts();

private:
    // Returns null when the QML does not compile or cannot be instantiated, so callers check the
    // result before they use it.
    std::unique_ptr<QObject> create(const QByteArray& qml);
    std::unique_ptr<QObject> createScreen() { return create(SCREEN); }

    // Declared in the order of dependence: members are destroyed in reverse, so the engine would
    // go first and the storage last even without cleanup().
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQmlEngine> m_engine;
    // Not deleted by the tests; init() sets both pointers anew before each test.
    AppConfigModel* m_config = nullptr;
    LanguageModel* m_model = nullptr;
};

void tst_Texts::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_model = m_context->add<LanguageModel>("languageModel");
    m_context->start();
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath("qrc:/qt/qml");
    m_context->attach(m_engine.get());
}

// Runs in the reverse order of init(): the engine goes while the context attached to it still
// exists, and the context while its bus does.
void tst_Texts::cleanup()
{
    m_engine.reset();
    m_context.reset();
    m_bus.reset();
    m_storage.reset();
}

std::unique_ptr<QObject> tst_Texts::create(const QByteArray& qml)
{
    QQmlComponent component(m_engine.get());
    // The QML comes from the bytes passed in; the URL is not loaded and serves as the base for
    // relative paths and as the name in error messages.
    component.setData(qml, QUrl("qrc:/screen.qml"));
    std::unique_ptr<QObject> screen(component.create());
    // A caller's QVERIFY would say no more than that the pointer is null, so the compile errors
    // are printed here.
    if (!screen)
        qWarning() << component.errors();
    return screen;
}

void tst_Texts::screensReadTheNamedTexts()
{
    const std::unique_ptr<QObject> screen = createScreen();
    QVERIFY(screen);
    QCOMPARE(screen->property("loader").toString(), "Please wait.");
    QCOMPARE(screen->property("capitals").toString(),
             "[You are not allow to login, please check again after 24 hrs]");
    // The key KVE_rep_logon_error is also readable as kVE_rep_logon_error, and both spellings must
    // give one text.
    QCOMPARE(screen->property("lowercaseFirst").toString(),
             "[You are not allow to login, please check again after 24 hrs]");
    QCOMPARE(screen->property("other").toString(), "");
}

// The QML tools see only what the type declares: a named key without its property would be
// reported as a typo, and one without a change signal would keep a stale text.
void tst_Texts::everyNamedKeyIsAProperty()
{
    const Texts texts(m_model);
    const QMetaObject* type = texts.metaObject();
    QStringList faults;
    for (const QString& key : LanguageResourceVO::namedKeys()) {
        // For a key without a property indexOfProperty() gives -1, and property(-1) is an invalid
        // QMetaProperty, which the first condition below catches. Faults are collected instead of
        // stopping at the first, so one run names them all.
        const QMetaProperty property = type->property(type->indexOfProperty(qPrintable(key)));
        if (!property.isValid() || !property.hasNotifySignal() || property.isWritable())
            faults.append(key);
        else if (property.read(&texts).toString() != LanguageResourceVO::defaultText(key))
            faults.append(key + " reads " + property.read(&texts).toString());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

void tst_Texts::bindingsFollowTheTable()
{
    const std::unique_ptr<QObject> screen = createScreen();
    QVERIFY(screen);
    // The screen already exists and shows the defaults, so the new texts can reach it through
    // change notification alone. getData() makes the model take up the stored map.
    PersistenceModel::setValue(
        LanguageModel::LANGUAGE_RESOURCE,
        QVariantMap{{"loader_text", "Attendez"}, {"KVE_rep_logon_error", "Réessayez dans 24 h"}});
    m_model->getData();
    QCOMPARE(screen->property("loader").toString(), "Attendez");
    QCOMPARE(screen->property("capitals").toString(), "Réessayez dans 24 h");

    QCOMPARE(screen->property("lowercaseFirst").toString(), "Réessayez dans 24 h");

    // The comparisons after this call do not wait, so the reset has to notify the bindings before
    // it returns.
    m_model->resetModel();
    QCOMPARE(screen->property("loader").toString(), "Please wait.");
    QCOMPARE(screen->property("lowercaseFirst").toString(),
             "[You are not allow to login, please check again after 24 hrs]");
}

// The packaged French answer, loaded as the demonstration loads it, is drawn by a bound label;
// a reset draws the default again.
void tst_Texts::aLoadedTableReachesALabel()
{
    m_config->setSettings(AppConfigVO());
    m_config->userVO().marketCode = "FR";
    m_config->userVO().langCode = "fr";
    const std::unique_ptr<QObject> label = create(LABEL);
    // The cast of a null pointer is null too, so this covers both a failed creation and an object
    // of the wrong type.
    QVERIFY(qobject_cast<QQuickItem*>(label.get()));
    QCOMPARE(label->property("text").toString(), "[Brochures]");

    m_model->loadLanguageResource();
    // Polls while running the event loop, so the load may finish after loadLanguageResource() has
    // returned.
    QTRY_COMPARE(label->property("text").toString(), "Catalogues");

    m_model->resetModel();
    QCOMPARE(label->property("text").toString(), "[Brochures]");
}

void tst_Texts::screensCannotChangeTexts()
{
    const std::unique_ptr<QObject> screen = createScreen();
    QVERIFY(screen);
    QVariant outcome;
    // Functions declared in QML without types return a QVariant, so the return argument must be
    // one. If the call itself failed, outcome would stay empty and the comparison below would
    // fail.
    QMetaObject::invokeMethod(screen.get(), "overwrite", Q_RETURN_ARG(QVariant, outcome));
    QCOMPARE(outcome.toString(), "TypeError");
    QCOMPARE(screen->property("loader").toString(), "Please wait.");
    QCOMPARE(m_model->languageResourceVO().text("loader_text"), "Please wait.");
}

// Creates a GUI application, which the Text item of the label test needs; the guiless variant
// would not do.
QTEST_MAIN(tst_Texts)
#include "tst_Texts.moc"
