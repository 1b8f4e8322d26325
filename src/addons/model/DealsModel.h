#pragma once

#include "addons/model/vo/DealsVO.h"
#include "core/service/GatewayModel.h"
#include "IDealsModel.h"
#include "launch/model/ISyncStepProvider.h"

#include <QJsonObject>
#include <QList>
#include <QVariantList>

#include <optional>

class CounterModel;
class LanguageModel;
class LocalDataModel;

// The deals of the day: fetched from "getDeals", filtered to what can be bought, counted
// against the deals stored by the previous fetch and kept in DealsVO_Tbl; purchases go to
// "submitDeals" and come back reduced to counts. Every answer is read under the call it was
// sent for, so a fetch and a purchase out together never take each other's answer, and a
// renewed token re-sends that very call once. Takes the deals step of a representative's
// sync, which puts the new deals on the menu badge.
class DealsModel : public GatewayModel, public ISyncStepProvider, public IDealsModel {
    Q_OBJECT
    Q_PROPERTY(int newDealsCount READ newDealsCount)
public:
    static inline const QString GET_DEALS = QStringLiteral("getDealsResp");
    static inline const QString SUBMIT_DEALS = QStringLiteral("SubmitDealsRes");
    // The menu row of the deals.
    static constexpr int DEALS_MENU_ROW = 6;

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    Q_INVOKABLE void getDeals() override;
    bool submitDeals(const QVariantList& products) override;
    bool isSubmitting() const override { return hasCallOut(SUBMIT_DEALS); }
    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;
    Q_INVOKABLE void save() override;

    const std::optional<QList<DealsVO>>& dealsCollection() const override { return m_deals; }
    int newDealsCount() const override { return m_newDealsCount; }
    // The deal ids stored when the last fetch began.
    const QList<int>& oldDealsArray() const { return m_oldDealsArray; }

    QList<SyncStep> syncSteps() override;

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;

    int m_newDealsCount = 0;

private:
    void readStoredIds();
    void parseGetDealsResponse(const GatewayAnswer& answer);
    void parseSubmitDealsResponse(const GatewayAnswer& answer);
    void submitRefused(const GatewayAnswer& answer);
    bool isNewDeal(int dealId) const;
    void showNewDeals();
    QString text(const QString& key) const;

    LocalDataModel* m_local = nullptr;
    LanguageModel* m_language = nullptr;
    CounterModel* m_counter = nullptr;
    std::optional<QList<DealsVO>> m_deals;
    QList<int> m_oldDealsArray;
};
