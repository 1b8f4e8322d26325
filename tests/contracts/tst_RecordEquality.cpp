/*
 * Checks that the equality of record classes depends on each field in their descriptions. For each
 * listed type, one field at a time is changed in a copy of a fresh record, and the copy must then
 * compare unequal. changedValue picks the new value by the field's kind and calls itself for
 * nested records; where it finds none, the test fails instead of passing over the field.
 */
#include "core/records/Records.h"
#include "core/records/RecordType.h"
#include "customers/model/vo/CustPendingOrderDetailVO.h"
#include "customers/model/vo/CustPendingOrderItemVO.h"
#include "customers/model/vo/CustPendingOrderVO.h"
#include "offers/model/vo/OfferVO.h"
#include "offers/model/vo/RepItemVO.h"
#include "order/dashboard/model/vo/QuickAddVO.h"
#include "order/model/model/vo/PricingDetailsVO.h"
#include "order/model/model/vo/ProdTypeLimitVO.h"
#include "order/model/model/vo/RepPendingOrderDetailVO.h"
#include "order/model/model/vo/RepPendingOrderVO.h"
#include "order/model/model/vo/RepSubmitOrderResponseVO.h"
#include "search/model/vo/SearchedProductVO.h"
#include "shipping/model/vo/BeautyCenterAddressVO.h"
#include "shipping/model/vo/BranchDetailVO.h"
#include "shipping/model/vo/DeliveryAddressVO.h"
#include "shipping/model/vo/PickupAddressVO.h"
#include "shipping/model/vo/PupVO.h"
#include "shipping/model/vo/ShippingAddressVO.h"
#include "shipping/model/vo/ShippingDetailsVO.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// A value of the field's type unlike the fresh record's; invalid when none is made here.
QVariant changedValue(const RecordField& field, const QVariant& current)
{
    switch (field.kind) {
    case FieldKind::Integer:
    case FieldKind::UnsignedInteger:
        // Counts from the current value, so a field that starts at 0 gets 7 and one that starts at
        // 7 gets 14.
        return Records::fromJson(QJsonValue(current.toInt() + 7), field.type);
    // This value is fixed, as are those for texts, dates and maps below, so it is a change only
    // while a fresh record holds something else.
    case FieldKind::Real:
    case FieldKind::Money:
        return Records::fromJson(QJsonValue(7.25), field.type);
    case FieldKind::Flag:
        return QVariant(!current.toBool());
    case FieldKind::Text:
    case FieldKind::Value:
        // A number as text, so that a text read as the id (uid) changes it too.
        return Records::fromJson(QJsonValue(QStringLiteral("7")), field.type);
    case FieldKind::Date:
        return Records::fromJson(QJsonValue(QStringLiteral("2026-01-02T03:04:00Z")), field.type);
    case FieldKind::Map:
        return Records::fromJson(QJsonObject{{QStringLiteral("k"), 1}}, field.type);
    case FieldKind::List: {
        const bool ofRecords = RecordType::kindOf(field.elementType) == FieldKind::Record;
        // A list of records needs an object as its element; an empty one will do, since a list
        // that was empty already differs by its length.
        const QJsonValue element = ofRecords ? QJsonValue(QJsonObject()) : QJsonValue(1);
        return Records::fromJson(QJsonArray{element}, field.type);
    }
    case FieldKind::Record: {
        QVariant nested = current;
        // One changed inner field is enough to make the nested record differ, so the loop returns
        // at the first that has a value and accepts it.
        for (const RecordField& inner : RecordType::of(field.type)->fields()) {
            const QVariant value = changedValue(inner, inner.read(nested.constData()));
            if (value.isValid() && inner.write(nested.data(), value))
                return nested;
        }
        // No inner field could be changed, and the invalid result makes the caller's isValid()
        // check fail with the outer field's name.
        return {};
    }
    case FieldKind::Unsupported:
        break;
    }
    return {};
}
} // namespace

// Records compare by every field: a changed copy is a new value to Qt's property and list
// bindings, and an unchanged copy (unset reals included) is the same value.
class tst_RecordEquality : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyFieldTakesPart_data();
    void everyFieldTakesPart();
};

void tst_RecordEquality::everyFieldTakesPart_data()
{
    QTest::addColumn<QMetaType>("type");
    // A record class is covered only if it is listed here.
    const QList<QMetaType> types = {
        QMetaType::fromType<BeautyCenterAddressVO>(),
        QMetaType::fromType<BranchDetailVO>(),
        QMetaType::fromType<CustPendingOrderDetailVO>(),
        QMetaType::fromType<CustPendingOrderItemVO>(),
        QMetaType::fromType<CustPendingOrderVO>(),
        QMetaType::fromType<DeliveryAddressVO>(),
        QMetaType::fromType<OfferVO>(),
        QMetaType::fromType<PickupAddressVO>(),
        QMetaType::fromType<PricingDetailsVO>(),
        QMetaType::fromType<ProdTypeLimitVO>(),
        QMetaType::fromType<PupVO>(),
        QMetaType::fromType<QuickAddVO>(),
        QMetaType::fromType<RepItemVO>(),
        QMetaType::fromType<RepPendingOrderDetailVO>(),
        QMetaType::fromType<RepPendingOrderVO>(),
        QMetaType::fromType<RepSubmitOrderResponseVO>(),
        QMetaType::fromType<SearchedProductVO>(),
        QMetaType::fromType<ShippingAddressVO>(),
        QMetaType::fromType<ShippingDetailsVO>(),
    };
    for (const QMetaType& type : types)
        QTest::newRow(type.name()) << type;
}

void tst_RecordEquality::everyFieldTakesPart()
{
    QFETCH(QMetaType, type);
    const RecordType* description = RecordType::of(type);
    QVERIFY(description);
    const QVariant fresh(type);
    // Two records built separately must be equal, or the inequality checks below would prove
    // nothing. A NaN is unequal to itself under plain ==, so a class holding one passes only if
    // its comparison allows for that.
    QVERIFY(fresh == QVariant(type));

    for (const RecordField& field : description->fields()) {
        // Starts again from the fresh record for each field; otherwise an earlier change would
        // hide a field that the comparison leaves out.
        QVariant changed = fresh;
        const QVariant value = changedValue(field, field.read(changed.constData()));
        QVERIFY2(value.isValid(), qPrintable(field.name));
        // data() detaches the copy before the write, so fresh keeps its values for the comparison
        // and for the next field.
        QVERIFY2(field.write(changed.data(), value), qPrintable(field.name));
        QVERIFY2(changed != fresh, qPrintable(field.name));
    }
}

QTEST_GUILESS_MAIN(tst_RecordEquality)
#include "tst_RecordEquality.moc"
