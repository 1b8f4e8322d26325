// Service HTML before it reaches a rich-text item: every link the index made resolves to its
// own entry, none of the shown text is a link of the page itself, nothing in it refers to a
// picture, and the text layout the item runs on it ends within a time limit.
#include "forms/utils/HtmlLinkIndex.h"
#include "fuzz/FuzzSupport.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>
#include <QTextFormat>

#include <algorithm>

namespace {
// Generous for a sanitizer build on a busy machine; unfiltered nesting took minutes.
constexpr qint64 LAYOUT_LIMIT_MS = 5000;
// About the narrowest a rich-text item is shown.
constexpr qreal SHOWN_WIDTH = 200;

// The app reads service HTML with its GUI object running; the text layout asks it for fonts
// (a <pre> block without one ends in a crash inside the toolkit, which no user can meet).
void ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Kept to the process's end and never destroyed: as a static it would be torn down after
    // the graphics globals the web engine's libraries set up, and crash on the way out.
    static const QGuiApplication* app = new QGuiApplication(argc, argv);
    Q_UNUSED(app);
}

void checkLinks(const HtmlLinkIndex& index)
{
    const QList<HtmlLinkIndex::Link>& links = index.links();
    for (qsizetype i = 0; i < links.size(); ++i) {
        const HtmlLinkIndex::Link* link =
            index.link(HtmlLinkIndex::TOKEN_PREFIX + QString::number(i));
        FuzzSupport::require(link && link->href == links.at(i).href, "every link token resolves");
        HtmlLinkIndex::opensInApp(link->href);
    }
    FuzzSupport::require(!index.link(HtmlLinkIndex::TOKEN_PREFIX + QString::number(links.size())),
                         "no token past the last link");
}

bool refersToPictures(const QTextDocument& document)
{
    const QList<QTextFormat> formats = document.allFormats();
    return std::any_of(formats.begin(), formats.end(), [](const QTextFormat& format) {
        return format.isImageFormat() || format.hasProperty(QTextFormat::BackgroundImageUrl);
    });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureGuiApplication();
    QElapsedTimer clock;
    clock.start();
    const HtmlLinkIndex index =
        HtmlLinkIndex::build(QString::fromUtf8(FuzzSupport::bytes(data, size)));
    checkLinks(index);
    QTextDocument shown;
    shown.setHtml(index.html());
    shown.setTextWidth(SHOWN_WIDTH);
    shown.size();
    FuzzSupport::require(clock.elapsed() < LAYOUT_LIMIT_MS, "the text is laid out in time");
    FuzzSupport::require(!refersToPictures(shown), "nothing shown refers to a picture");
    return 0;
}
