/*
 * Reads labels, pictures and dates out of drop-down items whose type is known only at run time.
 * The item readers go through fieldOf, which unwraps script values and then tries a map, an object
 * and a gadget in turn. An absent field is an empty optional, kept apart from a field that is
 * present but empty. The methods are static and keep no state, so the singleton serves only as
 * QML's way to reach them.
 */
#include "DropDownRowRule.h"

#include "core/constants/AppConstants.h"
#include "core/utils/AppUtils.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/ShownImageSource.h"
#include "core/utils/Utils.h"

#include <QJSValue>
#include <QMetaProperty>
#include <QQmlEngine>

#include <optional>

DropDownRowRule* DropDownRowRule::create(QQmlEngine*, QJSEngine*)
{
    auto* rule = new DropDownRowRule;
    // The engine may then delete the singleton; nothing on the C++ side keeps the pointer.
    QQmlEngine::setObjectOwnership(rule, QQmlEngine::JavaScriptOwnership);
    return rule;
}

namespace {
// Items from QML may arrive as script values.
QVariant plain(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant()
                                                               : value;
}

// A field of a record item: a map, an object or a value record (gadget).
std::optional<QVariant> fieldOf(const QVariant& value, const QString& field)
{
    if (field.isEmpty())
        return std::nullopt;
    const QVariant item = plain(value);
    if (item.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = item.toMap();
        const auto found = map.constFind(field);
        // A key that is present counts as a field even when its value is invalid, whereas an
        // object property has to hold a valid value.
        return found == map.constEnd() ? std::nullopt : std::optional<QVariant>(*found);
    }
    if (QObject* object = item.value<QObject*>()) {
        const QVariant value = object->property(field.toUtf8().constData());
        return value.isValid() ? std::optional<QVariant>(value) : std::nullopt;
    }
    const QMetaObject* gadget = item.metaType().metaObject();
    if (!gadget || !(item.metaType().flags() & QMetaType::IsGadget))
        return std::nullopt;
    const int index = gadget->indexOfProperty(field.toUtf8().constData());
    if (index < 0)
        return std::nullopt;
    // A gadget has no QObject base, so the property is read straight from the bytes held in the
    // variant.
    return gadget->property(index).readOnGadget(item.constData());
}

// Lists the types that may serve as their own label. Others, such as a bool or a map, give an
// empty label instead of a converted text.
bool isText(const QVariant& item)
{
    switch (plain(item).typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}
} // namespace

QString DropDownRowRule::itemLabel(const QVariant& item, const QString& labelField)
{
    // A field that exists wins even when its text is empty; the item's own text is used only when
    // no field was found.
    if (const auto value = fieldOf(item, labelField))
        return value->toString();
    return isText(item) ? plain(item).toString() : QString();
}

QString DropDownRowRule::shownLabel(const QVariant& item, const QString& labelField)
{
    return MarketDigits::of(itemLabel(item, labelField));
}

bool DropDownRowRule::hasField(const QVariant& item, const QString& field)
{
    return fieldOf(item, field).has_value();
}

QString DropDownRowRule::itemImage(const QVariant& item, const QString& imageField)
{
    return ShownImageSource::of(fieldOf(item, imageField).value_or(QVariant()).toString());
}

QVariantMap DropDownRowRule::dateParts(const QString& dateTime)
{
    const QDateTime date = Utils::convertISODateStringToDate(dateTime);
    if (!date.isValid())
        return {};
    const QDate day = date.date();
    // Months count from 1 and the name list from 0, so month 7 reads entry 6.
    return {{QStringLiteral("month"), Utils::months.value(day.month() - 1)},
            {QStringLiteral("day"), QString::number(day.day())},
            {QStringLiteral("year"), QString::number(day.year())}};
}

QString DropDownRowRule::dateLabel(const QString& dateTime)
{
    const QVariantMap parts = dateParts(dateTime);
    if (parts.isEmpty())
        return dateTime;
    // Passing all three texts to one arg call fills the places in a single step, so a "%" inside a
    // value is not taken for another place.
    return QStringLiteral("%1 %2, %3")
        .arg(parts.value(QStringLiteral("month")).toString(),
             parts.value(QStringLiteral("day")).toString(),
             parts.value(QStringLiteral("year")).toString());
}

int DropDownRowRule::minimumRowHeight(int densityClass)
{
    // The heights equal 50 times densityClass / 160, so 240 gives 75. Only exact matches count:
    // 400 gets 50, not a value in between.
    switch (densityClass) {
    case 480:
        return 150;
    case 320:
        return 100;
    case 240:
        return 75;
    default:
        return 50;
    }
}

int DropDownRowRule::minimumRowHeight()
{
    return minimumRowHeight(AppUtils::applicationDPI());
}

bool DropDownRowRule::rowsRightToLeft()
{
    return AppConstants::IS_RTL() && AppConstants::IS_RTL_REQUIRED_FOR_DROP_DOWN;
}
