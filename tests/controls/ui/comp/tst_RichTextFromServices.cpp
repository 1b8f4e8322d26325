#include "PickerStage.h"
#include "platform/network/RefusedReply.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QQuickTextDocument>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>

namespace {
const QByteArray richText = R"(
BexaRichText { objectName: "rich"; width: 300; styleName: "text14HelveticaNormal" }
)";

// A service's HTML is shown within this, whatever it holds (it once took 100 s).
constexpr qint64 BUDGET_MS = 3000;

QString repeated(const QString& part, int times)
{
    QString text;
    text.reserve(part.size() * times);
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

QString nested(const QString& open, const QString& inner, const QString& close, int depth)
{
    return repeated(open, depth) + inner + repeated(close, depth);
}

// Every address the engine is asked for, refused before any connection; engines fetch
// pictures on a thread of their own.
class RecordingAccess : public QQmlNetworkAccessManagerFactory {
public:
    QList<QUrl> asked() const
    {
        QMutexLocker lock(&m_lock);
        return m_asked;
    }

    QNetworkAccessManager* create(QObject* parent) override { return new Access(this, parent); }

private:
    class Access : public QNetworkAccessManager {
    public:
        Access(RecordingAccess* record, QObject* parent)
            : QNetworkAccessManager(parent)
            , m_record(record)
        {}

    protected:
        QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                     QIODevice*) override
        {
            QMutexLocker lock(&m_record->m_lock);
            m_record->m_asked.append(request.url());
            return new RefusedReply(request, operation, QStringLiteral("not in tests"), this);
        }

    private:
        RecordingAccess* m_record;
    };

    mutable QMutex m_lock;
    QList<QUrl> m_asked;
};

// Whether the laid-out text refers to a picture anywhere (inline or as a background): the
// only things a rich-text item fetches.
bool refersToPictures(const QTextDocument& document)
{
    const QList<QTextFormat> formats = document.allFormats();
    return std::any_of(formats.begin(), formats.end(), [](const QTextFormat& format) {
        return format.isImageFormat() || format.hasProperty(QTextFormat::BackgroundImageUrl);
    });
}
} // namespace

// What a service sends as HTML, shown in the app's rich-text item: within a time budget, with
// nothing fetched, and with the text and links it was meant to show.
class tst_RichTextFromServices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hostileHtmlIsShownInTimeAndFetchesNothing_data();
    void hostileHtmlIsShownInTimeAndFetchesNothing();
    void formattingAndLinksStay();
};

void tst_RichTextFromServices::hostileHtmlIsShownInTimeAndFetchesNothing_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("shown");
    const QString remote = QStringLiteral("http://pictures.bexa.invalid/p.png");
    QTest::newRow("24 nested tables")
        << nested("<table><tr><td>", "deep", "</td></tr></table>", 24) << "deep";
    // Cut at the length cap, long before its text.
    QTest::newRow("420 KB of nested bold") << nested("<b>", "bold", "</b>", 60000) << "";
    QTest::newRow("nested lists") << nested("<ul><li>", "item", "</li></ul>", 5000) << "item";
    QTest::newRow("a remote picture") << "Look<img src=\"" + remote + "\">here"
                                      << "Lookhere";
    QTest::newRow("a picture as a background")
        << "<body background=\"" + remote + "\"><p style=\"background-image:url(" + remote +
               ")\">x</p><table background=\"" + remote + "\"><tr><td>y</td></tr></table>"
        << "x\ny";
    QTest::newRow("a style sheet")
        << "<style>p { background-image: url(" + remote + "); }</style><p>styled</p>"
        << "styled";
    QTest::newRow("a script") << "a<script>document.write('<img src=" + remote + ">')</script>b"
                              << "ab";
    QTest::newRow("a megabyte of text") << repeated(QStringLiteral("word "), 200000) << "";
    QTest::newRow("one long word") << repeated(QStringLiteral("x"), 1 << 20) << "";
    QTest::newRow("lists at the depth cap, over and over")
        << repeated(nested("<ul><li>", "i", "</li></ul>", 8), 2000) << "";
}

void tst_RichTextFromServices::hostileHtmlIsShownInTimeAndFetchesNothing()
{
    QFETCH(QString, html);
    QFETCH(QString, shown);
    RecordingAccess network;
    PickerStage stage;
    stage.setNetworkAccess(&network);
    QVERIFY(stage.show("import Bexa.Controls", richText));
    QQuickItem* rich = stage.find("rich");

    QElapsedTimer clock;
    clock.start();
    rich->setProperty("html", html);
    QVERIFY(rich->implicitHeight() > 0);
    QVERIFY(waitUntilSettled(stage.view()));
    QVERIFY2(clock.elapsed() < BUDGET_MS, qPrintable(QString::number(clock.elapsed())));

    const QTextDocument* document =
        rich->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    QVERIFY(!refersToPictures(*document));
    QVERIFY(network.asked().isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(document->toPlainText().trimmed(), shown);
}

void tst_RichTextFromServices::formattingAndLinksStay()
{
    PickerStage stage;
    QVERIFY(stage.show("import Bexa.Controls", richText));
    QQuickItem* rich = stage.find("rich");
    rich->setProperty("html", "<p>Read <a href=\"https://x.test/terms\" onclick=\"steal()\">the "
                              "<b>terms</b></a></p>");
    const QTextDocument* document =
        rich->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    QCOMPARE(document->toPlainText(), QStringLiteral("Read the terms"));
    const QTextCursor bold = document->find(QStringLiteral("terms"));
    QCOMPARE(bold.charFormat().anchorHref(), QStringLiteral("https://x.test/terms"));
    QVERIFY(bold.charFormat().fontWeight() > QFont::Normal);
}

QTEST_MAIN(tst_RichTextFromServices)
#include "tst_RichTextFromServices.moc"
