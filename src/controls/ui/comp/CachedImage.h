#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// A picture loaded from an http or https address through the app's shared image cache, so a
// picture shown before comes from memory; drawn scaled to the item's size. A picture that
// cannot be fetched or decoded, that has no area, is larger than the download limit
// ("maxDownloadBytes") or has not arrived whole by the picture deadline ("pictureDeadlineMs"),
// ends in Error. A packaged path ("assets/images/offers/1001_s.png") is read from the package.
class CachedImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(int sourceWidth READ sourceWidth NOTIFY statusChanged)
    Q_PROPERTY(int sourceHeight READ sourceHeight NOTIFY statusChanged)
public:
    enum Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit CachedImage(QQuickItem* parent = nullptr);
    ~CachedImage() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    Status status() const { return m_status; }
    int sourceWidth() const { return m_image.width(); }
    int sourceHeight() const { return m_image.height(); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void sourceChanged();
    void statusChanged();

private:
    void load();
    void onFinished(QNetworkReply* reply);
    void finish(const QImage& image);

    QUrl m_source;
    Status m_status = Null;
    QImage m_image;
    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
};
