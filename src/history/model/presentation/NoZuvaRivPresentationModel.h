#pragma once

#include "core/context/PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class GlobalViewManager;
class IRepProfileModel;
class LanguageModel;

// Why quick pay cannot be used, from the profile record held when the screen opens.
class NoZuvaRivPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message CONSTANT)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    // The text key of the message; first match wins.
    static QString messageKey(bool enrolled, const QString& payByChkStusCd, bool pinActive);

    QString message() const { return m_message; }
    // The back button: to the screen beneath.
    Q_INVOKABLE void back();

private:
    GlobalViewManager* m_views = nullptr;
    QString m_message;
};
