#pragma once

#include "core/context/PresentationModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class GlobalViewManager;
class IItemAvailabilityDetailModel;
class LanguageModel;

// The out-of-stock list's model, one per screen: the lines the availability model lists now
// (the screen is made again after every screen that covered it, so it always shows the list
// as the last merge left it), the values each row is given, and the way to a line's options.
class OutOfStockItemsListViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    // The listed lines, SubstituteItemVO values in the model's order.
    Q_INVOKABLE QVariantList items() const;
    // {itemTxt, brochureLabelCampaign, showProductImage, productImageUrl, globalRedText,
    // globalGreyText, isMarketUS, showLineNr, showReplacementProducts}.
    Q_INVOKABLE QVariantMap rowProperties() const;
    // Opens the product options of the line an event carried; nothing without a line.
    Q_INVOKABLE void openItem(const QVariant& line) const;
    Q_INVOKABLE void back() const;
    Q_INVOKABLE QString text(const QString& key) const;

private:
    IItemAvailabilityDetailModel* m_model = nullptr;
    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    GlobalViewManager* m_views = nullptr;
};
