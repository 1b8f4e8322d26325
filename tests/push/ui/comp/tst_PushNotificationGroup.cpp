/*
 * Loads PushNotificationGroup into a small QML screen and checks that a tap on a toggle sends the
 * complete set of preferences as one PUSH_SETTINGS_UPDATE event, while values set from code move
 * the toggles without sending anything. hostScreen builds the QML text, the stage shows it and
 * records the events, and toggle finds the button to press. The last test checks on which side the
 * toggles sit in each text direction and saves pictures.
 */
#include "core/records/Records.h"
#include "push/model/vo/PushPreferencesVO.h"
#include "push/PushStage.h"
#include "push/ui/comp/PushNotificationGroupRule.h"
#include "shell/events/PushEvent.h"

namespace {
// A small settings screen hosting the group, with the representative screen's default texts.
QByteArray hostScreen(int generic, const QByteArray& selected = {})
{
    // The selected text is placed as it stands inside the group's braces, so it can hold several
    // QML properties separated by semicolons, including an objectName. Left empty, the group keeps
    // its own defaults.
    return QByteArray(
               "Column {\n"
               "objectName: \"settingsScreen\"\n"
               "anchors.fill: parent\n"
               "Rectangle { width: parent.width; height: 44; color: \"#ED008C\"\n"
               "Text { anchors.centerIn: parent; color: \"white\"; text: \"Settings\" } }\n"
               "PushNotificationGroup {\n"
               "pushNotificationText: \"[Push Notifications]\"\n"
               "pushMessageText: \"[These notifications will be sent to your mobile device.]\"\n"
               "newCampaignText: \"[New Campaigns and Offers]\"\n"
               "campaignMessageText: \"[Bexa will notify you when there are new campaigns and "
               "offers available.]\"\n"
               "campaignOrderText: \"[Campaign and Order Status]\"\n"
               "campaignOrderMessageText: \"[Bexa will notify you of campaigns that are about to "
               "expire, new customers' pending orders and order status changes.]\"\n"
               "genericPushText: \"[Generic Notification]\"\n"
               "genericPushMessageText: \"[Bexa will notify you when there are new generic offers "
               "available.]\"\n"
               "enableGenericPushNotification: ") +
           QByteArray::number(generic) + "\n" + selected + "\n}\n}";
}
} // namespace

// There is no init, because each test builds its stage itself, with its own QML and, for the
// screenshots, after the text direction is set.
class tst_PushNotificationGroup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void recordOfAChange_data();
    void recordOfAChange();
    void togglesFollowTheirValues();
    void screenshots_data();
    void screenshots();

private:
    QQuickItem* toggle(const char* group) const;

    std::unique_ptr<PushStage> m_stage;
};

void tst_PushNotificationGroup::cleanup()
{
    // Frees the stage before the next row creates one, so that two stages do not exist at the same
    // time.
    m_stage.reset();
}

// The search starts in the named row because the button has the same name in each of them;
// searching from the root could find another row's button. It returns null if the row or its
// button is missing.
QQuickItem* tst_PushNotificationGroup::toggle(const char* group) const
{
    QQuickItem* row = m_stage->item(QString::fromLatin1(group));
    return row ? const_cast<QQuickItem*>(findItemNamed(row, "mobileToggleButton")) : nullptr;
}

// The expected values are offer, order and generic after a single tap with all toggles off at
// first. Generic is an empty string while its group is hidden and "N" when it is shown but off, so
// the receiver can tell "not offered" from "declined".
void tst_PushNotificationGroup::recordOfAChange_data()
{
    QTest::addColumn<int>("generic");
    QTest::addColumn<QString>("tapped");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("toggle 1 on, no generic group")
        << 0 << "campaignOffersGroup" << QStringList{"Y", "N", ""};
    QTest::newRow("toggle 2 on, no generic group")
        << 0 << "campaignOrdersGroup" << QStringList{"N", "Y", ""};
    QTest::newRow("generic on with its group")
        << 1 << "genericPushGroup" << QStringList{"N", "N", "Y"};
    QTest::newRow("toggle 1 on with the generic group")
        << 1 << "campaignOffersGroup" << QStringList{"Y", "N", "N"};
}

void tst_PushNotificationGroup::recordOfAChange()
{
    QFETCH(int, generic);
    QFETCH(QString, tapped);
    QFETCH(QStringList, expected);
    m_stage = std::make_unique<PushStage>();
    QVERIFY(m_stage->show(hostScreen(generic)));
    QCOMPARE(m_stage->item("genericPushGroup")->isVisible(), generic != 0);
    // The layout has to be at rest before the click, or the press could miss the toggle.
    QVERIFY(waitUntilSettled(m_stage->view.get()));

    m_stage->click(toggle(tapped.toLatin1().constData()));
    QCOMPARE(m_stage->recorder.count(PushEvent::PUSH_SETTINGS_UPDATE), 1);
    const QVariantMap data = m_stage->recorder.last(PushEvent::PUSH_SETTINGS_UPDATE).dataMap();
    PushPreferencesVO record;
    record.subscribeCampaignOfferNotification = expected[0];
    record.subscribeCampaignOrderNotifications = expected[1];
    record.subscribeGenericNotifications = expected[2];
    // Compares the whole map, so the group may fill in these three values only; the token, the
    // account and the other fields must stay at their defaults.
    QCOMPARE(data, Records::toMap(record));

    // A second change sends a new record with both changes.
    m_stage->click(toggle(tapped.toLatin1().constData()));
    // The same toggle is tapped again, which turns it off. The offer value is therefore "N" in all
    // rows: it goes from "Y" back to "N" where the offers toggle was tapped, and was "N" all along
    // elsewhere.
    QCOMPARE(m_stage->recorder.count(PushEvent::PUSH_SETTINGS_UPDATE), 2);
    QCOMPARE(m_stage->recorder.last(PushEvent::PUSH_SETTINGS_UPDATE)
                 .dataMap()
                 .value("subscribeCampaignOfferNotification"),
             QVariant("N"));
}

void tst_PushNotificationGroup::togglesFollowTheirValues()
{
    m_stage = std::make_unique<PushStage>();
    // The objectName is passed in with the selection so that the group itself can be found below
    // and changed from code.
    QVERIFY(m_stage->show(hostScreen(1, "selectCampaignOrders: true; objectName: \"group\"")));
    QVERIFY(!toggle("campaignOffersGroup")->property("selected").toBool());
    QVERIFY(toggle("campaignOrdersGroup")->property("selected").toBool());
    QQuickItem* group = m_stage->item("group");
    // Changing the group's properties after loading must reach the toggles, so they have to stay
    // bound to these values and not just read them once.
    group->setProperty("selectGenericPush", true);
    group->setProperty("selectCampaignOrders", false);
    QVERIFY(toggle("genericPushGroup")->property("selected").toBool());
    QVERIFY(!toggle("campaignOrdersGroup")->property("selected").toBool());
    // Only a tap may send an update. If a change from code did so too, filling the screen with
    // saved values would send them straight back as a change.
    QVERIFY(!m_stage->recorder.contains(PushEvent::PUSH_SETTINGS_UPDATE));
}

void tst_PushNotificationGroup::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<int>("generic");
    QTest::newRow("UK") << false << 0;
    QTest::newRow("UK generic") << false << 1;
    QTest::newRow("AE") << true << 0;
    QTest::newRow("AE generic") << true << 1;
}

void tst_PushNotificationGroup::screenshots()
{
    QFETCH(bool, rtl);
    QFETCH(int, generic);
    // Must come before the stage is created, as the QML is laid out while it loads.
    AppConstants::setIS_RTL(rtl);
    m_stage = std::make_unique<PushStage>();
    QVERIFY(m_stage->show(hostScreen(generic, "selectCampaignOffers: true")));
    m_stage->time.advance(300);
    const QQuickItem* offers = toggle("campaignOffersGroup");
    const double right = offers->mapToScene(QPointF(offers->width(), 0)).x();
    // The toggle's right edge is compared with the middle of the screen: beyond it when reading
    // left to right, short of it when mirrored, which puts the whole toggle in the left half.
    QVERIFY(rtl ? right < m_stage->root()->width() / 2 : right > m_stage->root()->width() / 2);
    // The file name joins the market and an optional suffix, for example
    // PushNotificationGroup_AE_generic.png, so the four rows do not overwrite each other.
    QVERIFY(m_stage->saveScreenshot(QStringLiteral("PushNotificationGroup_%1%2.png")
                                        .arg(rtl ? "AE" : "UK", generic ? "_generic" : "")));
}

QTEST_MAIN(tst_PushNotificationGroup)
#include "tst_PushNotificationGroup.moc"
