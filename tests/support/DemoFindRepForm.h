#pragma once

#include <QObject>
#include <QQuickItem>
#include <QTest>

// Types zip and city into the demonstration market's find-a-representative form (item
// "findARepForm"), once the form has made its items from its field list.
inline void fillDemoFindRepForm(QQuickItem* form, const QString& zip, const QString& city)
{
    QVERIFY(form);
    QObject* engine = form->property("engine").value<QObject*>();
    QVERIFY(engine);
    const auto itemNamed = [engine](const QString& name) {
        QObject* item = nullptr;
        QMetaObject::invokeMethod(engine, "itemByName", Q_RETURN_ARG(QObject*, item),
                                  Q_ARG(QString, name));
        return item;
    };
    QTRY_VERIFY_WITH_TIMEOUT(itemNamed("zip") && itemNamed("city"), 10000);
    itemNamed("zip")->setProperty("text", zip);
    itemNamed("city")->setProperty("text", city);
}
