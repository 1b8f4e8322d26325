/*
 * Tests a list model whose rows are shared records and whose roles are the records' fields.
 * Several lists can hold the same record, and a change made through SharedRecords::update or
 * through setField must reach each of them as a dataChanged signal for the right row. Signal spies
 * are attached after filling, so they count only what the test itself causes.
 */
#include "core/model/RecordListModel.h"
#include "core/records/SharedRecords.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Q_GADGET with its properties lets the model find the fields by name without the record being a
// QObject.
struct NoteVO {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int seen MEMBER seen)
public:
    QString text;
    int seen = 0;
};

// Makes a new record for each text, so lists share records only when they are filled from the same
// result.
QList<std::shared_ptr<NoteVO>> notes(std::initializer_list<const char*> texts)
{
    QList<std::shared_ptr<NoteVO>> list;
    for (const char* text : texts)
        list.append(std::make_shared<NoteVO>(NoteVO{QString::fromLatin1(text), 0}));
    return list;
}
} // namespace

class tst_RecordListModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rolesAreTheFieldsByName();
    void listsShareTheRecordsAndRedrawOnChange();
    void setFieldWritesTheSharedRecord();
    void removeAndBounds();
};

void tst_RecordListModel::rolesAreTheFieldsByName()
{
    RecordListModel* list = RecordListModel::of<NoteVO>(this);
    list->setRecords(notes({"a", "b"}));
    const QHash<int, QByteArray> roles = list->roleNames();
    QCOMPARE(roles.size(), 2);
    // Looks the role up by name, so the test does not depend on how the role numbers are assigned.
    const int text = roles.key("text");
    QCOMPARE(list->data(list->index(1), text).toString(), "b");
    QCOMPARE(list->get(0).value("text").toString(), "a");
    QCOMPARE(list->count(), 2);
}

void tst_RecordListModel::listsShareTheRecordsAndRedrawOnChange()
{
    const auto held = notes({"a", "b", "c"});
    RecordListModel* shown = RecordListModel::of<NoteVO>(this);
    RecordListModel* other = RecordListModel::of<NoteVO>(this);
    shown->setRecords(held);
    // The third record is row 2 in one list and row 0 in the other, so each list must report its
    // own row.
    other->setRecords(QList<std::shared_ptr<NoteVO>>{held.at(2)});
    QSignalSpy shownChanges(shown, &QAbstractItemModel::dataChanged);
    QSignalSpy otherChanges(other, &QAbstractItemModel::dataChanged);

    SharedRecords::update(held.at(2), [](NoteVO& n) { n.seen = 1; });

    QCOMPARE(shownChanges.size(), 1);
    QCOMPARE(shownChanges.first().at(0).toModelIndex().row(), 2);
    QCOMPARE(otherChanges.size(), 1);
    QCOMPARE(otherChanges.first().at(0).toModelIndex().row(), 0);
    // Compares addresses: the list must hold the record itself, not an equal copy.
    QCOMPARE(shown->recordAt<NoteVO>(2).get(), held.at(2).get());
    QCOMPARE(shown->get(2).value("seen").toInt(), 1);
}

void tst_RecordListModel::setFieldWritesTheSharedRecord()
{
    const auto held = notes({"a"});
    RecordListModel* shown = RecordListModel::of<NoteVO>(this);
    RecordListModel* other = RecordListModel::of<NoteVO>(this);
    shown->setRecords(held);
    other->setRecords(held);
    QSignalSpy otherChanges(other, &QAbstractItemModel::dataChanged);

    QVERIFY(shown->setField(0, "seen", 1));
    QCOMPARE(held.first()->seen, 1);
    // The write went through the first list, and the second one still announces it once.
    QCOMPARE(otherChanges.size(), 1);
    // An unknown field and a row past the end are both refused with false.
    QVERIFY(!shown->setField(0, "missing", 1));
    QVERIFY(!shown->setField(3, "seen", 1));
}

void tst_RecordListModel::removeAndBounds()
{
    RecordListModel* list = RecordListModel::of<NoteVO>(this);
    list->setRecords(notes({"a", "b"}));
    QSignalSpy counts(list, &RecordListModel::countChanged);
    list->removeAt(0);
    // Row 5 does not exist, so this must change nothing and emit nothing.
    list->removeAt(5);
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->recordAt<NoteVO>(0)->text, "b");
    // A row past the end gives a null pointer, and a negative one gives an empty map below.
    QVERIFY(!list->recordAt<NoteVO>(1));
    QVERIFY(list->get(-1).isEmpty());
    list->clear();
    QCOMPARE(list->count(), 0);
    // One signal from the valid removal and one from clear(); the removal out of range adds none.
    QCOMPARE(counts.size(), 2);
}

QTEST_GUILESS_MAIN(tst_RecordListModel)
#include "tst_RecordListModel.moc"
