/*
 * Drives the favourites presentation model inside a MultimediaWorld that is built for one test and
 * torn down after it. Each test first puts shared MediaVO records into the world's favourites,
 * then creates and activates the screen, so the list is there to be read at once. It then calls
 * the filter, unmark, mail or tracking methods and reads the result from the presentation model,
 * the bus recorder, the tracker or the favourites model. The busy loader is static state outside
 * the world, so it is closed separately between tests.
 */
#include "brochure/catalogue/events/ImageDownloadEvent.h"
#include "brochure/MultimediaWorld.h"
#include "brochure/shelf/model/presentation/MyFavoritesPM.h"
#include "core/managers/LoadingManager.h"
#include "shell/events/ShareEvent.h"

#include <QTest>

class tst_MyFavoritesPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void check_data();
    void check();
    void filterPicks();
    void unmarkingTheLastFavourite();
    void unmarkingTheLastOfThePickedType();
    void mailOfAnImageWaitsForItsDownload();
    void failedDownloadSendsNothingLater();
    void mailOfAVideoGoesAtOnce();
    void reopeningStartsAtAll();
    void popOverCloseResetsAndChecks();
    void analytics_data();
    void analytics();

private:
    std::shared_ptr<MediaVO> favorite(const QString& id, const QString& type,
                                      const QString& url = "https://cdn.example/p.png");
    MyFavoritesPM* openScreen();

    std::unique_ptr<MultimediaWorld> m_world;
};

void tst_MyFavoritesPM::init()
{
    m_world = std::make_unique<MultimediaWorld>();
}

void tst_MyFavoritesPM::cleanup()
{
    // The loader is reached by static calls and does not end with m_world. Left open by one test,
    // it would break the next one that expects isOpen() to be false.
    LoadingManager::hideBusyLoader();
    m_world.reset();
}

std::shared_ptr<MediaVO> tst_MyFavoritesPM::favorite(const QString& id, const QString& type,
                                                     const QString& url)
{
    auto media = m_world->media(id, type, url);
    // The flag is set before the record is added. The same shared pointer is returned, so a test
    // can later clear the flag on the very object it handed to the favourites.
    media->isOptedFarorite = 1;
    m_world->favorites->addItem(media);
    return media;
}

MyFavoritesPM* tst_MyFavoritesPM::openScreen()
{
    auto* pm = m_world->context->create<MyFavoritesPM>(this);
    // Callers add their favourites before this point, and they read the list straight after it
    // without waiting for an event.
    pm->activate();
    return pm;
}

void tst_MyFavoritesPM::check_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<bool>("list");
    QTest::newRow("empty: only the empty text") << QStringList{} << false << false;
    // Two items of one type: the filter depends on how many different types are listed, not on how
    // many items.
    QTest::newRow("one type: no filter") << QStringList{"video", "video"} << false << true;
    QTest::newRow("both: the filter on All") << QStringList{"video", "image"} << true << true;
}

void tst_MyFavoritesPM::check()
{
    QFETCH(QStringList, types);
    QFETCH(bool, filter);
    QFETCH(bool, list);
    for (int i = 0; i < types.size(); ++i)
        favorite("m" + QString::number(i), types.at(i));
    auto* pm = openScreen();
    QCOMPARE(pm->filterShown(), filter);
    QCOMPARE(pm->listShown(), list);
    QCOMPARE(pm->emptyShown(), !list);
    QCOMPARE(pm->filterIndex(), 0);
    QCOMPARE(pm->items()->count(), types.size());
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(pm->text("mf_no_items"), "[There are no items in your Favorites list.]");
}

void tst_MyFavoritesPM::filterPicks()
{
    favorite("v1", "video");
    favorite("i1", "image");
    favorite("v2", "video");
    auto* pm = openScreen();
    // Filter 1 keeps the videos and 2 the images, while 0 brings back the full list in the order
    // of adding: v1, i1, v2.
    pm->selectFilter(1);
    QCOMPARE(MultimediaWorld::ids(pm->items()), (QStringList{"v1", "v2"}));
    pm->selectFilter(2);
    QCOMPARE(MultimediaWorld::ids(pm->items()), QStringList{"i1"});
    pm->selectFilter(0);
    QCOMPARE(MultimediaWorld::ids(pm->items()), (QStringList{"v1", "i1", "v2"}));
    // The favourites' own list is not filtered.
    QCOMPARE(m_world->favorites->myFavoritesCollection()->count(), 3);
}

void tst_MyFavoritesPM::unmarkingTheLastFavourite()
{
    auto only = favorite("v1", "video");
    auto* pm = openScreen();
    // The record's own flag is cleared first and the presentation model told afterwards, the order
    // the unmark tests here keep. The last check expects that 0 to have reached the catalogue as
    // well.
    only->isOptedFarorite = 0;
    pm->setFavorite(QVariant::fromValue(only), false);
    QCOMPARE(pm->items()->count(), 0);
    QVERIFY(pm->emptyShown());
    QVERIFY(!pm->listShown() && !pm->filterShown());
    QCOMPARE(m_world->neighbours->catalogueFlags.last().isOptedFarorite, 0);
}

void tst_MyFavoritesPM::unmarkingTheLastOfThePickedType()
{
    favorite("v1", "video");
    auto image = favorite("i1", "image");
    favorite("v2", "video");
    auto* pm = openScreen();
    pm->selectFilter(2);
    QCOMPARE(MultimediaWorld::ids(pm->items()), QStringList{"i1"});
    image->isOptedFarorite = 0;
    pm->setFavorite(QVariant::fromValue(image), false);
    // Without i1 just videos are left, so the filter goes away. The index must fall back from 2 to
    // 0 with it, or the list would stay on images and show nothing.
    QVERIFY(!pm->filterShown());
    QCOMPARE(pm->filterIndex(), 0);
    QCOMPARE(MultimediaWorld::ids(pm->items()), (QStringList{"v1", "v2"}));
}

void tst_MyFavoritesPM::mailOfAnImageWaitsForItsDownload()
{
    auto image = favorite("i1", "image", m_world->base + "/media/pic.png");
    auto* pm = openScreen();
    pm->sendMessage(QVariant::fromValue(image));
    // Read before the event loop runs again, so the download cannot have finished yet.
    // QTRY_COMPARE below then runs the loop until the mail arrives.
    QVERIFY(pm->mailPending());
    QVERIFY(LoadingManager::isOpen());
    QCOMPARE(m_world->recorder->count(ShareEvent::SEND_MAIL), 0);
    QTRY_COMPARE(m_world->recorder->count(ShareEvent::SEND_MAIL), 1);
    const QVariantMap mail = m_world->recorder->last(ShareEvent::SEND_MAIL).dataMap();
    QCOMPARE(mail.value("subject"), pm->text("shp_eml_subject"));
    QVERIFY(mail.value("body").toString().contains("\n\n" + image->mediaUrl));
    // The stored file name joins the media id and the last part of the URL: i1 and pic.png give
    // i1_pic.png.
    QCOMPARE(image->imageLocalPath, AppStorage::address("images/b7/multimedia/i1_pic.png"));
    QVERIFY(!LoadingManager::isOpen());
}

void tst_MyFavoritesPM::failedDownloadSendsNothingLater()
{
    auto image = favorite("i1", "image", m_world->base + "/media/gone.png");
    auto* pm = openScreen();
    pm->sendMessage(QVariant::fromValue(image));
    QTRY_VERIFY(m_world->recorder->contains(ImageDownloadEvent::DOWNLOAD_FAIL));
    QVERIFY(!pm->mailPending());
    QVERIFY(!LoadingManager::isOpen());
    // A later completion, perhaps of some other picture, must not bring the dropped mail back;
    // this holds because the failure cleared the pending state.
    m_world->bus->dispatch(ImageDownloadEvent(ImageDownloadEvent::DOWNLOAD_COMPLETE));
    QCOMPARE(m_world->recorder->count(ShareEvent::SEND_MAIL), 0);
}

void tst_MyFavoritesPM::mailOfAVideoGoesAtOnce()
{
    auto video = favorite("v1", "video", "https://video.example/watch?v=abc");
    auto* pm = openScreen();
    pm->sendMessage(QVariant::fromValue(video));
    // No waiting here: a video needs no download, so the mail is out when sendMessage returns. Its
    // subject comes from a different text key than that of an image.
    QCOMPARE(m_world->recorder->count(ShareEvent::SEND_MAIL), 1);
    QCOMPARE(m_world->recorder->last(ShareEvent::SEND_MAIL).dataMap().value("subject"),
             pm->text("shv_eml_subject"));
}

void tst_MyFavoritesPM::reopeningStartsAtAll()
{
    favorite("v1", "video");
    favorite("i1", "image");
    auto* first = openScreen();
    first->selectFilter(1);
    // Only the screen is closed. The world and its two favourites live on, so the second screen
    // shows whether the picked filter was kept anywhere outside the first.
    first->destroy();
    delete first;
    auto* second = openScreen();
    QCOMPARE(second->filterIndex(), 0);
    QCOMPARE(second->items()->count(), 2);
}

void tst_MyFavoritesPM::popOverCloseResetsAndChecks()
{
    favorite("v1", "video");
    auto image = favorite("i1", "image");
    auto* pm = openScreen();
    pm->selectFilter(1);
    // The pop-over unmarked the image through the favourites model, then closed from its header.
    image->isOptedFarorite = 0;
    m_world->favorites->removeItem(image);
    // The favourites model was changed behind the screen's back, so this call alone has to reset
    // index 1 to 0, reread the list and hide the filter now that one type is left.
    pm->onCheckFavorite();
    QCOMPARE(pm->filterIndex(), 0);
    QVERIFY(!pm->filterShown());
    QCOMPARE(MultimediaWorld::ids(pm->items()), QStringList{"v1"});
}

void tst_MyFavoritesPM::analytics_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<QString>("pageName");
    QTest::newRow("customer") << 0 << "Brochure:Cust:MyFavorites";
    QTest::newRow("representative") << 1 << "Brochure:Rep:MyFavorites";
}

void tst_MyFavoritesPM::analytics()
{
    QFETCH(int, isRep);
    QFETCH(QString, pageName);
    // Set before the screen opens, because the page load is already the last tracker record when
    // openScreen returns.
    m_world->config->userVO().isRep = isRep;
    auto video = favorite("v1", "video", "https://video.example/watch?v=abc");
    video->description = "How to apply";
    auto* pm = openScreen();
    QCOMPARE(pm->pageName(), pageName);
    QCOMPARE(m_world->tracker->records.last(),
             (QVariantList{"Brochures", "MyFavorites", "pageLoad", QVariantMap()}));
    pm->itemSelected(QVariant::fromValue(video));
    const QVariantList click = m_world->tracker->records.last();
    QCOMPARE(click.mid(0, 3), (QVariantList{"Brochures", "MyFavorites", "trackClick"}));
    // The fourth entry holds the details: the link name ends in the media type, and the saved
    // object is named by the description set above.
    const QVariantMap data = click.at(3).toMap();
    QCOMPARE(data.value("linkName"), "Brochures:MyFavorites:video");
    QCOMPARE(data.value("savedObjectName"), "How to apply");
    QCOMPARE(data.value("brochureType"), "Mini");
    QCOMPARE(data.value("campaignYear"), "2016");
}

QTEST_MAIN(tst_MyFavoritesPM)
#include "tst_MyFavoritesPM.moc"
