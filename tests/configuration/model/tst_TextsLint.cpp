/*
 * Writes a one-element QML screen for each data row, runs the qmllint of the Qt installation on it
 * and compares the output and exit code with the row. The build's qml folder is passed as import
 * path, so the modules must be built before the test runs.
 */
#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// What a maintainer's qmllint says of a screen reading the text table, against the built
// modules: a real key passes, a misspelt one is reported.
class tst_TextsLint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keysAreChecked_data();
    void keysAreChecked();
};

void tst_TextsLint::keysAreChecked_data()
{
    QTest::addColumn<QString>("binding");
    // An empty warning means that qmllint must print nothing and exit with 0; otherwise the text
    // must occur in its output and the exit code must differ from 0.
    QTest::addColumn<QString>("warning");
    QTest::newRow("named key") << "Texts.loader_text"
                               << "";
    QTest::newRow("capitalised key, lowercase first") << "Texts.kVE_rep_logon_error"
                                                      << "";
    QTest::newRow("misspelt key") << "Texts.loader_txt"
                                  << R"(Property "loader_txt" not found on type "Texts")";
}

void tst_TextsLint::keysAreChecked()
{
    QFETCH(QString, binding);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile screen(dir.filePath("Screen.qml"));
    QVERIFY(screen.open(QIODevice::WriteOnly));
    screen.write("import QtQuick\nimport Bexa.Configuration\n\nText {\n    text: " +
                 binding.toUtf8() + "\n}\n");
    // Closing flushes the buffered text, so that the separate qmllint process reads the whole
    // file.
    screen.close();

    QProcess lint;
    // readAll() reads standard output; merging adds what the tool writes to standard error.
    lint.setProcessChannelMode(QProcess::MergedChannels);
    lint.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/qmllint",
               {"-I", BEXA_BINARY_DIR "/qml", screen.fileName()});
    // Also false when the program could not be started, in which case errorString() tells why.
    QVERIFY2(lint.waitForFinished(60000), qPrintable(lint.errorString()));
    const QString output = QString::fromUtf8(lint.readAll());
    if (warning.isEmpty()) {
        QVERIFY2(output.trimmed().isEmpty(), qPrintable(output));
        QCOMPARE(lint.exitCode(), 0);
    } else {
        QVERIFY2(output.contains(warning), qPrintable(output));
        QVERIFY(lint.exitCode() != 0);
    }
}

QTEST_GUILESS_MAIN(tst_TextsLint)
#include "tst_TextsLint.moc"
