/*
 * Each data row builds a small scene from QML source with one text element two levels below the
 * root, gives that element its text and asks DefaultTextGuard::shown for the default texts it
 * finds from the root down. The row's "fails" flag decides whether exactly one finding or none is
 * expected.
 */
#include "support/DefaultTextGuard.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>

// The check a demonstration journey's end is held to: a bracketed default text drawn anywhere,
// alone or inside a longer text, is found; words, bare brackets and hidden texts are not.
class tst_DefaultTextGuard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bracketedDefaultsAreFound_data();
    void bracketedDefaultsAreFound();
};

void tst_DefaultTextGuard::bracketedDefaultsAreFound_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("fails");
    QTest::newRow("words") << "Text"
                           << "Thank you!" << true << false;
    // The one letter here stands outside the brackets, so digits, a dash or blanks inside brackets
    // must not count as a default.
    QTest::newRow("bare brackets") << "Text"
                                   << "[1] [ - ] 2 x [3]" << true << false;
    QTest::newRow("a default") << "Text"
                               << "[Shopping Bag]" << true << true;
    QTest::newRow("inside a longer text") << "Text"
                                          << "Total [Estimated Total:] 5" << true << true;
    QTest::newRow("right to left") << "Text"
                                   << "[شكراً لك]" << true << true;
    QTest::newRow("in an input") << "TextInput"
                                 << "[Email Address]" << true << true;
    QTest::newRow("hidden") << "Text"
                            << "[Shopping Bag]" << false << false;
}

void tst_DefaultTextGuard::bracketedDefaultsAreFound()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QFETCH(bool, fails);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The text is set later as a property, so brackets, quotes or Arabic letters need no escaping
    // in the source.
    component.setData(QStringLiteral("import QtQuick\nItem { Item { %1 { visible: %2 } } }")
                          .arg(type, visible ? "true" : "false")
                          .toUtf8(),
                      QUrl());
    // A source that fails to compile gives a null root, and the check below then prints the
    // component's error.
    std::unique_ptr<QObject> root(component.create());
    auto* item = qobject_cast<QQuickItem*>(root.get());
    QVERIFY2(item, qPrintable(component.errorString()));
    QQuickItem* shown = item->childItems().at(0)->childItems().at(0);
    shown->setProperty("text", text);
    const QStringList found = DefaultTextGuard::shown(item);
    QCOMPARE(found.size(), fails ? 1 : 0);
    // The finding may carry more than the text, so it is searched, not compared.
    if (fails)
        QVERIFY2(found.first().contains(text), qPrintable(found.first()));
}

QTEST_MAIN(tst_DefaultTextGuard)
#include "tst_DefaultTextGuard.moc"
