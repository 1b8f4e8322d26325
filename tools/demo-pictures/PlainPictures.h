#pragma once

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QString>

#include <utility>

class ProductArt;

// The other pictures the packaged answers name, drawn from the record that names them: a
// language's flag, an offer's picture (its products), a deal's picture (its variants' products,
// or what its name says it is), a market's banners (its products under the brand), a line's
// substitute (as the product's own pictures).
class PlainPictures {
public:
    // englishNames by product number; dealNames, the shared English names of the deals by
    // their ids, tell what a deal without variants is wherever its market names it.
    PlainPictures(const QHash<QString, QString>& englishNames,
                  const QHash<QString, QString>& dealNames);

    // The picture that the record's field names, or a null image for a field of no picture.
    QImage forField(const QString& field, const QJsonObject& record) const;
    // What that picture is drawn from; empty for a field of no picture.
    QJsonObject inputsForField(const QString& field, const QJsonObject& record) const;

private:
    QImage flag(const QString& market) const;
    QImage offer(const QJsonObject& record) const;
    QImage banner() const;
    // A line's substitute, drawn as its product pictures are.
    ProductArt substituteArt(const QJsonObject& record) const;
    QImage deal(const QJsonObject& record, QSize size) const;
    // The products an offer's picture shows, as number and the name that chooses its drawing.
    QList<std::pair<QString, QString>> offerArt(const QJsonObject& record) const;
    // The products a deal's picture shows: its first variants' lines, else the deal itself.
    QList<std::pair<QString, QString>> dealArt(const QJsonObject& record) const;

    QHash<QString, QString> m_englishNames;
    QHash<QString, QString> m_dealNames;
};
