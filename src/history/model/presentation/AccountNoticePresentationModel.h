#pragma once

#include "core/context/PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class AppConfigModel;
class LanguageModel;

// The account notice's texts and ways out, from the market settings held when it opens. Its
// addresses leave the app only through the URL opener: the dialler's "tel:" with the number
// percent-encoded, and the payment page only when it is an https address with a host.
class AccountNoticePresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showNoOrdNotice READ showNoOrdNotice WRITE setShowNoOrdNotice NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(bool callShown READ callShown NOTIFY changed)
    Q_PROPERTY(bool payOnlineShown READ payOnlineShown NOTIFY changed)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    static QUrl callAddress(const QString& contactNumber);
    // Empty unless address is https with a host.
    static QUrl payOnlineAddress(const QString& address);

    bool showNoOrdNotice() const { return m_noOrd; }
    void setShowNoOrdNotice(bool noOrd);
    QString title() const;
    QString heading() const;
    QString body() const;
    bool callShown() const;
    bool payOnlineShown() const;

    Q_INVOKABLE void onCallBexaClick();
    Q_INVOKABLE void showOnlinePayment();

Q_SIGNALS:
    void changed();

private:
    QString text(const QString& key) const;
    QString paymentProcessingURL() const;

    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    bool m_noOrd = false;
};
