#include "brochure/viewer/model/presentation/LegalNoticePopupPM.h"
#include "controls/utils/RichTextFilter.h"
#include "support/HostileHtml.h"

#include <QTest>

// A brochure's legal notice comes from the service like every other rich text: the hostile
// inputs the rich-text item is held to give a notice read no further than the filter's length
// cap, with the text a reader should see of it.
class tst_LegalNoticePopupPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hostileNoticeIsBounded_data() { hostile_html::addRows(); }
    void hostileNoticeIsBounded();
};

void tst_LegalNoticePopupPM::hostileNoticeIsBounded()
{
    QFETCH(QString, html);
    QFETCH(QString, shown);
    const QString text = LegalNoticePopupPM::plainText(html);
    QCOMPARE(text, LegalNoticePopupPM::plainText(html.left(RichTextFilter::MAX_LENGTH)));
    QVERIFY(text.size() <= RichTextFilter::MAX_LENGTH);
    if (!shown.isEmpty())
        QCOMPARE(text, shown);
}

QTEST_MAIN(tst_LegalNoticePopupPM)
#include "tst_LegalNoticePopupPM.moc"
