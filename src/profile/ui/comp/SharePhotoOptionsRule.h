#pragma once

#include "core/context/PresentationModel.h"

#include <QtQml/qqmlregistration.h>

class AppConfigModel;

// The photo sheet's spacing unit: the screen's scale factor, except in market "IN", where the
// sheet's gaps and margins use 5.7.
class SharePhotoOptionsRule : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double spacingUnit READ spacingUnit NOTIFY spacingUnitChanged)
public:
    static constexpr double INDIA_UNIT = 5.7;
    static inline const QString INDIA = QStringLiteral("IN");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    double spacingUnit() const;
    static double spacingUnitFor(const QString& marketCode, double scaleFactor);

Q_SIGNALS:
    void spacingUnitChanged();

private:
    QString m_marketCode;
};
