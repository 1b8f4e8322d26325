#include "configuration/model/AppConfigModel.h"
#include "configuration/utils/AppConfigParser.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/storage/Assets.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/ShownImageSource.h"
#include "core/utils/Utils.h"
#include "support/DrawnPictures.h"
#include "support/PackagedServiceUrl.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QUrl>

#include <memory>
#include <utility>

// The demonstration shows pictures, not placeholders: every picture a packaged answer names,
// in every market, is a packaged file that loads where the screens look for it, and each
// product's hot-spot on its spread shows the product, and each back page the picks its heading
// names; and what is drawn into a brochure's pages reads as its market's screens write it.
class tst_PackagedPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyNamedPictureLoads_data();
    void everyNamedPictureLoads();
    void eachHotSpotShowsItsProduct_data();
    void eachHotSpotShowsItsProduct();
    void eachBackPageShowsItsPicks_data();
    void eachBackPageShowsItsPicks();
    void eachProductPictureDrawsItsProduct_data();
    void eachProductPictureDrawsItsProduct();
    void eachDealPictureDrawsItsProducts_data();
    void eachDealPictureDrawsItsProducts();
    void drawnPagesReadInTheMarketsDigits_data();
    void drawnPagesReadInTheMarketsDigits();
};

namespace {
// The widths the screens ask the product picture template for.
const QStringList PRODUCT_WIDTHS{"240", "700"};

QJsonObject readJson(const QString& path)
{
    QByteArray contents;
    return Assets::read(path, &contents) ? QJsonDocument::fromJson(contents).object()
                                         : QJsonObject();
}

// Every market and language of the packaged market list, as market code and language code.
QList<std::pair<QString, QString>> marketLanguages()
{
    QList<std::pair<QString, QString>> pairs;
    const QJsonObject list = readJson(QStringLiteral("assets/json/getMarketsList.json"));
    for (const QJsonValue& region : list["getMarketsListResp"]["regions"].toArray()) {
        for (const QJsonValue& country : region["countries"].toArray()) {
            const QJsonValue languages = country["languages"];
            const QJsonArray entries =
                languages.isArray() ? languages.toArray() : QJsonArray{languages};
            for (const QJsonValue& entry : entries)
                pairs.append({entry["mrktCd"].toString(), entry["langCd"].toString()});
        }
    }
    return pairs;
}

// Every packaged JSON answer by its packaged path.
QMap<QString, QJsonObject> packagedAnswers()
{
    QMap<QString, QJsonObject> answers;
    const QString root = Assets::location(QStringLiteral("assets/json"));
    for (QDirIterator it(root, {QStringLiteral("*.json")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = QStringLiteral("assets/json") + it.next().mid(root.size());
        answers.insert(path, readJson(path));
    }
    return answers;
}

template <typename Visit>
void eachRecord(const QJsonValue& value, Visit&& visit)
{
    if (value.isArray()) {
        for (const QJsonValue& entry : value.toArray())
            eachRecord(entry, visit);
        return;
    }
    if (!value.isObject())
        return;
    visit(value.toObject());
    for (const QJsonValue& member : value.toObject())
        eachRecord(member, visit);
}

// Every member of every object below the value, with its key.
template <typename Visit>
void eachMember(const QJsonValue& value, Visit&& visit)
{
    eachRecord(value, [&](const QJsonObject& record) {
        for (auto it = record.begin(); it != record.end(); ++it)
            visit(it.key(), it.value());
    });
}

// A value names a picture when it ends in a picture's file type; web pages, documents and
// services do not.
bool namesPicture(const QString& text)
{
    static const QRegularExpression picture(QStringLiteral("\\.(png|jpe?g|gif|svg|webp)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return picture.match(QUrl(text).path()).hasMatch() || picture.match(text).hasMatch();
}

QSet<QString> productPictureNumbers(const QMap<QString, QJsonObject>& answers)
{
    QSet<QString> numbers;
    for (const QJsonObject& answer : answers) {
        eachMember(answer, [&](const QString& key, const QJsonValue& value) {
            if (key == u"itemFscNr" || key == u"itemFscNumber" || key == u"fSC")
                numbers.insert(JsConv::toText(value));
        });
    }
    numbers.remove(QString());
    return numbers;
}

// The brochure list the market's shelf shows; its brochures fill the brochure data's
// placeholders.
QJsonArray brochuresOf(const QString& market)
{
    const QString own = "assets/json/markets/getBrochureList_" + market + ".json";
    const QString path = Assets::exists(own) ? own : "assets/json/getBrochureList.json";
    const QJsonObject list = readJson(path);
    return list["getBrochureListResp"]["brochureList"].toArray();
}

QString marketOf(const QString& path)
{
    const QString folder = QStringLiteral("assets/json/markets/");
    return path.startsWith(folder) ? path.mid(folder.size()).section(u'_', 1, 1).section(u'.', 0, 0)
                                   : QStringLiteral("UK");
}

// The addresses a named picture stands for: the template of product pictures for each
// product's picture number and width, a brochure's placeholders for each of its brochures.
QStringList expanded(const QString& address, const QString& file, const QSet<QString>& numbers)
{
    QStringList addresses;
    if (address.contains(u"<PRODUCT_FSC>")) {
        for (const QString& number : numbers) {
            for (const QString& width : PRODUCT_WIDTHS)
                addresses << QString(address)
                                 .replace(QStringLiteral("<PRODUCT_FSC>"), number)
                                 .replace(QStringLiteral("<WIDTH>"), width);
        }
        return addresses;
    }
    if (!address.contains(u"{{"))
        return {address};
    for (const QJsonValue& brochure : brochuresOf(marketOf(file))) {
        addresses << QString(address)
                         .replace(QStringLiteral("{{campaignYear}}"),
                                  JsConv::toText(brochure["campaignYear"]))
                         .replace(QStringLiteral("{{campaignNum}}"),
                                  JsConv::toText(brochure["campaignNum"]))
                         .replace(QStringLiteral("{{brochureNum}}"),
                                  JsConv::toText(brochure["brochureNum"]));
    }
    return addresses;
}

const char* const PICTURE_NUMBER_KEYS[] = {"itemFscNr", "itemFscNumber", "fSC"};

// A record's product name, in whichever field its answer gives it.
QString productNameOf(const QJsonObject& record)
{
    for (const char* key : {"lineNrNm", "lineNrDesc", "name", "lineDesc"}) {
        if (const QString name = record[QLatin1String(key)].toString(); !name.isEmpty())
            return name;
    }
    if (const QString local = record["lclLineNrLang"][0]["lineNrNm"].toString(); !local.isEmpty())
        return local;
    return record["offerItemLanguage"][0]["lineDescTxt"].toString();
}

QString productNumberOf(const QJsonObject& record)
{
    return JsConv::toText(record.contains("lineNr") ? record["lineNr"] : record["productId"]);
}

// The kind of thing a product is, read from its English name or else from its product type:
// what its picture has to show.
QString expectedKind(const QString& name, const QString& type)
{
    static const QList<std::pair<QString, QStringList>> kinds{
        {"brochure", {"brochure"}},
        {"forms", {"form"}},
        {"lipstick", {"lip"}},
        {"nail polish", {"polish", "enamel"}},
        {"tube", {"balm", "mascara", "gel"}},
        {"bottle",
         {"parfum", "perfume", "fragrance", "cologne", "mist", "lotion", "deodorant", "fluid"}},
        {"jar", {"cream", "mask"}},
        {"palette", {"shadow", "palette"}},
        {"bag", {"bag", "tote"}},
        {"box", {"set", "gift", "box", "kit"}},
    };
    for (const auto& [kind, words] : kinds) {
        for (const QString& word : words) {
            if (QRegularExpression("\\b" + word, QRegularExpression::CaseInsensitiveOption)
                    .match(name)
                    .hasMatch())
                return kind;
        }
    }
    if (type == u"BRCH")
        return QStringLiteral("brochure");
    if (type == u"SAAID" || type == u"STNRY")
        return QStringLiteral("forms");
    return {};
}

// The hue a shade named at a name's end ("Lipstick, coral") is drawn in, as a range of degrees;
// a range may pass 360.
std::optional<std::pair<int, int>> shadeHues(const QString& name)
{
    static const QHash<QString, std::pair<int, int>> hues{
        {"coral", {0, 20}},   {"ruby", {350, 362}}, {"rose", {338, 350}},
        {"plum", {285, 320}}, {"bronze", {22, 35}}, {"gold", {40, 55}}};
    const QString shade = name.section(QStringLiteral(", "), -1).trimmed().toLower();
    if (!name.contains(QStringLiteral(", ")) || !hues.contains(shade))
        return std::nullopt;
    return hues.value(shade);
}

// The share of the coloured pixels in an area of the picture, other than the page's own colour,
// whose hue lies in the range.
double shareOfHue(const QImage& image, std::pair<int, int> range, const QRect& area,
                  const QColor& page = {})
{
    int coloured = 0;
    int inRange = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            if (c == page || c.alpha() < 128 || c.hsvSaturationF() < 0.25 || c.valueF() < 0.2)
                continue;
            ++coloured;
            const int hue = c.hsvHue();
            inRange += (hue >= range.first && hue <= range.second) ||
                       (hue + 360 >= range.first && hue + 360 <= range.second);
        }
    }
    return coloured == 0 ? 0 : double(inRange) / coloured;
}

// The markets' own answers name their products in their languages; what a product is reads
// from the English name the shared answers give its number, else from its product type.
QHash<QString, QString> sharedEnglishNames(const QMap<QString, QJsonObject>& answers,
                                           QHash<QString, QString>* types)
{
    QHash<QString, QString> englishNames;
    for (auto answer = answers.cbegin(); answer != answers.cend(); ++answer) {
        if (answer.key().startsWith(u"assets/json/markets/"))
            continue;
        eachRecord(answer.value(), [&](const QJsonObject& record) {
            const QString number = productNumberOf(record);
            if (const QString name = productNameOf(record); !number.isEmpty() && !name.isEmpty())
                englishNames.insert(number, name);
            if (const QString type = record["prodTyp"].toString(); !type.isEmpty())
                types->insert(number, type);
        });
    }
    return englishNames;
}

QColor at(const QImage& image, qreal x, qreal y)
{
    return image.pixelColor(qBound(0, int(x), image.width() - 1),
                            qBound(0, int(y), image.height() - 1));
}
} // namespace

void tst_PackagedPictures::everyNamedPictureLoads_data()
{
    QTest::addColumn<QString>("address");
    const QMap<QString, QJsonObject> answers = packagedAnswers();
    QVERIFY(answers.size() > 50);
    const QSet<QString> numbers = productPictureNumbers(answers);
    QVERIFY(numbers.size() > 10);
    QMap<QString, QString> named;
    for (auto answer = answers.cbegin(); answer != answers.cend(); ++answer) {
        eachMember(answer.value(), [&](const QString& key, const QJsonValue& value) {
            const QString text = value.toString();
            // A video's thumbnail is named by the video's address.
            if (key == u"mediaUrl" && !namesPicture(text)) {
                if (const QString thumbnail = Utils::getVideoThumbnail(text, true);
                    !thumbnail.isEmpty())
                    named.insert(thumbnail, answer.key() + " video " + text);
                return;
            }
            if (!value.isString() || !(namesPicture(text) || text.contains(u"<PRODUCT_FSC>")))
                return;
            for (const QString& address : expanded(text, answer.key(), numbers))
                named.insert(address, answer.key() + " " + key);
        });
    }
    QVERIFY(named.size() > 100);
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        QTest::newRow(qPrintable(it.key() + " (" + it.value() + ")")) << it.key();
}

// A picture a screen shows goes through the screens' rule for outside pictures; in the
// demonstration it is a packaged file.
void tst_PackagedPictures::everyNamedPictureLoads()
{
    QFETCH(QString, address);
    QVERIFY2(Assets::isPackagedPath(address), "named by a web address, so offline it is missing");
    const QUrl shown(ShownImageSource::of(address));
    QVERIFY(shown.isValid() && !shown.isEmpty());
    const QString file = shown.scheme() == u"qrc" ? ":" + shown.path() : shown.toLocalFile();
    QCOMPARE(file, Assets::location(address));
    QImageReader reader(file);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QVERIFY(image.width() > 8 && image.height() > 8);
}

void tst_PackagedPictures::eachHotSpotShowsItsProduct_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRectF>("spot");
    const QList<std::pair<QString, QString>> markets = marketLanguages();
    QVERIFY(markets.size() > 6);
    for (const auto& [market, language] : markets) {
        const QJsonObject data =
            readJson(packagedServiceUrl(AppConstants::GET_BROCHURE_DATA, market, language));
        const QJsonArray spreads = data["getBrochureDataResp"]["brochureData"]["spreads"].toArray();
        QVERIFY(spreads.size() > 3);
        for (const QJsonValue& spread : spreads) {
            for (const QJsonValue& product : spread["products"].toArray()) {
                const QRectF spot(product["productXLoc"].toDouble(),
                                  product["productYLoc"].toDouble(), product["width"].toDouble(),
                                  product["height"].toDouble());
                QTest::newRow(qPrintable(market + " " + language + " " + product["id"].toString()))
                    << spread["images"]["large"]["url"].toString() << spot;
            }
        }
    }
}

// The page behind a hot-spot is a flat field; the product drawn there (its picture, name and
// price) covers most of the spot with other colours, the price on a line of its own.
void tst_PackagedPictures::eachHotSpotShowsItsProduct()
{
    QFETCH(QString, picture);
    QFETCH(QRectF, spot);
    const QImage image(Assets::location(picture));
    QVERIFY2(!image.isNull(), qPrintable(picture));
    QVERIFY(QRectF(image.rect()).contains(spot));
    const QColor page = at(image, spot.left() - 6, spot.center().y());
    int same = 0;
    QSet<QRgb> colours;
    const int steps = 40;
    for (int i = 1; i < steps; ++i) {
        for (int j = 1; j < steps; ++j) {
            const QColor c = at(image, spot.left() + spot.width() * i / steps,
                                spot.top() + spot.height() * j / steps);
            same += c == page;
            colours.insert(c.rgb());
        }
    }
    QVERIFY2(same < (steps - 1) * (steps - 1) / 10, "the spot shows the page's background");
    QVERIFY2(colours.size() >= 4, "the spot holds no drawing");
    // The price stands on the spot's last line in its own colour: no letter of the name (dark
    // grey) runs into it, however long the name.
    const QRectF priceLine(spot.left() + 14, spot.bottom() - 34, spot.width() - 28, 26);
    for (int y = int(priceLine.top()); y < int(priceLine.bottom()); ++y) {
        for (int x = int(priceLine.left()); x < int(priceLine.right()); ++x) {
            const QColor c = at(image, x, y);
            const bool nameInk =
                c.red() < 110 && qAbs(c.red() - c.green()) < 16 && qAbs(c.green() - c.blue()) < 16;
            QVERIFY2(
                !nameInk,
                qPrintable(QStringLiteral("the name runs into the price at %1,%2").arg(x).arg(y)));
        }
    }
}

void tst_PackagedPictures::eachBackPageShowsItsPicks_data()
{
    QTest::addColumn<QString>("picture");
    QSet<QString> seen;
    for (const auto& [market, language] : marketLanguages()) {
        const QJsonObject list = readJson(packagedServiceUrl("getBrochureList", market, language));
        for (const QJsonValue& brochure : list["getBrochureListResp"]["brochureList"].toArray()) {
            const QString back = brochure["backPage"]["large"].toString();
            if (!seen.contains(back))
                QTest::newRow(qPrintable(market + " " + language + " " + back)) << back;
            seen.insert(back);
        }
    }
    QVERIFY(seen.size() > 6);
}

// Below its heading the back page is no flat field: the products it picks stand there, drawn
// on their cards as on their pages.
void tst_PackagedPictures::eachBackPageShowsItsPicks()
{
    QFETCH(QString, picture);
    const QImage image(Assets::location(picture));
    QVERIFY2(!image.isNull(), qPrintable(picture));
    const QColor page = at(image, 5, 5);
    const QRectF picks(image.width() * 0.1, image.height() * 0.24, image.width() * 0.8,
                       image.height() * 0.5);
    int same = 0;
    QSet<QRgb> colours;
    const int steps = 40;
    for (int i = 1; i < steps; ++i) {
        for (int j = 1; j < steps; ++j) {
            const QColor c = at(image, picks.left() + picks.width() * i / steps,
                                picks.top() + picks.height() * j / steps);
            same += c == page;
            colours.insert(c.rgb());
        }
    }
    QVERIFY2(same < (steps - 1) * (steps - 1) / 4, "the picks show the page's background");
    QVERIFY2(colours.size() >= 8, "the picks hold no drawing");
    // A pick whose name gives its shade shows that shade somewhere among the picks.
    const QJsonObject drawn = drawn_pictures::all()[picture].toObject();
    for (const QJsonValue& pick : drawn["picks"].toArray()) {
        const QString name = pick["englishName"].toString();
        if (const auto hues = shadeHues(name))
            QVERIFY2(shareOfHue(image, *hues, picks.toRect(), page) > 0.02,
                     qPrintable(name + " is not drawn in its shade"));
    }
}

void tst_PackagedPictures::eachProductPictureDrawsItsProduct_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    const QMap<QString, QJsonObject> answers = packagedAnswers();
    QHash<QString, QString> types;
    const QHash<QString, QString> englishNames = sharedEnglishNames(answers, &types);
    int rows = 0;
    for (auto answer = answers.cbegin(); answer != answers.cend(); ++answer) {
        const bool shared = !answer.key().startsWith(u"assets/json/markets/");
        eachRecord(answer.value(), [&](const QJsonObject& record) {
            const QString number = productNumberOf(record);
            for (const char* key : PICTURE_NUMBER_KEYS) {
                const QString picture = JsConv::toText(record[QLatin1String(key)]);
                if (picture.isEmpty() || number.isEmpty())
                    continue;
                const QString own = productNameOf(record);
                const QString name = shared && !own.isEmpty() ? own : englishNames.value(number);
                const QString type = record["prodTyp"].toString(types.value(number));
                QTest::newRow(qPrintable(answer.key().section(u'/', -1) + " #" + number + " " +
                                         name + " picture " + picture))
                    << picture << number << name << type;
                ++rows;
            }
        });
    }
    QVERIFY(rows > 100);
}

// A picture number names one product, and its picture draws that product: a lipstick as a
// lipstick, a brochure pack as brochures, order forms as forms, in every market's answers.
void tst_PackagedPictures::eachProductPictureDrawsItsProduct()
{
    QFETCH(QString, picture);
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(QString, type);
    const QJsonObject& drawn = drawn_pictures::all();
    QVERIFY(!drawn.isEmpty());
    const QString kind = expectedKind(name, type);
    QVERIFY2(!kind.isEmpty(), "nothing tells what the product is");
    for (const QString& width : PRODUCT_WIDTHS) {
        const QJsonObject inputs =
            drawn["assets/images/products/" + picture + "_" + width + ".png"].toObject();
        QVERIFY2(!inputs.isEmpty(), "the picture was drawn from no answer");
        QCOMPARE(inputs["art"][0].toString(), number);
        QCOMPARE(inputs["kind"].toString(), kind);
        // A coral lipstick drawn blue reads as another product.
        if (const auto hues = shadeHues(name)) {
            const QImage image(
                Assets::location("assets/images/products/" + picture + "_" + width + ".png"));
            QVERIFY2(shareOfHue(image, *hues, image.rect()) > 0.5,
                     "the picture is not drawn in its shade");
        }
    }
}

void tst_PackagedPictures::eachDealPictureDrawsItsProducts_data()
{
    QTest::addColumn<QString>("picture");
    // The products the picture shows, as number and English name.
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("names");
    const QMap<QString, QJsonObject> answers = packagedAnswers();
    QHash<QString, QString> types;
    const QHash<QString, QString> englishNames = sharedEnglishNames(answers, &types);
    QHash<int, QString> dealNames;
    const QJsonObject shared = readJson(QStringLiteral("assets/json/getDeals.json"));
    for (const QJsonValue& deal : shared["getDealsResp"]["result"]["Deals"].toArray())
        dealNames.insert(deal["DealId"].toInt(), deal["ProductName"].toString());
    int rows = 0;
    for (const auto& [market, language] : marketLanguages()) {
        const QJsonObject deals =
            readJson(packagedServiceUrl(AppConstants::GET_DEALS, market, language));
        for (const QJsonValue& deal : deals["getDealsResp"]["result"]["Deals"].toArray()) {
            QStringList numbers;
            QStringList names;
            for (const QJsonValue& variant : deal["Variants"].toArray()) {
                if (numbers.size() == 3)
                    break;
                numbers << variant["LineNumber"].toString();
                names << englishNames.value(numbers.last());
            }
            if (numbers.isEmpty()) {
                numbers << QString::number(deal["DealId"].toInt());
                names << dealNames.value(deal["DealId"].toInt());
            }
            for (const char* field : {"Image", "PreviewImage"}) {
                const QString picture = deal[field].toString();
                if (picture.isEmpty())
                    continue;
                QTest::newRow(qPrintable(market + " " + language + " " + picture))
                    << picture << numbers << names;
                ++rows;
            }
        }
    }
    QVERIFY(rows > 20);
}

// A deal's picture draws what the deal sells: its first variants' products, each of its kind
// and in the shade its name ends with, or the deal's product itself; no placeholder.
void tst_PackagedPictures::eachDealPictureDrawsItsProducts()
{
    QFETCH(QString, picture);
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, names);
    const QJsonObject inputs = drawn_pictures::all()[picture].toObject();
    QVERIFY2(!inputs.isEmpty(), "the picture was drawn from no answer");
    QCOMPARE(inputs["drawing"].toString(), QString("deal"));
    const QJsonArray art = inputs["art"].toArray();
    QCOMPARE(art.size(), numbers.size());
    const QImage image(Assets::location(picture));
    QVERIFY(!image.isNull());
    for (int i = 0; i < numbers.size(); ++i) {
        QCOMPARE(art[i][0].toString(), numbers[i]);
        const QString kind = expectedKind(names[i], {});
        QVERIFY2(!kind.isEmpty(), qPrintable("nothing tells what " + names[i] + " is"));
        QCOMPARE(inputs["kinds"][i].toString(), kind);
        if (const auto hues = shadeHues(names[i]))
            QVERIFY2(shareOfHue(image, *hues, image.rect(), at(image, 1, 1)) > 0.05,
                     qPrintable(names[i] + " is not drawn in its shade"));
    }
}

void tst_PackagedPictures::drawnPagesReadInTheMarketsDigits_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QVariantMap>("prices");
    for (const auto& [market, language] : marketLanguages()) {
        QByteArray settings;
        QVERIFY(Assets::read(packagedServiceUrl(AppConstants::APP_CONFIG, market, language),
                             &settings));
        const QJsonObject data =
            readJson(packagedServiceUrl(AppConstants::GET_BROCHURE_DATA, market, language));
        QVariantMap prices;
        QStringList pictures;
        for (const QJsonValue& spread :
             data["getBrochureDataResp"]["brochureData"]["spreads"].toArray()) {
            for (const QJsonValue& product : spread["products"].toArray())
                prices.insert(product["productId"].toString(), product["price"].toString());
            if (spread["type"].toString() == u"inner")
                pictures << spread["images"]["large"]["url"].toString();
        }
        const QJsonObject list = readJson(packagedServiceUrl("getBrochureList", market, language));
        for (const QJsonValue& brochure : list["getBrochureListResp"]["brochureList"].toArray())
            pictures << brochure["coverPage"]["large"].toString()
                     << brochure["backPage"]["large"].toString();
        QVERIFY(pictures.size() > 4);
        for (const QString& picture : pictures)
            QTest::newRow(qPrintable(market + " " + language + " " + picture))
                << picture << settings << prices;
    }
}

// Every number drawn into a page, cover or back (prices, page numbers, the campaign and year)
// is in the numbering system the market's screens write, and every price reads as the screens
// show that product's price, with the market's currency.
void tst_PackagedPictures::drawnPagesReadInTheMarketsDigits()
{
    QFETCH(QString, picture);
    QFETCH(QByteArray, settings);
    QFETCH(QVariantMap, prices);
    const auto restore = qScopeGuard([] { AppConfigParser::pushFormatting(AppConfigVO()); });
    const AppConfigParser::Result market = AppConfigParser::parse(settings, nullptr, false);
    QVERIFY(market.ok());
    AppConfigParser::pushFormatting(market.settings);
    QVERIFY(!Utils::currencySymbol.isEmpty());
    const QJsonObject inputs = drawn_pictures::all()[picture].toObject();
    QVERIFY2(!inputs.isEmpty(), "the picture was drawn from no answer");
    const QStringList texts = drawn_pictures::textsOf(inputs);
    // Each drawing holds numbers: a page its prices and page numbers, a cover its campaign, a
    // back its picks' prices.
    QVERIFY2(drawn_pictures::holdsNumber(texts), "no number was drawn");
    const QStringList outside =
        drawn_pictures::outsideNumberingSystem(texts, MarketDigits::arabicIndic());
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u" | ")));
    const QString drawing = inputs["drawing"].toString();
    if (drawing == u"spread")
        QCOMPARE(inputs["pages"].toArray().size(), 2);
    for (const QJsonValue& product : inputs[drawing == u"back" ? "picks" : "products"].toArray()) {
        const QString number = product["number"].toString();
        QVERIFY2(prices.contains(number), qPrintable(number));
        const QString price = product["price"].toString();
        QVERIFY2(price.contains(Utils::currencySymbol), qPrintable(number + " " + price));
        QCOMPARE(price, Utils::getLocaleCurrency(prices[number].toDouble()));
    }
}

QTEST_MAIN(tst_PackagedPictures)
#include "tst_PackagedPictures.moc"
