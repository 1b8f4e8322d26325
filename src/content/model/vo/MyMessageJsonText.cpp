/*
 * Writes a list of messages as one JSON array by walking a constant table that pairs each key with
 * a small function writing that key's value. The table alone decides which keys appear and in what
 * order, so the loop in write() names no message field. The text goes into the caller's writer and
 * nothing is returned.
 */
#include "MyMessageJsonText.h"

#include "core/utils/JsonTextWriter.h"

namespace {
// The write member is a plain function pointer, which the table's lambdas convert to because they
// capture nothing; a lambda with a capture would not compile here.
struct Field {
    QLatin1StringView name;
    void (*write)(JsonTextWriter&, const MyMessageVO&);
};

// Every stored field, as the records' conversion writes it (uid is never stored).
const Field FIELDS[] = {
    {QLatin1StringView("id"), [](JsonTextWriter& j, const MyMessageVO& m) { j.number(m.id); }},
    {QLatin1StringView("success"),
     [](JsonTextWriter& j, const MyMessageVO& m) { j.number(m.success); }},
    {QLatin1StringView("fromUserDetlTxt"),
     [](JsonTextWriter& j, const MyMessageVO& m) { j.text(m.fromUserDetlTxt); }},
    {QLatin1StringView("sbjctTxt"),
     [](JsonTextWriter& j, const MyMessageVO& m) { j.text(m.sbjctTxt); }},
    {QLatin1StringView("msgId"),
     [](JsonTextWriter& j, const MyMessageVO& m) { j.number(m.msgId); }},
    {QLatin1StringView("fromDt"),
     [](JsonTextWriter& j, const MyMessageVO& m) { j.date(m.fromDt); }},
    {QLatin1StringView("msgVwdInd"),
     [](JsonTextWriter& j, const MyMessageVO& m) { j.number(m.msgVwdInd); }},
    {QLatin1StringView("actvInd"),
     [](JsonTextWriter& j, const MyMessageVO& m) { j.text(m.actvInd); }},
    {QLatin1StringView("msgTxt"),
     [](JsonTextWriter& j, const MyMessageVO& m) { j.text(m.msgTxt); }},
    {QLatin1StringView("toDt"), [](JsonTextWriter& j, const MyMessageVO& m) { j.date(m.toDt); }},
    {QLatin1StringView("metaDataTxt"),
     [](JsonTextWriter& j, const MyMessageVO& m) { j.text(m.metaDataTxt); }},
    {QLatin1StringView("priorityNr"),
     [](JsonTextWriter& j, const MyMessageVO& m) { j.number(m.priorityNr); }},
    {QLatin1StringView("isDeleteState"),
     [](JsonTextWriter& j, const MyMessageVO& m) { j.flag(m.isDeleteState); }},
    {QLatin1StringView("isMarkeForDeletion"),
     [](JsonTextWriter& j, const MyMessageVO& m) { j.flag(m.isMarkeForDeletion); }},
    {QLatin1StringView("msgType"),
     [](JsonTextWriter& j, const MyMessageVO& m) { j.text(m.msgType); }},
};
} // namespace

// Each pointer is dereferenced, so the list must hold no null. An empty list still opens and
// closes the array.
void MyMessageJsonText::write(JsonTextWriter& json,
                              const QList<std::shared_ptr<MyMessageVO>>& messages)
{
    json.beginArray();
    for (const std::shared_ptr<MyMessageVO>& message : messages) {
        json.beginObject();
        for (const Field& field : FIELDS) {
            // The key goes out before its value, so each table function has to write exactly one
            // value to keep the pairs intact.
            json.key(field.name);
            field.write(json, *message);
        }
        json.endObject();
    }
    json.endArray();
}
