#pragma once

#include "RepSearchPresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

// The search by the customer's own e-mail after a find-my-representative search found nobody:
// the representative's details of that search, as entered there, go with the address.
class FindMyRepByCustEmailPM : public RepSearchPresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
public:
    using RepSearchPresentationModel::RepSearchPresentationModel;

    // The request's search fields: the known keys the record holds, and the address.
    static QVariantMap searchFieldsOf(const QVariantMap& record, const QString& customerEmail);

    Q_INVOKABLE void findARep(const QString& email, const QVariantMap& record);
    Q_INVOKABLE void continueTapped(const QString& email, const QVariantMap& record);
    Q_INVOKABLE void showResults();
    Q_INVOKABLE void showNoResult();
    Q_INVOKABLE void showFieldError();

    QString errorText() const { return m_errorText; }

Q_SIGNALS:
    void errorTextChanged();

protected:
    EventKey foundEvent() const override;
    EventKey notFoundEvent() const override;

private:
    QString m_errorText;
};
