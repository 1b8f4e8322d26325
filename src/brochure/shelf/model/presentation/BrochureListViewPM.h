#pragma once

#include "PresentationModel.h"

#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class IBrochureShelf;

// The brochure list screen's model. Stands in until the shelf is built: it asks for the list
// when there is nothing to show and the list has not loaded, and shows the held brochures,
// each with its cover and campaign title, once the list has loaded.
class BrochureListViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    // {titleCampaign, coverSource} per brochure, in list order.
    Q_PROPERTY(QVariantList brochures READ brochures NOTIFY brochuresChanged)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    Q_INVOKABLE void activate();
    QVariantList brochures() const { return m_brochures; }

Q_SIGNALS:
    void brochuresChanged();

private:
    void showHeldBrochures();

    IBrochureShelf* m_shelf = nullptr;
    QVariantList m_brochures;
};
