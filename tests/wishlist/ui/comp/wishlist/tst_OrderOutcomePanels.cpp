/*
 * Creates the outcome panels of an order submission on a small QML page and checks which parts
 * show, what they say and where they stand. init() loads the page; a test hands its fields to
 * make(), which has the page build the panel and waits until the scene is still, after which
 * part() finds items inside the newest panel. Fields given to make() are set while the panel is
 * created, which is not the same as setProperty() on a panel already shown, and some tests turn on
 * that difference. The right-to-left flag is global, so cleanup() sets it back to false.
 */
#include "core/constants/AppConstants.h"
#include "profile/model/vo/RepProfileVO.h"
#include "support/FakeUrlOpener.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "wishlist/utils/OrderConfirmationContacts.h"
#include "wishlist/WishlistViewFixture.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Both panels are Components, so nothing is created until make() runs. It gives the fields the
// page's width, destroys the earlier panel and keeps the new one in the panel property, where
// part() looks. A kind other than "partial" gives the confirmation.
const QByteArray PAGE = R"(
import QtQuick
import Bexa.Core
import Bexa.Wishlist
Rectangle {
    id: page
    color: "#F4F4F4"
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    property var panel: null
    Component {
        id: confirmation
        OrderSubmissionConfirmation {}
    }
    Component {
        id: partial
        PartialOrderSubmitConfirmation {}
    }
    function make(kind, fields) {
        fields.width = page.width
        if (panel)
            panel.destroy()
        panel = (kind === "partial" ? partial : confirmation).createObject(page, fields)
        return panel
    }
}
)";

// An empty phone or e-mail stands for a representative without that contact.
RepProfileVO rep(const QString& first, const QString& last, const QString& phone,
                 const QString& email)
{
    RepProfileVO made;
    made.frstNm = first;
    made.lastNm = last;
    made.phone = phone;
    made.emailAddrTxt = email;
    return made;
}
} // namespace

// The outcome panels of a submission offscreen: the confirmation in its customer and
// representative variants, and the panel of the failure and partial screens.
class tst_OrderOutcomePanels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void contactBar_data();
    void contactBar();
    void orderIdLine_data();
    void orderIdLine();
    void followUpSlant_data();
    void followUpSlant();
    void failedItemsNoteOnlyWhenGivenAtCreation();
    void representativeVariantShowsOnlyTheLink();
    void withoutARepresentativeRecordNoContactBar();
    void orderingSiteOpensOnlyWebAddresses_data();
    void orderingSiteOpensOnlyWebAddresses();
    void partialPanel_data();
    void partialPanel();
    void screenshots_data();
    void screenshots();

private:
    QQuickItem* make(const QString& kind, const QVariantMap& fields);
    QQuickItem* part(const QString& name) const;

    // Declared before the view, so that the view and its engine are destroyed first.
    std::unique_ptr<WishlistViewFixture> f;
    std::unique_ptr<QQuickView> m_view;
};

void tst_OrderOutcomePanels::init()
{
    f = std::make_unique<WishlistViewFixture>();
    QVERIFY(f->start());
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    f->h.context->attach(m_view->engine());
    // The root page follows the window's size, and make() copies the page's width, so panels are
    // laid out 360 wide.
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(360, 640);
    QQmlComponent component(m_view->engine());
    // The address only names the page in error messages and resolves relative paths; the QML
    // itself comes from PAGE.
    component.setData(PAGE, QUrl("qrc:/test/OutcomePage.qml"));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    m_view->setContent(QUrl(), &component, component.create());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_OrderOutcomePanels::cleanup()
{
    m_view.reset();
    f.reset();
    // The flag outlives the window, and a row that set it would otherwise turn later rows round as
    // well.
    AppConstants::setIS_RTL(false);
}

// The QML function takes and returns QVariants, so the arguments are wrapped to match its
// signature. The result is null when the panel could not be created, which the callers' QVERIFY
// reports.
QQuickItem* tst_OrderOutcomePanels::make(const QString& kind, const QVariantMap& fields)
{
    QVariant made;
    QMetaObject::invokeMethod(m_view->rootObject(), "make", Q_RETURN_ARG(QVariant, made),
                              Q_ARG(QVariant, kind), Q_ARG(QVariant, fields));
    auto* panel = made.value<QQuickItem*>();
    // Positions, heights and click points read afterwards need a finished layout.
    if (panel)
        waitUntilSettled(m_view.get());
    return panel;
}

// Reads the page's panel property on each call, so after a second make() it searches the new
// panel. The cast drops const because callers click on the items and read them as plain QQuickItem
// pointers.
QQuickItem* tst_OrderOutcomePanels::part(const QString& name) const
{
    auto* panel = m_view->rootObject()->property("panel").value<QQuickItem*>();
    return panel ? const_cast<QQuickItem*>(findItemNamed(panel, name)) : nullptr;
}

// A phone number gives two buttons, call and message, and an e-mail address gives one after them;
// with neither, the bar stays with its title alone.
void tst_OrderOutcomePanels::contactBar_data()
{
    QTest::addColumn<RepProfileVO>("profile");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("title");
    QTest::newRow("phone and e-mail")
        << rep("Mara", "Lindqvist", "020 7946 0123", "mara@example.com")
        << QStringList{"type_phone", "type_msg", "type_email"} << "Mara Lindqvist";
    QTest::newRow("phone only") << rep("Mara", "Lindqvist", "020 7946 0123", "")
                                << QStringList{"type_phone", "type_msg"} << "Mara Lindqvist";
    QTest::newRow("e-mail only") << rep("Mara", "Lindqvist", "", "mara@example.com")
                                 << QStringList{"type_email"} << "Mara Lindqvist";
    QTest::newRow("neither") << rep("Mara", "Lindqvist", "", "") << QStringList{}
                             << "Mara Lindqvist";
    // Without a last name the title is empty, even though the first name is known.
    QTest::newRow("no last name") << rep("Mara", "", "020 7946 0123", "")
                                  << QStringList{"type_phone", "type_msg"} << "";
    QTest::newRow("names as markup stay text")
        << rep("<b>Mara</b>", "Lind", "", "") << QStringList{} << "<b>Mara</b> Lind";
}

void tst_OrderOutcomePanels::contactBar()
{
    QFETCH(RepProfileVO, profile);
    QFETCH(QStringList, types);
    QFETCH(QString, title);
    QVERIFY(make("confirmation", {{"repProfileVO", QVariant::fromValue(profile)},
                                  {"submitSuccessMessage", "[Submitted.]"}}));

    QQuickItem* bar = part("contactBar");
    QVERIFY(bar->isVisible());
    // Collected in list order, so the comparison checks the order of the buttons as well as their
    // kinds.
    QStringList shown;
    for (const QVariant& entry : bar->property("navigatorData").toList())
        shown << entry.toMap().value("type").toString();
    QCOMPARE(shown, types);
    QCOMPARE(bar->property("label").toString(), title);
    // Polls for a while, as the buttons may be built from the data only after some turns of the
    // event loop.
    QTRY_COMPARE(bar->property("buttons").toList().size(), types.size());
    QCOMPARE(findItemNamed(bar, "caption")->isVisible(), !title.isEmpty());
    // Plain text keeps the tags of the markup row visible as typed instead of turning the name
    // bold.
    QCOMPARE(findItemNamed(bar, "caption")->property("textFormat").toInt(), int(Qt::PlainText));
    QVERIFY(!part("orderingSiteLink")->isVisible());
}

// The line shows its text as it stands, so "Failed" appears just like a number; only an empty text
// hides it.
void tst_OrderOutcomePanels::orderIdLine_data()
{
    QTest::addColumn<QString>("orderID");
    QTest::newRow("none") << "";
    QTest::newRow("item errors") << "Failed";
    QTest::newRow("an order number") << "900000001";
}

void tst_OrderOutcomePanels::orderIdLine()
{
    QFETCH(QString, orderID);
    QVERIFY(make("confirmation", {{"orderID", orderID},
                                  {"submitSuccessMessage", "[Submitted.]"},
                                  {"followUpMessage", "[Your Representative will contact you.]"},
                                  {"repProfileVO", QVariant::fromValue(rep("A", "B", "1", ""))}}));

    QQuickItem* line = part("orderIdLabel");
    QQuickItem* message = part("successMessage");
    QQuickItem* followUp = part("followUpMessage");
    QCOMPARE(line->isVisible(), !orderID.isEmpty());
    QCOMPARE(line->property("text").toString(), orderID);
    // The item directly over the follow-up text: the number line when there is one, else the
    // message.
    const QQuickItem* above = orderID.isEmpty() ? message : line;
    // One pixel of slack for rounding.
    QVERIFY(followUp->y() > above->y() + above->height() - 1);
    // 20 layout units in window pixels. At a scale factor of 1 and a message ending at 70, the
    // follow-up text must start before 90, which leaves no room for a blank number line.
    const double gap = 20 * m_view->rootObject()
                                ->property("panel")
                                .value<QObject*>()
                                ->property("scaleFactor")
                                .toDouble();
    if (orderID.isEmpty())
        QVERIFY2(followUp->y() < message->y() + message->height() + gap,
                 "the follow-up text moves up under the message");
}

void tst_OrderOutcomePanels::followUpSlant_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<bool>("italic");
    QTest::newRow("left to right") << false << true;
    // An italic face may lack the script's letters; the text stays upright.
    QTest::newRow("right to left") << true << false;
}

void tst_OrderOutcomePanels::followUpSlant()
{
    QFETCH(bool, rtl);
    QFETCH(bool, italic);
    // Set before make(), so the panel is created with the direction already in place.
    AppConstants::setIS_RTL(rtl);
    QVERIFY(make(
        "confirmation",
        {{"submitSuccessMessage", "[Sent.]"},
         {"followUpMessage", "[Your Representative will contact you.]"},
         {"repProfileVO", QVariant::fromValue(rep("Mara", "Lindqvist", "020 7946 0123", ""))}}));
    QCOMPARE(part("followUpMessage")->property("font").value<QFont>().italic(), italic);
}

void tst_OrderOutcomePanels::failedItemsNoteOnlyWhenGivenAtCreation()
{
    const QVariant profile = QVariant::fromValue(rep("A", "B", "1", ""));
    // No submitSuccessMessage is given: the note depends on its own text.
    QQuickItem* panel = make(
        "confirmation", {{"repProfileVO", profile}, {"orderSubmitFailedMessage", "[Item error.]"}});
    QVERIFY(panel);
    QQuickItem* note = part("failedItemsNote");
    QVERIFY(note->isVisible());
    QCOMPARE(note->property("text").toString(), QString("[Item error.]"));
    QCOMPARE(note->property("color").value<QColor>(), QColor("#FF0000"));
    QVERIFY2(part("contactBar")->y() > note->y(), "the contact bar stands under the note");
    // 60 pixels leave room for a bottom margin but not for a further block under the bar.
    QVERIFY2(panel->height() <= part("contactBar")->y() + part("contactBar")->height() + 60,
             "a customer's panel ends just below the contact bar");

    // This destroys the first panel, so panel and note must not be used from here on.
    make("confirmation", {{"repProfileVO", profile}});
    m_view->rootObject()->property("panel").value<QObject*>()->setProperty(
        "orderSubmitFailedMessage", "[Item error.]");
    // Gives a late change time to show before the note is checked as absent.
    QVERIFY(waitUntilSettled(m_view.get()));
    QVERIFY2(!part("failedItemsNote")->isVisible(), "a note set after showing does not appear");
}

void tst_OrderOutcomePanels::representativeVariantShowsOnlyTheLink()
{
    // Has to exist before the click; it collects the addresses that are opened, so the test can
    // compare them.
    FakeUrlOpener opener;
    // The failure note and a full contact record are given on purpose: they stay out because of
    // isRep, not for lack of data.
    QVERIFY(make("confirmation",
                 {{"isRep", true},
                  {"orderSubmitFailedMessage", "[Item error.]"},
                  {"repProfileVO", QVariant::fromValue(rep("A", "B", "1", "a@b.example"))},
                  {"tolvaLinkText", "https://ordering.example.com/rep"}}));

    QVERIFY(!part("failedItemsNote")->isVisible());
    QVERIFY(!part("contactBar")->isVisible());
    QQuickItem* link = part("orderingSiteLink");
    QVERIFY(link->isVisible());
    QCOMPARE(link->property("label").toString(), QString("https://ordering.example.com/rep"));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(link));
    QCOMPARE(opener.opened(), QList<QUrl>{QUrl("https://ordering.example.com/rep")});
}

void tst_OrderOutcomePanels::withoutARepresentativeRecordNoContactBar()
{
    // Neither isRep nor repProfileVO is given, so neither the link nor the bar has a reason to
    // show.
    QVERIFY(make("confirmation", {{"submitSuccessMessage", "[Submitted.]"}}));
    QVERIFY(!part("contactBar")->isVisible());
    QVERIFY(!part("orderingSiteLink")->isVisible());
}

// An address opens when, after trimming, its scheme is http or https and it has a host.
void tst_OrderOutcomePanels::orderingSiteOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://ordering.example.com/rep" << true;
    QTest::newRow("http, spaces around") << "  http://ordering.example.com  " << true;
    QTest::newRow("mail") << "mailto:rep@example.com" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("no host") << "https://" << false;
    // A text key left in place of its translation has no scheme and is refused like the other
    // rows.
    QTest::newRow("untranslated key") << "orders_confirm_link" << false;
    QTest::newRow("empty") << "" << false;
}

// Calls the rule directly, without a panel. The returned value and the opener must agree, so a
// refusal that still opened something would fail.
void tst_OrderOutcomePanels::orderingSiteOpensOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opens);
    FakeUrlOpener opener;
    QCOMPARE(OrderConfirmationContacts::openLink(address), opens);
    QCOMPARE(opener.opened().size(), opens ? 1 : 0);
}

void tst_OrderOutcomePanels::partialPanel_data()
{
    QTest::addColumn<QString>("orderID");
    QTest::addColumn<int>("lines");
    // The text ends in a line break, yet three lines are expected: the label has to drop the last
    // break, or the split below would give a fourth, empty entry.
    QTest::newRow("two placed, one failed") << "900000001\n900000002\nFailed\n" << 3;
    QTest::newRow("none given") << "" << 0;
}

void tst_OrderOutcomePanels::partialPanel()
{
    QFETCH(QString, orderID);
    QFETCH(int, lines);
    QQuickItem* panel =
        make("partial", {{"partialSubmitText", "[Your order is partially submmitted.]"},
                         {"retryText", "[Retry]"}});
    QVERIFY(panel);
    // Set after showing, as the screens may.
    panel->setProperty("orderID", orderID);
    // The new text changes the label's height and moves the button, so positions are read only
    // after this.
    QVERIFY(waitUntilSettled(m_view.get()));

    QQuickItem* ids = part("partialOrderIds");
    QQuickItem* message = part("partialMessage");
    QQuickItem* retry = part("retryButton");
    QCOMPARE(ids->isVisible(), lines > 0);
    if (lines > 0) {
        QCOMPARE(ids->property("lineCount").toInt(), lines);
        QCOMPARE(ids->property("text").toString().split('\n'),
                 (QStringList{"900000001", "900000002", "Failed"}));
    }
    // The retry button follows the numbers, or the message when there are none, with a gap of less
    // than 20 scaled units. A hidden number block may not leave a hole.
    const QQuickItem* above = lines > 0 ? ids : message;
    QVERIFY(retry->y() >= above->y() + above->height());
    QVERIFY(retry->y() <
            above->y() + above->height() + 20 * panel->property("scaleFactor").toDouble());
    QCOMPARE(retry->property("label").toString(), QString("[Retry]"));

    // The signal is declared in QML and has no C++ member to point at, hence the text form.
    QSignalSpy resubmit(panel, SIGNAL(resubmit()));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(retry));
    QCOMPARE(resubmit.count(), 1);
}

void tst_OrderOutcomePanels::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_OrderOutcomePanels::screenshots()
{
    QFETCH(bool, rtl);
    AppConstants::setIS_RTL(rtl);
    const QString market = rtl ? "AE" : "UK";
    QVERIFY(make("confirmation", {{"isRep", true},
                                  {"submitSuccessMessage", f->text("orders_confirm_header")},
                                  {"followUpMessage", f->text("orders_confirm_subtext")},
                                  {"orderID", "900000001\n900000002"},
                                  {"tolvaLinkText", "https://ordering.example.com/rep"}}));
    // Only the saving is checked; the pixels are compared with nothing.
    QVERIFY(
        grabSettled(m_view.get()).save(screenshotPath("OrderConfirmationRep_" + market + ".png")));
}

QTEST_MAIN(tst_OrderOutcomePanels)
#include "tst_OrderOutcomePanels.moc"
