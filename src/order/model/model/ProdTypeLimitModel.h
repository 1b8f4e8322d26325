#pragma once

#include "core/service/GatewayModel.h"
#include "IProdTypeLimitModel.h"
#include "launch/model/ISyncStepProvider.h"
#include "order/model/events/ProdTypeLimitModelEvent.h"
#include "order/model/model/vo/ProdTypeLimitVO.h"

#include <QList>

class AppConfigModel;
class CodeLookupConfigModel;
class IRepProfileModel;
class LocalDataModel;

// The highest quantity of one order line per product type ("getProductTypeLimits"), stored as
// the rows of "ProdTypeLimitVO_Tbl" in the plain database; resets keep them. Takes the
// product-type limits step of the sync.
class ProdTypeLimitModel : public GatewayModel,
                           public ISyncStepProvider,
                           public IProdTypeLimitModel {
    Q_OBJECT
public:
    static inline const QString LOAD_PROD_TYPE_LIMIT = QStringLiteral("load_prod_type_limit");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    Q_INVOKABLE void loadProdTypeLimit() override;

    QList<SyncStep> syncSteps() override;

    // A representative of a full-ordering market: the first stored limit whose type holds the
    // one asked for (letters A to Z in any case, other characters literally), else the first
    // holding "DEFAULT"; otherwise, and on any database error, {type, 999, 0}.
    ProdTypeLimitVO getProdTypeLimitVO(const QString& prodType) override;

    // The last non-empty list loaded.
    QList<ProdTypeLimitVO> prodTypeLimits;

protected:
    void onText(const GatewayCall& call, const ServiceResult& result) override;

private:
    void parseProdTypeLimits(const QJsonObject& answer);
    std::optional<ProdTypeLimitVO> storedLimit(const QString& prodType);

    AppConfigModel* m_appConfig = nullptr;
    CodeLookupConfigModel* m_codes = nullptr;
    IRepProfileModel* m_profile = nullptr;
    LocalDataModel* m_localModel = nullptr;
};
