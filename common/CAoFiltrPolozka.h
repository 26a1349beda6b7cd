#pragma once

#include "common/CAoVecBaseItem.h"
#include "common/CAoVeta.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <vector>

class CBoCasovyStav;
class CBoSlozkyStav;

// One item filter of a user label (a row of NAVESTI_FILTR) or of a user-defined report (a row
// of SESTAVY_FILTR), without its firm; the base's byte is the filter's position `poradi`
// within its type. A filter selects wage items by code (types 1 and 101), by their
// participation in insurance and tax (types 2 and 102), or refers to another user label
// (types 3 and 103).
//
// The test against a component, the value text, the exchange record and the table writes ask
// the period state (its catalogue and data-access object); they are built with it.
class CAoFiltrPolozka : public CAoVecBaseItem
{
public:
    // Owner kinds.
    static constexpr qint32 kVlastnikSestava = 0;
    static constexpr qint32 kVlastnikNavesti = 1;

    // Bits of `zapocty`.
    static constexpr qint32 kSocA = 0x001;
    static constexpr qint32 kSocN = 0x002;
    static constexpr qint32 kZdrA = 0x004;
    static constexpr qint32 kZdrN = 0x008;
    static constexpr qint32 kDanNe = 0x010;
    static constexpr qint32 kDanZakl = 0x020;
    static constexpr qint32 kDanRocni = 0x040;
    static constexpr qint32 kDanZvl = 0x080;
    static constexpr qint32 kDanSup = 0x100;

    CAoFiltrPolozka() = default;
    // A filter of a user report.
    CAoFiltrPolozka(quint16 kod_lst, quint8 poradi, quint8 typ_filtru, qint16 typ_vyberu,
                    quint8 kategorie, quint8 druh, quint16 kod_polozky, quint16 kod_begin,
                    quint16 kod_end, qint32 zapocty, qint32 sazba_pr)
        : CAoVecBaseItem(poradi), kod_lst(kod_lst), typ_filtru(typ_filtru), typ_vyberu(typ_vyberu),
          kategorie(kategorie), druh(druh), kod_polozky(kod_polozky), kod_begin(kod_begin),
          kod_end(kod_end), zapocty(zapocty), sazba_pr(sazba_pr)
    {
    }
    // A filter of either owner kind, with an empty text.
    CAoFiltrPolozka(qint32 vlastnik, quint16 kod, quint8 poradi, quint8 typ_filtru,
                    qint16 typ_vyberu, quint8 kategorie, quint8 druh, quint16 kod_polozky,
                    quint16 kod_begin, quint16 kod_end, qint32 zapocty, qint32 sazba_pr)
        : CAoFiltrPolozka(kod, poradi, typ_filtru, typ_vyberu, kategorie, druh, kod_polozky,
                          kod_begin, kod_end, zapocty, sazba_pr)
    {
        this->vlastnik = vlastnik;
    }

    bool operator==(const CAoFiltrPolozka& other) const
    {
        return poradi == other.poradi && IsEqual(other);
    }
    // Every field but the position agrees (the text case-sensitively).
    bool IsEqual(const CAoFiltrPolozka& other) const;

    void SetAll(quint16 kod, quint8 typ_filtru, qint16 typ_vyberu, quint8 kategorie, quint8 druh,
                quint16 kod_polozky, quint16 kod_begin, quint16 kod_end, qint32 zapocty,
                qint32 sazba_pr);
    void SetZapocty(bool socA, bool socN, bool zdrA, bool zdrN, bool danNe, bool danZakl,
                    bool danRocni, bool danZvl, bool danSup);
    bool IsSocA() const { return zapocty & kSocA; }
    bool IsSocN() const { return zapocty & kSocN; }
    bool IsZdrA() const { return zapocty & kZdrA; }
    bool IsZdrN() const { return zapocty & kZdrN; }
    bool IsDanNe() const { return zapocty & kDanNe; }
    bool IsDanZakl() const { return zapocty & kDanZakl; }
    bool IsDanRocni() const { return zapocty & kDanRocni; }
    bool IsDanZvl() const { return zapocty & kDanZvl; }
    bool IsDanSup() const { return zapocty & kDanSup; }

    bool IsVyberKodu() const { return typ_filtru == 1 || typ_filtru == 101; }
    bool IsVyberZapoctu() const { return typ_filtru == 2 || typ_filtru == 102; }
    bool IsOdkaz() const { return typ_filtru == 3 || typ_filtru == 103; }
    bool IsNavesti() const { return vlastnik != kVlastnikSestava; }

    // Whether a component code passes; the flags say whether the relation in question takes
    // part in social insurance, health insurance and tax. Participation and tax kind come from
    // the catalogue of the firm whose item it is.
    bool IsSplnena(const CBoSlozkyStav& slozky, quint16 kod, bool soc, bool zdr, bool dan) const;

    // Mode 1 the kind of selection, mode 2 its detail, mode 3 the selected value (a selected
    // code by its name in the catalogue).
    QString GetText(const CBoSlozkyStav& slozky, int mode) const;
    // The participation text of an exact mask; empty for a mask without one.
    static QString GetZapoctyText(qint32 zapocty);
    static QString GetKategorieText(quint8 kategorie);
    static QString GetDruhText(quint8 druh, quint8 kategorie);

    // The line of the exchange text format, "@282" for a label filter, "@202" for a report
    // filter; a label reference carries the name of the label referred to, as the firm of the
    // period state names it.
    QString FormatVeta(const CBoCasovyStav& stav) const;
    // Reads a record of that format for the owner; `navesti` (when given) maps the name of a
    // label referred to onto the name it has in this firm.
    void ReadVeta(qint32 vlastnik, quint16 kod, const CAoVeta& veta,
                  const std::map<QString, QString>* navesti);

    // The filter's row in NAVESTI_FILTR or SESTAVY_FILTR of the period state's firm, inside
    // that state's transaction (begun when none is open). DbUpdate writes this filter's values
    // to the row of `old`.
    void DbInsert(CBoCasovyStav& stav) const;
    void DbUpdate(CBoCasovyStav& stav, const CAoFiltrPolozka& old) const;
    void DbDelete(CBoCasovyStav& stav) const;

    quint16 kod_lst = 0; // the owner's code: `kod_lst` of a report, `kod_navesti` of a label
    quint8 typ_filtru = 0;
    qint16 typ_vyberu = 0; // types 1 and 101: 0 category and kind, 1 one code, 2 a range
    quint8 kategorie = 0;  // thousands digit of the code, 1 to 5
    quint8 druh = 0;       // hundreds digit; 100 for every kind of categories 1 and 2
    quint16 kod_polozky = 0;
    quint16 kod_begin = 0;
    quint16 kod_end = 0;
    qint32 zapocty = 0;
    qint32 sazba_pr = 0; // hundredths of a per cent; 0 any rate
    qint32 vlastnik = kVlastnikSestava;
    QString text; // types 3 and 103 read from an exchange file: the name of the label
};

using CAoFiltrPolozky = std::vector<CAoFiltrPolozka>;
// Filter items by filter type.
using CAoFiltrPolozkyByTyp = std::map<quint8, CAoFiltrPolozky>;
