#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

// What an instant offer row shows for the record it is given, worked out once per record on
// the app's Clock: the notice lines (quantity-limited before timed), the price, and whether the
// offer is over. An offer that is over is sold out when the record asks for it, otherwise
// hidden. Everything is set again from each record, so a recycled row keeps nothing.
class InstantOfferRowRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtCampaign MEMBER txtCampaign NOTIFY textsChanged)
    Q_PROPERTY(QString offerEnds MEMBER offerEnds NOTIFY textsChanged)
    Q_PROPERTY(QString days MEMBER days NOTIFY textsChanged)
    Q_PROPERTY(QString hours MEMBER hours NOTIFY textsChanged)
    Q_PROPERTY(QString minutes MEMBER minutes NOTIFY textsChanged)
    Q_PROPERTY(QString limitedItems MEMBER limitedItems NOTIFY textsChanged)
    Q_PROPERTY(QString itemsRemaining MEMBER itemsRemaining NOTIFY textsChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(QString noticeDetail READ noticeDetail NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)
    Q_PROPERTY(bool soldOut READ isSoldOut NOTIFY changed)
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
public:
    using QObject::QObject;

    // Returns the record as the list holds it from now on: isAvailable -1 when an offer that
    // is over is hidden (the stored offer is not touched).
    Q_INVOKABLE QVariantMap apply(const QVariantMap& record);

    QString heading() const { return m_heading; }
    QString notice() const { return m_notice; }
    QString noticeDetail() const { return m_noticeDetail; }
    QString price() const { return m_price; }
    // Sold out: struck price, no notice or see-details line, taps do nothing.
    bool isSoldOut() const { return m_soldOut; }
    // Only offers the offers model marked available are shown.
    bool isShown() const { return m_shown; }

    QString txtCampaign;
    QString offerEnds;
    QString days;
    QString hours;
    QString minutes;
    QString limitedItems;
    // Holds "{itemCount}".
    QString itemsRemaining;

Q_SIGNALS:
    void textsChanged();
    void changed();

private:
    QString timeLeft(qint64 ms) const;

    QString m_heading;
    QString m_notice;
    QString m_noticeDetail;
    QString m_price;
    bool m_soldOut = false;
    bool m_shown = false;
};
