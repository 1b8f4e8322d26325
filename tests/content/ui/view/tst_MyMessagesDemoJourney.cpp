#include "account/model/LoginModel.h"
#include "configuration/model/AppConfigModel.h"
#include "content/model/MyMessagesModel.h"
#include "core/constants/AppConstants.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/events/GlobalEvents.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoMarket.h"
#include "support/JourneyEnd.h"
#include "support/MirroredScreens.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {
// The span across the scene that a label's words are drawn in.
QRectF drawnWords(const QQuickItem* label)
{
    const QRectF box = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
    const qreal words = label->property("contentWidth").toReal();
    const int alignment = label->property("effectiveHorizontalAlignment").toInt();
    qreal left = box.left();
    if (alignment == Qt::AlignHCenter)
        left += (box.width() - words) / 2;
    else if (alignment == Qt::AlignRight)
        left = box.right() - words;
    return QRectF(left, box.top(), words, box.height());
}

// The header's title drawn over a button of either side's group, one text per overlap.
QStringList titleOverButtons(const QQuickItem* screen)
{
    QStringList over;
    const QQuickItem* title = findItemNamed(screen, QStringLiteral("lblViewTitle"));
    if (!title || !title->isVisible())
        return over;
    const QRectF words = drawnWords(title);
    for (const char* side : {"navBar", "actionBar"}) {
        const QQuickItem* group = findItemNamed(screen, QLatin1String(side));
        if (!group)
            continue;
        for (const QQuickItem* button : group->childItems()) {
            const QRectF place =
                button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            if (button->isVisible() && place.intersects(words))
                over << title->property("text").toString() + QStringLiteral(" over ") + side;
        }
    }
    return over;
}
} // namespace

// The in-box in demonstration mode from the app's start, without a network: a market with an
// in-box chosen, a representative signed in with the packaged answer, the menu's first row,
// the packaged messages, and a read that marks only the message tapped; a message that carries
// a payload opens what the payload routes to once its read is confirmed (for a customer's new
// order, that order's detail, as the message's text says).
class tst_MyMessagesDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void representativeReadsOneMessage_data();
    void representativeReadsOneMessage();
};

void tst_MyMessagesDemoJourney::representativeReadsOneMessage_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("inboxLabel");
    QTest::addColumn<QString>("outageText");
    QTest::newRow("FR") << "FR" << QStringLiteral("Mes messages")
                        << QStringLiteral("Les commandes seront indisponibles dimanche de 02h00 "
                                          "à 04h00.");
    QTest::newRow("UK") << "UK" << QStringLiteral("My Messages")
                        << QStringLiteral("Ordering will be unavailable on Sunday from 02:00 to "
                                          "04:00.");
    QTest::newRow("AE, right to left")
        << "AE" << QStringLiteral("رسائلي")
        << QStringLiteral("لن يتاح الطلب يوم الأحد من الساعة 02:00 إلى الساعة 04:00.");
}

void tst_MyMessagesDemoJourney::representativeReadsOneMessage()
{
    QFETCH(QString, market);
    QFETCH(QString, inboxLabel);
    QFETCH(QString, outageText);
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    TempAppStorage storage;
    PersistenceModel::unload();

    auto running = std::make_unique<RunningApp>();
    QQuickWindow* window = running->window;
    QVERIFY(window);
    ViewNavigator* navigator = running->navigator();
    chooseDemoMarket(*running, market);
    if (QTest::currentTestFailed())
        return;

    // The representative signs in with the packaged answer and is set up as one.
    Context& context = *running->context;
    auto* login = context.get<LoginModel>();
    QVERIFY(login);
    auto* config = context.get<AppConfigModel>();
    login->validateRepUser("demo", "secret");
    QTRY_VERIFY(!config->userVO().token.isEmpty());
    config->userVO().isRep = 1;
    // As the sign-in of a market with full ordering leaves it.
    AppConstants::supportFullRepOrd = true;
    running->bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);

    MenuPanel* menu = running->app->menuPanel();
    QVERIFY(menu);
    QTRY_VERIFY(!menu->property("dataProvider").toList().isEmpty());
    // The in-box row leads the working rows, under the representative's own row.
    const QVariantList rows = menu->property("dataProvider").toList();
    int inbox = -1;
    for (int i = 0; i < rows.size() && inbox < 0; ++i) {
        if (rows[i].toMap().value(MenuEntry::VIEW).toString() == ViewConstants::MESSAGE_VIEW)
            inbox = i;
    }
    QVERIFY(inbox >= 0);
    QCOMPARE(rows[inbox].toMap().value(MenuEntry::LABEL).toString(), inboxLabel);
    menu->pick(inbox);
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyMessagesView"),
                              10000);
    // The screen is named on the stack a moment before it is made.
    QQuickItem* screen = nullptr;
    QTRY_VERIFY((screen = navigator->activeView()));
    auto* model = context.get<MyMessagesModel>();
    QTRY_VERIFY_WITH_TIMEOUT(model->messageCollection().size() == 4, 10000);
    QObject* rule = screen->property("rule").value<QObject*>();
    QTRY_COMPARE(rule->property("unreadCount").toInt(), 3);

    // Newest first: 42, 43 (an outage notice), 45, 41 (read). 45 carries no payload.
    const QList<MyMessagePtr> held = model->messageCollection();
    QCOMPARE(held.at(2)->msgId, 45.0);
    QMetaObject::invokeMethod(rule, "rowTapped", Q_ARG(int, 2));
    QTRY_COMPARE_WITH_TIMEOUT(rule->property("unreadCount").toInt(), 2, 10000);
    QCOMPARE(held.at(2)->msgVwdInd, 1);
    // The title's unread count stands apart from its word: "My Messages (2)".
    const QQuickItem* title = findItemNamed(screen, QStringLiteral("lblViewTitle"));
    QVERIFY(title);
    QTRY_VERIFY2(title->property("text").toString().endsWith(QStringLiteral(" (2)")),
                 qPrintable(title->property("text").toString()));
    for (const MyMessagePtr& message : held) {
        if (message->msgId == 42 || message->msgId == 43)
            QCOMPARE(message->msgVwdInd, 0);
    }
    QVERIFY(waitUntilSettled(window));
    QVERIFY(window->grabWindow().save(screenshotPath("MyMessagesView_demo_" + market + ".png")));
    QStringList cut = textsCutOrOutside(screen);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    verifyMirrored(market, "myMessagesView", screen);
    // The rows read in the market's language: its own outage notice drawn, none of the
    // English messages.
    QList<const QQuickItem*> drawn;
    texts_in_window::collect(screen, drawn);
    QStringList shown;
    for (const QQuickItem* text : std::as_const(drawn))
        shown << text->property("text").toString();
    QVERIFY2(shown.contains(outageText), qPrintable(shown.join(u'\n')));
    if (market != u"UK") {
        for (const QString& english :
             {QStringLiteral("Welcome to your in-box."), QStringLiteral("sent you an order"),
              QStringLiteral("Ordering will be unavailable"),
              QStringLiteral("The new campaign brochure is ready")}) {
            QVERIFY2(!shown.join(u'\n').contains(english), qPrintable(shown.join(u'\n')));
        }
    }
    // A message starts at the reading edge of its row, right to left as well.
    const QQuickItem* message = findItemNamed(screen, QStringLiteral("messageText"));
    QVERIFY(message);
    QCOMPARE(message->property("effectiveHorizontalAlignment").toInt(),
             int(market == u"AE" ? Qt::AlignRight : Qt::AlignLeft));

    // The message names the customer's order it tells of, and its tap opens that order.
    QCOMPARE(held.at(0)->msgId, 42.0);
    const QString said = held.at(0)->msgTxt;
    const int depth = navigator->length();
    QMetaObject::invokeMethod(rule, "rowTapped", Q_ARG(int, 0));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->length(), depth + 1, 10000);
    QCOMPARE(held.at(0)->msgVwdInd, 1);
    QCOMPARE(navigator->activeViewClass(), QStringLiteral("CustomersPendingOrderDetailView"));
    QQuickItem* opened = nullptr;
    QTRY_VERIFY((opened = navigator->activeView()) && opened != screen);
    const QQuickItem* customer = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((customer = findItemNamed(opened, "customerName")) &&
                                 customer->isVisible() &&
                                 !customer->property("text").toString().isEmpty(),
                             10000);
    QVERIFY2(said.contains(customer->property("text").toString()),
             qPrintable(customer->property("text").toString() + " / " + said));
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    shootJourneyEnd(running->window, "MyMessages", market);
    QVERIFY(waitUntilSettled(window));
    cut = textsCutOrOutside(opened);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    // A title too long for the room between the header's buttons is drawn smaller, not over
    // them (French names this screen at length).
    const QStringList over = titleOverButtons(opened);
    QVERIFY2(over.isEmpty(), qPrintable(over.join(u'\n')));

    running.reset();
    PersistenceModel::unload();
}

QTEST_MAIN(tst_MyMessagesDemoJourney)
#include "tst_MyMessagesDemoJourney.moc"
