#pragma once

#include <QString>

// The plain ASCII letters of decorated and variant Latin letters (é to e, Æ to AE, ß to ss,
// small capitals to capitals), one UTF-16 unit at a time. The entries are generated from the
// Unicode character names by scripts/generate-accent-table.py.
class AccentTable {
public:
    struct Entry {
        char16_t code;
        const char* folded;
    };

    // Each unit replaced by its entry when it has one, else kept.
    static QString fold(const QString& text);
    // The entry of one unit, or nullptr when the table has none.
    static const char* find(char16_t code);
    static int size() { return ENTRY_COUNT; }

private:
    // Sorted by code.
    static const Entry ENTRIES[];
    static const int ENTRY_COUNT;
};
