/*
 * Drives a MultimediaDetailsPM inside a MultimediaWorld and checks what comes out: events at the
 * recorder, tracker records, stored files, and the loader and alert. Each test gets its model from
 * makePM(), and settings it needs are changed before that call. Downloads finish through the event
 * loop, so tests that need one wait with the QTRY macros, while the fake clock and events
 * dispatched by hand are checked at once. The loader, the alert and the log switch are static and
 * outlive a test, so cleanup() resets them.
 */
#include "brochure/catalogue/events/ImageDownloadEvent.h"
#include "brochure/MultimediaWorld.h"
#include "brochure/shelf/events/MultimediaListEvent.h"
#include "brochure/shelf/model/presentation/MultimediaDetailsPM.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/utils/Utils.h"
#include "shell/events/ShareEvent.h"
#include "shell/utils/ComponentEvents.h"
#include "support/FakePhotoLibrary.h"

#include <QSignalSpy>
#include <QTest>

// Qt Test runs each private slot as a test, except init(), cleanup() and the slots ending in
// _data, which supply the rows for the slot of the same name. A void helper without parameters
// placed among the slots would run as a test too.
class tst_MultimediaDetailsPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void imageSource_data();
    void imageSource();
    void videoPlace_data();
    void videoPlace();
    void headerSlots_data();
    void headerSlots();
    void longPress();
    void optionTexts();
    void favoriteOptionWithFavoritesOff();
    void share_data();
    void share();
    void mailOfAnImageWithoutCopyDownloadsFirst();
    void mailOfAVideoGoesAtOnce();
    void failedDownloadDropsThePendingAction_data();
    void failedDownloadDropsThePendingAction();
    void save_data();
    void save();
    void unreadablePictureHidesTheLoader();
    void othersDownloadsChangeNothing();
    void favouriteVideoStoresItsThumbnail();
    void closeFromHeaderAsksToCheck();
    void videoPageLoad_data();
    void videoPageLoad();

private:
    MultimediaDetailsPM* makePM(const std::shared_ptr<MediaVO>& media, int share = 1,
                                int hideMail = 0);
    QString logText() const;

    std::unique_ptr<MultimediaWorld> m_world;
    // Valid only between init() and cleanup(). It serves both as the argument for creating models
    // and as the object on which closeFromHeaderAsksToCheck() listens.
    QObject* m_source = nullptr;
};

// Runs before every data row, not just once per test function, so each row starts with a new world
// and a new source object.
void tst_MultimediaDetailsPM::init()
{
    m_world = std::make_unique<MultimediaWorld>();
    m_source = new QObject(this);
    // logText() reads what the code under test logs, so logging has to be on before a test starts.
    Utils::enableLog = true;
}

// Runs after a failed test as well. A failing QCOMPARE returns from the test at once, so resets
// written at the end of a test would be skipped and an open loader or alert would leak into the
// next one.
void tst_MultimediaDetailsPM::cleanup()
{
    Utils::enableLog = false;
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    delete m_source;
    m_world.reset();
}

// The two switches are set before setData(), so the model already has them when the media arrives.
// They are set by name, and setProperty() doesn't stop a test on a misspelt name, so keep the
// strings equal to the model's properties. The defaults, share 1 and mail not hidden, show both
// icons.
MultimediaDetailsPM* tst_MultimediaDetailsPM::makePM(const std::shared_ptr<MediaVO>& media,
                                                     int share, int hideMail)
{
    auto* pm = m_world->context->create<MultimediaDetailsPM>(m_source);
    pm->setProperty("supportBrochureShare", share);
    pm->setProperty("hideEmailShare", hideMail);
    pm->setData(QVariant::fromValue(media));
    return pm;
}

// A log that can't be opened reads as empty text. A check that a message is absent therefore
// passes when nothing was logged at all.
QString tst_MultimediaDetailsPM::logText() const
{
    QFile file(AppStorage::filePath("log.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void tst_MultimediaDetailsPM::imageSource_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("url");
    // The word "file" is a marker, not an address: imageSource() then builds the expected local
    // URL itself, because the storage folder is known only at run time.
    QTest::addColumn<QString>("shown");
    QTest::newRow("stored copy") << "images/b7/multimedia/m1_pic.png"
                                 << "https://cdn.example/pic.png"
                                 << "file";
    QTest::newRow("no copy: the address") << ""
                                          << "https://cdn.example/pic.png"
                                          << "https://cdn.example/pic.png";
    // With no stored copy, the media address is used only if it is a web address; a file address
    // gives an empty source.
    QTest::newRow("no copy, not a web address") << ""
                                                << "file:///etc/passwd"
                                                << "";
    // A copy that lies outside the pictures gives an empty source. It doesn't fall back to the web
    // address, although that one is usable in this row.
    QTest::newRow("copy outside the pictures") << "../secret.db"
                                               << "https://cdn.example/pic.png"
                                               << "";
}

void tst_MultimediaDetailsPM::imageSource()
{
    QFETCH(QString, stored);
    QFETCH(QString, url);
    QFETCH(QString, shown);
    auto media = m_world->media("m1", "image", url);
    // A path starting with ".." is joined to the scheme as it stands, giving the scheme, ":/" and
    // "../secret.db". Other paths go through storedCopy(), which returns the address to put in the
    // media.
    if (!stored.isEmpty())
        media->imageLocalPath = stored.startsWith("..") ? AppStorage::ADDRESS_SCHEME + ":/" + stored
                                                        : MultimediaWorld::storedCopy(stored);
    const QUrl source = makePM(media)->imageSource();
    if (shown == "file")
        QCOMPARE(source, QUrl::fromLocalFile(AppStorage::filePath(stored)));
    else
        QCOMPARE(source.toString(), shown);
}

void tst_MultimediaDetailsPM::videoPlace_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    // A place is x, y, width, height. In portrait the height follows from the width: 640 * 9 / 16
    // = 360.
    QTest::addColumn<QRectF>("place");
    // Scale 2: the header is 96 high.
    QTest::newRow("portrait, 16:9 under the header")
        << "Linux 6.1" << 640.0 << 1136.0 << QRectF(0, 96, 640, 360);
    // At 16:9 a width of 1136 would need 639, but only 640 - 96 = 544 is left under the header, so
    // the height is cut to that.
    QTest::newRow("landscape, to the bottom")
        << "Linux 6.1" << 1136.0 << 640.0 << QRectF(0, 96, 1136, 544);
    // The top moves to 96 + 40 = 136, while the height stays 360 because there is still room
    // below.
    QTest::newRow("iOS 7 or later, 40 lower")
        << "iPhone OS 17" << 640.0 << 1136.0 << QRectF(0, 136, 640, 360);
}

void tst_MultimediaDetailsPM::videoPlace()
{
    QFETCH(QString, os);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QRectF, place);
    // Set before the model is made, so the row holds whether the model reads the system name on
    // creation or on each call.
    Settings::setOverride("osText", os);
    auto* pm = makePM(m_world->media("v1", "video", "https://video.example/watch?v=abc"));
    QCOMPARE(pm->videoRect(width, height, 2), place);
    // Turning back restores 16:9.
    QCOMPARE(pm->videoRect(qMin(width, height), qMax(width, height), 2).height(),
             qMin(width, height) * 9 / 16);
}

void tst_MultimediaDetailsPM::headerSlots_data()
{
    QTest::addColumn<int>("showFavorites");
    QTest::addColumn<int>("hideMail");
    QTest::addColumn<int>("share");
    // A place counts from 0, and -1 means the icon has none. Slots close up over a missing icon:
    // with favourites off, mail moves from 1 to 0 and share from 2 to 1.
    QTest::addColumn<QList<int>>("places"); // favourite, mail, share
    QTest::newRow("all three") << 1 << 0 << 1 << QList<int>{0, 1, 2};
    QTest::newRow("favourites off") << 0 << 0 << 1 << QList<int>{-1, 0, 1};
    QTest::newRow("mail hidden: share takes its slot") << 1 << 1 << 1 << QList<int>{0, -1, 1};
    QTest::newRow("share off") << 1 << 0 << 0 << QList<int>{0, 1, -1};
    QTest::newRow("favourite alone") << 1 << 1 << 0 << QList<int>{0, -1, -1};
}

void tst_MultimediaDetailsPM::headerSlots()
{
    QFETCH(int, showFavorites);
    QFETCH(int, hideMail);
    QFETCH(int, share);
    QFETCH(QList<int>, places);
    FullRepOrderingVO full;
    full.showFavorites = showFavorites;
    m_world->settingsWith(full);
    auto* pm =
        makePM(m_world->media("m1", "image", "https://cdn.example/pic.png"), share, hideMail);
    QCOMPARE((QList<int>{pm->iconSlot("favorite"), pm->iconSlot("mail"), pm->iconSlot("share")}),
             places);
    // Both arguments are 2 here, so the result is 99 * 2 = 198.
    QCOMPARE(MultimediaDetailsPM::slotOffset(2, 2), (15 + 84) * 2.0);
}

void tst_MultimediaDetailsPM::longPress()
{
    auto* pm = makePM(m_world->media("m1", "image", "https://cdn.example/pic.png"));
    QSignalSpy opened(pm, &MultimediaDetailsPM::sheetOpened);
    pm->pressImage();
    // One short of the 600 that opens the sheet.
    m_world->time.advance(599);
    pm->releaseImage();
    // Goes well past 600 after the release, so a press still being timed would open the sheet here
    // and be caught.
    m_world->time.advance(1000);
    QCOMPARE(opened.count(), 0);
    QVERIFY(!pm->sheetOpen());

    // The sheet opens at 600 with the finger still down. The release that follows must not close
    // it; closeModal() does.
    pm->pressImage();
    m_world->time.advance(600);
    QCOMPARE(opened.count(), 1);
    QVERIFY(pm->sheetOpen());
    pm->releaseImage();
    QVERIFY(pm->sheetOpen());
    pm->closeModal();
    QVERIFY(!pm->sheetOpen());
}

void tst_MultimediaDetailsPM::optionTexts()
{
    auto media = m_world->media("m1", "image", "https://cdn.example/pic.png");
    auto* pm = makePM(media);
    const auto text = [pm](const char* key) { return pm->text(QString::fromLatin1(key)); };
    // The order matters: the positions match the ids that other tests pass to shareMultimedia(),
    // where "0" shares, "1" mails, "2" changes the favourite and "3" saves.
    QCOMPARE(pm->optionTexts(), (QStringList{text("mmc_share_on_fbvk"), text("mmc_share_via_email"),
                                             text("mmc_save_favorite"), text("mmc_download_img")}));
    // The list above compares text() with text(), which would also pass if both sides were empty.
    // The literal words rule that out.
    QCOMPARE(text("mmc_save_favorite"), "[Save to My Favorites]");
    // Changed on the media after makePM(), so the model must read the flag from the shared object
    // at each call and not keep the value it had in setData().
    media->isOptedFarorite = 1;
    QCOMPARE(pm->optionTexts().at(2), text("mmc_delete_favorite"));
    QCOMPARE(text("mmc_delete_favorite"), "[Delete From My Favorites]");
}

void tst_MultimediaDetailsPM::favoriteOptionWithFavoritesOff()
{
    FullRepOrderingVO full;
    full.showFavorites = 0;
    m_world->settingsWith(full);
    auto media = m_world->media("m1", "image", "https://cdn.example/pic.png");
    auto* pm = makePM(media);
    // Option "2" can still be called with favourites switched off. It must then change nothing:
    // not the media's flag, not the collection, and no notice to the catalogue.
    pm->shareMultimedia("2");
    QCOMPARE(media->isOptedFarorite, 0);
    QVERIFY(!pm->isFavorite());
    QCOMPARE(m_world->favorites->myFavoritesCollection()->count(), 0);
    QVERIFY(m_world->neighbours->catalogueFlags.isEmpty());
}

void tst_MultimediaDetailsPM::share_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("socialSharing");
    QTest::newRow("video closes") << "video" << true << "Facebook:video Sharing:fb user";
    QTest::newRow("image stays") << "image" << false << "Facebook:image Sharing:fb user";
}

void tst_MultimediaDetailsPM::share()
{
    QFETCH(QString, type);
    QFETCH(bool, closes);
    QFETCH(QString, socialSharing);
    m_world->settingsWith(FullRepOrderingVO(), 1);
    auto* pm = makePM(m_world->media("m1", type, "https://video.example/watch?v=abc"));
    QSignalSpy closed(pm, &MultimediaDetailsPM::closeRequested);
    // The button has the VK style, yet the tracking values further down say Facebook. The two are
    // independent, so changing one must not be expected to change the other.
    QCOMPARE(pm->shareIconStyle(), "iconVKButton");
    pm->shareMultimedia("0");
    QCOMPARE(m_world->recorder->last(ShareEvent::SHARE_BROCHURE).dataMap().value("url"),
             "https://video.example/watch?v=abc");
    // Sharing a video asks to close the view, while sharing an image leaves it open. In neither
    // case does the recorder hear CHECK_FAVORITE.
    QCOMPARE(closed.count(), closes ? 1 : 0);
    QCOMPARE(m_world->recorder->count(MultimediaListEvent::CHECK_FAVORITE), 0);
    // A tracker record is a list: three names first, then the map of values at index 3.
    const QVariantList click = m_world->tracker->records.last();
    QCOMPARE(click.mid(0, 3), (QVariantList{"Brochures", "BrochureView", "trackClick"}));
    const QVariantMap data = click.at(3).toMap();
    QCOMPARE(data.value("linkName"), "Brochure:Cust:Extra:Facebook");
    QCOMPARE(data.value("eventType"), "Brochure:Facebook");
    QCOMPARE(data.value("socialSharing"), socialSharing);
    QCOMPARE(data.value("brochureType"), "Mini");
    QCOMPARE(data.value("campaignYear"), "2016");
}

void tst_MultimediaDetailsPM::mailOfAnImageWithoutCopyDownloadsFirst()
{
    auto media = m_world->media("m1", "image", m_world->base + "/media/pic.png");
    auto* pm = makePM(media);
    pm->shareMultimedia("1");
    // The mail is held back until the picture is stored. These checks run before control returns
    // to the event loop, so the download can't finish in between.
    QVERIFY(pm->mailWaiting());
    QVERIFY(LoadingManager::isOpen());
    QCOMPARE(m_world->recorder->count(ShareEvent::SEND_MAIL), 0);
    QCOMPARE(m_world->neighbours->catalogueFlags.size(), 1);
    // Runs the event loop until the download completes and the held mail goes out.
    QTRY_COMPARE(m_world->recorder->count(ShareEvent::SEND_MAIL), 1);
    // The stored name is the media id, an underscore and the last part of the address: "m1" and
    // "pic.png" give "m1_pic.png".
    QCOMPARE(media->imageLocalPath, AppStorage::address("images/b7/multimedia/m1_pic.png"));
    QVERIFY(QFile::exists(AppStorage::filePath("images/b7/multimedia/m1_pic.png")));
    const QVariantMap mail = m_world->recorder->last(ShareEvent::SEND_MAIL).dataMap();
    QCOMPARE(mail.value("subject"), pm->text("shp_eml_subject"));
    // The closing bracket belongs to the text, since the texts in this world stand in brackets, as
    // "[Sorry]" does. The address comes just before it, after a blank line.
    QVERIFY(mail.value("body").toString().endsWith("\n\n" + media->mediaUrl + "]"));
    // The picture's address travels in the body alone; the url field stays empty, like the
    // recipients.
    for (const char* none : {"to", "cc", "bcc", "url"})
        QCOMPARE(mail.value(none), QString());
    QVERIFY(!pm->mailWaiting());
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(m_world->tracker->records.last().at(3).toMap().value("linkName"),
             "Brochure:Cust:Extra:Email");
}

void tst_MultimediaDetailsPM::mailOfAVideoGoesAtOnce()
{
    auto* pm = makePM(m_world->media("v1", "video", "https://video.example/watch?v=abc"));
    // A video is mailed as a link and needs no stored file, so the event is already at the
    // recorder when the call returns and no waiting is needed.
    pm->sendMessage();
    const QVariantMap mail = m_world->recorder->last(ShareEvent::SEND_MAIL).dataMap();
    QCOMPARE(mail.value("subject"), pm->text("shv_eml_subject"));
    QVERIFY(mail.value("body").toString().contains("\n\nhttps://video.example/watch?v=abc"));
    // The text holds a {videoURL} placeholder, which must be replaced by the address and not just
    // followed by it.
    QVERIFY(!mail.value("body").toString().contains("{videoURL}"));
}

void tst_MultimediaDetailsPM::failedDownloadDropsThePendingAction_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("mail") << "1";
    QTest::newRow("save") << "3";
}

void tst_MultimediaDetailsPM::failedDownloadDropsThePendingAction()
{
    QFETCH(QString, option);
    // The model is never handed this object, yet pictures it saves turn up in added(), so the fake
    // has to exist before a save can start.
    FakePhotoLibrary library;
    auto media = m_world->media("m1", "image", m_world->base + "/media/gone.png");
    auto* pm = makePM(media);
    pm->shareMultimedia(option);
    QTRY_VERIFY(m_world->recorder->contains(ImageDownloadEvent::DOWNLOAD_FAIL));
    // A failed download clears both requests and the loader. Otherwise the user would be left
    // behind a loader with nothing coming.
    QVERIFY(!pm->mailWaiting() && !pm->saveWaiting());
    QVERIFY(!LoadingManager::isOpen());
    // A later download of the same item sends and saves nothing either.
    media->mediaUrl = m_world->base + "/media/pic.png";
    // This starts a download without asking for mail or a save. A request left over from the
    // failed one would therefore go off when DOWNLOAD_COMPLETE arrives, and the two checks below
    // would see it.
    pm->makeFavorite();
    QTRY_VERIFY(m_world->recorder->contains(ImageDownloadEvent::DOWNLOAD_COMPLETE));
    QCOMPARE(m_world->recorder->count(ShareEvent::SEND_MAIL), 0);
    QVERIFY(library.added().isEmpty());
}

void tst_MultimediaDetailsPM::save_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("libraryAccepts");
    QTest::newRow("stored copy, added") << true << true << true;
    QTest::newRow("downloaded first, added") << false << true << true;
    QTest::newRow("not supported") << true << false << true;
    QTest::newRow("the library refuses") << true << true << false;
}

void tst_MultimediaDetailsPM::save()
{
    QFETCH(bool, stored);
    QFETCH(bool, supported);
    QFETCH(bool, libraryAccepts);
    FakePhotoLibrary library;
    library.supports = supported;
    auto media = m_world->media("m1", "image", m_world->base + "/media/pic.png");
    // With a copy in place the picture can go straight to the library; without one the model has
    // to download it first. The wait for added() further down covers both.
    if (stored)
        media->imageLocalPath = MultimediaWorld::storedCopy("images/b7/multimedia/m1_pic.png");
    auto* pm = makePM(media);
    pm->shareMultimedia("3");
    if (!supported) {
        QVERIFY(AlertManager::isOpen());
        // trimmed() allows the pop-up's message to carry white space at its ends.
        QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
                 MultimediaDetailsPM::NOT_SUPPORTED);
        QCOMPARE(AlertManager::alertPopup()->title(), pm->text("mdse_no_eml_acct_error_hdr"));
        QCOMPARE(pm->text("mdse_no_eml_acct_error_hdr"), "[Sorry]");
        QVERIFY(library.added().isEmpty());
        QVERIFY(!LoadingManager::isOpen());
        // Nothing reaches the library in this row, so the wait below would run into its timeout.
        return;
    }
    QTRY_COMPARE(library.added().size(), 1);
    // The size shows that a decoded picture of 4 by 3 was handed over, not an empty one.
    QCOMPARE(library.added().first().size(), QSize(4, 3));
    // Handing the picture over doesn't end the save: the loader stays until the library answers
    // through finish(), and then goes whether the answer is yes or no.
    QVERIFY(LoadingManager::isOpen());
    library.finish(libraryAccepts);
    QVERIFY(!LoadingManager::isOpen());
    // One comparison covers both answers: the message must be in the log exactly when the library
    // refused.
    QCOMPARE(logText().contains("the picture was not saved"), !libraryAccepts);
}

void tst_MultimediaDetailsPM::unreadablePictureHidesTheLoader()
{
    FakePhotoLibrary library;
    auto media = m_world->media("m1", "image", "https://cdn.example/pic.png");
    // address() is used here in place of storedCopy(), so the media names a copy that isn't on
    // disk.
    media->imageLocalPath = AppStorage::address("images/b7/multimedia/missing.png");
    auto* pm = makePM(media);
    pm->downloadMediaImage();
    // Checked without waiting: the failed read must take the loader down before
    // downloadMediaImage() returns, as no library answer will come to do it.
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(library.added().isEmpty());
    QVERIFY(logText().contains("the stored picture cannot be read"));
}

void tst_MultimediaDetailsPM::othersDownloadsChangeNothing()
{
    FakePhotoLibrary library;
    auto media = m_world->media("m1", "image", m_world->base + "/media/gone.png");
    auto* pm = makePM(media);
    // The address ends in gone.png, so this model's own download is going to fail. That happens
    // only once the event loop runs, which leaves time for the two foreign events below.
    pm->sendMessage();
    QVERIFY(pm->mailWaiting());
    // Another screen's picture arrives, then another's failure: this mail still waits.
    auto other = m_world->media("m9", "image", m_world->base + "/media/pic.png");
    other->imageLocalPath = MultimediaWorld::storedCopy("images/b7/multimedia/m9_pic.png");
    // The event carries the media it is about. The model has to compare it with its own, m9
    // against m1, before it acts on either event.
    QVariantMap request{{"data", QVariant::fromValue(other)}};
    m_world->bus->dispatch(ImageDownloadEvent(ImageDownloadEvent::DOWNLOAD_COMPLETE, request));
    m_world->bus->dispatch(ImageDownloadEvent(ImageDownloadEvent::DOWNLOAD_FAIL, request));
    QVERIFY(pm->mailWaiting());
    QVERIFY(LoadingManager::isOpen());
    QCOMPARE(m_world->recorder->count(ShareEvent::SEND_MAIL), 0);
    // Now the model's own failure arrives and ends the wait, again without a mail.
    QTRY_VERIFY(!pm->mailWaiting());
    QCOMPARE(m_world->recorder->count(ShareEvent::SEND_MAIL), 0);
}

void tst_MultimediaDetailsPM::favouriteVideoStoresItsThumbnail()
{
    auto media = m_world->media("v1", "video", "https://video.example/watch?v=abcdefghijk");
    auto* pm = makePM(media);
    pm->shareMultimedia("2");
    // The flag, the collection and the catalogue notice change within the call; only the thumbnail
    // comes later and is waited for.
    QVERIFY(pm->isFavorite());
    QCOMPARE(media->isOptedFarorite, 1);
    QCOMPARE(m_world->favorites->myFavoritesCollection()->count(), 1);
    QCOMPARE(m_world->neighbours->catalogueFlags.last().isOptedFarorite, 1);
    // Named like a picture: the media id, an underscore and the thumbnail's file name.
    const QString relative = "images/b7/multimedia/v1_default.jpg";
    QTRY_COMPARE(media->imageLocalPath, AppStorage::address(relative));
    QVERIFY(QFile::exists(AppStorage::filePath(relative)));
    // Waited for separately, because the loader may close a little after the path is set. It also
    // makes sure that no download is still running when the favourite is taken back.
    QTRY_VERIFY(!LoadingManager::isOpen());

    // The same call toggles. Taking the favourite back deletes the thumbnail file and clears the
    // path at once, so nothing here waits.
    pm->makeFavorite();
    QVERIFY(!pm->isFavorite());
    QCOMPARE(media->isOptedFarorite, 0);
    QCOMPARE(media->imageLocalPath, QString());
    QVERIFY(!QFile::exists(AppStorage::filePath(relative)));
    QCOMPARE(m_world->favorites->myFavoritesCollection()->count(), 0);
    QCOMPARE(m_world->neighbours->catalogueFlags.last().isOptedFarorite, 0);
}

void tst_MultimediaDetailsPM::closeFromHeaderAsksToCheck()
{
    auto* pm = makePM(m_world->media("m1", "image", "https://cdn.example/pic.png"));
    QList<QVariant> heard;
    ComponentEvents::listen(m_source, MultimediaListEvent::CHECK_FAVORITE, this,
                            [&heard](const Event& event) { heard.append(event.data()); });
    // The model raises its event on the object in this property, so it must be the one listened to
    // above. The type is spelt out so that the variant holds a plain QObject pointer.
    pm->setProperty("eventSource", QVariant::fromValue<QObject*>(m_source));
    QSignalSpy closed(pm, &MultimediaDetailsPM::closeRequested);
    pm->closeFromHeader();
    // Exactly one event with the value true, and one request to close.
    QCOMPARE(heard, QList<QVariant>{true});
    QCOMPARE(closed.count(), 1);
    // Raised on the pop-over for its opener only.
    QCOMPARE(m_world->recorder->count(MultimediaListEvent::CHECK_FAVORITE), 0);
}

void tst_MultimediaDetailsPM::videoPageLoad_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("viewPageName");
    QTest::addColumn<QString>("savedObjectName");
    QTest::newRow("customer, described") << 0 << "How to apply"
                                         << "Brochure:Cust:Extras:VideoView"
                                         << "Summer:Mini:How to apply:View";
    // An empty description drops out together with its colon: "Summer:Mini:View", not
    // "Summer:Mini::View". The isRep value 1 turns "Cust" into "Rep" in the page name.
    QTest::newRow("representative, no description") << 1 << ""
                                                    << "Brochure:Rep:Extras:VideoView"
                                                    << "Summer:Mini:View";
}

void tst_MultimediaDetailsPM::videoPageLoad()
{
    QFETCH(int, isRep);
    QFETCH(QString, description);
    QFETCH(QString, viewPageName);
    QFETCH(QString, savedObjectName);
    // Set before the model is made, so the page name can't be built from the old role.
    m_world->config->userVO().isRep = isRep;
    auto media = m_world->media("v1", "video", "https://video.example/watch?v=abc");
    media->description = description;
    makePM(media)->trackVideoView();
    const QVariantList record = m_world->tracker->records.last();
    QCOMPARE(record.mid(0, 3), (QVariantList{"Brochures", "VideoView", "pageLoad"}));
    const QVariantMap data = record.at(3).toMap();
    QCOMPARE(data.value("viewPageName"), viewPageName);
    QCOMPARE(data.value("savedObjectName"), savedObjectName);
    QCOMPARE(data.value("brochureName"), "Summer");
    QCOMPARE(data.value("campaignNum"), "7");
}

// The include below brings in the meta-object code for the test class. It is needed because the
// Q_OBJECT class is declared in a source file and not in a header; without it the program doesn't
// link.
QTEST_MAIN(tst_MultimediaDetailsPM)
#include "tst_MultimediaDetailsPM.moc"
