#pragma once

#include "core/context/PresentationModel.h"
#include "core/utils/Money.h"
#include "history/model/vo/OrderHistoryProductItemVO.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class CodeLookupConfigModel;
class GlobalViewManager;
class IPageLoadTracker;
class LanguageModel;
class OrderHistoryModel;
struct OrderHistoryDetailVO;
struct FullRepOrderingVO;

// The order detail screen's model, one per screen: asks for the chosen order's detail (or,
// where the market shows the status only, builds the page from the history row) and turns the
// detail into the page's texts, one entry of `page` per element.
class OrderHistoryDetailViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap page READ page NOTIFY pageChanged)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY pageChanged)
    Q_PROPERTY(int enableViewInvoicePDF READ enableViewInvoicePDF NOTIFY pageChanged)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Each time the screen becomes active, with the screen's opening data.
    Q_INVOKABLE void activate(const QVariantMap& viewData);
    Q_INVOKABLE void loadOrderHistoryDetails();
    // The detail fill, on ViewEvent::SHOW_ORDER_HISOTRY_DETAIL.
    Q_INVOKABLE void onShowOrderHistoryDetail();
    // The line list completed a layout: the invoice button follows its rule.
    Q_INVOKABLE void onListUpdated();
    Q_INVOKABLE void showOrderInvoice();
    // The action bar's back button.
    Q_INVOKABLE void showOrderHistory();

    QVariantMap page() const { return m_page; }
    QVariantList lines() const { return m_lines; }
    int enableViewInvoicePDF() const;

Q_SIGNALS:
    void pageChanged();

private:
    QString text(const QString& key) const;
    const FullRepOrderingVO* ordering() const;
    QString orderTypeLabel(const OrderHistoryDetailVO& detail) const;
    QString receivedSentence(const QString& campaign, const QString& type,
                             const QString& date) const;
    void showOrderHisotryForUS();
    QString deliveryValue() const;
    QString pickupText() const;
    QVariantMap lineOf(const OrderHistoryProductItemVO& line, int showPrice) const;

    OrderHistoryModel* m_model = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    CodeLookupConfigModel* m_codes = nullptr;
    LanguageModel* m_language = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    QPointer<GlobalViewManager> m_views;
    QVariantMap m_page;
    QVariantList m_lines;
};
