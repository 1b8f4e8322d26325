#pragma once

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QString>

// The other pictures the packaged answers name, drawn from the record that names them: a
// language's flag, an offer's picture (its products), a market's banners (its products under
// the brand).
class PlainPictures {
public:
    explicit PlainPictures(const QHash<QString, QString>& englishNames);

    // The picture that the record's field names, or a null image for a field of no picture.
    QImage forField(const QString& field, const QJsonObject& record) const;

private:
    QImage flag(const QString& market) const;
    QImage offer(const QJsonObject& record) const;
    QImage banner() const;

    QHash<QString, QString> m_englishNames;
};
