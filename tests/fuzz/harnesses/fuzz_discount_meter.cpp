// The discount object of a pricing answer as the meters read it: the first line holds the
// dynamic meter's two limits, the rest the object's JSON. Whatever arrives, the parts stay
// inside the bar, no value is NaN or infinite and no scale label index runs past the last.
#include "fuzz/FuzzSupport.h"
#include "order/checkout/ui/comp/DiscountMeterGeometry.h"

#include <QJsonDocument>

#include <cmath>
#include <cstdlib>

namespace {
void require(bool condition)
{
    if (!condition)
        std::abort();
}

void requireWithin(double value, double width)
{
    require(std::isfinite(value) && value >= 0 && value <= width);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using G = DiscountMeterGeometry;
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const qsizetype lineEnd = bytes.indexOf('\n');
    const QList<QByteArray> limits = bytes.left(lineEnd < 0 ? 0 : lineEnd).split(' ');
    const int lower = std::clamp(limits.value(0).toInt(), -1000, 1000);
    const int upper = std::clamp(limits.value(1).toInt(), -1000, 1000);
    const QVariant discount =
        QJsonDocument::fromJson(lineEnd < 0 ? bytes : bytes.mid(lineEnd + 1)).toVariant();

    constexpr double width = 330;
    const G::Levels levels = G::levels(discount);
    const G::LevelLayout level = G::levelLayout(discount, levels, {width, 20, 10});
    require(levels.currentOrderTotal <= levels.maxOrderTotal);
    requireWithin(level.fillWidth, width);
    requireWithin(level.level1MarkRight, width);
    requireWithin(level.level2MarkRight, width);
    require(std::isfinite(level.currentMarkX) && std::isfinite(level.arrowX));

    const QStringList labels = G::scaleLabels(lower, upper);
    const G::ScaleLayout scale =
        G::scaleLayout(discount, lower, upper, width, QList<double>(labels.size(), 24));
    requireWithin(scale.fillWidth, width);
    require(std::isfinite(scale.gap) && std::isfinite(scale.arrowX));
    (void)G::texts(discount, QStringLiteral("{nxtAwardLvl} {nxtAwardPct}"),
                   QStringLiteral("{lvlCur}"));
    return 0;
}
