# Writes the header of the QML text table from the default texts: one read-only property per
# named key, and a lowercase-first twin for a key that starts with a capital.
# cmake -DDEFAULTS=<json> -DTEMPLATE=<header.in> -DOUTPUT=<header> -P GenerateTexts.cmake

# Names a key cannot take: C++ keywords and the members the class already has.
set(taken
    alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
    char32_t class compl concept const consteval constexpr constinit const_cast continue
    co_await co_return co_yield decltype default delete do double dynamic_cast else enum
    explicit export extern false float for friend goto if inline int long mutable namespace new
    noexcept not not_eq nullptr operator or or_eq private protected public register
    reinterpret_cast requires return short signed sizeof static static_assert static_cast struct
    switch template this thread_local throw true try typedef typeid typename union unsigned using
    virtual void volatile wchar_t while xor xor_eq
    create textsChanged textOf refresh m_model m_texts objectName parent children deleteLater
    destroyed metaObject event eventFilter tr property setProperty)

cmake_minimum_required(VERSION 3.25)

file(READ ${DEFAULTS} json)
string(JSON count LENGTH "${json}")
math(EXPR last "${count} - 1")
set(names)
set(properties)
set(readers)
foreach(index RANGE ${last})
    string(JSON key GET "${json}" ${index} 0)
    if(NOT key MATCHES "^[A-Za-z_][A-Za-z0-9_]*$" OR key IN_LIST taken OR key IN_LIST names)
        message(FATAL_ERROR "${DEFAULTS}: \"${key}\" cannot name a text property")
    endif()
    list(APPEND names ${key})
    string(APPEND properties
        "    Q_PROPERTY(QString ${key} READ ${key} NOTIFY textsChanged FINAL)\n")
    string(APPEND readers
        "    QString ${key}() const { return textOf(QStringLiteral(\"${key}\")); }\n")
    if(key MATCHES "^[A-Z]")
        string(SUBSTRING ${key} 0 1 first)
        string(SUBSTRING ${key} 1 -1 rest)
        string(TOLOWER ${first} first)
        set(twin ${first}${rest})
        if(twin IN_LIST taken OR twin IN_LIST names)
            message(FATAL_ERROR "${DEFAULTS}: \"${key}\" has no free lowercase-first name")
        endif()
        list(APPEND names ${twin})
        string(APPEND properties
            "    Q_PROPERTY(QString ${twin} READ ${key} NOTIFY textsChanged FINAL)\n")
    endif()
endforeach()

set(TEXT_PROPERTIES "${properties}")
set(TEXT_READERS "${readers}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
