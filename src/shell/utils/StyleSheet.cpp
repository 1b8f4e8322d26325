/*
 * Answers style lookups from a JSON sheet that is read on the first lookup. A lookup asks layers
 * for the sections in force, walks from the class through its bases to "global", and returns the
 * first value found; image, color, number and font convert that value. Results are not cached.
 * Changes of direction, language, density or sheet go through bump, whose revision makes QML
 * bindings look again.
 */
#include "StyleSheet.h"

#include "core/constants/AppConstants.h"
#include "core/storage/Assets.h"
#include "FontRegistry.h"

#include <QDebug>
#include <QJSEngine>
#include <QJsonDocument>

namespace {
const QString sheetPath = QStringLiteral("assets/styles/styles.json");
const QString extendsKey = QStringLiteral("extends");
// Bounds the walk through base classes: two classes that extend each other end after 16 steps with
// no value instead of looping forever.
constexpr int maxInheritance = 16;

QUrl packagedUrl(const QString& path)
{
    const QString where = Assets::location(path);
    if (where.isEmpty())
        return {};
    return where.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + where)
                                              : QUrl::fromLocalFile(where);
}
} // namespace

StyleSheet::StyleSheet()
{
    connect(AppConstants::instance(), &AppConstants::layoutDirectionChanged, this,
            &StyleSheet::bump);
    // A language of another script can change the faces the text styles resolve to.
    connect(AppConstants::instance(), &AppConstants::selectedCodesChanged, this, &StyleSheet::bump);
}

StyleSheet* StyleSheet::instance()
{
    static StyleSheet* const theInstance = new StyleSheet;
    return theInstance;
}

StyleSheet* StyleSheet::create(QQmlEngine*, QJSEngine*)
{
    // The instance is shared with C++ callers, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void StyleSheet::setDensityClass(int densityClass)
{
    if (m_densityClass == densityClass)
        return;
    m_densityClass = densityClass;
    bump();
}

double StyleSheet::scaleFactor() const
{
    return number(GLOBAL, QStringLiteral("scaleFactor"), 1);
}

void StyleSheet::load(const QJsonObject& sheet)
{
    m_sheet = sheet;
    // Marking the sheet as loaded keeps the first lookup from replacing it with the packaged one.
    m_loaded = true;
    bump();
}

void StyleSheet::ensureLoaded() const
{
    if (m_loaded)
        return;
    // Set before reading, so a missing or broken sheet is reported once and then stays empty;
    // lookups fall back to their defaults.
    m_loaded = true;
    QByteArray bytes;
    QJsonParseError error{};
    const QJsonDocument document =
        Assets::read(sheetPath, &bytes) ? QJsonDocument::fromJson(bytes, &error) : QJsonDocument();
    if (!document.isObject())
        qWarning().noquote() << "StyleSheet: cannot read" << sheetPath << error.errorString();
    m_sheet = document.object();
}

QList<QJsonObject> StyleSheet::layers() const
{
    ensureLoaded();
    QList<QJsonObject> result;
    // The order is the priority, as lookups take the first match: right-to-left, then density,
    // then the base classes. An absent section becomes an empty object and matches nothing.
    if (AppConstants::IS_RTL())
        result << m_sheet.value(QStringLiteral("rtl")).toObject();
    result << m_sheet.value(QStringLiteral("density"))
                  .toObject()
                  .value(QString::number(m_densityClass))
                  .toObject();
    result << m_sheet.value(QStringLiteral("classes")).toObject();
    return result;
}

bool StyleSheet::hasClass(const QString& className) const
{
    // A well-formed text style name counts as a class even when the sheet has no entry for it.
    if (TextStyle::parse(className))
        return true;
    const QList<QJsonObject> all = layers();
    return std::any_of(all.cbegin(), all.cend(),
                       [&](const QJsonObject& layer) { return layer.contains(className); });
}

QVariant StyleSheet::style(const QString& className, const QString& name) const
{
    const QList<QJsonObject> all = layers();
    QString current = className;
    for (int depth = 0; depth < maxInheritance && !current.isEmpty(); ++depth) {
        QString base;
        // The layers are searched for one class before its base is tried, so a plain value of the
        // class wins over a density value of its base. The base comes from the first layer that
        // names one.
        for (const QJsonObject& layer : all) {
            const QJsonObject cls = layer.value(current).toObject();
            if (cls.contains(name))
                return cls.value(name).toVariant();
            if (base.isEmpty())
                base = cls.value(extendsKey).toString();
        }
        // "global" ends the chain; without this it would be looked up again as its own base.
        if (current == GLOBAL)
            break;
        current = base.isEmpty() ? GLOBAL : base;
    }
    return {};
}

QUrl StyleSheet::image(const QString& className, const QString& name) const
{
    const QString path = style(className, name).toString();
    return path.isEmpty() ? QUrl() : packagedUrl(QStringLiteral("assets/") + path);
}

QColor StyleSheet::color(const QString& className, const QString& name,
                         const QColor& fallback) const
{
    const QVariant value = style(className, name);
    // A JSON number is read as 0xRRGGBB, so 16711680 is red; fromRgb ignores any alpha bits and
    // gives an opaque colour. A string goes through QColor's own parsing, and a missing style ends
    // as the fallback.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong)
        return QColor::fromRgb(QRgb(value.toLongLong()));
    const QColor parsed(value.toString());
    return parsed.isValid() ? parsed : fallback;
}

double StyleSheet::number(const QString& className, const QString& name, double fallback) const
{
    bool ok = false;
    const double value = style(className, name).toDouble(&ok);
    return ok ? value : fallback;
}

QFont StyleSheet::font(const QString& textStyle, const QString& family) const
{
    const TextStyle parsed =
        TextStyle::parse(textStyle).value_or(TextStyle{15, QStringLiteral("Helvetica")});
    // A "fontSize" in the sheet wins over the size in the name. With neither, 15 is used; a scale
    // factor of 2 turns that into 30.
    const double size = number(textStyle, QStringLiteral("fontSize"), parsed.size);
    return FontRegistry::font(family.isEmpty() ? parsed.family : family, size * scaleFactor(),
                              parsed.bold, parsed.italic);
}

void StyleSheet::bump()
{
    ++m_revision;
    Q_EMIT revisionChanged();
}
