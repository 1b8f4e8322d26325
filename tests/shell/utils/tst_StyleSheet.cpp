/*
 * Tests style lookups on the shared StyleSheet, once with a small sheet written in the test and
 * otherwise with the packaged one, and scans the QML sources for pictures that the package lacks.
 * The sheet and AppConstants are shared by the whole process, so a change made in one test would
 * reach the next. cleanup() therefore loads the packaged sheet again and resets the density and
 * the selected codes after each data row.
 */
#include "core/constants/AppConstants.h"
#include "core/storage/Assets.h"
#include "shell/utils/StyleSheet.h"
#include "shell/utils/TextStyle.h"
#include "support/TempAppStorage.h"

#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

namespace {
// The style names a screen's QML asks a picture of: StyleSheet.image("name"[, "property"]) and
// the styleName of a StyleableBitmapImage (its own, not a nested item's), as "name" or
// "name.property".
QStringList picturesNamedIn(const QString& text)
{
    QStringList named;
    // Just literal names match: image("logo", "source") gives "logo.source" and image("logo")
    // gives "logo", while a name held in a variable is passed over.
    static const QRegularExpression lookUp(
        QStringLiteral(R"re(StyleSheet\.image\("(\w+)"(?:\s*,\s*"(\w+)")?\))re"));
    for (const QRegularExpressionMatch& m : lookUp.globalMatch(text)) {
        const QString property = m.captured(2);
        named.append(m.captured(1) + (property.isEmpty() ? QString() : u'.' + property));
    }
    static const QRegularExpression image(QStringLiteral(R"(\bStyleableBitmapImage\s*\{)"));
    // There is no multiline option, so ^ matches at the start of the string alone. That is why the
    // text is split and each line tried by itself below.
    static const QRegularExpression styleName(QStringLiteral(R"re(^\s*styleName:\s*"(\w+)")re"));
    for (const QRegularExpressionMatch& m : image.globalMatch(text)) {
        // The match ends just past the opening brace, so the scan starts at depth 1 and stops when
        // the closing brace brings it to 0. Text is kept at depth 1 only: a nested "{" raises the
        // depth to 2 before the test, and its "}" returns to 1 but is left out by the second
        // condition. A nested image is still found, through a match of its own.
        int depth = 1;
        QString own;
        for (qsizetype i = m.capturedEnd(); i < text.size() && depth > 0; ++i) {
            const QChar c = text.at(i);
            depth += c == u'{' ? 1 : c == u'}' ? -1 : 0;
            if (depth == 1 && c != u'}')
                own.append(c);
        }
        for (const QString& line : own.split(u'\n')) {
            const QRegularExpressionMatch name = styleName.match(line);
            if (name.hasMatch())
                named.append(name.captured(1));
        }
    }
    return named;
}
} // namespace

// Style classes looked up by name: inheritance, density and right-to-left layers, pictures,
// text styles parsed from their names, and the free faces that stand in for the named fonts.
class tst_StyleSheet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void parsesTextStyleNames_data();
    void parsesTextStyleNames();
    void looksUpThroughLayersAndBases();
    void scaleFactorPerDensityClass_data();
    void scaleFactorPerDensityClass();
    void fontsUseTheStandInFaces_data();
    void fontsUseTheStandInFaces();
    void everyPictureTheScreensNameIsPackaged();

private:
    // Lives from init() to cleanup(), so each data row gets a new one.
    std::unique_ptr<TempAppStorage> m_storage;
};

void tst_StyleSheet::init()
{
    m_storage = std::make_unique<TempAppStorage>();
}

void tst_StyleSheet::cleanup()
{
    QByteArray packaged;
    // looksUpThroughLayersAndBases() replaces the shared sheet, so the packaged one has to be read
    // and loaded again.
    QVERIFY(Assets::read(QStringLiteral("assets/styles/styles.json"), &packaged));
    StyleSheet::instance()->load(QJsonDocument::fromJson(packaged).object());
    StyleSheet::instance()->setDensityClass(160);
    // Undoes the country and language that the font test selects.
    AppConstants::setSelectedCodes(QString(), QString());
    m_storage.reset();
}

void tst_StyleSheet::parsesTextStyleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    // The name is read as "text", size, family and variant: "text15HelveticaNormal" gives 15,
    // "Helvetica", not bold, not italic.
    QTest::newRow("helvetica normal")
        << "text15HelveticaNormal" << true << 15.0 << "Helvetica" << false << false;
    QTest::newRow("times italic bold")
        << "text16TimesItalicBold" << true << 16.0 << "Times" << true << true;
    // "Neue" belongs to the family and "Bold" alone to the variant, so the family must not be cut
    // at its second capital letter.
    QTest::newRow("helvetica neue bold")
        << "text15HelveticaNeueBold" << true << 15.0 << "HelveticaNeue" << true << false;
    QTest::newRow("times italic") << "text21TimesItalic" << true << 21.0 << "Times" << false
                                  << true;
    // The variant is required: a name that ends after the family is refused, not read as normal.
    QTest::newRow("no variant") << "text15Helvetica" << false << 0.0 << "" << false << false;
    QTest::newRow("not a text style") << "shadowImage" << false << 0.0 << "" << false << false;
}

void tst_StyleSheet::parsesTextStyleNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    const std::optional<TextStyle> style = TextStyle::parse(name);
    QCOMPARE(style.has_value(), valid);
    // A refused name has no TextStyle to read, so those rows end here.
    if (!valid)
        return;
    // QTEST compares with the column of that name in the current row, which is why these columns
    // are not fetched above.
    QTEST(style->size, "size");
    QTEST(style->family, "family");
    QTEST(style->bold, "bold");
    QTEST(style->italic, "italic");
}

void tst_StyleSheet::looksUpThroughLayersAndBases()
{
    StyleSheet& sheet = *StyleSheet::instance();
    // One value for each layer: "global" serves as the last resort, "icon" inherits from "base"
    // but has its own gap, density 320 changes that gap, and right-to-left changes the picture.
    sheet.load(QJsonDocument::fromJson(R"({
        "classes": {
            "global": { "scaleFactor": 1, "tint": "#112233" },
            "base": { "source": "images/common/shadow.svg", "gap": 4 },
            "icon": { "extends": "base", "gap": 6 }
        },
        "density": { "320": { "icon": { "gap": 12 } } },
        "rtl": { "icon": { "source": "images/splash/bexa_logo.svg" } }
    })")
                   .object());

    // The class's own gap of 6 wins over the 4 of its base.
    QCOMPARE(sheet.number(QStringLiteral("icon"), QStringLiteral("gap")), 6.0);
    // Neither "icon" nor "base" has a tint, so it comes from "global".
    QCOMPARE(sheet.color(QStringLiteral("icon"), QStringLiteral("tint")), QColor(0x112233));
    // Without a property name the picture is the "source", here inherited from "base", and its
    // path is placed under qrc:/assets/.
    QCOMPARE(sheet.image(QStringLiteral("icon")),
             QUrl(QStringLiteral("qrc:/assets/images/common/shadow.svg")));
    // A lookup that finds nothing does not fail: a picture gives an empty URL, and a number gives
    // the caller's default, here -1.
    QVERIFY(sheet.image(QStringLiteral("icon"), QStringLiteral("missing")).isEmpty());
    QVERIFY(!sheet.hasClass(QStringLiteral("nothing")));
    QCOMPARE(sheet.number(QStringLiteral("nothing"), QStringLiteral("gap"), -1), -1.0);

    sheet.setDensityClass(320);
    // The density layer wins over the class's own value, 12 instead of 6. The layer does not list
    // "base", which keeps its 4.
    QCOMPARE(sheet.number(QStringLiteral("icon"), QStringLiteral("gap")), 12.0);
    QCOMPARE(sheet.number(QStringLiteral("base"), QStringLiteral("gap")), 4.0);

    // The direction is set on AppConstants, not on the sheet, yet the sheet's revision must grow,
    // as its lookups now give other results.
    const int revision = sheet.revision();
    AppConstants::setIS_RTL(true);
    QVERIFY(sheet.revision() > revision);
    QCOMPARE(sheet.image(QStringLiteral("icon")),
             QUrl(QStringLiteral("qrc:/assets/images/splash/bexa_logo.svg")));
    // cleanup() has no call for this flag, so it is put back here; otherwise later tests could run
    // right-to-left.
    AppConstants::setIS_RTL(false);
}

void tst_StyleSheet::scaleFactorPerDensityClass_data()
{
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<double>("scale");
    // Each scale is the density class divided by 160, for example 240 / 160 = 1.5.
    QTest::newRow("160") << 160 << 1.0;
    QTest::newRow("240") << 240 << 1.5;
    QTest::newRow("320") << 320 << 2.0;
    QTest::newRow("480") << 480 << 3.0;
}

void tst_StyleSheet::scaleFactorPerDensityClass()
{
    QFETCH(int, densityClass);
    QFETCH(double, scale);
    StyleSheet::instance()->setDensityClass(densityClass);
    QCOMPARE(StyleSheet::instance()->scaleFactor(), scale);
}

// Every picture a screen names by its style is in the packaged style sheet and its file is
// packaged: a missing one draws an empty box where the screen shows an icon.
void tst_StyleSheet::everyPictureTheScreensNameIsPackaged()
{
    QByteArray packagedSheet;
    QVERIFY(Assets::read(QStringLiteral("assets/styles/styles.json"), &packagedSheet));
    StyleSheet& sheet = *StyleSheet::instance();
    sheet.load(QJsonDocument::fromJson(packagedSheet).object());
    QStringList missing;
    int checked = 0;
    // The QML is read from the source tree, so that folder must exist where the test runs.
    QDirIterator qml(QStringLiteral(BEXA_SOURCE_DIR "/src"), {QStringLiteral("*.qml")}, QDir::Files,
                     QDirIterator::Subdirectories);
    while (qml.hasNext()) {
        QFile file(qml.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Cuts off the source folder and the slash after it, so a report line starts with "src/".
        const QString path = file.fileName().mid(qstrlen(BEXA_SOURCE_DIR) + 1);
        for (const QString& name : picturesNamedIn(QString::fromUtf8(file.readAll()))) {
            ++checked;
            // "logo.source" splits into "logo" and "source". A plain "logo" leaves the property
            // empty, and image() is then called without one.
            const QString style = name.section(u'.', 0, 0);
            const QString property = name.section(u'.', 1);
            const QUrl picture =
                property.isEmpty() ? sheet.image(style) : sheet.image(style, property);
            // The sheet gives a packaged file's URL: "qrc:/assets/..." or a file of the assets
            // folder read instead.
            const QString shown =
                picture.isLocalFile() ? picture.toLocalFile() : u':' + picture.path();
            // QFile knows a packaged file as ":/assets/...", hence the colon put in front of the
            // URL's path. An empty URL would become a lone ":", so it is tested separately.
            if (picture.isEmpty() || !QFile::exists(shown))
                missing << path + QStringLiteral(": ") + name;
        }
    }
    // A wrong folder or a pattern that matches nothing would leave the list empty and let the test
    // pass, so more than 50 names must have been looked up.
    QVERIFY2(checked > 50, qPrintable(QString::number(checked)));
    // A picture named several times in one file gives the same line each time.
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
}

void tst_StyleSheet::fontsUseTheStandInFaces_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("language");

    // Pixel sizes are the style's size times 2, the scale of density 320: 16 gives 32 and 15 gives
    // 30.
    QTest::newRow("times") << "text16TimesItalicBold"
                           << ""
                           << "Liberation Serif" << 32 << true << true << "en";
    QTest::newRow("helvetica") << "text15HelveticaNormal"
                               << ""
                               << "Liberation Sans" << 30 << false << false << "en";
    // The Liberation faces write no Arabic: in Arabic both styles take the one face that does.
    QTest::newRow("times in arabic") << "text16TimesBold"
                                     << ""
                                     << "DejaVu Sans" << 32 << true << false << "ar";
    QTest::newRow("helvetica in arabic") << "text15HelveticaNormal"
                                         << ""
                                         << "DejaVu Sans" << 30 << false << false << "ar";
    // The named face decides the cut, not the style: "Normal" comes out bold and italic here, and
    // "Bold" comes out regular in the next row.
    QTest::newRow("thai face fixes the cut") << "text16TimesNormal"
                                             << "thai_garuda_bold_italic"
                                             << "Garuda" << 32 << true << true << "";
    QTest::newRow("thai regular") << "text12HelveticaBold"
                                  << "thai_garuda_regular"
                                  << "Garuda" << 24 << false << false << "";
    // Unlike the Thai faces, this name sets the face alone, so "Bold" in the style still counts.
    QTest::newRow("chinese keeps the style's weight")
        << "text14HelveticaBold"
        << "mingliu_regular"
        << "WenQuanYi Micro Hei" << 28 << true << false << "";
    QTest::newRow("georgian") << "text14TimesNormal"
                              << "sylfaen_regular"
                              << "BPG Serif GPL&GNU" << 28 << false << false << "";
}

void tst_StyleSheet::fontsUseTheStandInFaces()
{
    QFETCH(QString, style);
    QFETCH(QString, family);
    QFETCH(QString, face);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, language);
    // The country is the same for all rows; the language is what selects the Arabic face.
    AppConstants::setSelectedCodes(QStringLiteral("EG"), language);
    StyleSheet::instance()->setDensityClass(320);

    const QFont font = StyleSheet::instance()->font(style, family);
    QCOMPARE(font.family(), face);
    // QFont::family() repeats what was asked for, while QFontInfo tells which face was really
    // found. Without this check a face that is not installed could be replaced unnoticed.
    QCOMPARE(QFontInfo(font).family(), face);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
}

// Fonts need a GUI application, so the guiless main would not do here.
QTEST_MAIN(tst_StyleSheet)
#include "tst_StyleSheet.moc"
