#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

// One product shown on a spread, with its hot-spot in the spread image's reference units.
// Kept inside its brochure's row and, besides, as a row of "ProductVO_Tbl" in the native
// database. customerVO holds the customer record untyped, so the catalogue needs no type of the
// customers feature.
struct ProductVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString productUniqueID MEMBER productUniqueID)
    Q_PROPERTY(QString productID MEMBER productID)
    Q_PROPERTY(QString spreadID MEMBER spreadID)
    Q_PROPERTY(QString brochureID MEMBER brochureID)
    Q_PROPERTY(QString productName MEMBER productName)
    Q_PROPERTY(QString productDesc MEMBER productDesc)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(QString searchName MEMBER searchName)
    Q_PROPERTY(int productHeight MEMBER productHeight)
    Q_PROPERTY(int productWidth MEMBER productWidth)
    Q_PROPERTY(double productX MEMBER productX)
    Q_PROPERTY(double productY MEMBER productY)
    Q_PROPERTY(int pageNumber MEMBER pageNumber)
    Q_PROPERTY(int spreadNumber MEMBER spreadNumber)
    Q_PROPERTY(int isSelected MEMBER isSelected)
    Q_PROPERTY(QString customerName MEMBER customerName)
    Q_PROPERTY(QString customerID MEMBER customerID)
    Q_PROPERTY(QString customerEmailID MEMBER customerEmailID)
    Q_PROPERTY(QVariant customerVO MEMBER customerVO)
    Q_PROPERTY(double campaignNumber MEMBER campaignNumber)
    Q_PROPERTY(int maxQnty MEMBER maxQnty)
    Q_PROPERTY(int fSC MEMBER fSC)
    Q_PROPERTY(QVariantList subProducts MEMBER subProducts)
    Q_PROPERTY(QVariantList categories MEMBER categories)

public:
    QString productUniqueID = QStringLiteral("");
    QString productID = QStringLiteral("");
    QString spreadID = QStringLiteral("");
    QString brochureID = QStringLiteral("");
    QString productName = QStringLiteral("");
    QString productDesc = QStringLiteral("");
    double price = 0;
    QString searchName = QStringLiteral("");
    int productHeight = 0;
    int productWidth = 0;
    double productX = 0;
    double productY = 0;
    int pageNumber = 0;
    int spreadNumber = 0;
    int isSelected = 0;
    QString customerName = QStringLiteral("");
    QString customerID = QStringLiteral("");
    QString customerEmailID = QStringLiteral("");
    QVariant customerVO;
    double campaignNumber = -1;
    // -1: no limit.
    int maxQnty = -1;
    // -1: the answer gave no code.
    int fSC = -1;
    QVariantList subProducts;
    QVariantList categories;

    bool operator==(const ProductVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool PRODUCT_MEMBERS = RecordMembers::declare<ProductVO>({
    {"id", &ProductVO::id},
    {"productUniqueID", &ProductVO::productUniqueID},
    {"productID", &ProductVO::productID},
    {"spreadID", &ProductVO::spreadID},
    {"brochureID", &ProductVO::brochureID},
    {"productName", &ProductVO::productName},
    {"productDesc", &ProductVO::productDesc},
    {"price", &ProductVO::price},
    {"searchName", &ProductVO::searchName},
    {"productHeight", &ProductVO::productHeight},
    {"productWidth", &ProductVO::productWidth},
    {"productX", &ProductVO::productX},
    {"productY", &ProductVO::productY},
    {"pageNumber", &ProductVO::pageNumber},
    {"spreadNumber", &ProductVO::spreadNumber},
    {"isSelected", &ProductVO::isSelected},
    {"customerName", &ProductVO::customerName},
    {"customerID", &ProductVO::customerID},
    {"customerEmailID", &ProductVO::customerEmailID},
    {"customerVO", &ProductVO::customerVO},
    {"campaignNumber", &ProductVO::campaignNumber},
    {"maxQnty", &ProductVO::maxQnty},
    {"fSC", &ProductVO::fSC},
    {"subProducts", &ProductVO::subProducts},
    {"categories", &ProductVO::categories},
});
