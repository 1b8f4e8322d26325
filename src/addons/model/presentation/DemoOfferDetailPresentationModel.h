#pragma once

#include "AddOnStepPM.h"

#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

// The pop-over of a demo offer of one item, one per pop-over: the "DEMO" limit, the add button
// from the required quantity (never above a restricting limit), the confirmation above a limit
// that does not restrict, the one line it sends, and the close after the merge's outcome. It
// tells of an add (added()) only after the success of a merge it sent itself.
class DemoOfferDetailPresentationModel : public AddOnStepPM {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap demoDetail READ demoDetail WRITE setDemoDetail NOTIFY detailChanged)
    Q_PROPERTY(int requiredQuantity MEMBER m_required NOTIFY quantityChanged)
    Q_PROPERTY(QString offerOrderType MEMBER m_orderType NOTIFY detailChanged)
    Q_PROPERTY(QVariantMap firstItem READ firstItem NOTIFY detailChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY detailChanged)
    Q_PROPERTY(QString campaignText READ campaignText NOTIFY detailChanged)
    Q_PROPERTY(int prodLimit READ prodLimit NOTIFY detailChanged)
    Q_PROPERTY(bool addEnabled READ addEnabled NOTIFY quantityChanged)
public:
    static inline const QString SUBMIT_TAG =
        QStringLiteral("DemoOfferDetailPresentationModel_submitDemoItems");

    using AddOnStepPM::AddOnStepPM;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Every change of the quantity field, its first "0" included.
    Q_INVOKABLE void quantityEdited(const QString& text);
    Q_INVOKABLE void addTapped();

    bool submitDemoItems(const QList<OfferWishlistItemVO>& items);

    QVariantMap demoDetail() const { return m_detail; }
    void setDemoDetail(const QVariantMap& detail);
    QVariantMap firstItem() const;
    QString priceText() const;
    QString campaignText() const;
    int prodLimit() const { return m_limit; }
    bool addEnabled() const { return m_addEnabled; }

Q_SIGNALS:
    void detailChanged();
    void quantityChanged();
    // A merge this pop-over sent succeeded.
    void added();
    // A merge outcome arrived: the pop-over closes.
    void closeRequested();

private:
    void adding();
    void onMergeSucceeded();
    void onMergeFailed();

    QVariantMap m_detail;
    int m_required = 0;
    int m_value = 0;
    int m_limit = 999;
    bool m_restrict = false;
    bool m_addEnabled = false;
    bool m_awaiting = false;
};
