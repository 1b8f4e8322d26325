/*
 * Builds a result screen by hand inside an offscreen QQuickView and checks what it shows for a
 * given outcome record. For every test, init() makes a fresh context with a fake appointment bean
 * and a window attached to it; open() then creates the screen from its registered QML, and part()
 * finds named items in it. The outcome checks compare header, body, buttons and page name, while
 * the two button tests call the presentation model directly and read the fake's state. The
 * screenshot rows save pictures in both layout directions. cleanup() takes things down in reverse
 * order, because the screen needs the engine and the engine is attached to the context.
 */
#include "appointments/model/IFieldAppointmentModel.h"
#include "appointments/model/ISelfAppointmentModel.h"
#include "appointments/utils/AppointmentOutcome.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "support/MirroredFrame.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {
// Both appointment models as the result screens reach them.
class FakeAppointments : public Bean, public ISelfAppointmentModel, public IFieldAppointmentModel {
public:
    // Counts instead of setting a flag, so a test can tell one clearing from none or from two.
    void clearSavedData() override { ++cleared; }
    void clearConfig() override {}
    void setIsBackStack(bool back) override { backStack = back; }
    void setShouldClearData(bool) override {}

    int cleared = 0;
    // Starts as true so that a false value after going back proves the screen's model set it.
    bool backStack = true;
};
} // namespace

// The two result screens offscreen, built as the view stack builds them from the outcome
// record the form pushed.
class tst_AppointmentResultScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void outcomes_data();
    void outcomes();
    void backKeepsTheSavedSteps();
    void homeEmptiesTheSavedSteps();
    void screenshots_data();
    void screenshots();

private:
    // Returns null when the view class has only a placeholder, the QML fails to build or the
    // header text never arrives. Callers wrap the call in QVERIFY, so a null ends the test before
    // any part is read.
    MobileView* open(const QString& viewClass, const QVariantMap& record, bool mirrored = false);
    QQuickItem* part(const char* name) const;

    // Declared in order of dependence: members are destroyed last to first, so even without
    // cleanup() the frame goes before the view, the view before the context, and the context
    // before the bus it was built on.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<QQuickItem> m_mirror;
    AppConfigModel* m_config = nullptr;
    FakeAppointments* m_appointments = nullptr;
    // A QPointer becomes null by itself if the screen is destroyed through its parent, so part()
    // and cleanup() do not touch a dead object.
    QPointer<MobileView> m_screen;
};

void tst_AppointmentResultScreens::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    auto* local = m_context->add<LocalDataModel>("localModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->add<LanguageModel>("languageModel");
    m_appointments = m_context->add<FakeAppointments>("appointments");
    m_context->start();
    // The local database is opened only after start(), on the bean the context already holds.
    QVERIFY(local->connect());
    AppConfigVO settings;
    FullRepOrderingVO ordering;
    // This number fills {contactNumber} in the error messages: the 10550 row's "Dup
    // {contactNumber}" is expected to read "Dup 0800 1" on the self screen.
    ordering.contactNumber = "0800 1";
    settings.fullRepOrdering = QVariant::fromValue(ordering);
    m_config->setSettings(settings);
    // The constants, the window and the screen in open() all use 360 by 640; change them together
    // or the layout no longer matches the window.
    AppConstants::setAppSize(360, 640);

    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Attaching has to come before a screen is created, since the screen's QML runs in this engine
    // and reaches the beans through the context.
    m_context->attach(m_view->engine());
    m_view->resize(360, 640);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_AppointmentResultScreens::cleanup()
{
    // The screen goes first, while its parent item and its engine are still alive. Deleting a null
    // pointer is harmless, so this also holds when no screen was opened.
    delete m_screen;
    m_mirror.reset();
    m_view.reset();
    // The direction is static state that outlives the test, so it is put back for the rows and
    // tests that follow.
    AppConstants::setIS_RTL(false);
    // Objects queued with deleteLater() are destroyed here, while the context and the bus still
    // exist for their destructors.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_context.reset();
    m_bus.reset();
    m_storage.reset();
}

// mirrored: inside a right-to-left frame, as the app lays out right-to-left markets.
MobileView* tst_AppointmentResultScreens::open(const QString& viewClass, const QVariantMap& record,
                                               bool mirrored)
{
    // The URL comes from the registry, so the test builds the same QML file that is registered for
    // the view class.
    const ScreenRegistry::Screen screen = ScreenRegistry::instance().resolve(viewClass);
    if (screen.placeholder)
        return nullptr;
    QQuickItem* host = m_view->contentItem();
    if (mirrored) {
        // The mirrored frame becomes the screen's parent. It is kept in m_mirror because it must
        // outlive the screen.
        m_mirror = mirroredFrame(m_view->engine(), host, QSizeF(360, 640));
        host = m_mirror.get();
    }
    QQmlComponent component(m_view->engine(), screen.url);
    // beginCreate() makes the object but holds back its completion until completeCreate(). The
    // record, parent and size are set in between, so completion handlers already find them.
    QObject* made = component.beginCreate(m_view->engine()->rootContext());
    m_screen = qobject_cast<MobileView*>(made);
    if (!m_screen) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    m_screen->setNavData(record);
    m_screen->setParentItem(host);
    m_screen->setSize(QSizeF(360, 640));
    component.completeCreate();
    // The header text may arrive after creation, so this polls with the event loop running. The
    // item is looked up again on each pass, because it may not exist on the first.
    if (!QTest::qWaitFor([this] {
            return part("headerLabel") &&
                   !part("headerLabel")->property("text").toString().isEmpty();
        }))
        return nullptr;
    return m_screen;
}

QQuickItem* tst_AppointmentResultScreens::part(const char* name) const
{
    return m_screen ? m_screen->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

void tst_AppointmentResultScreens::outcomes_data()
{
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("bodyPart");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("home");
    QTest::addColumn<QString>("pageName");

    // Three records for each of the two screens give six rows. Codes 10633 and 10550 are chosen
    // because the two screens treat them differently.
    for (const QString& view : {QString("ErrorInfoView"), QString("FieldAppointmentInfoView")}) {
        const bool self = view == "ErrorInfoView";
        const QByteArray prefix = view.toLatin1() + ": ";
        QTest::newRow(prefix + "confirmation")
            << view << QVariantMap{{"isSubmited", true}}
            << (self ? "sa_header_confirmation" : "fa_header_confirmation")
            << (self ? "sa_confirmation_body" : "fa_confirmation_body") << false << true
            << "Become a Rep:Confirmation";
        // The self screen offers both back and Home for this code, the field screen only back,
        // hence self in the home column.
        QTest::newRow(prefix + "10633") << view << QVariantMap{{"errCd", 10633}, {"errMsg", "Owed"}}
                                        << "[Current Representative]"
                                        << "Owed" << true << self << "Become a Rep";
        // The code is given as text here and as a number in the row above, so both forms are
        // covered. The self screen shows the message with back only; the field screen drops it for
        // the general error text with Home only.
        QTest::newRow(prefix + "10550")
            << view << QVariantMap{{"errCd", "10550"}, {"errMsg", "Dup {contactNumber}"}}
            << (self ? "[Current Representative]" : "[Contact Bexa]")
            << (self ? "Dup 0800 1" : "There was some error.") << self << !self << "Become a Rep";
    }
}

void tst_AppointmentResultScreens::outcomes()
{
    QFETCH(QString, viewClass);
    QFETCH(QVariantMap, record);
    QFETCH(QString, header);
    QFETCH(QString, bodyPart);
    QFETCH(bool, back);
    QFETCH(bool, home);
    QFETCH(QString, pageName);

    QVERIFY(open(viewClass, record));
    // A text key reads as the market's text.
    const QString text = m_context->get<LanguageModel>()->languageResourceVO().text(header);
    // The header column holds either a text key or a literal default such as "[Contact Bexa]".
    // When the lookup gives nothing, the column's value itself is what must be shown.
    QCOMPARE(part("headerLabel")->property("text").toString(), text.isEmpty() ? header : text);
    const QObject* pm = m_screen->property("presentationModel").value<QObject*>();
    // The same rule serves the body: a key that resolves is compared in full after markup
    // reduction, while any other value only has to occur somewhere in the body.
    const QString bodyText = m_context->get<LanguageModel>()->languageResourceVO().text(bodyPart);
    if (!bodyText.isEmpty())
        QCOMPARE(pm->property("body").toString(), AppointmentOutcome::keepSimpleMarkup(bodyText));
    else
        QVERIFY2(pm->property("body").toString().contains(bodyPart),
                 qPrintable(pm->property("body").toString()));
    QVERIFY(!part("richText")->property("text").toString().isEmpty());
    // A default text's brackets stay on its lines, never on lines of their own.
    QString drawn;
    // getText() returns the text as laid out, without tags, so the line check below sees what a
    // reader sees and not the markup.
    QMetaObject::invokeMethod(part("richText"), "getText", Q_RETURN_ARG(QString, drawn),
                              Q_ARG(int, 0),
                              Q_ARG(int, part("richText")->property("length").toInt()));
    for (const QString& line : drawn.split(QRegularExpression("[\\n\\x{2029}]")))
        QVERIFY2(line.trimmed() != "[" && line.trimmed() != "]", qPrintable(drawn));
    QCOMPARE(part("backButton")->isVisible(), back);
    // The back control has a picture, so it takes room above the header.
    if (back)
        QVERIFY(part("backButton")->width() > 0);
    QCOMPARE(part("homeButton")->isVisible(), home);
    QCOMPARE(m_screen->viewPageName(), pageName);
    QCOMPARE(m_screen->viewSection(), QString("Become a Rep"));
}

void tst_AppointmentResultScreens::backKeepsTheSavedSteps()
{
    QVERIFY(open("ErrorInfoView", {{"errCd", 10631}, {"errMsg", "Known"}}));
    QMetaObject::invokeMethod(m_screen->property("presentationModel").value<QObject*>(), "back");
    // The flag tells the form that it is being returned to; together with the untouched counter it
    // shows that back discards nothing.
    QVERIFY(!m_appointments->backStack);
    QCOMPARE(m_appointments->cleared, 0);
}

void tst_AppointmentResultScreens::homeEmptiesTheSavedSteps()
{
    QVERIFY(open("FieldAppointmentInfoView", {{"isSubmited", true}}));
    // The button's action is called on the presentation model, so this test does not depend on the
    // button's position. init() made a new fake, so exactly one clearing is expected.
    QMetaObject::invokeMethod(m_screen->property("presentationModel").value<QObject*>(), "home");
    QCOMPARE(m_appointments->cleared, 1);
}

void tst_AppointmentResultScreens::screenshots_data()
{
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rtl");

    for (const bool rtl : {false, true}) {
        // The market part only names the file; the layout direction comes from the rtl column. A
        // resulting name is "ErrorInfoView_AE_back.png".
        const QString market = rtl ? "_AE_" : "_UK_";
        for (const QString& view :
             {QString("ErrorInfoView"), QString("FieldAppointmentInfoView")}) {
            const QString prefix = view + market;
            QTest::newRow(qPrintable(prefix + "confirmation"))
                << view << QVariantMap{{"isSubmited", true}} << prefix + "confirmation.png" << rtl;
            QTest::newRow(qPrintable(prefix + "back only"))
                << view << QVariantMap{{"errCd", 10631}, {"errMsg", "Already a representative."}}
                << prefix + "back.png" << rtl;
            // All the manager fields are present, so both placeholders in the message can be
            // filled in the picture.
            QTest::newRow(qPrintable(prefix + "home and back"))
                << view
                << QVariantMap{{"errCd", 10634},
                               {"errMsg", "Call {managerName} on {managerNumber}."},
                               {"zoneMgrFrstNm", "Ann"},
                               {"zoneMgrLastNm", "Lee"},
                               {"zoneMgrPhoneNr", "555 0101"}}
                << prefix + "home_back.png" << rtl;
        }
    }
}

void tst_AppointmentResultScreens::screenshots()
{
    QFETCH(QString, viewClass);
    QFETCH(QVariantMap, record);
    QFETCH(QString, name);
    QFETCH(bool, rtl);
    // Set before open() so the screen is created with the right direction; cleanup() resets it.
    AppConstants::setIS_RTL(rtl);

    QVERIFY(open(viewClass, record, rtl));
    QQuickItem* body = part("richText");
    // Rich text gets its height during layout. Grabbing earlier could save a picture without the
    // body.
    QTRY_VERIFY(body->height() > 0);
    const QImage shot = m_view->grabWindow();
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(screenshotPath(name)));
}

QTEST_MAIN(tst_AppointmentResultScreens)
#include "tst_AppointmentResultScreens.moc"
