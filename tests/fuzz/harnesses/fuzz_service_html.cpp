// Service HTML before it reaches a rich-text item: every link the index made resolves to its
// own entry, and none of the shown text is a link of the page itself.
#include "forms/utils/HtmlLinkIndex.h"
#include "fuzz/FuzzSupport.h"

#include <QGuiApplication>

namespace {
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
    static QGuiApplication app(argc, argv);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureGuiApplication();
    const HtmlLinkIndex index =
        HtmlLinkIndex::build(QString::fromUtf8(FuzzSupport::bytes(data, size)));
    const QList<HtmlLinkIndex::Link>& links = index.links();
    for (qsizetype i = 0; i < links.size(); ++i) {
        const HtmlLinkIndex::Link* link =
            index.link(HtmlLinkIndex::TOKEN_PREFIX + QString::number(i));
        FuzzSupport::require(link && link->href == links.at(i).href, "every link token resolves");
        HtmlLinkIndex::opensInApp(link->href);
    }
    FuzzSupport::require(!index.link(HtmlLinkIndex::TOKEN_PREFIX + QString::number(links.size())),
                         "no token past the last link");
    return 0;
}
