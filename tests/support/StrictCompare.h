/*
 * Compares two values by recursion and describes the first mismatch with the path that leads to
 * it. Both sides are made plain at each level, then compared by type, and lists and maps descend
 * into their elements with a longer path. The empty text means "same" throughout, so the first
 * non-empty answer goes straight up to the caller.
 */
#pragma once

#include "core/records/Records.h"

#include <QStringList>
#include <QVariant>

#include <cmath>

// Where two values first differ, more strictly than QVariant's ==: a null text apart from "",
// an integer apart from a real of the same value, NaN the same as NaN, records field by field
// (as plain maps). An empty text when they are the same.
namespace StrictCompare {
inline QString textDifference(const QString& a, const QString& b, const QString& path)
{
    // QString's == takes a null text and "" as equal, hence the separate look at isNull().
    if (a == b && a.isNull() == b.isNull())
        return {};
    const auto shown = [](const QString& text) {
        return text.isNull() ? QStringLiteral("<null>") : '"' + text + '"';
    };
    return path + QStringLiteral(": ") + shown(a) + QStringLiteral(" vs ") + shown(b);
}

inline QString difference(const QVariant& first, const QVariant& second, const QString& path = {})
{
    const QVariant a = Records::toPlain(first);
    const QVariant b = Records::toPlain(second);
    // Comes before the switch, so an int 1 against a double 1.0 is reported here, and below this
    // point a and b share one type.
    if (a.metaType() != b.metaType())
        return path + QStringLiteral(": a ") + a.metaType().name() + QStringLiteral(" vs a ") +
               b.metaType().name();
    switch (a.metaType().id()) {
    case QMetaType::QString:
        return textDifference(a.toString(), b.toString(), path);
    case QMetaType::Double: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        // NaN never equals itself, so two of them need their own test. 0.0 and -0.0 count as the
        // same.
        if (x == y || (std::isnan(x) && std::isnan(y)))
            return {};
        return path + QStringLiteral(": ") + QString::number(x) + QStringLiteral(" vs ") +
               QString::number(y);
    }
    // A string list is compared as a variant list, so its elements come back through the QString
    // case and null stays apart from "".
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        const QVariantList x = a.toList();
        const QVariantList y = b.toList();
        if (x.size() != y.size())
            return path + QStringLiteral(": %1 vs %2 items").arg(x.size()).arg(y.size());
        for (qsizetype i = 0; i < x.size(); ++i) {
            // The path grows with each level: a text in the third item of a list may read
            // ".items[2].name: "a" vs <null>".
            const QString found = difference(x[i], y[i], path + QStringLiteral("[%1]").arg(i));
            if (!found.isEmpty())
                return found;
        }
        return {};
    }
    case QMetaType::QVariantMap: {
        const QVariantMap x = a.toMap();
        const QVariantMap y = b.toMap();
        // A QVariantMap keeps its keys sorted, so insertion order makes no difference. Once the
        // keys match, y.value() below cannot stand in a default for a missing one.
        if (x.keys() != y.keys())
            return path + QStringLiteral(": keys ") + x.keys().join(',') + QStringLiteral(" vs ") +
                   y.keys().join(',');
        for (auto it = x.constBegin(); it != x.constEnd(); ++it) {
            const QString found = difference(it.value(), y.value(it.key()), path + '.' + it.key());
            if (!found.isEmpty())
                return found;
        }
        return {};
    }
    default:
        return a == b ? QString()
                      : path + QStringLiteral(": ") + a.toString() + QStringLiteral(" vs ") +
                            b.toString();
    }
}
} // namespace StrictCompare
