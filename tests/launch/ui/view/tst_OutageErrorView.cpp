/*
 * Opens the outage screen over a small stage window and checks its buttons, texts and closing
 * against the real outage model. Notices reach the screen in two ways: a test sets an OutageVO
 * directly, or the model asks the status service, which a fake gateway answers with the prepared
 * JSON bodies. The model, the screen and the tests meet on one event bus, whose events a recorder
 * counts, while a fake device counts requests to exit the app. The notice and the user's set-up
 * state have to be in place before openScreen(), because the tests read the buttons as soon as the
 * screen is open.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/service/BaseService.h"
#include "launch/events/OutageModelEvent.h"
#include "launch/model/OutageModel.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "support/BusRecorder.h"
#include "support/FakeDeviceFeatures.h"
#include "support/FakeGateway.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

namespace {
// Wraps a response in the envelope the status service uses, with getSystemStatusResp as the single
// top-level key.
QByteArray answer(const QJsonObject& response)
{
    return QJsonDocument(QJsonObject{{"getSystemStatusResp", response}})
        .toJson(QJsonDocument::Compact);
}

// Gives the local time that many minutes from now, or ago when negative, without a zone suffix.
// The widening to qint64 comes before the multiplication, so large values can't overflow an int.
QString dateIn(int minutes)
{
    return QDateTime::currentDateTime()
        .addSecs(qint64(minutes) * 60)
        .toString("yyyy-MM-dd'T'HH:mm:ss");
}

// The outage runs from an hour before to an hour after the moment the program loads, because these
// constants are built once at start-up and not for each test. The button labels are blank, so the
// service supplies no texts of its own.
const QByteArray inForce =
    answer({{"systemStatus", QJsonObject{{"outageType", "full"},
                                         {"isThereAnOutage", 1},
                                         {"startDate", dateIn(-60)},
                                         {"endDate", dateIn(60)}}},
            {"Translations", QJsonObject{{"retry", ""}, {"close", ""}, {"continue", ""}}}});
// A reply that carries an error entry and no systemStatus, which the model reports as no outage.
const QByteArray noOutage = answer({{"errors", QJsonObject{{"errCd", "1"}}}});

// A model that handed a failure to the check and goes on when no outage is found.
class OutageWaiter : public BaseService {
public:
    // Counts how often the outage model lets this waiting service go on, so a test can tell
    // "resumed once" from "not resumed".
    void checkOutage() override { ++resumed; }
    int resumed = 0;
};
} // namespace

// The outage screen over a phone-sized window: which buttons a notice gets, what they do, the
// rich and the plain texts, and the Retry that finds no outage.
class tst_OutageErrorView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void fullOutageBeforeSetUp();
    void buttons_data();
    void buttons();
    void continueButton_data();
    void continueButton();
    void messageLimit_data();
    void messageLimit();
    void inboxMessageWithoutNotice();
    void retryThatFindsNoOutageCloses_data();
    void retryThatFindsNoOutageCloses();

private:
    // What the application controller does with a Retry while the check is switched on: it
    // asks the status service again, which answers body.
    void checkAgainOnRetry(const QByteArray& body);
    // Returns null when the screen is only a placeholder, can't be created or doesn't open in
    // time, so callers check it with QVERIFY.
    PopOverView* openScreen();
    // Finds a part by objectName, and gives null when the screen is already gone or has no such
    // part.
    QQuickItem* part(const char* name) const;
    void tap(const char* name);
    void screenshot(const QString& name);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeDeviceFeatures> m_device;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQuickView> m_view;
    // Stands in as the receiver of RETRY_AGAIN. It stays null, and a Retry starts no check, unless
    // a test calls checkAgainOnRetry().
    std::unique_ptr<QObject> m_controller;
    // This and m_outage are owned by m_context, so they are valid only from init() until cleanup()
    // resets the context.
    AppConfigModel* m_config = nullptr;
    OutageModel* m_outage = nullptr;
    // A closed screen deletes itself, and the QPointer then turns null instead of dangling.
    QPointer<PopOverView> m_screen;
};

// Builds from the outside in: storage, settings and device first, then the gateway, the bus and
// the models, and the window last. The context starts only after its models have been added.
void tst_OutageErrorView::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    Settings::setOverride("osText", "Linux 6.1.0 x86_64");
    m_device = std::make_unique<FakeDeviceFeatures>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_bus = std::make_unique<EventBus>();
    // Joins the bus ahead of the models, so it is already listening when they start.
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    auto* local = m_context->add<LocalDataModel>("localModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->add<LanguageModel>("languageModel");
    m_outage = m_context->add<OutageModel>("outageModel");
    m_context->start();
    QVERIFY(local->connect());

    // Points the status URL at the fake gateway, so the model's checks get whatever body a test
    // serves under /status. The gateway must be running by now for its URL to be known.
    AppConfigVO settings;
    settings.serviceMode = "LIVE";
    settings.sysStatusServiceUrl = m_gateway->url("/status").toString();
    m_config->setSettings(settings);
    // Matches the window size below, so sizes worked out from the app size fit what is drawn.
    AppConstants::setAppSize(360, 640);

    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_context->attach(m_view->engine());
    QQmlComponent root(m_view->engine());
    // The stage has a made-up resource URL, which gives its QML a base address and a name in error
    // messages.
    root.setData("import QtQuick\nimport Bexa.Shell\nItem {\n"
                 "Rectangle { anchors.fill: parent; color: \"#FFFFFF\" }\n"
                 "OverlayHost { anchors.fill: parent }\n}",
                 QUrl(QStringLiteral("qrc:/tests/OutageStage.qml")));
    auto* item = qobject_cast<QQuickItem*>(root.create());
    QVERIFY2(item, qPrintable(root.errorString()));
    // Hands over an item that already exists, so the view has nothing to load. The resize mode
    // then makes the stage follow the 360 by 640 window.
    m_view->setContent(QUrl(), nullptr, item);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(360, 640);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

// Undoes init() in reverse. The controller goes first because its handler calls m_outage, and the
// view goes before the context because its QML uses the models.
void tst_OutageErrorView::cleanup()
{
    m_controller.reset();
    m_view.reset();
    // Carries out deletions that are still queued while the models exist. Left alone they would
    // wait for an event loop, by which time the context would be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_gateway.reset();
    m_device.reset();
    m_storage.reset();
}

// The answer is served before the handler is registered, so even the first Retry gets this body.
// The handler only starts the check, and the result arrives later as an event.
void tst_OutageErrorView::checkAgainOnRetry(const QByteArray& body)
{
    m_gateway->serve("/status", FakeGateway::Response::json(body));
    m_controller = std::make_unique<QObject>();
    m_bus->on(OutageModelEvent::RETRY_AGAIN, m_controller.get(),
              [this] { m_outage->getSystemOutage(); });
}

// A new screen, as the application controller makes one for each notice, opened from the right.
PopOverView* tst_OutageErrorView::openScreen()
{
    const ScreenRegistry::Screen screen = ScreenRegistry::instance().resolve("OutageErrorView");
    // Refusing a placeholder makes the test fail at once instead of checking some other screen's
    // content.
    if (screen.placeholder)
        return nullptr;
    QQmlComponent component(m_view->engine(), screen.url);
    m_screen = qobject_cast<PopOverView*>(component.create());
    if (!m_screen) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    m_screen->open(PopOverView::DIRECTION_RIGHT_VALUE);
    // The screen slides in, so being open takes a while. The pointer is checked on each poll
    // because the screen may be deleted during the wait.
    if (!QTest::qWaitFor([this] { return m_screen && m_screen->isOpen(); }))
        return nullptr;
    QCoreApplication::processEvents();
    return m_screen;
}

QQuickItem* tst_OutageErrorView::part(const char* name) const
{
    return m_screen ? m_screen->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

// Fails on a missing or hidden part. It waits for the layout to settle before taking the part's
// centre, since a click aimed at a moving button would miss it.
void tst_OutageErrorView::tap(const char* name)
{
    QQuickItem* item = part(name);
    QVERIFY2(item && item->isVisible(), name);
    QVERIFY(waitUntilSettled(m_view.get()));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
}

void tst_OutageErrorView::screenshot(const QString& name)
{
    const QImage shot = grabSettled(m_view.get());
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(screenshotPath(name)));
}

// Goes through a full outage for a user who has not finished set-up. No labels are given, so Retry
// and Close fall back to their default texts, and the upper-case type must work like the
// lower-case one.
void tst_OutageErrorView::fullOutageBeforeSetUp()
{
    OutageVO notice;
    notice.outageType = "FULL";
    notice.outageTitle = "Closed <b>for</b> now";
    notice.outageMessage = "<p>We are <b>back</b> in a few minutes.</p>";
    notice.redirectText = "<p>Meanwhile <a href=\"https://shop.example\">shop online</a>.</p>";
    m_outage->setOutageVO(notice);
    QVERIFY(openScreen());
    QCOMPARE(AppConstants::CURRENT_SCREEN_NAME(), QString("outage_error_view"));

    QVERIFY(part("retryBtn")->isVisible());
    QVERIFY(part("closeBtn")->isVisible());
    QVERIFY(!part("continueBtn")->isVisible());
    QCOMPARE(part("retryBtn")->property("label").toString(), QString("Retry"));
    QCOMPARE(part("closeBtn")->property("label").toString(), QString("Close"));

    // The title is plain text; message and redirect text are read as HTML.
    QQuickItem* title = part("txtMessage");
    QCOMPARE(title->property("textFormat").toInt(), int(Qt::PlainText));
    QCOMPARE(title->property("text").toString(), notice.outageTitle);
    // Button labels are plain text as well, so markup in a label from the service would be shown
    // as typed and not interpreted.
    for (const char* name : {"retryBtn", "closeBtn", "continueBtn"}) {
        auto* label = part(name)->findChild<QQuickItem*>("label");
        QVERIFY2(label, name);
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
    }
    for (const char* name : {"txtInstruction", "redirectText"}) {
        QQuickItem* rich = part(name);
        QCOMPARE(rich->property("textFormat").toInt(), int(Qt::RichText));
        QVERIFY(rich->property("readOnly").toBool());
    }
    // getText() returns the text without its markup, which proves the tags were interpreted: the
    // bold "back" comes out as an ordinary word in the sentence.
    QString shown;
    QMetaObject::invokeMethod(part("txtInstruction"), "getText", Q_RETURN_ARG(QString, shown),
                              Q_ARG(int, 0), Q_ARG(int, 1000));
    QCOMPARE(shown.trimmed(), QString("We are back in a few minutes."));
    screenshot("outage_full_before_setup.png");

    // Each Retry's check still finds the outage, so the screen stays up until the third.
    checkAgainOnRetry(inForce);
    // Each round waits for the check's answer before the next tap. After press 1 one outage event
    // has been recorded, after press 2 two, and the app has not been asked to exit.
    for (int press = 1; press <= 2; ++press) {
        tap("retryBtn");
        QTRY_COMPARE(m_recorder->count(OutageModelEvent::OUTAGE_SUCCESSFULL), press);
    }
    QCOMPARE(m_recorder->count(OutageModelEvent::RETRY_AGAIN), 2);
    QCOMPARE(m_device->count("exitApp"), 0);
    QVERIFY(m_screen && m_screen->isOpen());
    // The third tap starts no further check: RETRY_AGAIN stays at 2 and exitApp goes from 0 to 1.
    tap("retryBtn");
    QCOMPARE(m_recorder->count(OutageModelEvent::RETRY_AGAIN), 2);
    QCOMPARE(m_device->count("exitApp"), 1);

    // The fake device only counts the exit, so the screen is still there and Close can be tried
    // too, which raises the count to 2.
    tap("closeBtn");
    QCOMPARE(m_device->count("exitApp"), 2);
    QVERIFY(!m_recorder->contains(OutageModelEvent::CONTINUE_BROWSE));
}

// The buttons column names the visible buttons from left to right in the order they are checked,
// while labels covers all three, hidden ones included. The types vary in case on purpose.
void tst_OutageErrorView::buttons_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("setupDone");
    QTest::addColumn<QString>("continueLabel");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("labels");

    QTest::newRow("full, not set up, the service's labels") << "full" << 0 << "Go on"
                                                            << "retry close"
                                                            << "Again|Exit|Go on";
    QTest::newRow("full after set-up: Continue alone, no fallback") << "Full" << 1 << ""
                                                                    << "continue"
                                                                    << "Again|Exit|";
    QTest::newRow("partial before set-up") << "partial" << 0 << ""
                                           << "continue"
                                           << "Again|Exit|";
    QTest::newRow("partial after set-up") << "PARTIAL" << 1 << "Go on"
                                          << "continue"
                                          << "Again|Exit|Go on";
    // Only this row turns an empty continue label into the text table's one. For full and partial
    // notices the empty label stays empty.
    QTest::newRow("another kind: every way out") << "" << 1 << ""
                                                 << "retry close continue"
                                                 << "Again|Exit|[Continue]";
}

void tst_OutageErrorView::buttons()
{
    QFETCH(QString, type);
    QFETCH(int, setupDone);
    QFETCH(QString, continueLabel);
    QFETCH(QString, buttons);
    QFETCH(QString, labels);
    OutageVO notice;
    notice.outageType = type;
    notice.retryLabel = "Again";
    notice.closeLabel = "Exit";
    notice.continueLabel = continueLabel;
    m_outage->setOutageVO(notice);
    // userVO() hands out the config's own object, so the assignment takes effect there. It is made
    // before the screen opens.
    m_config->userVO().isSetupDone = setupDone;
    QVERIFY(openScreen());

    QStringList shown;
    QStringList texts;
    for (const char* name : {"retryBtn", "closeBtn", "continueBtn"}) {
        QQuickItem* button = part(name);
        // Dropping the last three characters turns "retryBtn" into "retry", the form used in the
        // buttons column.
        if (button->isVisible())
            shown << QString::fromLatin1(name).chopped(3);
        texts << button->property("label").toString();
    }
    QCOMPARE(shown.join(' '), buttons);
    QCOMPARE(texts.join('|'), labels);
    // A lone Continue fills the group except for 20 scaled units on each side. At scale 1 in a
    // group 360 wide, it starts at 20 and is 320 wide.
    if (buttons == "continue") {
        const double scale = m_screen->property("scaleFactor").toDouble();
        QQuickItem* button = part("continueBtn");
        QCOMPARE(button->x(), 20 * scale);
        QCOMPARE(button->width(), part("btnGrp")->width() - 40 * scale);
    }
}

void tst_OutageErrorView::continueButton_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("setupDone");
    QTest::addColumn<int>("continues");

    // Both rows close the screen, but only the partial notice also tells the app to go on
    // browsing, so the expected event count is 1 in the first row and 0 in the second.
    QTest::newRow("partial raises CONTINUE_BROWSE") << "partial" << 1 << 1;
    QTest::newRow("full after set-up only closes") << "full" << 1 << 0;
}

void tst_OutageErrorView::continueButton()
{
    QFETCH(QString, type);
    QFETCH(int, setupDone);
    QFETCH(int, continues);
    OutageVO notice;
    notice.outageType = type;
    notice.outageTitle = "Some features are resting";
    notice.outageMessage = "<p>Orders can be <i>sent</i> later today.</p>";
    notice.continueLabel = "Continue";
    m_outage->setOutageVO(notice);
    m_config->userVO().isSetupDone = setupDone;
    QVERIFY(openScreen());
    if (type == "partial")
        screenshot("outage_partial.png");

    // A second guarded pointer to this very screen. Closing happens during the tap, while the
    // deletion follows later, which is why the check for null is retried.
    QPointer<PopOverView> screen = m_screen;
    tap("continueBtn");
    QCOMPARE(m_recorder->count(OutageModelEvent::CONTINUE_BROWSE), continues);
    QVERIFY(!screen || !screen->isOpen());
    QTRY_VERIFY(!screen);
    QCOMPARE(m_recorder->count(OutageModelEvent::RETRY_AGAIN), 0);
}

void tst_OutageErrorView::messageLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("message");
    QTest::newRow("no limit") << 0 << "Ordering is paused until noon";
    // The cut counts the space too: "Ordering" has 8 characters, the space is the ninth and "i"
    // the tenth. A limit of 0 means the message is left whole.
    QTest::newRow("10 characters") << 10 << "Ordering i";
}

void tst_OutageErrorView::messageLimit()
{
    QFETCH(int, limit);
    QFETCH(QString, message);
    m_config->setSetting(&AppConfigVO::outageMessageLimit, limit);
    OutageVO notice;
    notice.outageType = "partial";
    notice.outageMessage = "Ordering is paused until noon";
    m_outage->setOutageVO(notice);
    QVERIFY(openScreen());
    // Read through the property system, so the test needs no knowledge of the presentation model's
    // class.
    QObject* pm = m_screen->property("presentationModel").value<QObject*>();
    QCOMPARE(pm->property("message").toString(), message);
}

// A tapped in-box outage message, checked against a service with no notice: a partial notice
// whose Continue carries the text table's label and refreshes nothing.
void tst_OutageErrorView::inboxMessageWithoutNotice()
{
    m_gateway->serve("/status", FakeGateway::Response::json(noOutage));
    // No model waits for this check, hence the null. The map carries the tapped message's own text
    // and title, which make up the notice although the service reports none.
    m_outage->getSystemOutage(nullptr, {{"outageMsg", "<p>Maintenance <b>tonight</b></p>"},
                                        {"outageTitle", "Planned work"}});
    QTRY_COMPARE(m_recorder->count(OutageModelEvent::OUTAGE_MESSAGE_UPDATED), 1);
    m_config->userVO().isSetupDone = 1;
    QVERIFY(openScreen());
    QCOMPARE(part("txtMessage")->property("text").toString(), QString("Planned work"));
    QVERIFY(!part("retryBtn")->isVisible());
    QCOMPARE(part("continueBtn")->property("label").toString(), QString("[Continue]"));
    screenshot("outage_inbox_message.png");
    tap("continueBtn");
    // Continue behaves as for any partial notice and raises CONTINUE_BROWSE once, while both
    // refresh flags stay 0.
    QCOMPARE(m_recorder->count(OutageModelEvent::CONTINUE_BROWSE), 1);
    QCOMPARE(m_outage->outageVO()->fullRefresh, 0);
    QCOMPARE(m_outage->outageVO()->refreshServiceUrl, 0);
}

// When the check is switched off the body is never served, so that row leaves it empty. The last
// row is the counterpart, where Retry finds the outage again and the screen must not close.
void tst_OutageErrorView::retryThatFindsNoOutageCloses_data()
{
    QTest::addColumn<bool>("checkSwitchedOn");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("modelWaits");
    QTest::addColumn<bool>("closes");
    QTest::newRow("switched off: no check follows, the screen closes")
        << false << QByteArray() << false << true;
    QTest::newRow("no outage: the screen closes") << true << noOutage << false << true;
    QTest::newRow("no outage, a waiting model goes on: the screen closes")
        << true << noOutage << true << true;
    QTest::newRow("still in force: the screen stays") << true << inForce << false << false;
}

void tst_OutageErrorView::retryThatFindsNoOutageCloses()
{
    QFETCH(bool, checkSwitchedOn);
    QFETCH(QByteArray, body);
    QFETCH(bool, modelWaits);
    QFETCH(bool, closes);
    OutageWaiter model;
    // Makes the model a waiting one: its check finds an outage, so it is held back and resumed is
    // still 0. It may go on only when a later check finds none.
    if (modelWaits) {
        m_gateway->serve("/status", FakeGateway::Response::json(inForce));
        m_outage->getSystemOutage(&model);
        QTRY_COMPARE(m_recorder->count(OutageModelEvent::OUTAGE_SUCCESSFULL), 1);
    }
    OutageVO notice;
    notice.outageType = "full";
    m_outage->setOutageVO(notice);
    QVERIFY(openScreen());
    QPointer<PopOverView> screen = m_screen;

    // A check that this screen did not ask for leaves it as it is.
    if (!modelWaits) {
        // Left out for a waiting model, because this answer would already let it go on before
        // Retry is tapped. OUTAGE_FAIL is the event that reports "no outage found".
        m_gateway->serve("/status", FakeGateway::Response::json(noOutage));
        m_outage->getSystemOutage();
        QTRY_COMPARE(m_recorder->count(OutageModelEvent::OUTAGE_FAIL), 1);
        QVERIFY(screen->isOpen());
    }

    if (checkSwitchedOn)
        checkAgainOnRetry(body);
    // Forgets the events of the preparation, so the counts below belong to the tapped Retry alone.
    m_recorder->clear();
    tap("retryBtn");
    QCOMPARE(m_recorder->count(OutageModelEvent::RETRY_AGAIN), 1);
    // The tap has only started the check, so wait for its answer. Without a check there is nothing
    // to wait for, and the screen has to close on its own.
    if (checkSwitchedOn)
        QTRY_VERIFY(!m_outage->isChecking());
    QCOMPARE(model.resumed, modelWaits ? 1 : 0);
    // The screen may be closed and still awaiting deletion, or already deleted, and either is
    // accepted before the retried check for its end.
    if (closes) {
        QVERIFY(!screen || !screen->isOpen());
        QTRY_VERIFY(!screen);
        return;
    }
    // The outage is still in force, so the screen stays open and its model has counted one retry.
    QVERIFY(screen && screen->isOpen());
    QCOMPARE(
        screen->property("presentationModel").value<QObject*>()->property("retryCount").toInt(), 1);
}

QTEST_MAIN(tst_OutageErrorView)
#include "tst_OutageErrorView.moc"
