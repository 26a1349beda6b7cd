#pragma once

#include "db/CDaoHodnotaZapisu.h"
#include "db/CDaoZapisRadku.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The update of a row read before, on the desktop kind, narrowed to the columns whose stored
// value the update's own conditions do not already fix at what the whole update would write:
// a column SQLite is not told to set keeps its record bytes and its indexes' entries, which
// the whole update would rewrite with the same values. A compared column that holds a value
// and writes it again is fixed by its compare; one that reads and writes its empty value is
// fixed by a condition of its own on the form the whole update stores (NULL, or 0 for a
// whole number), so that a row holding the other empty form matches nothing and is left to
// the whole update. Every other column is set. The compares are the whole update's, an empty
// value written into the text rather than bound. The table's texts and whole numbers are
// declared with text and integer affinity, so a stored value that compares equal with a text
// or a whole number is that text or that number as SQLite would store it.
class CDaoZuzenaZmena
{
public:
    // `cela` the whole update of the row read before (its set columns, key and compared
    // columns); `hodnotyVRadku` the binding's index of each set column, `porovnaneVRadku` of
    // each compared one, in the update's orders, and `texty` whether that one holds texts.
    CDaoZuzenaZmena(CDaoZapisRadku cela, std::vector<qsizetype> hodnotyVRadku,
                    std::vector<qsizetype> porovnaneVRadku, std::vector<bool> texty);
    CDaoZuzenaZmena(const CDaoZuzenaZmena&) = delete;
    CDaoZuzenaZmena& operator=(const CDaoZuzenaZmena&) = delete;

    // The narrowed update of the binding's values `radek` of the row read as `precteno`, its
    // values appended to `hodnoty`: those it sets, the key's `klic`, then the values read that
    // its compares bind. Null, and nothing appended, where the whole update is to run: every
    // column would be set or none, a value read is of a kind the whole update compares in
    // its own way, a text left out is wider than the width rule allows (the whole update
    // refuses it), or so many forms are kept already. Several threads may ask at once.
    const CDaoZapisRadku* Najit(const CDaoRadekZapisu& radek, const CDaoRadekZapisu& precteno,
                                const CDaoRadekZapisu& klic, CDaoRadekZapisu& hodnoty) const;

private:
    // What the narrowed update does with one set column.
    enum Sloupec : char
    {
        kNastavit = 's',        // set; a compare binds the value read
        kNastavitPrazdny = 'e', // set; compared with the empty value it was read as
        kPorovnany = 'p',       // left out: its compare fixes a value that is not empty
        kNull = 'n',            // left out, asked to be NULL
        kNula = '0',            // left out, asked to be 0
        kJinak = 'x',           // read as a value of another kind
    };
    Sloupec sloupec(std::size_t j, const CDaoRadekZapisu& radek,
                    const CDaoRadekZapisu& precteno) const;
    // The statement of the form, made at its first use.
    std::unique_ptr<const CDaoZapisRadku> prikaz(const std::string& sloupce) const;

    const CDaoZapisRadku m_cela;
    std::vector<qsizetype> m_hodnotyVRadku;
    std::vector<qsizetype> m_porovnaneVRadku;
    // For each set column the index of its compare, -1 for one not compared.
    std::vector<qsizetype> m_porovnani;
    std::vector<bool> m_texty;

    // The forms made so far, one letter of Sloupec per set column; each kept until the table
    // goes, so that the statement cache finds its text by its characters.
    struct Tvar
    {
        std::string sloupce;
        std::unique_ptr<const CDaoZapisRadku> prikaz;
    };
    static constexpr std::size_t kNejvic = 16;
    mutable std::mutex m_zamek;
    mutable std::vector<Tvar> m_tvary; // under m_zamek
};
