#include "Context.h"
#include "EventBus.h"
#include "LanguageModel.h"
#include "PersistenceModel.h"
#include "TempAppStorage.h"
#include "Texts.h"

#include <memory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace {
const QByteArray SCREEN = R"(
import QtQuick
import Bexa.Configuration
QtObject {
    property string loader: Texts.loader_text
    property string capitals: Texts["KVE_rep_logon_error"]
    property string other: Texts["rso_delv_charge_X"] ?? ""
    function overwrite() { Texts.loader_text = "changed by a screen" }
}
)";
} // namespace

class tst_Texts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void screensReadTheNamedTexts();
    void bindingsFollowTheTable();
    void screensCannotChangeTexts();

private:
    std::unique_ptr<QObject> createScreen();

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQmlEngine> m_engine;
    LanguageModel* m_model = nullptr;
};

void tst_Texts::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_model = m_context->add<LanguageModel>("languageModel");
    m_context->start();
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath("qrc:/qt/qml");
    m_context->attach(m_engine.get());
}

void tst_Texts::cleanup()
{
    m_engine.reset();
    m_context.reset();
    m_bus.reset();
    m_storage.reset();
}

std::unique_ptr<QObject> tst_Texts::createScreen()
{
    QQmlComponent component(m_engine.get());
    component.setData(SCREEN, QUrl("qrc:/screen.qml"));
    std::unique_ptr<QObject> screen(component.create());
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
    QCOMPARE(screen->property("other").toString(), "");
}

void tst_Texts::bindingsFollowTheTable()
{
    const std::unique_ptr<QObject> screen = createScreen();
    QVERIFY(screen);
    PersistenceModel::setValue(
        LanguageModel::LANGUAGE_RESOURCE,
        QVariantMap{{"loader_text", "Attendez"}, {"KVE_rep_logon_error", "Réessayez dans 24 h"}});
    m_model->getData();
    QCOMPARE(screen->property("loader").toString(), "Attendez");
    QCOMPARE(screen->property("capitals").toString(), "Réessayez dans 24 h");

    m_model->resetModel();
    QCOMPARE(screen->property("loader").toString(), "Please wait.");
}

void tst_Texts::screensCannotChangeTexts()
{
    const std::unique_ptr<QObject> screen = createScreen();
    QVERIFY(screen);
    QMetaObject::invokeMethod(screen.get(), "overwrite");
    QCOMPARE(screen->property("loader").toString(), "Please wait.");
    QCOMPARE(m_model->languageResourceVO().text("loader_text"), "Please wait.");
}

QTEST_MAIN(tst_Texts)
#include "tst_Texts.moc"
