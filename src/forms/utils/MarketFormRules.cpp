#include "MarketFormRules.h"

#include <algorithm>

namespace {
bool applies(const MarketFormRules::Rule& rule, const QString& market, const QString& language)
{
    const Qt::CaseSensitivity cs = rule.exact ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (rule.market.compare(market, cs) != 0)
        return false;
    return rule.language.isEmpty() || rule.language.compare(language, cs) == 0;
}

template <class Test>
bool anyRule(const QString& market, const QString& language, Test test)
{
    const auto& rules = MarketFormRules::table();
    return std::any_of(rules.begin(), rules.end(), [&](const MarketFormRules::Rule& rule) {
        return applies(rule, market, language) && test(rule);
    });
}
} // namespace

const QList<MarketFormRules::Rule>& MarketFormRules::table()
{
    static const QList<Rule> rules = [] {
        const QStringList names{QStringLiteral("frstNm"), QStringLiteral("lastNm")};
        Rule br;
        br.market = QStringLiteral("BR");
        br.repOnlyFields = {QStringLiteral("custHlprInd")};
        Rule in;
        in.market = QStringLiteral("IN");
        in.listBecomesListIN = true;
        in.renumbersLookups = true;
        in.checksOtherAddress = true;
        Rule ph;
        ph.market = QStringLiteral("PH");
        ph.renumbersLookups = true;
        Rule sa;
        sa.market = QStringLiteral("SA");
        sa.language = QStringLiteral("en");
        sa.exact = true;
        sa.rightToLeftFields = names;
        Rule eg = sa;
        eg.market = QStringLiteral("EG");
        return QList<Rule>{br, in, ph, sa, eg};
    }();
    return rules;
}

bool MarketFormRules::skipsField(const QString& market, bool isRep, const QString& fieldName)
{
    return !isRep && anyRule(market, {}, [&](const Rule& rule) {
        return rule.repOnlyFields.contains(fieldName);
    });
}

bool MarketFormRules::listBecomesListIN(const QString& market)
{
    return anyRule(market, {}, [](const Rule& rule) { return rule.listBecomesListIN; });
}

bool MarketFormRules::renumbersLookups(const QString& market)
{
    return anyRule(market, {}, [](const Rule& rule) { return rule.renumbersLookups; });
}

bool MarketFormRules::typesRightToLeft(const QString& market, const QString& language,
                                       const QString& fieldName)
{
    return anyRule(market, language,
                   [&](const Rule& rule) { return rule.rightToLeftFields.contains(fieldName); });
}

bool MarketFormRules::checksOtherAddress(const QString& market)
{
    return anyRule(market, {}, [](const Rule& rule) { return rule.checksOtherAddress; });
}
