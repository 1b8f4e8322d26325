#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QMetaType>
#include <QString>

#include <concepts>
#include <initializer_list>
#include <memory>
#include <type_traits>

// The members behind a record class's properties, declared by the class: RecordType reaches a
// field declared here through a typed pointer-to-member instead of the property's meta-call,
// on every path that stores or reads records. Every MEMBER property has its entry (CTest's
// record_members_declared checks the sources): moc's setter keeps a value equal to the held
// one, and QString takes a null text and "" for equal, so only the member takes each as given.
// Each entry names its property and is used only when the member's type is the property's
// own; tst_RecordMembers checks every declared entry against its property (same type, and
// what one writes the other reads), so a property whose getter computes its value (clips,
// falls back, clamps) cannot be declared.
//
//     inline const bool PUP_MEMBERS = RecordMembers::declare<PupVO>({
//         {"id", &PupVO::id},
//         {"addrTxt", &PupVO::addrTxt},
//         {"cityNm", &PupVO::cityNm, &PupVO::setCityNm}, // kept behind a getter and a setter
//     });
//
// The declaration sits in the record's header after the class, so every library that holds
// the class (the contracts library's moc code included) declares it as it is loaded.
class RecordMembers {
public:
    // One field's member of a record of the declaring class; the record is passed untyped.
    class Access {
    public:
        explicit Access(QMetaType type)
            : m_type(type)
        {}
        virtual ~Access() = default;
        // The member's type, the exact type of the value read() points at.
        QMetaType type() const { return m_type; }
        // The member's value in the record, valid while the record is unchanged.
        virtual const void* read(const void* record) const = 0;
        // Sets the member to a copy of value, of type().
        virtual void write(void* record, const void* value) const = 0;

    private:
        QMetaType m_type;
    };

    // Of two records of the declaring class, whether each declared text is null in both or in
    // neither: the comparison of the texts QString's equality leaves out, made in one call.
    class Texts {
    public:
        virtual ~Texts() = default;
        virtual bool nullsAlike(const void* a, const void* b) const = 0;
    };

    template <class R>
    class Entry {
    public:
        // A public data member of R (or of a base of R).
        template <class T, class C>
        requires std::derived_from<R, C> Entry(const char* name, T C::*member)
            : m_name(name)
            , m_access(std::make_shared<const Data<T>>(member))
        {
            if constexpr (std::is_same_v<T, QString>)
                m_text = member;
        }
        // A member kept behind a getter that returns it and a setter that replaces it.
        template <class T, class C>
        requires std::derived_from<R, C> Entry(const char* name, const T& (C::*get)() const,
                                               void (C::*set)(const T&))
            : m_name(name)
            , m_access(std::make_shared<const Accessors<T>>(get, set))
        {
            if constexpr (std::is_same_v<T, QString>)
                m_textGetter = get;
        }

        const char* name() const { return m_name; }
        std::shared_ptr<const Access> access() const { return m_access; }
        // The text member, or its getter, when the member is a text.
        QString R::*text() const { return m_text; }
        const QString& (R::*textGetter() const)() const { return m_textGetter; }

    private:
        template <class T>
        class Data final : public Access {
        public:
            explicit Data(T R::*member)
                : Access(QMetaType::fromType<T>())
                , m_member(member)
            {}
            const void* read(const void* record) const override
            {
                return &(static_cast<const R*>(record)->*m_member);
            }
            void write(void* record, const void* value) const override
            {
                static_cast<R*>(record)->*m_member = *static_cast<const T*>(value);
            }

        private:
            T R::*m_member;
        };

        template <class T>
        class Accessors final : public Access {
        public:
            using Getter = const T& (R::*)() const;
            using Setter = void (R::*)(const T&);
            Accessors(Getter get, Setter set)
                : Access(QMetaType::fromType<T>())
                , m_get(get)
                , m_set(set)
            {}
            const void* read(const void* record) const override
            {
                return &(static_cast<const R*>(record)->*m_get)();
            }
            void write(void* record, const void* value) const override
            {
                (static_cast<R*>(record)->*m_set)(*static_cast<const T*>(value));
            }

        private:
            Getter m_get;
            Setter m_set;
        };

        const char* m_name;
        std::shared_ptr<const Access> m_access;
        QString R::*m_text = nullptr;
        const QString& (R::*m_textGetter)() const = nullptr;
    };

    // Of two records of the declaring class, whether they hold the very same texts (a class that
    // shares its texts between copies); nullptr when the class cannot tell.
    template <class R>
    using SharesTexts = bool (R::*)(const R&) const;

    template <class R>
    class TextsOf final : public Texts {
    public:
        TextsOf(std::initializer_list<Entry<R>> entries, SharesTexts<R> shares)
            : m_shares(shares)
        {
            for (const Entry<R>& entry : entries) {
                if (entry.text())
                    m_members.append(entry.text());
                if (entry.textGetter())
                    m_getters.append(entry.textGetter());
            }
        }
        bool nullsAlike(const void* a, const void* b) const override
        {
            const R& left = *static_cast<const R*>(a);
            const R& right = *static_cast<const R*>(b);
            if (m_shares && (left.*m_shares)(right))
                return true;
            for (QString R::*member : m_members) {
                if ((left.*member).isNull() != (right.*member).isNull())
                    return false;
            }
            for (const auto getter : m_getters) {
                if ((left.*getter)().isNull() != (right.*getter)().isNull())
                    return false;
            }
            return true;
        }

    private:
        SharesTexts<R> m_shares;
        QList<QString R::*> m_members;
        QList<const QString& (R::*)() const> m_getters;
    };

    // One declared member: the property's name and the way to its member.
    struct Declared {
        QByteArray name;
        std::shared_ptr<const Access> access;
    };

    // Declares R's members; true. A class declared again keeps its first declaration. A class
    // whose copies share their texts may name the check for it, which spares comparing each
    // text of two records that share them (tst_RecordMembers checks it against the texts).
    template <class R>
    static bool declare(std::initializer_list<Entry<R>> entries,
                        SharesTexts<R> sharesTexts = nullptr)
    {
        QList<Declared> declared;
        for (const Entry<R>& entry : entries)
            declared.append({QByteArray(entry.name()), entry.access()});
        return declare(&R::staticMetaObject, declared,
                       std::make_shared<const TextsOf<R>>(entries, sharesTexts));
    }

    // The members the class declared; empty when it declared none.
    static QList<Declared> of(const QMetaObject* meta);
    // The comparison of the class's declared texts; nullptr when it declared none.
    static std::shared_ptr<const Texts> textsOf(const QMetaObject* meta);
    // Every class that declared its members.
    static QList<const QMetaObject*> classes();

private:
    static bool declare(const QMetaObject* meta, const QList<Declared>& members,
                        std::shared_ptr<const Texts> texts);
};
