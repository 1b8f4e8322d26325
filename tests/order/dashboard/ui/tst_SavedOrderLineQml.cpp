/*
 * Builds small QML snippets around the line row, its parts object and the edit pop-over, shows
 * them in a 360 by 640 window, and compares their named items with the values given from C++. init
 * opens a new view for every test row; make creates the snippet in it and keeps its root in
 * m_root, which part and shown search, so make has to succeed before they are used. Later changes
 * go in through the root's line property or the pop-over's rule and arrive through bindings, so
 * they are awaited rather than read at once. cleanup takes everything down in the reverse order.
 */
#include "core/utils/Utils.h"
#include "order/dashboard/events/SavedOrderEvents.h"
#include "order/dashboard/model/presentation/OrderItemEditRule.h"
#include "order/model/model/vo/OrderItemVO.h"
#include "shell/utils/ComponentEvents.h"
#include "support/QuickSettle.h"
#include "support/TempAppStorage.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <memory>

// The saved order line row and the line edit pop-over, offscreen: what a row offers per line,
// that its controls act on the press itself, that a row given another line shows only that
// one, and that the pop-over shows its content only once built and follows its rule.
namespace {
// The outer item's line property is the handle the tests use: it is set at creation or later, and
// the binding passes it on to the row. The bracketed texts are easily told from real wording, so a
// comparison shows which setting a part has used.
const QByteArray ROW = R"(
import QtQuick
import Bexa.Order.Dashboard
Item {
    property var line: null
    OrderDetailItemRenderer {
        objectName: "row"
        width: 360
        lineData: line
        settings: ({
            itemTxt: "[Item #]", brochureNumText: "[Campaign]", qtyTxt: "[Qty:]",
            logoVisibility: true, mustRemovePAIGrey: true, showRepTotalPrice: false,
            showTotalEarning: false, globalGreenText: "[Available]",
            globalGreyText: "[Out of Stock]"
        })
    }
}
)";

// The same hand cream line each time, with only the availability code and validity varying. An
// invalid line carries the message "Gone" and a valid one an empty message.
OrderItemVO lineOf(const QString& code, bool valid)
{
    OrderItemVO line;
    line.ordDetlId = "D1";
    line.lineNr = "10101";
    line.lineNrDesc = "Hand cream";
    line.qty = 2;
    line.avlbltyCd = code;
    line.validItem = valid;
    line.validationError = valid ? QString() : QStringLiteral("Gone");
    return line;
}
} // namespace

class tst_SavedOrderLineQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void rowControls_data();
    void rowControls();
    void controlsActOnPress();
    void rowFollowsEachNewLine();
    void partsReachLabelsReadFirst_data();
    void partsReachLabelsReadFirst();
    void popOverShowsItsRule();
    void popOverQuantityFallsBackWhenTheKeypadCloses_data();
    void popOverQuantityFallsBackWhenTheKeypadCloses();

private:
    QQuickItem* keyPad() const;
    void press(QQuickItem* target);
    QQuickItem* make(const QByteArray& qml, const QVariantMap& properties);
    QQuickItem* part(const char* name) const
    {
        return const_cast<QQuickItem*>(findItemNamed(m_root, QString::fromLatin1(name)));
    }
    // Rarely shown parts are made only for the lines that show them.
    bool shown(const char* name) const { return part(name) && part(name)->isVisible(); }

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<QQuickView> m_view;
    // Owned here and deleted in cleanup: its place under the window's content is a visual parent
    // only and does not own it.
    QQuickItem* m_root = nullptr;
};

void tst_SavedOrderLineQml::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_view = std::make_unique<QQuickView>();
    // The app's QML modules are compiled into resources under this path; without it the snippets'
    // import of Bexa.Order.Dashboard would not be found there.
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_view->resize(360, 640);
    m_view->show();
    // Rendering and settling need a window that is really on screen, even on an offscreen
    // platform.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

// The root goes before the view, whose engine its bindings run on, and the storage goes last.
// Deleting a null root is harmless, so this also works when make has failed.
void tst_SavedOrderLineQml::cleanup()
{
    delete m_root;
    m_root = nullptr;
    m_view.reset();
    m_storage.reset();
}

// Returns null both when the snippet does not compile, after logging the errors, and when the
// window does not settle, so one QVERIFY on the result covers both.
QQuickItem* tst_SavedOrderLineQml::make(const QByteArray& qml, const QVariantMap& properties)
{
    QQmlComponent component(m_view->engine());
    // The address only gives the inline source a name for error messages and a base for relative
    // paths; nothing is loaded from it.
    component.setData(qml, QUrl("qrc:/test/SavedOrderLine.qml"));
    // Initial properties are set before creation completes, so the row is not first completed with
    // a null line and corrected afterwards.
    m_root = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties(properties, m_view->rootContext()));
    if (!m_root) {
        qWarning() << component.errorString();
        return nullptr;
    }
    // An item created from a component has no visual parent and would not be drawn or receive
    // presses without this.
    m_root->setParentItem(m_view->contentItem());
    m_root->setSize(QSizeF(360, 640));
    return waitUntilSettled(m_view.get()) ? m_root : nullptr;
}

void tst_SavedOrderLineQml::rowControls_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("invalidShown");
    QTest::newRow("available") << "GRN" << true << true << false;
    // Grey lines lose their edit button because the snippet sets mustRemovePAIGrey; the remove
    // button must stay for every row.
    QTest::newRow("grey must go") << "GRY" << true << false << false;
    QTest::newRow("invalid") << "GRN" << false << false << true;
}

void tst_SavedOrderLineQml::rowControls()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QFETCH(bool, edit);
    QFETCH(bool, invalidShown);
    QVERIFY(make(ROW, {{"line", QVariant::fromValue(lineOf(code, valid))}}));
    QCOMPARE(part("lineText")->property("text").toString(), QString("[Item #]10101"));
    QCOMPARE(part("editButton")->isVisible(), edit);
    QVERIFY(part("removeButton")->isVisible());
    // Uses shown rather than part, because the validation text may not exist at all for a valid
    // line.
    QCOMPARE(shown("validationText"), invalidShown);
    QCOMPARE(part("texts")->isEnabled(), valid);
    QCOMPARE(part("statusText")->property("text").toString(),
             code == "GRY" ? QString("[Out of Stock]") : QString("[Available]"));
}

void tst_SavedOrderLineQml::controlsActOnPress()
{
    QVERIFY(make(ROW, {{"line", QVariant::fromValue(lineOf("GRN", true))}}));
    QStringList heard;
    QString line;
    QObject receiver;
    // One listener serves both events on the outer item, so what is raised inside the row must
    // reach its ancestor.
    for (const EventKey& key :
         {SavedOrderEvents::EDIT_SAVED_ORDER_ITEM, SavedOrderEvents::DELETE_SAVED_ORDER_ITEM})
        ComponentEvents::listen(m_root, key, &receiver, [&](const Event& event) {
            heard << event.type();
            line = event.data().value<OrderItemVO>().ordDetlId;
        });
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, sceneCentre(part("removeButton")));
    // Compared before the release, which is what proves that the press alone acts.
    QCOMPARE(heard, QStringList{"delete_saved_order_item"});
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, sceneCentre(part("removeButton")));
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, sceneCentre(part("editButton")));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, sceneCentre(part("editButton")));
    // Exactly two entries: neither release may have raised its event a second time.
    QCOMPARE(heard, (QStringList{"delete_saved_order_item", "edit_saved_order_item"}));
    QCOMPARE(line, QString("D1"));
}

// Rows are recycled: every part must follow the line last given, none may keep the first.
void tst_SavedOrderLineQml::rowFollowsEachNewLine()
{
    OrderItemVO first = lineOf("GRN", true);
    first.pageNumber = 3;
    first.brchrTotalPrc = Money::fromNumber(12.5);
    first.imagePath = "http://127.0.0.1:9/spread-3.png";
    // Differs from the first line in every part checked below, and has no page number or picture,
    // so those parts must become empty rather than keep the old value.
    OrderItemVO second = lineOf("GRY", false);
    second.ordDetlId = "D2";
    second.lineNr = "20202";
    second.lineNrDesc = "Lip balm";
    second.brchrTotalPrc = Money::fromNumber(7.25);
    QVERIFY(make(ROW, {{"line", QVariant::fromValue(first)}}));
    QCOMPARE(part("statusText")->property("text").toString(), QString("[Available]"));
    QCOMPARE(part("pageLabel")->property("text").toString(), QString("3"));
    QVERIFY(part("editButton")->isVisible());

    m_root->setProperty("line", QVariant::fromValue(second));
    QTRY_COMPARE(part("lineText")->property("text").toString(), QString("[Item #]20202"));
    QTRY_COMPARE(part("description")->property("text").toString(), QString("Lip balm"));
    QTRY_COMPARE(part("statusText")->property("text").toString(), QString("[Out of Stock]"));
    QTRY_COMPARE(part("priceAmounts")->property("text").toString(),
                 Utils::getLocaleCurrency(Money::fromNumber(7.25)));
    // A line without a page number shows an empty label, not a zero.
    QTRY_COMPARE(part("pageLabel")->property("text").toString(), QString());
    QTRY_COMPARE(part("productImage")->property("source").toUrl(), QUrl());
    QTRY_VERIFY(!part("editButton")->isVisible());
    // This part may be made only now, for the first line that needs it, and must then carry that
    // line's message.
    QTRY_VERIFY(shown("validationText"));
    QTRY_COMPARE(part("validationText")->property("text").toString(), QString("Gone"));
    QTRY_VERIFY(!part("texts")->isEnabled());

    // Going back to the first line shows that parts which were emptied or hidden fill and appear
    // again.
    m_root->setProperty("line", QVariant::fromValue(first));
    QTRY_COMPARE(part("statusText")->property("text").toString(), QString("[Available]"));
    QTRY_COMPARE(part("productImage")->property("source").toUrl(), QUrl(first.imagePath));
    QTRY_VERIFY(part("editButton")->isVisible());
    QTRY_VERIFY(!shown("validationText"));
    QTRY_VERIFY(part("texts")->isEnabled());
}

// QML evaluates a row's bindings in no order the row controls: a label that read the parts
// before their line and settings were given must still show that line once the row is built
// (also when another label read them after), and a later line must reach every label.
void tst_SavedOrderLineQml::partsReachLabelsReadFirst_data()
{
    // Names of the labels written before and after the parts object in the snippet, which varies
    // the order in which they are created.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("label before the parts") << QStringList{"a"} << QStringList{};
    QTest::newRow("label after the parts") << QStringList{} << QStringList{"a"};
    QTest::newRow("labels on both sides") << QStringList{"a"} << QStringList{"b"};
}

void tst_SavedOrderLineQml::partsReachLabelsReadFirst()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    // Each label joins three of the parts with bars, so one comparison shows which of them is
    // missing or stale.
    const auto labels = [](const QStringList& names) {
        QByteArray qml;
        for (const QString& name : names)
            qml += "Text { objectName: \"" + name.toLatin1() +
                   "\"; text: parts.lineText + \"|\" + parts.statusText + \"|\""
                   " + parts.personalUseText }\n";
        return qml;
    };
    const QByteArray qml = "import QtQuick\nimport Bexa.Order.Dashboard\n"
                           "Item {\n id: root\n property var line: null\n" +
                           labels(before) +
                           "OrderLineRowParts { id: parts; line: root.line; settings: ({"
                           " itemTxt: \"[Item #]\", globalGreyText: \"[Out of Stock]\","
                           " personalUseText: \"[Mine]\" }) }\n" +
                           labels(after) + "}\n";
    QVERIFY(make(qml, {{"line", QVariant::fromValue(lineOf("GRY", true))}}));
    // No polling here: the labels must already be right once make returns. "10101" with the grey
    // code gives "[Item #]10101|[Out of Stock]|[Mine]".
    for (const QString& name : before + after)
        QCOMPARE(part(qPrintable(name))->property("text").toString(),
                 QString("[Item #]10101|[Out of Stock]|[Mine]"));

    OrderItemVO next = lineOf("GRN", true);
    next.lineNr = "20202";
    m_root->setProperty("line", QVariant::fromValue(next));
    // The settings hold no text for the green status, so the middle field becomes empty: "[Item
    // #]20202||[Mine]". An old grey text left standing would show between the bars.
    for (const QString& name : before + after)
        QTRY_COMPARE(part(qPrintable(name))->property("text").toString(),
                     QString("[Item #]20202||[Mine]"));
}

void tst_SavedOrderLineQml::popOverShowsItsRule()
{
    OrderItemEditRule rule;
    OrderItemEditRule::Setup setup;
    setup.line = lineOf("GRN", true);
    // With both flags set and personal use switched on, the control must be visible but locked, as
    // checked below.
    setup.line.prsnlInd = "Y";
    setup.line.greyedOut = "Y";
    setup.line.pageNumber = 3;
    setup.showPersonalUse = true;
    setup.texts = {{"txtSave", "[Save]"},
                   {"txtCancel", "[Cancel]"},
                   {"itemPrefix", "[Item #]"},
                   {"txtPage", "[P.]"}};
    rule.setUp(setup);
    // The pop-over reads parent.rule because a plain rule inside it would mean its own property
    // and bind it to itself.
    const QByteArray qml = R"(
import QtQuick
import Bexa.Order.Dashboard
Item {
    property var rule: null
    OrderItemEditPopOverView {
        objectName: "popOver"
        width: 360
        height: 640
        rule: parent.rule
    }
}
)";
    QVERIFY(make(qml, {{"rule", QVariant::fromValue(&rule)}}));
    // The rule is set up but not built, so the footer must exist and stay hidden.
    QVERIFY(!part("footer")->isVisible());

    rule.build();
    QVERIFY(waitUntilSettled(m_view.get()));
    QVERIFY(part("footer")->isVisible());
    QCOMPARE(part("itemNumber")->property("text").toString(), QString("[Item #]10101"));
    // The printed page, the one the line's row shows.
    QCOMPARE(part("pageLabel")->property("text").toString(), QString("[P.] 3"));
    QCOMPARE(part("qtyBox")->property("displayText").toString(), QString("2"));
    // The quantity is still the line's own 2, so saving is not offered; changing it to 3 below
    // enables it.
    QVERIFY(!part("footerSave")->isEnabled());
    QVERIFY(part("personalUse")->isVisible());
    QVERIFY(!part("personalUse")->isEnabled());

    rule.setQuantityText("3");
    QVERIFY(waitUntilSettled(m_view.get()));
    QCOMPARE(part("qtyBox")->property("displayText").toString(), QString("3"));
    QVERIFY(part("footerSave")->isEnabled());
}

// Looks only at direct children of the window's content, where the keypad appears beside m_root
// rather than inside it. A hidden keypad counts as closed.
QQuickItem* tst_SavedOrderLineQml::keyPad() const
{
    const QList<QQuickItem*> children = m_view->contentItem()->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == QLatin1String("numberKeyPad") && child->isVisible())
            return child;
    }
    return nullptr;
}

// Keys act at touch-down; the release lands where the key was.
void tst_SavedOrderLineQml::press(QQuickItem* target)
{
    QVERIFY(target);
    // Positioners and layouts place their children in the polish step; before it, a key's centre
    // could still be that of its old place.
    if (target->parentItem())
        QVERIFY(QQuickTest::qWaitForItemPolished(target->parentItem()));
    // Worked out before the press, because a key such as done can close the keypad and the target
    // should not be used after that.
    const QPoint centre =
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre);
}

void tst_SavedOrderLineQml::popOverQuantityFallsBackWhenTheKeypadCloses_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing typed") << QStringList{"done"} << "2";
    // A typed 0 is not accepted as a quantity, so the line's 2 returns.
    QTest::newRow("zero typed") << QStringList{"0", "done"} << "2";
    // The field falls back to its own last entry; the line's quantity wins.
    QTest::newRow("nothing typed after an entry")
        << QStringList{"5", "done", "reopen", "done"} << "2";
    QTest::newRow("a quantity typed") << QStringList{"3", "done"} << "3";
}

void tst_SavedOrderLineQml::popOverQuantityFallsBackWhenTheKeypadCloses()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);
    OrderItemEditRule rule;
    OrderItemEditRule::Setup setup;
    setup.line = lineOf("GRN", true);
    rule.setUp(setup);
    const QByteArray qml = R"(
import QtQuick
import Bexa.Order.Dashboard
Item {
    property var rule: null
    OrderItemEditPopOverView {
        width: 360
        height: 640
        rule: parent.rule
    }
}
)";
    QVERIFY(make(qml, {{"rule", QVariant::fromValue(&rule)}}));
    rule.build();
    QVERIFY(waitUntilSettled(m_view.get()));

    press(part("boxTouchArea"));
    QTRY_VERIFY(keyPad());
    for (const QString& key : keys) {
        // This entry is a step, not a key: the previous done must have closed the keypad before
        // the field is pressed again, or the old keypad would be taken for the new one.
        if (key == u"reopen") {
            QTRY_VERIFY(!keyPad());
            press(part("boxTouchArea"));
            QTRY_VERIFY(keyPad());
            continue;
        }
        // Keys are found by name, so "5" presses key_5 and "done" presses key_done.
        press(const_cast<QQuickItem*>(findItemNamed(keyPad(), "key_" + key)));
    }
    QTRY_VERIFY(!keyPad());

    // The rule and the field are checked separately, since the rule could fall back to 2 while the
    // field went on showing the old entry.
    QTRY_COMPARE(rule.quantityText(), shown);
    QVERIFY(waitUntilSettled(m_view.get()));
    QCOMPARE(part("qtyBox")->property("displayText").toString(), shown);
    // Saving is offered only when the quantity ends up different from the line's own 2.
    QCOMPARE(part("footerSave")->isEnabled(), shown != u"2");
}

QTEST_MAIN(tst_SavedOrderLineQml)
#include "tst_SavedOrderLineQml.moc"
