#pragma once

#include "core/context/PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariantMap>

class GlobalViewManager;
class LanguageModel;

// The no-result screen's model: its page-load data by search mode, and the company's phone
// number and web site handed to the device.
class FindRepNoResultPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    Q_INVOKABLE static QVariantMap pageLoadData(const QVariant& navData);
    // "tel:" and the phone text as translated, percent-encoded so that letters and blanks reach
    // the dialler as they are.
    static QUrl callAddress(const QString& phoneText);
    Q_INVOKABLE void callCompany();
    Q_INVOKABLE void openWebSite();
    Q_INVOKABLE void back();

private:
    QString text(const QString& key) const;

    GlobalViewManager* m_views = nullptr;
    LanguageModel* m_language = nullptr;
};
