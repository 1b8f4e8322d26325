#include "AppConfigModel.h"
#include "AppConstants.h"
#include "Context.h"
#include "EventBus.h"
#include "LocalDataModel.h"
#include "ProdTypeLimitModel.h"
#include "TempAppStorage.h"

#include <memory>
#include <QTest>

// The stored limit of a product type, as the brochure catalogue asks for it.
class tst_ProdTypeLimitModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void limitOfAType_data();
    void limitOfAType();

private:
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    LocalDataModel* m_local = nullptr;
    AppConfigModel* m_config = nullptr;
    ProdTypeLimitModel* m_model = nullptr;
};

void tst_ProdTypeLimitModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_local = m_context->add<LocalDataModel>(QStringLiteral("localModel"));
    m_config = m_context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
    m_model = m_context->add<ProdTypeLimitModel>(QStringLiteral("prodTypeLimitModel"));
    m_context->start();
    QVERIFY(m_local->connect());
}

void tst_ProdTypeLimitModel::cleanup()
{
    AppConstants::supportFullRepOrd = false;
    m_context.reset();
    m_storage.reset();
}

void tst_ProdTypeLimitModel::limitOfAType_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("signedInFullOrdering");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("limit");
    QTest::newRow("type contained, case ignored")
        << QStringList{"DEFAULT", "xREGx"} << true << "reg"
        << "xREGx" << 2.0;
    QTest::newRow("falls back to DEFAULT") << QStringList{"BUY", "default"} << true << "REG"
                                           << "default" << 2.0;
    QTest::newRow("nothing stored") << QStringList{} << true << "REG"
                                    << "REG" << 999.0;
    QTest::newRow("neither matches") << QStringList{"BUY"} << true << "REG"
                                     << "REG" << 999.0;
    QTest::newRow("outside full ordering") << QStringList{"REG"} << false << "REG"
                                           << "REG" << 999.0;
}

void tst_ProdTypeLimitModel::limitOfAType()
{
    QFETCH(QStringList, stored);
    QFETCH(bool, signedInFullOrdering);
    QFETCH(QString, asked);
    QFETCH(QString, type);
    QFETCH(double, limit);
    for (int i = 0; i < stored.size(); ++i) {
        ProdTypeLimitVO row;
        row.prodType = stored[i];
        row.prodLimit = i + 1;
        row.restrict = 1;
        QVERIFY(m_local->saveItem(row));
    }
    AppConstants::supportFullRepOrd = signedInFullOrdering;
    m_config->userVO().isRep = 1;
    m_config->userVO().token = QStringLiteral("T1");
    const ProdTypeLimitVO found = m_model->getProdTypeLimitVO(asked);
    QCOMPARE(found.prodType, type);
    QCOMPARE(found.prodLimit, limit);
    QCOMPARE(found.restrict, limit == 999.0 ? 0 : 1);
}

QTEST_MAIN(tst_ProdTypeLimitModel)
#include "tst_ProdTypeLimitModel.moc"
