#include "controls/utils/RichTextFilter.h"
#include "PickerStage.h"
#include "platform/network/RefusedReply.h"
#include "support/HostileHtml.h"

#include <QMutex>
#include <QNetworkAccessManager>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextList>

namespace {
const QByteArray richText = R"(
BexaRichText { objectName: "rich"; width: 300; styleName: "text14HelveticaNormal" }
)";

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

// How deep frames (tables and their cells among them) nest below frame.
int frameDepth(const QTextFrame* frame)
{
    int deepest = 0;
    for (const QTextFrame* child : frame->childFrames())
        deepest = std::max(deepest, 1 + frameDepth(child));
    return deepest;
}

// The deepest list or block indent of the laid-out text.
int indentDepth(const QTextDocument& document)
{
    int deepest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        deepest = std::max(deepest, block.blockFormat().indent());
        if (const QTextList* list = block.textList())
            deepest = std::max(deepest, list->format().indent());
    }
    return deepest;
}
} // namespace

// What a service sends as HTML, shown in the app's rich-text item: the layout gets no more text
// and no deeper nesting than the filter's caps (its work is bounded by them, whatever the
// input), nothing is fetched, and the text and links it was meant to show stay.
class tst_RichTextFromServices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hostileHtmlIsBoundedAndFetchesNothing_data();
    void hostileHtmlIsBoundedAndFetchesNothing();
    void formattingAndLinksStay();
};

void tst_RichTextFromServices::hostileHtmlIsBoundedAndFetchesNothing_data()
{
    hostile_html::addRows();
}

void tst_RichTextFromServices::hostileHtmlIsBoundedAndFetchesNothing()
{
    QFETCH(QString, html);
    QFETCH(QString, shown);
    RecordingAccess network;
    PickerStage stage;
    stage.setNetworkAccess(&network);
    QVERIFY(stage.show("import Bexa.Controls", richText));
    QQuickItem* rich = stage.find("rich");

    rich->setProperty("html", html);
    QVERIFY(rich->implicitHeight() > 0);
    QVERIFY(waitUntilSettled(stage.view()));

    const QTextDocument* document =
        rich->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    QVERIFY(document->characterCount() <= RichTextFilter::MAX_LENGTH + 1);
    QVERIFY2(frameDepth(document->rootFrame()) <= RichTextFilter::MAX_DEPTH,
             qPrintable(QString::number(frameDepth(document->rootFrame()))));
    QVERIFY2(indentDepth(*document) <= RichTextFilter::MAX_DEPTH,
             qPrintable(QString::number(indentDepth(*document))));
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
