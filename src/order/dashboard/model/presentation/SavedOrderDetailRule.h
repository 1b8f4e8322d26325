#pragma once

#include "order/model/model/vo/OrderItemVO.h"

#include <QList>
#include <QString>
#include <QVariantList>

struct FullRepOrderingVO;

// The rules of the saved order detail over its lines: the four sorts (every field compared as
// text, the line id included) and whether a line must be removed before checkout.
class SavedOrderDetailRule {
public:
    static inline const QString SORT_DATE = QStringLiteral("date");
    static inline const QString SORT_CAMPAIGN = QStringLiteral("campaign");
    static inline const QString SORT_NAME = QStringLiteral("name");
    static inline const QString SORT_CUSTOMER = QStringLiteral("customer");

    struct SortChoice {
        QString id;
        QString labelKey;
        QString analyticsName;
    };
    static const QList<SortChoice>& sortChoices();
    // The analytics name of a sort id; "" for an unknown one.
    static QString analyticsName(const QString& sortId);

    // The lines in the order of the sort; an unknown id keeps them as they are. Stable, so
    // equal keys keep their list order.
    static QList<OrderItemVO> sorted(QList<OrderItemVO> lines, const QString& sortId);

    // True at the first line that is invalid, or grey or red while the market makes such
    // lines ones to remove; false for none (also without lines or settings).
    static bool isOneItemInvalid(const QList<OrderItemVO>& lines, const FullRepOrderingVO* block);
};
