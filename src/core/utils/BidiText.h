#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A text joined from parts of both reading directions: the part of the other direction is
// isolated (first-strong isolate around it), so that the brackets, dashes and digits beside it
// keep the order of the text it sits in ("(الحملة 1) - Buy…" keeps its brackets facing the
// Arabic). A part of the app's own direction, or with no letters, stays as it is.
// QML: BidiText.isolated(part)
class BidiText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // The part as it goes into a text of the app's reading direction.
    Q_INVOKABLE static QString isolated(const QString& part);
    // The same around a text of the given direction.
    static QString isolatedIn(const QString& part, Qt::LayoutDirection around);

    explicit BidiText(QObject* parent = nullptr);
};
