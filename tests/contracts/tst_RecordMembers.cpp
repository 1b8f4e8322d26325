#include "core/records/RecordMembers.h"
#include "core/records/RecordType.h"
#include "core/utils/Money.h"

#include <QMetaProperty>
#include <QSequentialIterable>
#include <QTest>

#include <limits>

namespace {
// Values a getter that computes (clips, falls back, clamps) gives back changed.
QVariantList probes(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
        return {0, -5, 7, std::numeric_limits<int>::max()};
    case QMetaType::UInt:
        return {0u, 7u, std::numeric_limits<uint>::max()};
    case QMetaType::Double:
        return {0.0, -2.5, 1e12};
    case QMetaType::Bool:
        return {true, false};
    case QMetaType::QString:
        return {QString(), QStringLiteral(""), QStringLiteral("n/a"), QString(60, u'x')};
    case QMetaType::QDateTime:
        return {QDateTime(), QDateTime::fromMSecsSinceEpoch(1767225600000, Qt::UTC)};
    default:
        break;
    }
    if (type == QMetaType::fromType<Money>())
        return {QVariant::fromValue(Money::fromDecimalText(u"12.99")),
                QVariant::fromValue(Money::fromDecimalText(u"-3")),
                QVariant::fromValue(Money::fromDecimalText(u""))};
    if (type == QMetaType::fromType<QVariant>())
        return {QVariant(), QVariant(QString()), QVariant(QStringLiteral("")), QVariant(7)};
    if (type == QMetaType::fromType<QVariantMap>())
        return {QVariantMap(), QVariantMap{{QStringLiteral("k"), QString()}},
                QVariantMap{{QStringLiteral("k"), QStringLiteral("")}}};
    if (RecordType::kindOf(type) == FieldKind::List) {
        // An empty list, and one holding each probe of its element.
        QVariant filled(type);
        QSequentialIterable list;
        if (!QMetaType::view(type, filled.data(), QMetaType::fromType<QSequentialIterable>(),
                             &list))
            return {};
        for (const QVariant& element : probes(RecordType::elementTypeOf(type)))
            list.addValue(element);
        return {QVariant(type), filled};
    }
    if (const QMetaObject* nested = type.metaObject()) {
        // A fresh record, and one whose every field holds a probe of its own.
        QVariant changed(type);
        for (int i = 0; i < nested->propertyCount(); ++i) {
            const QMetaProperty property = nested->property(i);
            const QVariantList values = probes(property.metaType());
            if (property.isWritable() && values.size() > 1)
                property.writeOnGadget(changed.data(), values.last());
        }
        return {QVariant(type), changed};
    }
    return {};
}

// The member's value as its property gives it: a QVariant member gives the value it holds.
QVariant valueOf(const RecordMembers::Access& member, const void* record)
{
    const void* held = member.read(record);
    return member.type() == QMetaType::fromType<QVariant>() ? *static_cast<const QVariant*>(held)
                                                            : QVariant(member.type(), held);
}

// Why the member does not stand for the class's property of that name; empty when it does:
// the same type, and each probe written through one reads back alike through the other (a
// null text apart from "" wherever it sits).
QString disagreement(const QMetaObject* meta, const QByteArray& name,
                     const RecordMembers::Access& member)
{
    const int index = meta->indexOfProperty(name.constData());
    if (index < 0)
        return QStringLiteral("no property of that name");
    const QMetaProperty property = meta->property(index);
    if (property.metaType() != member.type())
        return QStringLiteral("the member is a %1, the property a %2")
            .arg(QString::fromLatin1(member.type().name()),
                 QString::fromLatin1(property.metaType().name()));
    const QVariantList values = probes(member.type());
    if (values.isEmpty())
        return QStringLiteral("no probe values for the type");
    for (const QVariant& value : values) {
        QVariant record(meta->metaType());
        if (!property.writeOnGadget(record.data(), value))
            return QStringLiteral("the property takes no value");
        if (!RecordField::sameValue(valueOf(member, record.constData()),
                                    property.readOnGadget(record.constData())))
            return QStringLiteral("written through the property, the member reads otherwise");
        QVariant other(meta->metaType());
        member.write(other.data(),
                     member.type() == QMetaType::fromType<QVariant>() ? &value : value.constData());
        if (!RecordField::sameValue(property.readOnGadget(other.constData()), value))
            return QStringLiteral("written through the member, the property reads otherwise");
    }
    return {};
}

// Why the class's comparison of texts takes two records for alike while the member's text is
// null in one and not in the other; empty when it tells each such pair apart.
QString missedNull(const QMetaObject* meta, const RecordMembers::Texts& texts,
                   const RecordMembers::Access& member)
{
    for (const QString& text : {QString(), QStringLiteral(""), QStringLiteral("x")}) {
        QVariant record(meta->metaType());
        member.write(record.data(), &text);
        const QVariant copy(meta->metaType(), record.constData());
        if (!texts.nullsAlike(record.constData(), copy.constData()))
            return QStringLiteral("a copy is taken for another");
        // A copy changed afterwards: a class whose copies share their texts shares no more.
        QVariant changed(meta->metaType(), record.constData());
        const QString other = text.isNull() ? QStringLiteral("") : QString();
        member.write(changed.data(), &other);
        if (texts.nullsAlike(record.constData(), changed.constData()))
            return QStringLiteral("\"%1\" and \"%2\" are taken for alike")
                .arg(text.isNull() ? QStringLiteral("null") : text,
                     other.isNull() ? QStringLiteral("null") : other);
    }
    return {};
}

} // namespace

// Properties whose getters or setters are not the member's identity.
struct ComputedVO {
    Q_GADGET
    Q_PROPERTY(QString clipped READ clipped WRITE setClipped)
    Q_PROPERTY(QString fallback READ fallback WRITE setFallback)
    Q_PROPERTY(int clamped READ clamped WRITE setClamped)
    Q_PROPERTY(int wide MEMBER wide)

public:
    QString clippedText;
    QString fallbackText;
    int clampedNumber = 0;
    int wide = 0;
    qint64 wider = 0;

    QString clipped() const { return clippedText.left(40); }
    void setClipped(const QString& text) { clippedText = text; }
    QString fallback() const
    {
        return fallbackText.isEmpty() ? QStringLiteral("n/a") : fallbackText;
    }
    void setFallback(const QString& text) { fallbackText = text; }
    int clamped() const { return std::max(clampedNumber, 0); }
    void setClamped(int number) { clampedNumber = number; }

    bool operator==(const ComputedVO&) const = default;
};

// Every member a record class declares stands for the property of its name, and is the one
// the record's description reads and writes.
// A text of its own in each copy, and a check that says the copies share it anyway.
struct ClaimsToShareVO {
    Q_GADGET
    Q_PROPERTY(QString note MEMBER note)

public:
    QString note;
    bool sharesTexts(const ClaimsToShareVO&) const { return true; }
    bool operator==(const ClaimsToShareVO&) const = default;
};

class tst_RecordMembers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyDeclaredMemberIsItsProperty_data();
    void everyDeclaredMemberIsItsProperty();
    void aComputedPropertyIsNoMember_data();
    void aComputedPropertyIsNoMember();
    void everyDeclaredTextIsComparedWithItsNull_data();
    void everyDeclaredTextIsComparedWithItsNull();
    void aClassThatClaimsToShareWhatItDoesNotIsCaught();
};

void tst_RecordMembers::everyDeclaredMemberIsItsProperty_data()
{
    QTest::addColumn<const QMetaObject*>("meta");
    QTest::addColumn<int>("entry");
    const QList<const QMetaObject*> classes = RecordMembers::classes();
    if (classes.isEmpty())
        QFAIL("no record class declares its members");
    for (const QMetaObject* meta : classes) {
        const QList<RecordMembers::Declared> members = RecordMembers::of(meta);
        for (int i = 0; i < members.size(); ++i)
            QTest::addRow("%s.%s", meta->className(), members.at(i).name.constData()) << meta << i;
    }
}

void tst_RecordMembers::everyDeclaredMemberIsItsProperty()
{
    QFETCH(const QMetaObject*, meta);
    QFETCH(int, entry);
    const RecordMembers::Declared declared = RecordMembers::of(meta).at(entry);
    const QString why = disagreement(meta, declared.name, *declared.access);
    QVERIFY2(why.isEmpty(), qPrintable(why));

    const RecordType* type = RecordType::of(meta->metaType());
    QVERIFY(type);
    const RecordField* field = type->field(QString::fromLatin1(declared.name));
    QVERIFY(field);
    QVERIFY2(field->member == declared.access, "the record's description does not use it");
}

void tst_RecordMembers::aComputedPropertyIsNoMember_data()
{
    using Entry = RecordMembers::Entry<ComputedVO>;
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<std::shared_ptr<const RecordMembers::Access>>("access");
    QTest::newRow("clipped text") << QByteArray("clipped")
                                  << Entry("clipped", &ComputedVO::clippedText).access();
    QTest::newRow("fallback text")
        << QByteArray("fallback") << Entry("fallback", &ComputedVO::fallbackText).access();
    QTest::newRow("clamped number")
        << QByteArray("clamped") << Entry("clamped", &ComputedVO::clampedNumber).access();
    QTest::newRow("member of another type")
        << QByteArray("wide") << Entry("wide", &ComputedVO::wider).access();
    QTest::newRow("no property of the name")
        << QByteArray("missing") << Entry("missing", &ComputedVO::wide).access();
}

void tst_RecordMembers::aComputedPropertyIsNoMember()
{
    QFETCH(QByteArray, name);
    QFETCH(std::shared_ptr<const RecordMembers::Access>, access);
    QVERIFY(!disagreement(&ComputedVO::staticMetaObject, name, *access).isEmpty());
}

void tst_RecordMembers::everyDeclaredTextIsComparedWithItsNull_data()
{
    QTest::addColumn<const QMetaObject*>("meta");
    QTest::addColumn<int>("entry");
    for (const QMetaObject* meta : RecordMembers::classes()) {
        const QList<RecordMembers::Declared> members = RecordMembers::of(meta);
        for (int i = 0; i < members.size(); ++i) {
            if (members.at(i).access->type() == QMetaType::fromType<QString>())
                QTest::addRow("%s.%s", meta->className(), members.at(i).name.constData())
                    << meta << i;
        }
    }
}

// The comparison that tells stored rows apart sees every declared text's null, the check of a
// class whose copies share their texts included.
void tst_RecordMembers::everyDeclaredTextIsComparedWithItsNull()
{
    QFETCH(const QMetaObject*, meta);
    QFETCH(int, entry);
    const std::shared_ptr<const RecordMembers::Texts> texts = RecordMembers::textsOf(meta);
    QVERIFY(texts);
    const QString why = missedNull(meta, *texts, *RecordMembers::of(meta).at(entry).access);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void tst_RecordMembers::aClassThatClaimsToShareWhatItDoesNotIsCaught()
{
    using Entry = RecordMembers::Entry<ClaimsToShareVO>;
    const Entry note("note", &ClaimsToShareVO::note);
    const RecordMembers::TextsOf<ClaimsToShareVO> claimed({note}, &ClaimsToShareVO::sharesTexts);
    QVERIFY(!missedNull(&ClaimsToShareVO::staticMetaObject, claimed, *note.access()).isEmpty());
    const RecordMembers::TextsOf<ClaimsToShareVO> plain({note}, nullptr);
    QVERIFY(missedNull(&ClaimsToShareVO::staticMetaObject, plain, *note.access()).isEmpty());
}

QTEST_GUILESS_MAIN(tst_RecordMembers)
#include "tst_RecordMembers.moc"
