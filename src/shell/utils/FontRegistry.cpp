/*
 * Turns a style's font name into a QFont of an installed family. face() looks the name up in a
 * fixed table, installedFamily() picks the first candidate that is installed and covers the
 * language's script, and font() adds size, weight and slant. Results are cached by name and
 * script, so a change of language resolves the name afresh.
 */
#include "FontRegistry.h"

#include "core/constants/AppConstants.h"

#include <QDebug>
#include <QFontDatabase>
#include <QHash>
#include <QLocale>

#include <cmath>

namespace {
const QString defaultFamily = QStringLiteral("DejaVu Sans");

// Families stand in order of preference, and each row needs at least one because installedFamily()
// reads the first. Empty optionals leave weight and slant to the style; thai_garuda_regular sets
// both to false, so it stays upright and regular even in a bold style.
const QHash<QString, FontRegistry::Face>& faces()
{
    const QStringList sans{QStringLiteral("Liberation Sans"), defaultFamily};
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    const QStringList thai{QStringLiteral("Garuda"), defaultFamily};
    static const QHash<QString, FontRegistry::Face> table{
        {QStringLiteral("Helvetica"), {sans, {}, {}}},
        {QStringLiteral("HelveticaNeue"), {sans, {}, {}}},
        {QStringLiteral("Helvetica Neue"), {sans, {}, {}}},
        {QStringLiteral("Times"), {serif, {}, {}}},
        {QStringLiteral("Roboto"), {QStringList{QStringLiteral("Roboto")} + sans, {}, {}}},
        {QStringLiteral("thai_garuda_regular"), {thai, false, false}},
        {QStringLiteral("thai_garuda_bold"), {thai, true, false}},
        {QStringLiteral("thai_garuda_italic"), {thai, false, true}},
        {QStringLiteral("thai_garuda_bold_italic"), {thai, true, true}},
        {QStringLiteral("sylfaen_regular"),
         {{QStringLiteral("BPG Serif GPL&GNU"), QStringLiteral("DejaVu Serif")}, {}, {}}},
        {QStringLiteral("mingliu_regular"),
         {{QStringLiteral("WenQuanYi Micro Hei"), defaultFamily}, {}, {}}},
    };
    return table;
}
} // namespace

FontRegistry::Face FontRegistry::face(const QString& name)
{
    // An unknown name is tried as a family itself, then the default.
    return faces().value(name, Face{{name, defaultFamily}, {}, {}});
}

QString FontRegistry::installedFamily(const QString& name)
{
    static QHash<QString, QString> resolved;
    const QFontDatabase::WritingSystem script = languageScript();
    const QString key = name + QLatin1Char('/') + QString::number(script);
    if (const auto found = resolved.constFind(key); found != resolved.cend())
        return *found;
    const QStringList installed = QFontDatabase::families(script);
    const Face wanted = face(name);
    QString family;
    for (const QString& candidate : wanted.families) {
        if (installed.contains(candidate, Qt::CaseInsensitive)) {
            family = candidate;
            break;
        }
    }
    // With a specific script the default family is used only if it covers that script, else the
    // first family that does. For Times in Arabic, if neither serif is listed but DejaVu Sans is,
    // the result is DejaVu Sans.
    if (family.isEmpty())
        family = script == QFontDatabase::Any || installed.contains(defaultFamily)
                     ? defaultFamily
                     : installed.value(0, defaultFamily);
    // Skipped for a specific script, where passing over the first choice is expected. The cache
    // above limits the warning to once per name.
    if (script == QFontDatabase::Any && family != wanted.families.constFirst())
        qWarning().noquote() << "FontRegistry: no face for" << name << "installed; using" << family;
    resolved.insert(key, family);
    return family;
}

QFontDatabase::WritingSystem FontRegistry::languageScript()
{
    switch (QLocale(AppConstants::selectedLanguageCode()).script()) {
    case QLocale::ArabicScript:
        return QFontDatabase::Arabic;
    case QLocale::HebrewScript:
        return QFontDatabase::Hebrew;
    default:
        return QFontDatabase::Any;
    }
}

QFont FontRegistry::font(const QString& name, double pixelSize, bool bold, bool italic)
{
    const Face wanted = face(name);
    QFont font(installedFamily(name));
    // Qt needs a pixel size above zero, so 0.3 becomes 1, while 12.5 rounds to 13.
    font.setPixelSize(qMax(1, int(std::lround(pixelSize))));
    font.setBold(wanted.bold.value_or(bold));
    font.setItalic(wanted.italic.value_or(italic));
    return font;
}
