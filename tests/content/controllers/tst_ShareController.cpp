/*
 * Raises share and mail events on a bus where a real ShareController listens, and checks the
 * events that it raises in answer. init builds storage, bus, recorder and context anew for each
 * data row, and cleanup takes them down in reverse. The tests read the outgoing event's data map
 * from the recorder. The attachment text is the exception: it is checked by calling the
 * controller's function directly, without the bus.
 */
#include "configuration/model/AppConfigModel.h"
#include "content/controllers/ShareController.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "shell/events/AppEvent.h"
#include "shell/events/ShareEvent.h"
#include "support/BusRecorder.h"
#include "support/TempAppStorage.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

// Share requests of the features as the controller hands them on: the market's share page with
// the whole shared address, and the app-wide mail request per platform.
class tst_ShareController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void shareOpensTheMarketsNetwork_data();
    void shareOpensTheMarketsNetwork();
    void mailPerPlatform_data();
    void mailPerPlatform();
    void attachmentText_data();
    void attachmentText();

private:
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    // Comes from m_context, so it is good only until cleanup resets the context.
    AppConfigModel* m_config = nullptr;
};

void tst_ShareController::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    auto* local = m_context->add<LocalDataModel>("localModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->add<ShareController>("shareController");
    m_context->start();
    // A failed check in init makes Qt Test skip the test function, so no test runs without the
    // local store.
    QVERIFY(local->connect());
}

void tst_ShareController::cleanup()
{
    // Drops the platform text that mailPerPlatform sets, which would otherwise reach later tests.
    Settings::clearOverrides();
    // The context and the recorder were built on the bus by reference, so both have to go before
    // it.
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_storage.reset();
}

void tst_ShareController::shareOpensTheMarketsNetwork_data()
{
    // A number rather than a flag, because the setting is one: in these rows just 1 selects VK,
    // and 2 leads to Facebook like 0.
    QTest::addColumn<int>("isVkMarket");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("member");

    const QString plain = "https://shop.example/brochure.pdf";
    const QString withQuery = "https://shop.example/b?id=7&lang=en";
    QTest::newRow("VK market") << 1 << plain << "vk.com"
                               << "url";
    QTest::newRow("not VK") << 0 << plain << "www.facebook.com"
                            << "u";
    QTest::newRow("2 is not VK") << 2 << plain << "www.facebook.com"
                                 << "u";
    QTest::newRow("address with its own query, Facebook") << 0 << withQuery << "www.facebook.com"
                                                          << "u";
    QTest::newRow("address with its own query, VK") << 1 << withQuery << "vk.com"
                                                    << "url";
}

void tst_ShareController::shareOpensTheMarketsNetwork()
{
    QFETCH(int, isVkMarket);
    QFETCH(QString, media);
    QFETCH(QString, host);
    QFETCH(QString, member);
    AppConfigVO settings;
    settings.isVkMarket = isVkMarket;
    // The market has to be set before the event is raised, since the answer is expected as soon as
    // raise returns.
    m_config->setSettings(settings);

    m_bus->raise(ShareEvent::SHARE_BROCHURE, QVariantMap{{"url", media}});

    QCOMPARE(m_recorder->count(ShareEvent::OPEN_SOCIAL_SHARE_BROWSER), 1);
    const QUrl page(m_recorder->last(ShareEvent::OPEN_SOCIAL_SHARE_BROWSER)
                        .dataMap()
                        .value("shareURL")
                        .toString());
    QCOMPARE(page.host(), host);
    // The share page reads the whole address back as one value.
    QCOMPARE(QUrlQuery(page).queryItemValue(member, QUrl::FullyDecoded), media);
    // A second item would mean that part of the shared address had leaked into the page's own
    // query.
    QCOMPARE(QUrlQuery(page).queryItems().size(), 1);
    QCOMPARE(m_context->get<ShareController>()->mediaURL(), media);
}

void tst_ShareController::mailPerPlatform_data()
{
    QTest::addColumn<QString>("osText");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("hasMember");
    QTest::addColumn<QVariant>("attachment");

    // With nothing to attach, iOS still gets the member, but with a null value in it.
    QTest::newRow("iOS without url: no list") << "iPhone OS 16.1"
                                              << "" << true << QVariant();
    QTest::newRow("iOS with a picture")
        << "iPhone OS 16.1"
        << "file:///var/app/img.png" << true
        << QVariant(QStringList{"///var/app/img.png|appsupport|image/png|img.png"});
    // The same picture as in the row above, yet on Android the member is left out altogether.
    QTest::newRow("Android: no member") << "Linux 5.10-android"
                                        << "file:///var/app/img.png" << false << QVariant();
}

void tst_ShareController::mailPerPlatform()
{
    QFETCH(QString, osText);
    QFETCH(QString, url);
    QFETCH(bool, hasMember);
    QFETCH(QVariant, attachment);
    Settings::setOverride("osText", osText);
    const QVariantMap request{
        {"subject", "Spring"}, {"body", "See <this> & that"}, {"to", ""}, {"cc", ""}, {"bcc", ""},
        {"url", url}};

    m_bus->raise(ShareEvent::SEND_MAIL, request);

    QCOMPARE(m_recorder->count(AppEvent::APP_SEND_EMAIL), 1);
    const QVariantMap mail = m_recorder->last(AppEvent::APP_SEND_EMAIL).dataMap();
    QCOMPARE(mail.value("subject").toString(), QStringLiteral("Spring"));
    // The body is passed on as it is; escaping "<", ">" or "&" would fail here.
    QCOMPARE(mail.value("body").toString(), QStringLiteral("See <this> & that"));
    QVERIFY(mail.contains("to") && mail.contains("cc") && mail.contains("bcc"));
    // The request's own "url" must not go out with the mail; on iOS it travels as the attachment
    // text.
    QVERIFY(!mail.contains("url"));
    // Presence is checked apart from the value, because value() gives a null variant for a missing
    // member as well as for a null one.
    QCOMPARE(mail.contains("attachment"), hasMember);
    QCOMPARE(mail.value("attachment").isNull(), attachment.isNull());
    if (!attachment.isNull())
        QCOMPARE(mail.value("attachment").toStringList(), attachment.toStringList());
}

void tst_ShareController::attachmentText_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("text");

    // Four parts divided by bars: the path, which is what follows the colon, then the folder, the
    // type found from the ending, and the name after the last slash.
    QTest::newRow("png") << "file:///a/b/img.png"
                         << "///a/b/img.png|appsupport|image/png|img.png";
    QTest::newRow("jpeg") << "file:///a/p.jpeg"
                          << "///a/p.jpeg|appsupport|image/jpeg|p.jpeg";
    // The ending is matched by case, so "JPG" finds no type and leaves an empty part between two
    // bars.
    QTest::newRow("capital JPG has no type") << "file:///a/P.JPG"
                                             << "///a/P.JPG|appsupport||P.JPG";
    // With no separator to cut at, the whole text serves as both path and name.
    QTest::newRow("no dot, no colon, no slash") << "picture"
                                                << "picture|appsupport||picture";
}

void tst_ShareController::attachmentText()
{
    QFETCH(QString, url);
    QFETCH(QString, text);
    QCOMPARE(ShareController::getAttachmentData(url, ShareController::ATTACHMENT_FOLDER),
             QStringList{text});
}

QTEST_GUILESS_MAIN(tst_ShareController)
#include "tst_ShareController.moc"
