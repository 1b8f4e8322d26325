#pragma once

#include "MyMessageVO.h"

#include <QList>

#include <memory>

class JsonTextWriter;

// The stored form of in-box messages, written as JSON text straight from the fields: the same
// values the records' general JSON conversion gives, without a variant and an object per field
// and message. A field added to MyMessageVO is added to the table here too.
class MyMessageJsonText {
public:
    static void write(JsonTextWriter& json, const QList<std::shared_ptr<MyMessageVO>>& messages);
};
