#pragma once

#include "core/events/Event.h"

// Hands a catalogue load to the native database extension's controller, which downloads the
// answer and writes RepItemVO_Tbl itself: {url: the address of "getItemdata", request: the JSON
// text of {"lclLineNrReq": envelope}}. Bubbles; a copy keeps type and data.
class ANEDatabaseEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("ANEDatabaseEvent");

    static inline const EventKey LOAD_AND_PARSE_REP_ITEMS_USING_ANE{
        CLASS, QStringLiteral("load_and_parse_rep_items_using_ane")};

    explicit ANEDatabaseEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
