#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The market's code lookups and the representative status gate, kept as the one row of
// "CodeLookupConfigVO_Tbl".
//
// codeLookupObjects maps a lookup key (the attribute's physical name without "_", in lower
// case: "ORD_TYP" gives "ordtyp") to its list of entries, each a map kept whole as the service
// sent it (localAttributeCode, shortDescription, globalDescription, globalAttributeCode,
// sequence), ordered by sequence.
struct CodeLookupConfigVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QVariantMap codeLookupObjects MEMBER codeLookupObjects)
    Q_PROPERTY(QVariant repStatusMap MEMBER repStatusMap)
    Q_PROPERTY(QString repStatusAttr MEMBER repStatusAttr)

public:
    QVariantMap codeLookupObjects;
    // The status codes that allow access, in document order; absent (invalid) until a load
    // has read the access rule.
    QVariant repStatusMap;
    // The profile field holding the representative status ("repStusCd"); absent (null) until
    // a load named one.
    QString repStatusAttr;

    bool hasStatusList() const { return repStatusMap.isValid() && !repStatusMap.isNull(); }
    QStringList statusList() const { return repStatusMap.toStringList(); }

    bool operator==(const CodeLookupConfigVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool CODE_LOOKUP_CONFIG_MEMBERS = RecordMembers::declare<CodeLookupConfigVO>({
    {"id", &CodeLookupConfigVO::id},
    {"codeLookupObjects", &CodeLookupConfigVO::codeLookupObjects},
    {"repStatusMap", &CodeLookupConfigVO::repStatusMap},
    {"repStatusAttr", &CodeLookupConfigVO::repStatusAttr},
});
