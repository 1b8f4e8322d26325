/*
 * Checks which record a variations group selects when added, how typed quantities turn into bus
 * events and an error flag, and when its remove icon responds. Each test adopts a group into a
 * small context and drives it through the calls its controls would make. A recorder on the same
 * bus keeps the events raised, and a helper reduces them to the quantity texts. Box resets and
 * removals are signals of the group itself, so signal spies watch those.
 */
#include "addons/events/DemoItemsViewEvents.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "offers/events/OfferEvents.h"
#include "offers/ui/comp/VariationsGroupRule.h"
#include "support/BusRecorder.h"

#include <QSignalSpy>
#include <QTest>

class tst_VariationsGroupRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void firstRecordIsSelectedWhenAdded();
    void everyKeyIsAQuantityChange_data();
    void everyKeyIsAQuantityChange();
    void keypadClosingOnNothingPutsZeroBack_data();
    void keypadClosingOnNothingPutsZeroBack();
    void removeIconRaisesOnlyWhenShown_data();
    void removeIconRaisesOnlyWhenShown();

private:
    VariationsGroupRule* added(const QVariantList& data = {});
    QStringList quantityChanges() const;

    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QObject> m_owner;
};

void tst_VariationsGroupRule::init()
{
    // The bus comes first because the recorder and the context are both built on a reference to
    // it. The recorder is attached before the context starts, so it also sees what is raised from
    // then on.
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_context->add<LanguageModel>("languageModel");
    m_context->start();
    m_owner = std::make_unique<QObject>();
}

void tst_VariationsGroupRule::cleanup()
{
    // Taken down in reverse order of creation: the groups, then the context, then the recorder,
    // and last the bus they all refer to.
    m_owner.reset();
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
}

// Set up as its users do: data and limit before the group is added to its pop-over.
VariationsGroupRule* tst_VariationsGroupRule::added(const QVariantList& data)
{
    auto* group = new VariationsGroupRule(m_owner.get());
    group->data = data;
    // The limit is text and is itself allowed: 10 shows no error, 11 does.
    group->prodLimit = "10";
    m_context->adopt(group);
    return group;
}

QStringList tst_VariationsGroupRule::quantityChanges() const
{
    QStringList texts;
    for (const Event& event : m_recorder->events()) {
        if (event.key() == DemoItemsViewEvents::QUANTITY_CHANGE) {
            texts << event.data().toString();
            // An event that does not bubble adds an entry of its own, so "1" would come back as
            // "1", "not bubbling" and fail the caller's list comparison.
            if (!event.bubbles())
                texts << "not bubbling";
        }
    }
    return texts;
}

void tst_VariationsGroupRule::firstRecordIsSelectedWhenAdded()
{
    const QVariantList records{QVariantMap{{"lineNr", "111"}, {"lineDescTxt", "Red"}},
                               QVariantMap{{"lineNr", "222"}, {"lineDescTxt", "Blue"}},
                               QVariantMap{{"lineNr", "333"}, {"lineDescTxt", "Green"}}};

    VariationsGroupRule* group = added(records);

    QCOMPARE(group->selectedItem(), records.first().toMap());
    QCOMPARE(group->boxText(), QString("0"));
    QCOMPARE(group->quantity(), 0);
    // Selecting the first record is no quantity change: the box starts at "0" without an event.
    QVERIFY(quantityChanges().isEmpty());
    // Deal variants carry no image field; the group keeps them as they are.
    VariationsGroupRule* deals = added({QVariantMap{{"attributeValue", "S"}, {"variantId", 7}}});
    QCOMPARE(deals->selectedItem().value("attributeValue").toString(), QString("S"));
    QVERIFY(!deals->selectedItem().contains("itemImgUrl"));
}

void tst_VariationsGroupRule::everyKeyIsAQuantityChange_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<bool>("error");
    QTest::newRow("at the limit") << QStringList{"1", "10"} << 10 << false;
    QTest::newRow("above the limit") << QStringList{"1", "11"} << 11 << true;
    QTest::newRow("back under it") << QStringList{"1", "11", "1"} << 1 << false;
    // An emptied box counts as quantity 0 and still raises an event, with the empty text as its
    // data.
    QTest::newRow("every digit deleted") << QStringList{"1", "11", "1", ""} << 0 << false;
}

void tst_VariationsGroupRule::everyKeyIsAQuantityChange()
{
    QFETCH(QStringList, texts);
    QFETCH(int, quantity);
    QFETCH(bool, error);
    VariationsGroupRule* group = added();
    QObject listener;
    int offerRowChanges = 0;
    // Two event classes have a QUANTITY_CHANGE. The offer row's one must stay silent while the
    // group raises the other.
    m_bus->on(OfferEvents::QUANTITY_CHANGE, &listener, [&] { ++offerRowChanges; });

    for (const QString& text : texts)
        group->quantityTextChanged(text);

    QCOMPARE(quantityChanges(), texts);
    QCOMPARE(offerRowChanges, 0);
    QCOMPARE(group->quantity(), quantity);
    QCOMPARE(group->isErrorShown(), error);
    // The text is the same in each row, including those where the error is not shown.
    QCOMPARE(group->errorText(), QString("[Maximum Qty]:10"));
}

void tst_VariationsGroupRule::keypadClosingOnNothingPutsZeroBack_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("afterClose");
    QTest::newRow("nothing") << "" << QStringList{"0"};
    // A typed "0" is treated like an empty box, so closing raises "0" again.
    QTest::newRow("zero") << "0" << QStringList{"0"};
    QTest::newRow("a quantity") << "4" << QStringList();
}

void tst_VariationsGroupRule::keypadClosingOnNothingPutsZeroBack()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, afterClose);
    VariationsGroupRule* group = added();
    group->quantityTextChanged(typed);
    // Typing has raised its own event; clearing here leaves only what closing the keypad raises.
    // The spy is created after the typing for the same reason.
    m_recorder->clear();
    QSignalSpy reset(group, &VariationsGroupRule::boxTextChanged);

    group->keypadClosed();

    // Closing on an empty box gives one "0" event, one boxTextChanged and the text "0". Closing on
    // "4" gives neither, and the box keeps "4".
    QCOMPARE(quantityChanges(), afterClose);
    QCOMPARE(reset.count(), afterClose.size());
    QCOMPARE(group->boxText(), afterClose.isEmpty() ? typed : QString("0"));
}

void tst_VariationsGroupRule::removeIconRaisesOnlyWhenShown_data()
{
    QTest::addColumn<bool>("iconShown");
    QTest::newRow("hidden") << false;
    QTest::newRow("shown") << true;
}

void tst_VariationsGroupRule::removeIconRaisesOnlyWhenShown()
{
    QFETCH(bool, iconShown);
    VariationsGroupRule* group = added();
    group->visibility = iconShown;
    group->identifier = "3";
    QSignalSpy removal(group, &VariationsGroupRule::removeComp);

    group->removeTapped();

    QCOMPARE(removal.count(), iconShown ? 1 : 0);
    QCOMPARE(group->identifier, QString("3"));
    // A removal goes out as the removeComp signal alone; nothing reaches the bus, whether the icon
    // is shown or hidden.
    QVERIFY(m_recorder->events().isEmpty());
}

QTEST_MAIN(tst_VariationsGroupRule)
#include "tst_VariationsGroupRule.moc"
