/*
 * Checks the contact bar at two levels: the ContactLinks functions directly, through tables of
 * inputs and expected links, and the real ContactsNavigator control, through taps in a window.
 * init() sets up fakes for the clock, platform, link opener and device, and a context holding a
 * recording tracker. A bar test sets the OS text if it needs another one, calls createBar(), taps
 * with tapButton() and then reads what the fakes recorded, so no real link is opened. The helpers
 * rely on the view and bar that createBar() stores, so it has to come first.
 */
#include "controls/utils/ContactLinks.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "shell/managers/IPageLoadTracker.h"
#include "support/FakeDeviceFeatures.h"
#include "support/FakePlatformInfo.h"
#include "support/FakeTime.h"
#include "support/FakeUrlOpener.h"
#include "support/QuickSettle.h"
#include "support/TempAppStorage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

using Button = ContactLinks::Button;
// Lets the type travel through QVariant and the test tables. The macro has to stand at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(ContactLinks::Button)

namespace {
// The OS text alone selects the platform in these tests. This one stands for Android although it
// does not contain that word; the iPhone text carries its version as the third word, which the
// version rule depends on.
const QString android = QStringLiteral("Linux 6.1.0-18-amd64");
const QString ios51 = QStringLiteral("iPhone OS 5.1.1 iPhone4,1");
const QString phone = QStringLiteral("type_phone");
const QString message = QStringLiteral("type_msg");
const QString mail = QStringLiteral("type_email");
const QString map = QStringLiteral("type_location");

// An invalid value leaves the "data" key out, while an empty string is a valid value and is
// stored. The difference matters: an entry without data keeps its button, and one with an empty
// string loses it.
QVariantMap entry(const QString& type, const QVariant& data)
{
    QVariantMap record{{QStringLiteral("type"), type}};
    if (data.isValid())
        record.insert(QStringLiteral("data"), data);
    return record;
}

// Stands in for the analytics tracker and keeps each call as a list of four values: section, view,
// action and data. The data map is therefore at index 3.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        clicks.append({section, view, action, data});
    }
    QList<QVariantList> clicks;
};
} // namespace

// The contact bar: its row of buttons and separators, the links its taps open on each
// platform, the number choice, and the analytics clicks.
class tst_ContactsNavigator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void rowOfButtons_data();
    void rowOfButtons();
    void linksKeepOnlyTheirOwnParts_data();
    void linksKeepOnlyTheirOwnParts();
    void numbersAsTheyAreDialled_data();
    void numbersAsTheyAreDialled();
    void nothingToDialDisablesTheButton();
    void iosVersionRule_data();
    void iosVersionRule();
    void barShowsButtonsSeparatorsAndCaption();
    void severalNumbersAreOfferedInAMenu_data();
    void severalNumbersAreOfferedInAMenu();
    void iosMessageGoesToEveryNumberAtOnce();
    void mapPageFollowsThePlatform_data();
    void mapPageFollowsThePlatform();
    void mailAndClicksFollowThePlatform_data();
    void mailAndClicksFollowThePlatform();
    void entriesWithoutDataOpenNothing();

private:
    QQuickItem* createBar(const QVariantList& entries, const QString& label = {});
    void tapButton(int index);
    QList<QQuickItem*> buttons() const;
    QQuickItem* openMenu() const;

    // Declared in the order init() creates them; cleanup() releases them the other way round.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakePlatformInfo> m_platform;
    std::unique_ptr<FakeUrlOpener> m_opener;
    std::unique_ptr<FakeDeviceFeatures> m_device;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQuickView> m_view;
    // Comes from the context, so it may be used only between init() and cleanup(), which destroys
    // the context.
    RecordingTracker* m_tracker = nullptr;
    // Belongs to the scene in m_view. createBar() sets it, and cleanup() clears it once the view
    // is gone.
    QQuickItem* m_bar = nullptr;
};

void tst_ContactsNavigator::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_platform = std::make_unique<FakePlatformInfo>(android);
    m_opener = std::make_unique<FakeUrlOpener>();
    m_device = std::make_unique<FakeDeviceFeatures>();
    m_bus = std::make_unique<EventBus>();
    // The context is built on the bus by reference, so the bus has to exist first and go last. The
    // tracker is registered under its name before start(), so it is there when the context starts.
    m_context = std::make_unique<Context>(*m_bus);
    m_tracker = m_context->add<RecordingTracker>(QStringLiteral("omnitureTracker"));
    m_context->start();
}

void tst_ContactsNavigator::cleanup()
{
    // The view goes first because its engine is attached to the context and the QML inside may
    // still reach it. The context follows, before the bus it refers to, and the fakes go after
    // both.
    m_view.reset();
    m_bar = nullptr;
    m_context.reset();
    m_bus.reset();
    m_device.reset();
    m_opener.reset();
    m_platform.reset();
    m_time.reset();
    m_storage.reset();
}

// Builds a window of 360 by 640 around one bar and returns the bar, or null when the QML does not
// load or the window does not appear, so callers wrap it in QVERIFY. The context is attached to
// the engine before anything is created, so the bar can find it from the start.
QQuickItem* tst_ContactsNavigator::createBar(const QVariantList& entries, const QString& label)
{
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_context->attach(m_view->engine());
    QQmlComponent component(m_view->engine());
    // The QML comes from memory; the address passed along only serves as its base and its name in
    // error messages.
    component.setData(
        "import QtQuick\nimport Bexa.Controls\n"
        "Rectangle { id: root; width: 360; height: 640; color: '#F4F4F4'\n"
        "property var entries: []; property string caption: ''\n"
        "ContactsNavigator { objectName: 'bar'; y: 20; width: 340; x: 10\n"
        " navigatorData: root.entries; label: root.caption; userActionType: 'ReptoCust' } }",
        QUrl(QStringLiteral("qrc:/tests/ContactBar.qml")));
    // Initial properties are in place before the bindings are first evaluated, so the bar starts
    // with its entries instead of starting empty and changing later.
    auto* root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("entries"), entries}, {QStringLiteral("caption"), label}}));
    if (!root) {
        qWarning() << component.errorString();
        return nullptr;
    }
    // The root already exists, so the view is given the item itself and no component. Clicks are
    // reliable only once the window is exposed, hence the wait below.
    m_view->setContent(QUrl(), nullptr, root);
    m_view->resize(360, 640);
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view.get()))
        return nullptr;
    m_bar = root->findChild<QQuickItem*>(QStringLiteral("bar"));
    QCoreApplication::processEvents();
    return m_bar;
}

// Walks from the row to its cells and from there to their parts. A part counts as a button when it
// has a "kind" property; a separator has none and is skipped. The positions in the returned list
// are the indexes tapButton() takes.
QList<QQuickItem*> tst_ContactsNavigator::buttons() const
{
    QList<QQuickItem*> found;
    const auto* row = m_bar->property("row").value<QQuickItem*>();
    for (QQuickItem* cell : row->childItems()) {
        for (QQuickItem* part : cell->childItems()) {
            if (part->property("kind").isValid())
                found.append(part);
        }
    }
    return found;
}

void tst_ContactsNavigator::tapButton(int index)
{
    // The bar's row places its buttons at the next polish.
    QVERIFY(waitUntilSettled(m_view.get()));
    // The index must be within the row, as at() does not accept one outside it. The buttons are
    // looked up on each tap, so no pointer is kept from an earlier state of the bar.
    QQuickItem* button = buttons().at(index);
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(button));
    // Time is faked, so whatever a tap leaves to this clock happens only when the clock is moved
    // on here, without a real wait.
    m_time->advance(600);
}

// Gives null both when there is no menu and when it is hidden, so one call answers whether the
// user can see it.
QQuickItem* tst_ContactsNavigator::openMenu() const
{
    auto* menu = m_bar->findChild<QQuickItem*>(QStringLiteral("mobileMenu"));
    return menu && menu->isVisible() ? menu : nullptr;
}

// An expected button lists its type, its data, whether it has a separator and whether it is
// enabled; the last is left out where the default applies. In these rows a message has a line even
// in first place, an e-mail has one only after a message, and a call has none.
void tst_ContactsNavigator::rowOfButtons_data()
{
    QTest::addColumn<QVariantList>("entries");
    QTest::addColumn<QList<Button>>("expected");

    const QString number = QStringLiteral("0721 555 123");
    const QString address = QStringLiteral("ana@example.com");
    QTest::newRow("call, message, e-mail")
        << QVariantList{entry(phone, number), entry(message, number), entry(mail, address)}
        << QList<Button>{{phone, number, false}, {message, number, true}, {mail, address, true}};
    QTest::newRow("call and e-mail: no separator")
        << QVariantList{entry(phone, number), entry(mail, address)}
        << QList<Button>{{phone, number, false}, {mail, address, false}};
    // Empty strings remove their buttons, so the e-mail is left alone and needs no separator.
    QTest::newRow("no numbers: only e-mail")
        << QVariantList{entry(phone, QString()), entry(message, QString()), entry(mail, address)}
        << QList<Button>{{mail, address, false}};
    QTest::newRow("map after e-mail")
        << QVariantList{entry(mail, address), entry(map, QStringLiteral("Cluj"))}
        << QList<Button>{{mail, address, false}, {map, QStringLiteral("Cluj"), true}};
    QTest::newRow("message first still has its line")
        << QVariantList{entry(message, number), entry(phone, number)}
        << QList<Button>{{message, number, true}, {phone, number, false}};
    QTest::newRow("unset data keeps its button")
        << QVariantList{entry(phone, {}), entry(message, number)}
        << QList<Button>{{phone, {}, false}, {message, number, true}};
    const QString none = QStringLiteral("n/a");
    QTest::newRow("nothing to dial: call and message disabled")
        << QVariantList{entry(phone, none), entry(message, none), entry(mail, address)}
        << QList<Button>{
               {phone, none, false, false}, {message, none, true, false}, {mail, address, true}};
    // Several numbers are joined with "&". One that can be dialled is enough to keep the button
    // enabled: "n/a" gives nothing, but "0721 555" does.
    const QString oneOfTwo = QStringLiteral("n/a&0721 555");
    QTest::newRow("one of several numbers to dial")
        << QVariantList{entry(phone, oneOfTwo)} << QList<Button>{{phone, oneOfTwo, false}};
}

void tst_ContactsNavigator::rowOfButtons()
{
    QFETCH(QVariantList, entries);
    QTEST(ContactLinks::buttons(entries), "expected");
}

// The links are built while the table is filled, so the code under test runs here and the test
// function only compares the results.
void tst_ContactsNavigator::linksKeepOnlyTheirOwnParts_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("expected");

    QTest::newRow("tel keeps the dialable characters")
        << ContactLinks::telUrl(QStringLiteral(" +40 (721) 555-123 ")) << "tel:+40(721)555-123";
    // A bare "#" would start the fragment of the address and be lost from the number, so it has to
    // appear as %23.
    QTest::newRow("tel encodes the hash")
        << ContactLinks::telUrl(QStringLiteral("*123#")) << "tel:*123%23";
    // The number ends at the "?", so neither the added text nor the digits 999 reach the link.
    QTest::newRow("tel drops added parameters")
        << ContactLinks::telUrl(QStringLiteral("555?body=x&to=999")) << "tel:555";
    QTest::newRow("tel with nothing dialable") << ContactLinks::telUrl(QStringLiteral("n/a")) << "";
    // Each number is cleaned by itself and the results are joined with a comma: the blank in "0721
    // 1" is dropped to give 07211, while the semicolon in "0722;2" ends that number at 0722.
    QTest::newRow("sms to several numbers")
        << ContactLinks::smsUrl({QStringLiteral("0721 1"), QStringLiteral("0722;2")})
        << "sms:07211,0722";
    // With "?" and "=" encoded, the rest stays part of the address and cannot become a cc field of
    // the mail.
    QTest::newRow("mailto encodes the address")
        << ContactLinks::mailUrl(QStringLiteral("ana+b@example.com?cc=x@y.z"))
        << "mailto:ana%2Bb@example.com%3Fcc%3Dx@y.z";
    // An unencoded "&" would begin a second query value and cut the place short after "12 ".
    QTest::newRow("map place as a query value")
        << ContactLinks::mapUrl(QStringLiteral("https://maps.example.com/"),
                                QStringLiteral("Rua A, 12 & B"))
        << "https://maps.example.com/?q=Rua%20A%2C%2012%20%26%20B";
}

void tst_ContactsNavigator::linksKeepOnlyTheirOwnParts()
{
    QFETCH(QUrl, url);
    // The encoded form is compared because toString() decodes some escapes by default and would
    // hide a missing one.
    QTEST(QString::fromLatin1(url.toEncoded()), "expected");
}

void tst_ContactsNavigator::numbersAsTheyAreDialled_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("tel");
    QTest::addColumn<QString>("sms");

    QTest::newRow("plain") << "0721555123"
                           << "tel:0721555123"
                           << "sms:0721555123";
    QTest::newRow("spaced") << "0721 555 123"
                            << "tel:0721555123"
                            << "sms:0721555123";
    QTest::newRow("bracketed") << "+40 (721) 555-123"
                               << "tel:+40(721)555-123"
                               << "sms:+40(721)555-123";
    // A letter after the digits ends the number. Without that rule "555-1234 ext 12" would be
    // dialled as 555-123412.
    QTest::newRow("ext extension") << "555-1234 ext 12"
                                   << "tel:555-1234"
                                   << "sms:555-1234";
    QTest::newRow("Ext. extension") << "555-1234 Ext.12"
                                    << "tel:555-1234"
                                    << "sms:555-1234";
    QTest::newRow("x extension") << "555-1234x12"
                                 << "tel:555-1234"
                                 << "sms:555-1234";
    QTest::newRow("comma pause") << "555-1234,12"
                                 << "tel:555-1234"
                                 << "sms:555-1234";
    // Letters ahead of the first digit are skipped instead of ending the number, so "Tel: 0721
    // 555" still gives 0721555.
    QTest::newRow("label before the number") << "Tel: 0721 555"
                                             << "tel:0721555"
                                             << "sms:0721555";
    QTest::newRow("service code") << "*100#"
                                  << "tel:*100%23"
                                  << "sms:*100%23";
    // Digits of other scripts become the plain digits 0 to 9, and blanks between them are dropped
    // just as in the Latin rows.
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٠٧٢١ ٥٥٥ ١٢٣") << "tel:0721555123"
                                         << "sms:0721555123";
    QTest::newRow("Eastern Arabic-Indic digits")
        << QString::fromUtf8("+۹۸ ۲۱ ۴۵۶") << "tel:+9821456"
        << "sms:+9821456";
    QTest::newRow("Arabic word before Arabic digits")
        << QString::fromUtf8("هاتف ٠٧٢١") << "tel:0721"
        << "sms:0721";
    // Nothing is left after cleaning, so both links are empty; not even the bare "tel:" or "sms:"
    // remains.
    QTest::newRow("nothing dialable") << "n/a"
                                      << ""
                                      << "";
}

// The link dials the number the contact text names: its digits in any script, without an
// extension's digits run into it.
void tst_ContactsNavigator::numbersAsTheyAreDialled()
{
    QFETCH(QString, number);
    QTEST(QString::fromLatin1(ContactLinks::telUrl(number).toEncoded()), "tel");
    QTEST(QString::fromLatin1(ContactLinks::smsUrl({number}).toEncoded()), "sms");
}

// A call button whose text holds nothing to dial is drawn faded and a tap on it does nothing.
void tst_ContactsNavigator::nothingToDialDisablesTheButton()
{
    QVERIFY(createBar(
        {entry(phone, QStringLiteral("n/a")), entry(message, QString::fromUtf8("٠٧٢١ ٥٥٥"))}));
    // The signal is declared in QML and has no C++ member to point to, so it is named as text. The
    // spy needs the finished bar and counts only what comes after it.
    QSignalSpy raised(m_bar, SIGNAL(contactNavigatorEvent(QString, QVariant)));
    QVERIFY(waitUntilSettled(m_view.get()));
    const QList<QQuickItem*> row = buttons();
    QCOMPARE(row.size(), 2);
    QVERIFY(!row.at(0)->isEnabled());
    QVERIFY(row.at(0)->opacity() < 1);
    QVERIFY(row.at(1)->isEnabled());
    QCOMPARE(row.at(1)->opacity(), 1.0);
    // The disabled button is tapped first and must leave both counts at 0. The second tap then
    // brings them to 1, which shows that the taps do reach the bar.
    tapButton(0);
    QCOMPARE(raised.count(), 0);
    QCOMPARE(m_opener->opened().size(), 0);
    tapButton(1);
    QCOMPARE(raised.count(), 1);
    QCOMPARE(m_opener->opened().size(), 1);
    QCOMPARE(m_opener->last().toString(), QStringLiteral("sms:0721555"));
}

void tst_ContactsNavigator::iosVersionRule_data()
{
    QTest::addColumn<QString>("osText");
    QTest::addColumn<bool>("above5");

    QTest::newRow("5.0") << "iPhone OS 5.0 iPhone3,1" << false;
    QTest::newRow("5.1") << ios51 << true;
    QTest::newRow("6.0") << "iPhone OS 6.0" << true;
    QTest::newRow("4.3") << "iPhone OS 4.3.5" << false;
    QTest::newRow("no dot") << "iPhone OS 7" << false;
    QTest::newRow("no blank") << "iOS6.0" << false;
    QTest::newRow("two words") << "iOS 6.0" << false;
}

void tst_ContactsNavigator::iosVersionRule()
{
    QFETCH(QString, osText);
    QTEST(ContactLinks::isAboveVersion5(osText), "above5");
}

void tst_ContactsNavigator::barShowsButtonsSeparatorsAndCaption()
{
    const QString number = QStringLiteral("0721555123");
    QVERIFY(createBar({entry(phone, number), entry(message, number),
                       entry(mail, QStringLiteral("ana@example.com"))},
                      QStringLiteral("Ana Pop")));
    const QList<QQuickItem*> row = buttons();
    QCOMPARE(row.size(), 3);
    QCOMPARE(row.at(0)->property("kind").toString(), phone);
    QCOMPARE(row.at(1)->property("kind").toString(), message);
    QCOMPARE(row.at(2)->property("kind").toString(), mail);
    int separators = 0;
    for (QQuickItem* cell : m_bar->property("row").value<QQuickItem*>()->childItems()) {
        // Only visible separators are counted, since a cell may hold one that is hidden; each
        // match adds 1.
        for (QQuickItem* part : cell->childItems())
            separators += part->objectName() == QLatin1String("separator") && part->isVisible();
    }
    // The message and the e-mail after it each have a line and the call has none, which makes 2
    // for three buttons.
    QCOMPARE(separators, 2);
    QCOMPARE(m_bar->property("row").value<QQuickItem*>()->property("spacing").toDouble(), 34.0);
    QCOMPARE(m_bar->height(), 115.0);
    const auto* rowItem = m_bar->property("row").value<QQuickItem*>();
    // With a caption the row's middle sits 20 below the bar's own: 115 / 2 + 20 = 77.5.
    QCOMPARE(rowItem->y() + rowItem->height() / 2, m_bar->height() / 2 + 20);
    QVERIFY(m_bar->property("caption").value<QQuickItem*>()->isVisible());
}

// The second of three numbers is picked in each row, so a menu that simply used the first would
// fail.
void tst_ContactsNavigator::severalNumbersAreOfferedInAMenu_data()
{
    QTest::addColumn<QString>("osText");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");

    QTest::newRow("call on Android") << android << phone << "tel:0722222222";
    QTest::newRow("call on iOS") << ios51 << phone << "tel:0722222222";
    QTest::newRow("message on Android") << android << message << "sms:0722222222";
}

void tst_ContactsNavigator::severalNumbersAreOfferedInAMenu()
{
    QFETCH(QString, osText);
    QFETCH(QString, kind);
    // Set before the bar is created, so the bar sees this platform from the beginning.
    m_platform->setOsText(osText);
    QVERIFY(createBar({entry(kind, QStringLiteral("0711111111&0722222222&0733333333"))}));

    tapButton(0);
    QQuickItem* menu = openMenu();
    QVERIFY(menu);
    // The first tap may only offer the numbers; a link is opened after one has been chosen.
    QCOMPARE(m_opener->opened().size(), 0);
    auto* list = menu->property("list").value<QQuickItem*>();
    QCOMPARE(list->property("count").toInt(), 3);

    QQuickItem* row = nullptr;
    // The list creates its rows when it lays itself out and returns null for one that does not
    // exist yet, so the lookup is repeated until row 1, the second number, is there.
    const auto secondRow = [&] {
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                  Q_ARG(int, 1));
        return row != nullptr;
    };
    QTRY_VERIFY(secondRow());
    QVERIFY(waitUntilSettled(m_view.get()));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(row));
    m_time->advance(600);

    QCOMPARE(m_opener->opened().size(), 1);
    QTEST(m_opener->last().toString(), "expected");
    // Objects released with deleteLater() are not removed by merely processing events inside a
    // test, so their deletion is sent explicitly before looking for the menu again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!openMenu());
}

// On iOS a message with several numbers skips the menu: the device's own composer gets all three
// at once, and no link is opened.
void tst_ContactsNavigator::iosMessageGoesToEveryNumberAtOnce()
{
    m_platform->setOsText(ios51);
    QVERIFY(createBar({entry(message, QStringLiteral("0711111111&0722222222&0733333333"))}));
    tapButton(0);
    QVERIFY(!openMenu());
    // filter() keeps the recorded calls that contain this name, so other calls to the device do
    // not disturb the comparison.
    QCOMPARE(m_device->calls.filter(QStringLiteral("sendMessage")),
             QStringList{QStringLiteral("sendMessage(0711111111,0722222222,0733333333,)")});
    QVERIFY(m_opener->opened().isEmpty());
}

void tst_ContactsNavigator::mapPageFollowsThePlatform_data()
{
    QTest::addColumn<QString>("osText");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Android: web map") << android << "https://maps.google.com/maps?q=Cluj%20Napoca";
    // 5.0 does not pass the version rule, so it gets the same web map as Android; 5.1 passes and
    // gets the native one.
    QTest::newRow("iOS 5.0: web map") << "iPhone OS 5.0 iPhone3,1"
                                      << "https://maps.google.com/maps?q=Cluj%20Napoca";
    QTest::newRow("iOS 5.1: native map") << ios51 << "https://maps.apple.com/?q=Cluj%20Napoca";
}

void tst_ContactsNavigator::mapPageFollowsThePlatform()
{
    QFETCH(QString, osText);
    m_platform->setOsText(osText);
    QVERIFY(createBar({entry(map, QStringLiteral("Cluj Napoca"))}));
    tapButton(0);
    // Fully encoded, because the default form would show the %20 between the two words as a blank.
    QTEST(m_opener->last().toString(QUrl::FullyEncoded), "expected");
    // A tap on the map reports no click, unlike the call and e-mail taps in the next test.
    QVERIFY(m_tracker->clicks.isEmpty());
}

void tst_ContactsNavigator::mailAndClicksFollowThePlatform_data()
{
    QTest::addColumn<QString>("osText");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("deviceCalls");

    QTest::newRow("Android: mail link") << android << "mailto:ana@example.com" << QStringList();
    // The address goes to the device's composer and the opener stays unused, so its last link is
    // empty.
    QTest::newRow("iOS: native composer")
        << ios51 << "" << QStringList{QStringLiteral("sendMail(,,ana@example.com,,,)")};
}

void tst_ContactsNavigator::mailAndClicksFollowThePlatform()
{
    QFETCH(QString, osText);
    m_platform->setOsText(osText);
    QVERIFY(createBar({entry(phone, QStringLiteral("0721555123")),
                       entry(mail, QStringLiteral("ana@example.com"))}));
    // The e-mail is second in the row but tapped first, so its click is recorded at index 0 and
    // that of the call at index 1.
    tapButton(1);
    QTEST(m_opener->last().toString(), "opened");
    QTEST(m_device->calls.filter(QStringLiteral("sendMail")), "deviceCalls");

    tapButton(0);
    QCOMPARE(m_opener->last().toString(), QStringLiteral("tel:0721555123"));
    QCOMPARE(m_tracker->clicks.size(), 2);
    // The value is the bar's userActionType, set to ReptoCust in createBar(), followed by a colon
    // and the action.
    const QVariantMap callData{{QStringLiteral("value"), QStringLiteral("ReptoCust:Call")},
                               {QStringLiteral("linkType"), QStringLiteral("o")},
                               {QStringLiteral("linkName"), QStringLiteral("ReptoCust:Call")}};
    // The extra brackets keep the commas inside the braces from being read as separate arguments
    // of the macro.
    QCOMPARE(m_tracker->clicks.at(1),
             (QVariantList{QStringLiteral("CustomerView"), QStringLiteral("CustomerView"),
                           QStringLiteral("trackClick"), callData}));
    QCOMPARE(m_tracker->clicks.at(0).at(3).toMap().value(QStringLiteral("linkName")),
             QVariant(QStringLiteral("ReptoCust:Email")));
}

void tst_ContactsNavigator::entriesWithoutDataOpenNothing()
{
    QVERIFY(createBar({entry(phone, {}), entry(mail, {})}));
    QSignalSpy raised(m_bar, SIGNAL(contactNavigatorEvent(QString, QVariant)));
    // Entries without data still get their buttons, so there is something to tap.
    QCOMPARE(buttons().size(), 2);
    tapButton(0);
    tapButton(1);
    QCOMPARE(m_opener->opened().size(), 0);
    // Both taps raise the bar's event, yet only one of them is recorded as a click and neither
    // opens a link.
    QCOMPARE(m_tracker->clicks.size(), 1);
    QCOMPARE(raised.count(), 2);
    QCOMPARE(raised.at(0).at(0).toString(), phone);
}

// The test class is defined in this source file, so the generated meta-object code has to be
// included after it.
QTEST_MAIN(tst_ContactsNavigator)
#include "tst_ContactsNavigator.moc"
