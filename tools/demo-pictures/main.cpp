// Draws the demonstration's packaged pictures from its packaged answers: each market's
// brochure pages, every product's pictures, and the other pictures the answers name; and
// writes what each picture was drawn from (its texts as drawn, its products, its colours) to
// an inputs file. With --inputs-only it draws nothing and writes only the inputs file, which
// the fonts and the PNG encoder of the machine do not change.
// Usage: bexa_demo_pictures [--inputs-only] <assets folder> <inputs file>
#include "Market.h"
#include "PageDrawer.h"
#include "PlainPictures.h"
#include "ProductArt.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <utility>

namespace {
const QList<int> PRODUCT_WIDTHS{240, 700};
const QSize SPREAD_SMALL(116, 79);

// Raised whenever a change of this tool draws an input differently, so that the committed
// pictures no longer agree with their inputs until they are drawn again.
constexpr int DRAWING_REVISION = 6;

QString g_assets;
bool g_inputsOnly = false;
QHash<QString, QByteArray> g_written;
QJsonObject g_inputs;

QByteArray fingerprint(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    return QCryptographicHash::hash(QByteArrayView(pixels.constBits(), pixels.sizeInBytes()),
                                    QCryptographicHash::Sha1);
}

void save(const QString& packaged, const QJsonObject& inputs, const std::function<QImage()>& draw)
{
    // Only below assets/images: a picture address of the answers never writes elsewhere.
    if (!packaged.startsWith(u"assets/images/") || QDir::cleanPath(packaged) != packaged)
        throw std::runtime_error("not a packaged picture path: " + packaged.toStdString());
    // The first answer naming a picture gives its inputs; any other draws it alike (below).
    if (!g_inputs.contains(packaged))
        g_inputs.insert(packaged, inputs);
    if (g_inputsOnly) {
        if (!QFileInfo(g_assets + packaged.mid(6)).isFile())
            throw std::runtime_error("a picture the answers name is missing: " +
                                     packaged.toStdString());
        return;
    }
    const QImage image = draw();
    // Two markets or languages naming one picture must draw it alike, else one of them would
    // show the other's words.
    const QByteArray drawn = fingerprint(image);
    if (const auto earlier = g_written.constFind(packaged); earlier != g_written.cend()) {
        if (*earlier != drawn)
            throw std::runtime_error("drawn differently by two answers: " + packaged.toStdString());
        return;
    }
    const QString path = g_assets + packaged.mid(6);
    QDir().mkpath(QFileInfo(path).path());
    // Highest compression: the pictures are committed and packaged into the app.
    if (!image.save(path, "PNG", 0))
        throw std::runtime_error("cannot write " + path.toStdString());
    g_written.insert(packaged, drawn);
}

void saveBoth(const QJsonObject& inputs, const std::function<QImage()>& draw,
              const QJsonValue& urls, QSize small)
{
    const QString large = urls[u"large"].toString();
    QImage drawn;
    save(large, inputs, [&] { return drawn = draw(); });
    save(urls[u"small"].toString(),
         {{"scaledFrom", large}, {"size", QJsonArray{small.width(), small.height()}}}, [&] {
             return (drawn.isNull() ? draw() : drawn)
                 .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
         });
}

// The packaged answers; with shared, only those all markets share.
QList<QJsonObject> answers(bool shared)
{
    QList<QJsonObject> answers;
    QStringList paths;
    const auto below = shared ? QDirIterator::NoIteratorFlags : QDirIterator::Subdirectories;
    for (QDirIterator it(g_assets + "/json", {"*.json"}, QDir::Files, below); it.hasNext();)
        paths << it.next();
    paths.sort();
    for (const QString& path : paths)
        answers << Market::read(path);
    return answers;
}

QString textOf(const QJsonValue& value)
{
    return value.isDouble() ? QString::number(value.toDouble(), 'f', 0) : value.toString();
}

// Calls visit for every object at any depth of the answers.
template <typename Visit>
void eachObject(const QJsonValue& value, Visit&& visit)
{
    if (value.isArray()) {
        for (const QJsonValue& entry : value.toArray())
            eachObject(entry, visit);
        return;
    }
    if (!value.isObject())
        return;
    visit(value.toObject());
    for (const QJsonValue& member : value.toObject())
        eachObject(member, visit);
}

QString nameOf(const QJsonObject& object)
{
    for (const char* key : {"lineNrNm", "name", "offrNm", "offrDescTxt", "lineNrDesc"}) {
        if (const QString name = object[QLatin1String(key)].toString(); !name.isEmpty())
            return name;
    }
    if (const QString local = object[u"lclLineNrLang"][0][u"lineNrNm"].toString(); !local.isEmpty())
        return local;
    return object[u"offerItemLanguage"][0][u"lineDescTxt"].toString();
}

QString numberOf(const QJsonObject& object)
{
    return textOf(object.contains("lineNr") ? object[u"lineNr"] : object[u"productId"]);
}

// The names all markets share choose the drawings; the markets' own are in their languages.
QHash<QString, QString> englishNames()
{
    QHash<QString, QString> names;
    for (const QJsonObject& answer : answers(true)) {
        eachObject(answer, [&](const QJsonObject& object) {
            const QString number = numberOf(object);
            const QString name = nameOf(object);
            if (!number.isEmpty() && !name.isEmpty())
                names.insert(number, name);
            // A line's substitute is named beside the line it stands in for.
            const QString substitute = textOf(object[u"substituteLineNr"]);
            const QString substituteName = object[u"substituteLineNrDesc"].toString();
            if (!substitute.isEmpty() && !substituteName.isEmpty())
                names.insert(substitute, substituteName);
        });
    }
    return names;
}

// The English names the shared answers give the deals, by deal id.
QHash<QString, QString> dealNames()
{
    QHash<QString, QString> names;
    for (const QJsonObject& answer : answers(true)) {
        eachObject(answer, [&](const QJsonObject& object) {
            const QString name = object[u"ProductName"].toString();
            if (object.contains(u"DealId") && !name.isEmpty())
                names.insert(QString::number(object[u"DealId"].toInteger()), name);
        });
    }
    return names;
}

// The product types (categories) the shared answers give, by product number.
QHash<QString, QString> categories()
{
    QHash<QString, QString> types;
    for (const QJsonObject& answer : answers(true)) {
        eachObject(answer, [&](const QJsonObject& object) {
            const QString number = numberOf(object);
            const QString type = object[u"prodTyp"].toString();
            if (!number.isEmpty() && !type.isEmpty())
                types.insert(number, type);
        });
    }
    return types;
}

int colourOf(const QString& path)
{
    int sum = 0;
    for (QChar c : QFileInfo(path).baseName())
        sum += c.unicode();
    return sum;
}

// Every market and language the packaged market list offers, as market code and language code.
QList<std::pair<QString, QString>> marketLanguages()
{
    QList<std::pair<QString, QString>> pairs;
    const QJsonObject list = Market::read(g_assets + "/json/getMarketsList.json");
    for (const QJsonValue& region : list[u"getMarketsListResp"][u"regions"].toArray()) {
        for (const QJsonValue& country : region[u"countries"].toArray()) {
            const QJsonValue languages = country[u"languages"];
            const QJsonArray entries =
                languages.isArray() ? languages.toArray() : QJsonArray{languages};
            for (const QJsonValue& entry : entries)
                pairs.append({entry[u"mrktCd"].toString(), entry[u"langCd"].toString()});
        }
    }
    if (pairs.isEmpty())
        throw std::runtime_error("the packaged market list names no market");
    return pairs;
}

void drawMarket(const QString& code, const QString& language, const QHash<QString, QString>& names)
{
    const Market market(g_assets, code, language);
    const PageDrawer drawer(market, names);
    int index = 0;
    for (const auto& value : market.spreads()) {
        const QJsonObject spread = value.toObject();
        if (spread[u"type"].toString() != u"inner")
            continue;
        const QJsonObject urls{{"large", spread[u"images"][u"large"][u"url"]},
                               {"small", spread[u"images"][u"small"][u"url"]}};
        ++index;
        saveBoth(
            drawer.spreadInputs(spread, index), [&] { return drawer.spread(spread, index); }, urls,
            SPREAD_SMALL);
    }
    const QSize halfSmall(SPREAD_SMALL.width() / 2, SPREAD_SMALL.height());
    for (const auto& value : market.brochures()) {
        const QJsonObject brochure = value.toObject();
        const int colour = colourOf(brochure[u"coverPage"][u"large"].toString());
        saveBoth(
            drawer.coverInputs(brochure, colour), [&] { return drawer.cover(brochure, colour); },
            brochure[u"coverPage"], halfSmall);
        saveBoth(
            drawer.backInputs(brochure, colour), [&] { return drawer.back(brochure, colour); },
            brochure[u"backPage"], halfSmall);
    }
}

// Every product number with a picture number (its FSC) in the answers gets its pictures at
// the widths the screens ask for: "assets/images/products/<FSC>_<width>.png". One picture
// number stands for one product: two products naming it would show one of them as the other.
void drawProducts(const QList<QJsonObject>& answers, const QHash<QString, QString>& names)
{
    QMap<QString, QString> numbers;
    for (const QJsonObject& answer : answers) {
        eachObject(answer, [&](const QJsonObject& object) {
            for (const char* key : {"itemFscNr", "itemFscNumber", "fSC"}) {
                const QString fsc = textOf(object[QLatin1String(key)]);
                const QString number = numberOf(object);
                if (fsc.isEmpty() || number.isEmpty())
                    continue;
                if (const QString earlier = numbers.value(fsc, number); earlier != number)
                    throw std::runtime_error("picture number " + fsc.toStdString() +
                                             " named for products " + earlier.toStdString() +
                                             " and " + number.toStdString());
                numbers.insert(fsc, number);
            }
        });
    }
    const QHash<QString, QString> types = categories();
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it) {
        const ProductArt art(it.value(), names.value(it.value()), types.value(it.value()));
        for (int width : PRODUCT_WIDTHS) {
            const QJsonObject inputs{{"drawing", "product"},
                                     {"width", width},
                                     {"art", QJsonArray{it.value(), names.value(it.value())}},
                                     {"kind", ProductArt::kindName(art.kind())}};
            save(QStringLiteral("assets/images/products/%1_%2.png").arg(it.key()).arg(width),
                 inputs, [&] { return art.picture(width); });
        }
    }
}
// The other packaged pictures the answers name, each drawn from the record naming it.
void drawNamedPictures(const QList<QJsonObject>& answers, const QHash<QString, QString>& names)
{
    const PlainPictures pictures(names, dealNames());
    for (const QJsonObject& answer : answers) {
        eachObject(answer, [&](const QJsonObject& object) {
            for (auto it = object.begin(); it != object.end(); ++it) {
                const QString path = it.value().toString();
                if (!path.startsWith(u"assets/images/") || !path.endsWith(u".png"))
                    continue;
                const QJsonObject inputs = pictures.inputsForField(it.key(), object);
                if (!inputs.isEmpty())
                    save(path, inputs, [&] { return pictures.forField(it.key(), object); });
            }
        });
    }
}
void writeInputs(const QString& path, const QHash<QString, QString>& names)
{
    QJsonObject shared;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        shared.insert(it.key(), it.value());
    const QJsonObject all{
        {"drawingRevision", DRAWING_REVISION}, {"englishNames", shared}, {"pictures", g_inputs}};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(all).toJson()) < 0 ||
        !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    g_inputsOnly = arguments.removeAll(QStringLiteral("--inputs-only")) > 0;
    if (arguments.size() != 2) {
        std::fputs("usage: bexa_demo_pictures [--inputs-only] <assets folder> <inputs file>\n",
                   stderr);
        return 2;
    }
    g_assets = QDir(arguments[0]).absolutePath();
    try {
        const QHash<QString, QString> names = englishNames();
        for (const auto& [code, language] : marketLanguages())
            drawMarket(code, language, names);
        const QList<QJsonObject> all = answers(false);
        drawProducts(all, names);
        drawNamedPictures(all, names);
        writeInputs(arguments[1], names);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bexa_demo_pictures: %s\n", failure.what());
        return 1;
    }
    std::printf("%lld pictures written, inputs of %lld\n", qlonglong(g_written.size()),
                qlonglong(g_inputs.size()));
    return 0;
}
