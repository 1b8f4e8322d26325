/*
 * Photographs a page of text and number inputs for three combinations of direction and window
 * size, once as it opens and once with the number pad up and a digit typed. Each row sets the
 * direction first, then show builds the page in a new view and save waits for it to settle before
 * writing the picture. The bus and the context live as long as the test object, while the storage
 * and the view are made anew for each row.
 */
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace {
// The root turns mirroring on for all its descendants, so one flag flips the page. The second
// quantity box holds 8 against a maximum of 5 to bring the error look into the picture, and the
// overlay host comes last so that the pad lies above the inputs.
const QByteArray galleryPage = R"(
import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
Rectangle {
    width: 360; height: 640; color: "#F4F4F4"
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    Column {
        x: 12; y: 12; width: parent.width - 24; spacing: 8
        BexaLabel { anchors.left: parent.left; text: "Text inputs"; styleName: "text16TimesItalicBold" }
        BexaTextInput { prompt: "Account number"; regex: "0-9" }
        BexaTextInput { text: "Maria Popescu"; borderVisible: true }
        Item {
            width: parent.width; height: 30
            SearchInputBox {
                objectName: "search"
                Component.onCompleted: {
                    formItem.prompt = "Search Products"
                    formItem.setPromptColor("#FFFFFF")
                    formItem.setPromptOpacity(0.5)
                    formItem.txt.styleName = "text14HelveticaBold"
                    formItem.txt.color = "#FFFFFF"
                    formItem.txt.fontStyle = "normal"
                }
            }
        }
        BexaLabel { anchors.left: parent.left; text: "Quantities"; styleName: "text16TimesItalicBold" }
        LabelledTextInput {
            objectName: "quantity"; anchors.left: parent.left
            width: 160; height: 40; displayLabel: "Qty"; displayText: "2"
            styleName: "productListQuantityItem"; labelStyleName: "text14HelveticaNormal"
            textStyleName: "text15HelveticaBold"
        }
        Item { width: 1; height: 14 }
        LabelledTextInput {
            anchors.left: parent.left
            width: 160; height: 40; displayLabel: "Qty"; maxQnty: 5; displayText: "8"
            maxQntyErrorText: "Maximum Qty"; prodLimitText: "5"; errorStyleName: "text11HelveticaNormal"
            styleName: "productListQuantityItem"; labelStyleName: "text14HelveticaNormal"
            textStyleName: "text15HelveticaBold"
        }
        Item { width: 1; height: 14 }
        LabelledTextInput {
            anchors.left: parent.left
            width: 160; height: 40; displayLabel: "Qty"; labelPlacement: "left"; displayText: "1"
            styleName: "productListQuantityItem"; labelStyleName: "text14HelveticaNormal"
            textStyleName: "text15HelveticaBold"
        }
        IconNumberField { anchors.left: parent.left; width: 220; height: 40; displayText: "12345"; textStyleName: "text15HelveticaNormal" }
        Row {
            anchors.left: parent.left; spacing: 12
            NumberTextInput { objectName: "framed"; displayText: "0"; textStyleName: "text15HelveticaBold"; styleName: "productListQuantityItem" }
            LabelInput { width: 80; height: 40; displayText: "42"; verticalAlignment: Text.AlignVCenter; styleName: "text15HelveticaNormal" }
        }
    }
    OverlayHost { anchors.fill: parent }
}
)";
} // namespace

// A page of the text and number inputs in both directions, with the number pad up, written as
// PNG files for review under <build>/screenshots.
class tst_InputsGallery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_storage = std::make_unique<TempAppStorage>(); }
    void cleanup()
    {
        m_view.reset();
        m_storage.reset();
    }
    void gallery_data();
    void gallery();

private:
    void show(QSize size);
    void save(const QString& name);

    std::unique_ptr<TempAppStorage> m_storage;
    // Declared ahead of m_context, which is built from it: members are made in this order and
    // destroyed in reverse.
    EventBus m_bus;
    Context m_context{m_bus};
    std::unique_ptr<QQuickView> m_view;
};

void tst_InputsGallery::show(QSize size)
{
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Attached before the page is created, so that the context is on the engine when the page's
    // first bindings run.
    m_context.attach(m_view->engine());
    QQmlComponent component(m_view->engine());
    component.setData(galleryPage, QUrl(QStringLiteral("qrc:/tests/InputsGallery.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    m_view->setContent(QUrl(), nullptr, root);
    // Lets the window's size win over the 360 by 640 written in the page, as the landscape row
    // needs.
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(size);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

// Writes one picture; the name "rtl" gives inputs_rtl.png. A window that cannot be grabbed yields
// a null image and fails the check.
void tst_InputsGallery::save(const QString& name)
{
    QVERIFY(waitUntilSettled(m_view.get()));
    const QImage shot = m_view->grabWindow();
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(screenshotPath(QStringLiteral("inputs_") + name + QStringLiteral(".png"))));
}

void tst_InputsGallery::gallery_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QSize>("size");
    // Part of the file name, so two rows with the same name would overwrite each other's pictures.
    QTest::addColumn<QString>("name");
    QTest::newRow("left to right") << false << QSize(360, 640) << "ltr";
    QTest::newRow("right to left") << true << QSize(360, 640) << "rtl";
    QTest::newRow("right to left, landscape") << true << QSize(640, 360) << "rtl_landscape";
}

void tst_InputsGallery::gallery()
{
    QFETCH(bool, rtl);
    QFETCH(QSize, size);
    QFETCH(QString, name);
    // Set before the page is built, and by each row for itself, since the flag is shared by the
    // whole process.
    AppConstants::setIS_RTL(rtl);
    show(size);
    save(name);

    // The pad opened from the first quantity box, with one digit typed.
    auto* quantity = m_view->rootObject()->findChild<QQuickItem*>("quantity");
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, sceneCentre(quantity));
    QVERIFY(AppConstants::isNumKeyPadOpen());
    // The pad's grid places its keys when the window next polishes: once placed, the "1" key
    // leads the bottom rows on the left in either direction.
    const int keyHeight = size.width() > size.height() ? 40 : 54;
    const int rows = size.width() > size.height() ? 2 : 4;
    const int keyWidth = size.width() / (rows == 2 ? 6 : 3);
    // Counted up from the bottom edge: at 360 x 640 four rows of 54 put the first key's centre at
    // (60, 451), at 640 x 360 two rows of 40 put it at (53, 300).
    const QPoint firstKey(keyWidth / 2, size.height() - rows * keyHeight + keyHeight / 2);
    QVERIFY(waitUntilSettled(m_view.get()));
    const QQuickItem* one = findItemNamed(m_view->contentItem(), QStringLiteral("key_1"));
    QVERIFY(one);
    // Proves that the computed point really lies on the "1", so a wrong row or column shows here
    // and not as a wrong digit below.
    QVERIFY(one->contains(one->mapFromScene(firstKey)));
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, firstKey);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, firstKey);
    // The box held 2; the first digit typed replaces that instead of making 21.
    QCOMPARE(quantity->property("displayText").toString(), QStringLiteral("1"));
    save(name + QStringLiteral("_keypad"));
}

QTEST_MAIN(tst_InputsGallery)
#include "tst_InputsGallery.moc"
