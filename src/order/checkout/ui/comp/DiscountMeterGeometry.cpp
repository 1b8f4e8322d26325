/*
 * Turns a discount object and the sizes measured in QML into positions, visibility flags and texts
 * for the discount meters. The invokable methods that take data unwrap it with plain first,
 * because the static rules accept nothing but a map. For the level meter, levels settles the
 * totals and levelLayout places the parts from them. For the scale, QML calls scale for the labels
 * and then hands their widths to scaleMeter, which expects one width per label for the same limits
 * and content width. Numbers are read through member, and no state is kept between calls.
 */
#include "DiscountMeterGeometry.h"

#include "core/records/JsConv.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/PrintfFormatter.h"
#include "core/utils/Utils.h"

#include <QJSValue>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using G = DiscountMeterGeometry;

namespace {
// An absent value and 0 both give false, so callers need no separate check before they dereference
// a value that passed.
bool positive(const std::optional<double>& value)
{
    return value && *value > 0;
}

double orZero(const std::optional<double>& value)
{
    return value.value_or(0);
}

// A member as a placeholder takes it: a text as it came, a number in its shortest form.
std::optional<QString> plainText(const QVariant& data, const QString& name)
{
    // Absent data, an empty text and a value member rejects all end as nullopt, which is how texts
    // knows to leave a line out. A text is passed on unparsed, so the clamping of negatives in
    // member touches numeric members only.
    if (!G::hasData(data))
        return std::nullopt;
    const QVariant value = data.toMap().value(name);
    if (value.typeId() == QMetaType::QString)
        return value.toString().isEmpty() ? std::nullopt : std::optional(value.toString());
    const std::optional<double> number = G::member(data, name);
    if (!number)
        return std::nullopt;
    return JsConv::numberToText(*number);
}
// The amount still to sell written as the market writes money. A text that carries the currency
// sign around the placeholder as the money format writes it takes the money in place of both, so
// the sign shows once; an amount that is no number goes in as it came.
QString withAmountToSell(const QString& text, const QString& amount)
{
    const QString placeholder = QStringLiteral("{nxtAwardLvl}");
    // The parse accepts plain C notation: "50" or " 50.5 " becomes money, while "1,200" fails on
    // its group separator and is inserted through MarketDigits instead.
    bool isNumber = false;
    amount.trimmed().toDouble(&isNumber);
    const QString money = isNumber ? Utils::getLocaleCurrency(amount.trimmed()) : QString();
    if (money.isEmpty())
        return Utils::replaceString(text, placeholder, MarketDigits::decimals(amount));
    // Formatting the placeholder itself in place of an amount shows how the market would write it.
    // With a format that puts $ in front, the result is "${nxtAwardLvl}", which can then be
    // searched for in the text.
    const QString written = PrintfFormatter::format(
        Utils::currencyFormat, {0}, [&placeholder](const QString&) { return placeholder; });
    // A format that adds nothing around the amount yields the bare placeholder, and then there is
    // no sign to swallow. The same plain replacement is used when the text carries the sign in
    // some other layout.
    const bool signInText = written != placeholder && text.contains(written);
    return Utils::replaceString(text, signInText ? written : placeholder, money);
}

// What QML hands over: a script object arrives wrapped, not as a map.
QVariant plain(const QVariant& data)
{
    if (data.metaType() == QMetaType::fromType<QJSValue>())
        return data.value<QJSValue>().toVariant();
    return data;
}
} // namespace

// A script object still wrapped in a QJSValue fails this test, so it has to go through plain
// first.
bool G::hasData(const QVariant& data)
{
    return data.typeId() == QMetaType::QVariantMap;
}

std::optional<double> G::member(const QVariant& data, const QString& name)
{
    if (!hasData(data))
        return std::nullopt;
    const QVariant value = data.toMap().value(name);
    bool isNumber = false;
    double number = 0;
    if (value.typeId() == QMetaType::QString)
        number = value.toString().trimmed().toDouble(&isNumber);
    else if (value.typeId() != QMetaType::Bool && value.canConvert<double>() && !value.isNull())
        number = value.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        return std::nullopt;
    return std::max(number, 0.0);
}

// Picks the total that stands for a full bar from the highest usable threshold. With lvl2Min 500,
// lvl1Min 300 and lvlCur 200 the result is 200 of 500 with two levels shown; without lvl2Min it is
// 200 of 300 with one.
G::Levels G::levels(const QVariant& data)
{
    Levels levels;
    if (!hasData(data))
        return levels;
    levels.hasData = true;
    const std::optional<double> level2Min = member(data, QStringLiteral("lvl2Min"));
    const std::optional<double> level1Min = member(data, QStringLiteral("lvl1Min"));
    const std::optional<double> currentMin = member(data, QStringLiteral("lvlCurMin"));
    // Each threshold that is missing or not above 0 takes one level off the bar.
    if (positive(level2Min)) {
        levels.maxOrderTotal = *level2Min;
    } else if (positive(level1Min)) {
        levels.levelsShown = 1;
        levels.maxOrderTotal = *level1Min;
    } else {
        levels.levelsShown = 0;
        levels.maxOrderTotal = positive(currentMin) ? *currentMin : 0;
    }
    const std::optional<double> current = member(data, QStringLiteral("lvlCur"));
    if (current) {
        // With no threshold above 0 the order total becomes its own maximum: lvlCur 120 gives 120
        // of 120, a full bar without a next award.
        if (levels.maxOrderTotal == 0)
            levels.maxOrderTotal = *current;
        levels.currentOrderTotal = *current;
    }
    // The cap keeps the fill share in levelLayout at 1 or below when the order has passed the
    // highest threshold.
    levels.currentOrderTotal = std::min(levels.currentOrderTotal, levels.maxOrderTotal);
    return levels;
}

// Works in two stages: fill and arrow follow the money totals, the marks follow the percentages.
// Each early return leaves the remaining parts at their hidden defaults, so the order of the steps
// decides what still shows when data is incomplete.
G::LevelLayout G::levelLayout(const QVariant& data, const Levels& levels, const Widths& widths)
{
    LevelLayout layout;
    // Set ahead of the early returns and by the totals alone: equal totals mean that there is
    // nothing left to reach.
    layout.showNextAward = levels.hasData && levels.maxOrderTotal != levels.currentOrderTotal;
    if (!levels.hasData || (levels.maxOrderTotal == 0 && levels.currentOrderTotal == 0))
        return layout;
    const double bar = std::max(widths.bar, 0.0);
    layout.showFill = levels.maxOrderTotal > 0;
    // Totals of 200 out of 500 give a share of 0.4, so a bar 300 wide is filled to 120.
    const double share = layout.showFill ? levels.currentOrderTotal / levels.maxOrderTotal : 0;
    layout.fillWidth = bar * share;
    layout.fullyFilled = layout.showFill && share == 1;
    layout.showArrow = levels.currentOrderTotal > 0;
    // Centres the arrow on the fill and adds the inset to get from bar to meter coordinates. A
    // fill of 120 and an arrow of 20 give (120 - 20) / 2 + 15 = 65. The lower limit keeps the
    // arrow from starting left of the bar when the fill is narrower than the arrow.
    layout.arrowX = std::max(BAR_INSET, (layout.fillWidth - widths.arrow) / 2 + BAR_INSET);

    const double current = orZero(member(data, QStringLiteral("lvlCurPerc")));
    const double level1 = orZero(member(data, QStringLiteral("lvl1Perc")));
    const double level2 = orZero(member(data, QStringLiteral("lvl2Perc")));
    const double sum = current + level1 + level2;
    layout.showQualifying = member(data, QStringLiteral("lvlCur")).has_value();
    // Written as a negated comparison so that NaN is caught along with 0. Beyond this point the
    // divisions by sum are defined.
    if (!(sum > 0) || !std::isfinite(sum))
        return layout;
    layout.showLevel2Mark = levels.levelsShown == 2 && level2 != 0;
    layout.level2MarkRight = bar;
    layout.showLevel1Mark = member(data, QStringLiteral("lvl1Perc")).has_value() && level1 != 0;
    // Marks sit at cumulative percentages. With 20, 25 and 30 on a bar of 300, the level 1 mark
    // ends at 300 * 45 / 75 = 180. When level 1 is the last level shown, its mark goes to the
    // bar's end instead.
    layout.level1MarkRight = levels.levelsShown == 1 ? bar : bar * ((current + level1) / sum);
    layout.showCurrentMark = current != 0;
    // The mark's own width is subtracted so that it ends at its share of the bar, but its x never
    // drops below one mark width, even for a tiny percentage.
    layout.currentMarkX = std::max(bar * (current / sum) - widths.currentMark, widths.currentMark);
    return layout;
}

QStringList G::scaleLabels(int lower, int upper, int maxCount)
{
    QStringList labels;
    if (upper < lower)
        return labels;
    // Limits 20 and 42 give 22 / 5 + 1 = 5 labels, 20 to 40; the upper limit gets no label unless
    // a step lands on it. The subtraction is done in 64 bits because two extreme int limits would
    // overflow.
    const qint64 count = std::min<qint64>((qint64(upper) - lower) / SCALE_STEP + 1,
                                          std::clamp(maxCount, 0, MAX_SCALE_LABELS));
    for (qint64 i = 0; i < count; ++i)
        labels << MarketDigits::count(qint64(lower) + i * SCALE_STEP) + MarketDigits::percentSign();
    return labels;
}

int G::drawableLabels(double contentWidth)
{
    // The negated test also sends NaN to the single-label case.
    if (!(contentWidth >= MIN_LABEL_WIDTH))
        return 1;
    // The cap is applied while the value is still a double, since converting a huge or infinite
    // quotient to int would be undefined. A width of 250 allows 12 labels.
    return int(std::min(std::floor(contentWidth / MIN_LABEL_WIDTH), double(MAX_SCALE_LABELS)));
}

G::ScaleLayout G::scaleLayout(const QVariant& data, int lower, int upper, double contentWidth,
                              const QList<double>& labelWidths)
{
    ScaleLayout layout;
    const qsizetype levels = scaleLabels(lower, upper, drawableLabels(contentWidth)).size();
    // Widths measured for another set of labels cannot be matched to this scale, so the default
    // layout is returned rather than reading past the list.
    if (levels == 0 || labelWidths.size() != levels)
        return layout;
    const qint64 lastLabel = qint64(lower) + (levels - 1) * SCALE_STEP;
    // Decides which percentage fills the bar. For 20 to 42 with all five labels it is 42; if only
    // 20, 25 and 30 fit, it is 30, because another step would still have been within the limit.
    const double full = lastLabel + SCALE_STEP <= upper ? double(lastLabel) : double(upper);
    double total = 0;
    for (double width : labelWidths)
        total += width;
    // One gap goes before each label and one after the last. Five labels of 30 in a width of 300
    // leave 150 for six gaps, so 25 each; labels wider than the content give 0, not a negative
    // gap.
    layout.gap = std::max((contentWidth - total) / double(levels + 1), 0.0);
    const std::optional<double> current = member(data, QStringLiteral("lvlCurPerc"));
    if (!current || *current < lower)
        return layout;
    layout.showArrow = true;
    if (*current >= full) {
        layout.fillWidth = contentWidth;
        layout.fullyFilled = true;
    } else {
        const qsizetype step = std::clamp<qsizetype>(
            qsizetype(std::floor((*current - lower) / SCALE_STEP)), 0, levels - 1);
        double reached = 0;
        for (qsizetype i = 0; i <= step; ++i)
            reached += labelWidths.at(i);
        // The fill ends halfway into the gap after the last label reached. At 33 percent on the
        // scale above, step is 2, so three labels (90) and 3.5 gaps (87.5) give 177.5. The limit
        // matters when the labels alone exceed the content width.
        layout.fillWidth = std::min(reached + layout.gap * (double(step) + 1.5), contentWidth);
    }
    layout.arrowX = layout.fillWidth / 2;
    return layout;
}

G::Texts G::texts(const QVariant& data, const QString& nextSalesTarget,
                  const QString& qualifyingTotal)
{
    Texts texts;
    const std::optional<QString> toAchieve = plainText(data, QStringLiteral("lvl1ToAchieve"));
    const std::optional<QString> percent = plainText(data, QStringLiteral("lvl1Perc"));
    // Both values are required, so the line never appears with a placeholder left for a missing
    // amount or percentage.
    if (toAchieve && percent)
        texts.nextAward =
            Utils::replaceString(withAmountToSell(nextSalesTarget, *toAchieve),
                                 QStringLiteral("{nxtAwardPct}"), MarketDigits::of(*percent));
    const std::optional<QString> current = plainText(data, QStringLiteral("lvlCur"));
    if (!current)
        return texts;
    // An amount already written as money brings its own currency: the text's dollar sign before
    // the placeholder would show a second one.
    static const QRegularExpression plainNumber(QStringLiteral("^[-+]?[0-9.,\\s]*$"));
    const QString withSign = QStringLiteral("${lvlCur}");
    const bool money = !plainNumber.match(*current).hasMatch();
    const QString placeholder =
        money && qualifyingTotal.contains(withSign) ? withSign : QStringLiteral("{lvlCur}");
    texts.qualifying = Utils::replaceString(qualifyingTotal, placeholder, *current);
    return texts;
}

// The totals are computed once and shared with levelLayout, so the values and the geometry in the
// map agree. The keys are the names QML reads.
QVariantMap G::levelMeter(const QVariant& script, double barWidth, double currentMarkWidth,
                          double arrowWidth) const
{
    const QVariant data = plain(script);
    const Levels values = levels(data);
    const LevelLayout layout = levelLayout(data, values, {barWidth, currentMarkWidth, arrowWidth});
    return {{QStringLiteral("hasData"), values.hasData},
            {QStringLiteral("maxOrderTotal"), values.maxOrderTotal},
            {QStringLiteral("currentOrderTotal"), values.currentOrderTotal},
            {QStringLiteral("levelsShown"), values.levelsShown},
            {QStringLiteral("showFill"), layout.showFill},
            {QStringLiteral("fillWidth"), layout.fillWidth},
            {QStringLiteral("fullyFilled"), layout.fullyFilled},
            {QStringLiteral("showArrow"), layout.showArrow},
            {QStringLiteral("arrowX"), layout.arrowX},
            {QStringLiteral("showNextAward"), layout.showNextAward},
            {QStringLiteral("showCurrentMark"), layout.showCurrentMark},
            {QStringLiteral("currentMarkX"), layout.currentMarkX},
            {QStringLiteral("showLevel1Mark"), layout.showLevel1Mark},
            {QStringLiteral("level1MarkRight"), layout.level1MarkRight},
            {QStringLiteral("showLevel2Mark"), layout.showLevel2Mark},
            {QStringLiteral("level2MarkRight"), layout.level2MarkRight},
            {QStringLiteral("showQualifying"), layout.showQualifying}};
}

QStringList G::scale(int lower, int upper, double contentWidth) const
{
    return scaleLabels(lower, upper, drawableLabels(contentWidth));
}

QVariantMap G::scaleMeter(const QVariant& script, int lower, int upper, double contentWidth,
                          const QVariantList& labelWidths) const
{
    const QVariant data = plain(script);
    QList<double> widths;
    // An entry that does not convert counts as width 0 but still keeps its place, so the count
    // check in scaleLayout sees the full number of labels.
    for (const QVariant& width : labelWidths)
        widths << width.toDouble();
    const ScaleLayout layout = scaleLayout(data, lower, upper, contentWidth, widths);
    return {{QStringLiteral("gap"), layout.gap},
            {QStringLiteral("fillWidth"), layout.fillWidth},
            {QStringLiteral("fullyFilled"), layout.fullyFilled},
            {QStringLiteral("showArrow"), layout.showArrow},
            {QStringLiteral("arrowX"), layout.arrowX}};
}

QVariantMap G::meterTexts(const QVariant& script, const QString& nextSalesTarget,
                          const QString& qualifyingTotal) const
{
    const QVariant data = plain(script);
    const Texts lines = texts(data, nextSalesTarget, qualifyingTotal);
    // An absent percentage is written as 0 here; whether a mark is visible is decided by
    // levelLayout, not by its text.
    const auto mark = [&data](const QString& name) {
        return MarketDigits::of(JsConv::numberToText(orZero(member(data, name)))) +
               MarketDigits::percentSign();
    };
    return {{QStringLiteral("nextAward"), lines.nextAward},
            {QStringLiteral("qualifying"), lines.qualifying},
            {QStringLiteral("currentMark"), mark(QStringLiteral("lvlCurPerc"))},
            {QStringLiteral("level1Mark"), mark(QStringLiteral("lvl1Perc"))},
            {QStringLiteral("level2Mark"), mark(QStringLiteral("lvl2Perc"))}};
}
