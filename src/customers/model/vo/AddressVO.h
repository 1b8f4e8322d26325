/*
 * Holds a customer's address as a small handle: the inherited id plus a counted pointer to one
 * block with all the texts. Getters read through the pointer without copying, while a setter first
 * gives its address a block of its own if others hold the same one. New addresses start on a
 * single common block, and copies, moves and assignments only add a holder to an existing block.
 * Comparison uses the same pointer to skip the text-by-text check when both sides share a block.
 * The table at the end passes each getter and setter by name to RecordMembers, along with
 * sharesTexts.
 */
#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>

#include <utility>

// A customer's address, stored with its customer. Copies share the texts until one of them is
// changed: every customer record, list entry and bag line carries an address, and copying its
// texts one by one cost more than sorting a large customer book.
struct AddressVO : StoredRecord {
    // Q_GADGET gives the struct Qt properties without making it a QObject, so it can still be
    // copied as a value. The properties use READ and WRITE because the texts sit behind d and are
    // not direct members. The macro leaves the access level at private, which is why "public:" has
    // to follow the property list. A new text needs a property, a getter and setter, a field in
    // Texts and a row in the table below.
    Q_GADGET
    Q_PROPERTY(QString custAddrTxt READ custAddrTxt WRITE setCustAddrTxt)
    Q_PROPERTY(QString custAddr2Txt READ custAddr2Txt WRITE setCustAddr2Txt)
    Q_PROPERTY(QString custAddr3Txt READ custAddr3Txt WRITE setCustAddr3Txt)
    Q_PROPERTY(QString custAddr4Txt READ custAddr4Txt WRITE setCustAddr4Txt)
    Q_PROPERTY(QString custAddr5Txt READ custAddr5Txt WRITE setCustAddr5Txt)
    Q_PROPERTY(QString custAddr6Txt READ custAddr6Txt WRITE setCustAddr6Txt)
    Q_PROPERTY(QString custAddr7Txt READ custAddr7Txt WRITE setCustAddr7Txt)
    Q_PROPERTY(QString custAddr8Txt READ custAddr8Txt WRITE setCustAddr8Txt)
    Q_PROPERTY(QString cityNm READ cityNm WRITE setCityNm)
    Q_PROPERTY(QString cntyNm READ cntyNm WRITE setCntyNm)
    Q_PROPERTY(QString prvncNm READ prvncNm WRITE setPrvncNm)
    Q_PROPERTY(QString countryNm READ countryNm WRITE setCountryNm)
    Q_PROPERTY(QString cntyCd READ cntyCd WRITE setCntyCd)
    Q_PROPERTY(QString stCd READ stCd WRITE setStCd)
    Q_PROPERTY(QString zipCd READ zipCd WRITE setZipCd)
    Q_PROPERTY(QString pstlCd READ pstlCd WRITE setPstlCd)
    Q_PROPERTY(QString addrPrvncNm READ addrPrvncNm WRITE setAddrPrvncNm)
    Q_PROPERTY(QString addrLocTyp READ addrLocTyp WRITE setAddrLocTyp)
    Q_PROPERTY(QString latitude READ latitude WRITE setLatitude)
    Q_PROPERTY(QString longitude READ longitude WRITE setLongitude)
    Q_PROPERTY(QString distance READ distance WRITE setDistance)
    Q_PROPERTY(QString createdAt READ createdAt WRITE setCreatedAt)
    Q_PROPERTY(QString updatedAt READ updatedAt WRITE setUpdatedAt)
    Q_PROPERTY(QString altCustAddrTxt READ altCustAddrTxt WRITE setAltCustAddrTxt)
    Q_PROPERTY(QString altCustAddr2Txt READ altCustAddr2Txt WRITE setAltCustAddr2Txt)
    Q_PROPERTY(QString altCityNm READ altCityNm WRITE setAltCityNm)
    Q_PROPERTY(QString altPstlCd READ altPstlCd WRITE setAltPstlCd)
    Q_PROPERTY(QString altCntyCd READ altCntyCd WRITE setAltCntyCd)
    Q_PROPERTY(QString altStCd READ altStCd WRITE setAltStCd)

public:
    // Takes a further hold on the common block instead of creating one. After 1000 new addresses
    // there is still one block, with 1001 holders: the addresses and the static pointer in
    // blank().
    AddressVO()
        : d(blank())
    {}
    // Copies the base part, id included, and adds one holder to the block; no text is copied. The
    // id is outside the block, so each copy has its own.
    AddressVO(const AddressVO&) = default;
    // Lets go of the block held before, which is deleted if this was its last holder, and then
    // shares the other's block.
    AddressVO& operator=(const AddressVO&) = default;
    // A moved-from address stays readable and writable: it keeps sharing the texts.
    AddressVO(AddressVO&& other) noexcept
        : AddressVO(std::as_const(other))
    {}
    // Passing the source as const selects the copy assignment above. A defaulted move would empty
    // the source's pointer, and the next getter called on that source would follow a null pointer.
    AddressVO& operator=(AddressVO&& other) noexcept { return *this = std::as_const(other); }

    // This and the getters below are const, so they use the const access of d, which never splits
    // a shared block. The reference points into the block: take a QString copy if the text must
    // outlive the address or a later setter call on it.
    const QString& custAddrTxt() const { return d->custAddrTxt; }
    // This and the setters below reach d through its non-const access, which clones the block
    // first if it has more than one holder. With A and B on one block, A.setCustAddrTxt() moves A
    // to a clone and writes there, and B keeps its old text. A sole holder is written in place.
    // The split happens even when the new text equals the old one, so sharesTexts() then turns
    // false while the comparison can still be true.
    void setCustAddrTxt(const QString& text) { d->custAddrTxt = text; }
    const QString& custAddr2Txt() const { return d->custAddr2Txt; }
    void setCustAddr2Txt(const QString& text) { d->custAddr2Txt = text; }
    const QString& custAddr3Txt() const { return d->custAddr3Txt; }
    void setCustAddr3Txt(const QString& text) { d->custAddr3Txt = text; }
    const QString& custAddr4Txt() const { return d->custAddr4Txt; }
    void setCustAddr4Txt(const QString& text) { d->custAddr4Txt = text; }
    const QString& custAddr5Txt() const { return d->custAddr5Txt; }
    void setCustAddr5Txt(const QString& text) { d->custAddr5Txt = text; }
    const QString& custAddr6Txt() const { return d->custAddr6Txt; }
    void setCustAddr6Txt(const QString& text) { d->custAddr6Txt = text; }
    const QString& custAddr7Txt() const { return d->custAddr7Txt; }
    void setCustAddr7Txt(const QString& text) { d->custAddr7Txt = text; }
    const QString& custAddr8Txt() const { return d->custAddr8Txt; }
    void setCustAddr8Txt(const QString& text) { d->custAddr8Txt = text; }
    const QString& cityNm() const { return d->cityNm; }
    void setCityNm(const QString& text) { d->cityNm = text; }
    const QString& cntyNm() const { return d->cntyNm; }
    void setCntyNm(const QString& text) { d->cntyNm = text; }
    const QString& prvncNm() const { return d->prvncNm; }
    void setPrvncNm(const QString& text) { d->prvncNm = text; }
    const QString& countryNm() const { return d->countryNm; }
    void setCountryNm(const QString& text) { d->countryNm = text; }
    const QString& cntyCd() const { return d->cntyCd; }
    void setCntyCd(const QString& text) { d->cntyCd = text; }
    const QString& stCd() const { return d->stCd; }
    void setStCd(const QString& text) { d->stCd = text; }
    const QString& zipCd() const { return d->zipCd; }
    void setZipCd(const QString& text) { d->zipCd = text; }
    const QString& pstlCd() const { return d->pstlCd; }
    void setPstlCd(const QString& text) { d->pstlCd = text; }
    const QString& addrPrvncNm() const { return d->addrPrvncNm; }
    void setAddrPrvncNm(const QString& text) { d->addrPrvncNm = text; }
    // "HOME" for every address this app sends.
    const QString& addrLocTyp() const { return d->addrLocTyp; }
    // Stores the text as given; no value is checked or filled in here, so the caller has to supply
    // it.
    void setAddrLocTyp(const QString& text) { d->addrLocTyp = text; }
    // Latitude, longitude and distance are kept as texts. Nothing here parses them or checks a
    // range, so a caller that calculates with them must convert them and handle a failed
    // conversion.
    const QString& latitude() const { return d->latitude; }
    void setLatitude(const QString& text) { d->latitude = text; }
    const QString& longitude() const { return d->longitude; }
    void setLongitude(const QString& text) { d->longitude = text; }
    const QString& distance() const { return d->distance; }
    void setDistance(const QString& text) { d->distance = text; }
    const QString& createdAt() const { return d->createdAt; }
    void setCreatedAt(const QString& text) { d->createdAt = text; }
    const QString& updatedAt() const { return d->updatedAt; }
    // Changes only when called: the other setters do not touch it, so after setCityNm() the old
    // updatedAt text remains until the caller sets a new one.
    void setUpdatedAt(const QString& text) { d->updatedAt = text; }
    // The alt texts are independent of the main ones. Setting altCityNm leaves cityNm as it was,
    // and no getter falls back from one to the other.
    const QString& altCustAddrTxt() const { return d->altCustAddrTxt; }
    void setAltCustAddrTxt(const QString& text) { d->altCustAddrTxt = text; }
    const QString& altCustAddr2Txt() const { return d->altCustAddr2Txt; }
    void setAltCustAddr2Txt(const QString& text) { d->altCustAddr2Txt = text; }
    const QString& altCityNm() const { return d->altCityNm; }
    void setAltCityNm(const QString& text) { d->altCityNm = text; }
    const QString& altPstlCd() const { return d->altPstlCd; }
    void setAltPstlCd(const QString& text) { d->altPstlCd = text; }
    const QString& altCntyCd() const { return d->altCntyCd; }
    void setAltCntyCd(const QString& text) { d->altCntyCd = text; }
    const QString& altStCd() const { return d->altStCd; }
    void setAltStCd(const QString& text) { d->altStCd = text; }

    // Whether the two hold the very same texts: a copy does until either is changed.
    bool sharesTexts(const AddressVO& other) const { return d == other.d; }

    // Equal means the same id and the same texts. Two copies on one block still differ if their
    // ids differ, so sharesTexts() alone does not prove equality.
    bool operator==(const AddressVO& other) const
    {
        // Cheapest tests first: the id, then the block pointers, and the 29 texts only when the
        // blocks differ. Both sides are const here, so comparing never splits a block.
        return id == other.id && (d == other.d || d->texts() == other.d->texts());
    }

private:
    // Kept apart from the holder count so that the comparison below covers the texts and nothing
    // else.
    struct Texts {
        // QStringLiteral builds its data at compile time, so these initial values need no heap
        // memory for characters.
        QString custAddrTxt = QStringLiteral("");
        QString custAddr2Txt = QStringLiteral("");
        QString custAddr3Txt = QStringLiteral("");
        QString custAddr4Txt = QStringLiteral("");
        QString custAddr5Txt = QStringLiteral("");
        QString custAddr6Txt = QStringLiteral("");
        QString custAddr7Txt = QStringLiteral("");
        QString custAddr8Txt = QStringLiteral("");
        QString cityNm = QStringLiteral("");
        QString cntyNm = QStringLiteral("");
        QString prvncNm = QStringLiteral("");
        QString countryNm = QStringLiteral("");
        QString cntyCd = QStringLiteral("");
        QString stCd = QStringLiteral("");
        QString zipCd = QStringLiteral("");
        QString pstlCd = QStringLiteral("");
        QString addrPrvncNm = QStringLiteral("");
        QString addrLocTyp = QStringLiteral("");
        QString latitude = QStringLiteral("");
        QString longitude = QStringLiteral("");
        QString distance = QStringLiteral("");
        QString createdAt = QStringLiteral("");
        QString updatedAt = QStringLiteral("");
        QString altCustAddrTxt = QStringLiteral("");
        QString altCustAddr2Txt = QStringLiteral("");
        QString altCityNm = QStringLiteral("");
        QString altPstlCd = QStringLiteral("");
        QString altCntyCd = QStringLiteral("");
        QString altStCd = QStringLiteral("");

        // Compares field by field in declaration order and stops at the first difference. A field
        // added above is included automatically. QString compares exactly, with upper and lower
        // case distinct.
        bool operator==(const Texts&) const = default;
    };
    // QSharedData supplies the holder count that QSharedDataPointer needs. When a setter splits a
    // block, the copy constructor runs: the clone starts its own count, and its QStrings share
    // their characters with the originals until changed.
    struct Shared : QSharedData, Texts {
        const Texts& texts() const { return *this; }
    };

    // One empty address shared by every new one, so making a record allocates nothing.
    static const QSharedDataPointer<Shared>& blank()
    {
        // Created on the first call, so an address built while other globals are being initialised
        // finds it ready. This pointer keeps one hold for good, so a setter on a new address sees
        // at least two holders and clones; the common block itself is never written.
        static const QSharedDataPointer<Shared> empty(new Shared);
        return empty;
    }

    // Never null: each constructor takes over an existing block, and moving leaves the source its
    // own hold. Getters and setters rely on this and do not check.
    QSharedDataPointer<Shared> d;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool ADDRESS_MEMBERS = RecordMembers::declare<AddressVO>(
    {
        {"id", &AddressVO::id},
        {"custAddrTxt", &AddressVO::custAddrTxt, &AddressVO::setCustAddrTxt},
        {"custAddr2Txt", &AddressVO::custAddr2Txt, &AddressVO::setCustAddr2Txt},
        {"custAddr3Txt", &AddressVO::custAddr3Txt, &AddressVO::setCustAddr3Txt},
        {"custAddr4Txt", &AddressVO::custAddr4Txt, &AddressVO::setCustAddr4Txt},
        {"custAddr5Txt", &AddressVO::custAddr5Txt, &AddressVO::setCustAddr5Txt},
        {"custAddr6Txt", &AddressVO::custAddr6Txt, &AddressVO::setCustAddr6Txt},
        {"custAddr7Txt", &AddressVO::custAddr7Txt, &AddressVO::setCustAddr7Txt},
        {"custAddr8Txt", &AddressVO::custAddr8Txt, &AddressVO::setCustAddr8Txt},
        {"cityNm", &AddressVO::cityNm, &AddressVO::setCityNm},
        {"cntyNm", &AddressVO::cntyNm, &AddressVO::setCntyNm},
        {"prvncNm", &AddressVO::prvncNm, &AddressVO::setPrvncNm},
        {"countryNm", &AddressVO::countryNm, &AddressVO::setCountryNm},
        {"cntyCd", &AddressVO::cntyCd, &AddressVO::setCntyCd},
        {"stCd", &AddressVO::stCd, &AddressVO::setStCd},
        {"zipCd", &AddressVO::zipCd, &AddressVO::setZipCd},
        {"pstlCd", &AddressVO::pstlCd, &AddressVO::setPstlCd},
        {"addrPrvncNm", &AddressVO::addrPrvncNm, &AddressVO::setAddrPrvncNm},
        {"addrLocTyp", &AddressVO::addrLocTyp, &AddressVO::setAddrLocTyp},
        {"latitude", &AddressVO::latitude, &AddressVO::setLatitude},
        {"longitude", &AddressVO::longitude, &AddressVO::setLongitude},
        {"distance", &AddressVO::distance, &AddressVO::setDistance},
        {"createdAt", &AddressVO::createdAt, &AddressVO::setCreatedAt},
        {"updatedAt", &AddressVO::updatedAt, &AddressVO::setUpdatedAt},
        {"altCustAddrTxt", &AddressVO::altCustAddrTxt, &AddressVO::setAltCustAddrTxt},
        {"altCustAddr2Txt", &AddressVO::altCustAddr2Txt, &AddressVO::setAltCustAddr2Txt},
        {"altCityNm", &AddressVO::altCityNm, &AddressVO::setAltCityNm},
        {"altPstlCd", &AddressVO::altPstlCd, &AddressVO::setAltPstlCd},
        {"altCntyCd", &AddressVO::altCntyCd, &AddressVO::setAltCntyCd},
        {"altStCd", &AddressVO::altStCd, &AddressVO::setAltStCd},
    },
    &AddressVO::sharesTexts);
