#pragma once

#include "brochure/catalogue/model/vo/SpreadVO.h"
#include "core/model/RecordListModel.h"

#include <QStringList>

#include <memory>

// A viewer's shared spread list of the given types ("" for a two-page spread), in order, each
// item with its sequenceIndex and a spreadID of its own.
inline std::unique_ptr<RecordListModel> spreadList(const QStringList& types)
{
    auto list = std::unique_ptr<RecordListModel>(RecordListModel::of<SpreadVO>());
    QList<std::shared_ptr<SpreadVO>> records;
    for (int k = 0; k < types.size(); ++k) {
        auto spread = std::make_shared<SpreadVO>();
        spread->spreadType = types.at(k);
        spread->sequenceIndex = k;
        spread->spreadID = QStringLiteral("S%1").arg(k);
        records.append(spread);
    }
    list->setRecords(records);
    return list;
}

// Cover, eight two-page spreads and the back cover.
inline QStringList tenSpreadTypes()
{
    QStringList types{QStringLiteral("cover")};
    for (int k = 0; k < 8; ++k)
        types.append(QStringLiteral("spread"));
    types.append(QStringLiteral("back"));
    return types;
}
