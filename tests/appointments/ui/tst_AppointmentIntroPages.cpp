/*
 * Loads each appointment intro page on its own in a 360 by 640 window, without the full
 * application, and checks its picture area, its screenshots and its right-to-left drawing. The
 * init method builds the gateway, models and window; open then writes the picture address into the
 * settings, creates the page and waits for its header text. The tests go through open and read the
 * page's items with part. Text direction is global state, so it is set before open and put back in
 * cleanup.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "support/FakeGateway.h"
#include "support/MirroredFrame.h"
#include "support/MirroredScreens.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QBuffer>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

namespace {
// Makes a one-colour picture of the given size and encodes it in memory through a buffer that
// writes into bytes, so the tests need no picture files.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

// The two appointment intro pages offscreen, with their pictures on a loopback gateway.
class tst_AppointmentIntroPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void imageArea_data();
    void imageArea();
    void screenshots_data();
    void screenshots();
    void drawnMirroredRightToLeft_data();
    void drawnMirroredRightToLeft();

private:
    bool open(const QString& viewClass, const QString& image, bool mirrored = false);
    QQuickItem* part(const char* name) const;

    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQuickView> m_view;
    // The frame that hosts a mirrored page; it stays null for pages opened left to right.
    std::unique_ptr<QQuickItem> m_mirror;
    AppConfigModel* m_config = nullptr;
    // Becomes null by itself when the page is deleted, so part and cleanup can be called whether
    // or not a page is open.
    QPointer<MobileView> m_screen;
};

void tst_AppointmentIntroPages::init()
{
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    // The sizes set the height ratios tested below: 100 / 50 is 2 and 40 / 120 is one third. The
    // other two answers are a success without any picture bytes and a plain 404.
    m_gateway->serve("/tall.png", FakeGateway::Response::text(png(50, 100), 200, "image/png"));
    m_gateway->serve("/wide.png", FakeGateway::Response::text(png(120, 40), 200, "image/png"));
    m_gateway->serve("/empty.png", FakeGateway::Response::text("", 200, "image/png"));
    m_gateway->serve("/missing.png", FakeGateway::Response::text("gone", 404));
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    // The context keeps working with the bus it is given, so the bus is made first and released
    // after it. The models are added before start.
    m_context = std::make_unique<Context>(*m_bus);
    auto* local = m_context->add<LocalDataModel>("localModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->add<LanguageModel>("languageModel");
    m_context->start();
    QVERIFY(local->connect());
    AppConstants::setAppSize(360, 640);

    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The engine gets its import path and the context before open creates any page with it.
    m_context->attach(m_view->engine());
    m_view->resize(360, 640);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_AppointmentIntroPages::cleanup()
{
    // The page goes before the frame and the window whose engine created it. The pointer may
    // already be null here, which delete accepts.
    delete m_screen;
    m_mirror.reset();
    m_view.reset();
    AppConstants::setIS_RTL(false);
    // Carries out pending deleteLater calls now, while the context and the bus still exist for the
    // objects being destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_context.reset();
    m_bus.reset();
    m_storage.reset();
    m_gateway.reset();
}

bool tst_AppointmentIntroPages::open(const QString& viewClass, const QString& image, bool mirrored)
{
    AppConfigVO settings;
    const QString address = image.isEmpty() ? QString() : m_gateway->url(image).toString();
    // Both pages get the same address, so a test need not know which setting its page reads. An
    // empty image name leaves both settings empty.
    settings.selfAppointmentContentImage = address;
    settings.fieldAppointmentContentImage = address;
    m_config->setSettings(settings);
    const ScreenRegistry::Screen screen = ScreenRegistry::instance().resolve(viewClass);
    if (screen.placeholder)
        return false;
    QQuickItem* host = m_view->contentItem();
    if (mirrored) {
        m_mirror = mirroredFrame(m_view->engine(), host, QSizeF(360, 640));
        host = m_mirror.get();
    }
    QQmlComponent component(m_view->engine(), screen.url);
    // Creation is split in two so that the parent and the size are set before completeCreate; the
    // page then completes at 360 by 640 and not at size zero.
    m_screen = qobject_cast<MobileView*>(component.beginCreate(m_view->engine()->rootContext()));
    if (!m_screen) {
        qWarning().noquote() << component.errorString();
        return false;
    }
    m_screen->setParentItem(host);
    m_screen->setSize(QSizeF(360, 640));
    component.completeCreate();
    // Reports success once the header has text, and false if that does not happen within the
    // default wait.
    return QTest::qWaitFor([this] {
        return part("headerLabel") && !part("headerLabel")->property("text").toString().isEmpty();
    });
}

QQuickItem* tst_AppointmentIntroPages::part(const char* name) const
{
    return m_screen ? m_screen->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

void tst_AppointmentIntroPages::imageArea_data()
{
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("shown");
    // Of the app width.
    QTest::addColumn<double>("heightRatio");

    for (const QString& view : {QString("SelfApptContentView"), QString("FieldApptContentView")}) {
        const QByteArray prefix = view.toLatin1() + ": ";
        // The ratio is height over app width: with a width of 360 the tall picture needs 720 and
        // the wide one 120. Rows without a picture expect a height of 0.
        QTest::newRow(prefix + "no setting") << view << "" << false << 0.0;
        QTest::newRow(prefix + "twice as high as wide") << view << "/tall.png" << true << 2.0;
        QTest::newRow(prefix + "wide") << view << "/wide.png" << true << 1.0 / 3.0;
        QTest::newRow(prefix + "404") << view << "/missing.png" << false << 0.0;
        QTest::newRow(prefix + "no picture in the answer") << view << "/empty.png" << false << 0.0;
    }
}

void tst_AppointmentIntroPages::imageArea()
{
    QFETCH(QString, viewClass);
    QFETCH(QString, image);
    QFETCH(bool, shown);
    QFETCH(double, heightRatio);

    QVERIFY(open(viewClass, image));
    QQuickItem* area = part("imageArea");
    QVERIFY(area);
    if (shown) {
        // The height is polled because the picture arrives over the gateway; the spinner must go
        // as well once it is there.
        QTRY_COMPARE(area->height(), AppConstants::APP_WIDTH() * heightRatio);
        QVERIFY(area->isVisible());
        QTRY_VERIFY(!part("imageSpinner")->isVisible());
    } else {
        // Hiding is polled, since a failed answer also takes time; the height is then compared at
        // once, so a hidden area must not keep any space.
        QTRY_VERIFY(!area->isVisible());
        QCOMPARE(area->height(), 0.0);
    }
    // Header, body and Continue stay whatever the picture does.
    QVERIFY(!part("richText")->property("text").toString().isEmpty());
    QVERIFY(part("continueButton")->isVisible());
    QCOMPARE(m_screen->viewSection(), QString("Become a Rep"));
}

void tst_AppointmentIntroPages::screenshots_data()
{
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<bool>("rtl");
    for (const bool rtl : {false, true})
        for (const QString& view :
             {QString("SelfApptContentView"), QString("FieldApptContentView")})
            QTest::newRow(qPrintable(view + (rtl ? "_AE" : "_UK"))) << view << rtl;
}

void tst_AppointmentIntroPages::screenshots()
{
    QFETCH(QString, viewClass);
    QFETCH(bool, rtl);
    // Set before open, so that the page is created in the direction being photographed.
    AppConstants::setIS_RTL(rtl);
    QVERIFY(open(viewClass, "/wide.png", rtl));
    // Waits for the picture to have its height and for the spinner to go, otherwise the shot could
    // catch the page half loaded.
    QTRY_VERIFY(part("imageArea")->height() > 0 && !part("imageSpinner")->isVisible());
    const QImage shot = m_view->grabWindow();
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(screenshotPath(viewClass + (rtl ? "_AE" : "_UK") + ".png")));
}

void tst_AppointmentIntroPages::drawnMirroredRightToLeft_data()
{
    QTest::addColumn<QString>("viewClass");
    QTest::newRow("self-appointment") << QStringLiteral("SelfApptContentView");
    QTest::newRow("field appointment") << QStringLiteral("FieldApptContentView");
}

// Whatever the page draws at one side left to right, the back button among them, it draws at
// the other right to left.
void tst_AppointmentIntroPages::drawnMirroredRightToLeft()
{
    QFETCH(QString, viewClass);
    // Opens the page in one direction, draws it and removes it again. Failure is reported as an
    // empty drawing, because QVERIFY returns without a value and cannot be used in a lambda that
    // returns one; the callers check for emptiness.
    const auto drawn = [this](bool rtl, const QString& viewClass) {
        mirrored_screens::Drawing drawing;
        AppConstants::setIS_RTL(rtl);
        if (!open(viewClass, "/wide.png", rtl))
            return drawing;
        QTest::qWaitFor([this] {
            return part("imageArea")->height() > 0 && !part("imageSpinner")->isVisible();
        });
        if (waitUntilSettled(m_view.get()))
            drawing = mirrored_screens::draw(m_screen);
        // The first page is removed before the second is opened, so the two never share the window
        // and part finds the new one.
        delete m_screen;
        m_mirror.reset();
        return drawing;
    };
    const mirrored_screens::Drawing uk = drawn(false, viewClass);
    QVERIFY(!uk.isEmpty());
    const mirrored_screens::Drawing ae = drawn(true, viewClass);
    QVERIFY(!ae.isEmpty());
    // The 360 is the page width set in open; the two have to change together. The faults are
    // joined one per line as the failure message.
    const QStringList faults = mirrored_screens::notMirrored(uk, ae, 360);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(tst_AppointmentIntroPages)
#include "tst_AppointmentIntroPages.moc"
