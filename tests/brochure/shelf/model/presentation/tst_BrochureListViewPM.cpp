#include "Bean.h"
#include "BrochureListViewPM.h"
#include "BrochureModelEvents.h"
#include "BrochureVO.h"
#include "Context.h"
#include "EventBus.h"
#include "IBrochureShelf.h"

#include <memory>
#include <QTest>

namespace {
// The brochure list as the shelf sees it, recording the loads asked of it.
class HeldBrochures : public Bean, public IBrochureShelf {
public:
    void loadBrochureList() override { ++loads; }
    bool initialLoadComplete() const override { return loaded; }
    QVariantList brochureList() const override { return held; }

    QVariantList held;
    bool loaded = false;
    int loads = 0;
};

QVariant brochure(const QString& id, const QString& title, const QString& localCover)
{
    BrochureVO record;
    record.brochureID = id;
    record.titleCampaign = title;
    record.coverPage.mediumImagePathLocal = localCover;
    return QVariant::fromValue(record);
}
} // namespace

class tst_BrochureListViewPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void asksOnlyWhenNothingIsHeld_data();
    void asksOnlyWhenNothingIsHeld();
    void showsTheListOnceLoaded();

private:
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    HeldBrochures* m_shelf = nullptr;
    BrochureListViewPM* m_pm = nullptr;
};

void tst_BrochureListViewPM::init()
{
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_shelf = m_context->add<HeldBrochures>(QStringLiteral("brochureModel"));
    m_context->start();
    m_pm = m_context->create<BrochureListViewPM>(this);
}

void tst_BrochureListViewPM::cleanup()
{
    m_context.reset();
    m_bus.reset();
}

void tst_BrochureListViewPM::asksOnlyWhenNothingIsHeld_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("loads");
    QTest::addColumn<int>("shown");
    QTest::newRow("nothing, not loaded") << false << false << 1 << 0;
    QTest::newRow("nothing, loaded") << false << true << 0 << 0;
    QTest::newRow("held, not loaded") << true << false << 0 << 1;
}

void tst_BrochureListViewPM::asksOnlyWhenNothingIsHeld()
{
    QFETCH(bool, held);
    QFETCH(bool, loaded);
    QFETCH(int, loads);
    QFETCH(int, shown);
    if (held)
        m_shelf->held = {brochure("a", "[C]2 - Spring", {})};
    m_shelf->loaded = loaded;
    m_pm->activate();
    QCOMPARE(m_shelf->loads, loads);
    QCOMPARE(m_pm->brochures().size(), shown);
}

void tst_BrochureListViewPM::showsTheListOnceLoaded()
{
    m_pm->activate();
    QVERIFY(m_pm->brochures().isEmpty());
    m_shelf->held = {brochure("a", "[C]2 - Spring", "app-storage:/images/a/large/c.png"),
                     brochure("b", "[C]1 - Winter", {})};
    m_bus->raise(BrochureModelEvents::BROCHURE_LOAD_COMPLETE);
    const QVariantList shown = m_pm->brochures();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].toMap().value("titleCampaign").toString(), QStringLiteral("[C]2 - Spring"));
    QVERIFY(shown[0].toMap().value("coverSource").toString().startsWith("file://"));
    QVERIFY(shown[0].toMap().value("coverSource").toString().endsWith("/images/a/large/c.png"));
    QCOMPARE(shown[1].toMap().value("coverSource").toString(), QString());
}

QTEST_MAIN(tst_BrochureListViewPM)
#include "tst_BrochureListViewPM.moc"
