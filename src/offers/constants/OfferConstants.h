#pragma once

#include <QString>

// The offer sections (offrSctnId) and classes (offrClsfctnTyp) that decide where an offer is
// listed and where its availability comes from.
namespace OfferConstants {
// Brochure offers: available as soon as loaded.
inline const QString SECTION_BROCHURE = QStringLiteral("0");
// Instant offers; only the first section counts towards new offers.
inline const QString SECTION_INSTANT = QStringLiteral("1");
inline const QString SECTION_INSTANT_MORE = QStringLiteral("2");
inline const QString SECTION_CLEARANCE = QStringLiteral("3");
// The offer store, split into tabs by class.
inline const QString SECTION_STORE = QStringLiteral("5");
inline const QString SECTION_DEMO = QStringLiteral("10");

// Offer store class that is available as soon as loaded.
inline const QString CLASS_STORE = QStringLiteral("WEXCL");
inline const QString CLASS_PRESIDENTS_CLUB = QStringLiteral("TS_PCLUB");
inline const QString CLASS_WEB_EXCLUSIVE = QStringLiteral("TS_WEXCL");
inline const QString CLASS_UPSELL = QStringLiteral("TS_UPSELL");
inline const QString CLASS_MUST_BUY = QStringLiteral("TS_MUSTBUY");
inline const QString CLASS_DEMO = QStringLiteral("TS_DEMO");
} // namespace OfferConstants
