#pragma once

#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"

#include <QString>

// An advance, deduction or payment item of the employee month (table SRAZKA): a wage item
// with the last period of the deduction, the way of payment with the record paid to, two
// further amounts and a three-line note.
class CBoSrazkaS : public CBoMzdaS
{
public:
    CBoSrazkaS() = default;
    // The wage item with empty deduction fields.
    explicit CBoSrazkaS(const CBoMzdaS& mzda) : CBoMzdaS(mzda) {}
    CBoSrazkaS(const CAoObdobi& posledni, quint8 zpusob, qint32 cil, qint32 minhod, qint32 exthod,
               const QString& poznamka, const CBoMzdaS& mzda);

    // From all values: the deduction's own fields, then the wage item's values (with its
    // check of the code, CZulpasException for a code no item may have).
    CBoSrazkaS(const CAoObdobi& posledni, quint8 zpusob, qint32 cil, qint32 minhod, qint32 exthod,
               const QString& poznamka, qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal,
               qint32 sazba_mes, qint32 sazba_hod, qint32 sazba_ext, quint16 cislo_obj,
               quint16 informace, qint16 relace_info, quint16 infoauto, quint32 cislo_zdroj,
               qint32 cislo_stred, qint32 cislo_cinnost, quint32 cislo_zakazka, quint8 odkud,
               quint16 kod, quint8 cislo);

    // Flags of `informace`: the second or the third line of the note is the text the reader
    // supplies, not the stored one.
    static constexpr quint16 kText1Dodany = 0x0040;
    static constexpr quint16 kText2Dodany = 0x0080;
    // The mask of GetHodnota that answers `minhod`.
    static constexpr qint32 kMaskaMinHod = 0x4000000;

    void Assign(const CBoSrazkaS& other) { *this = other; }
    // The wage item, with the deduction's own fields emptied.
    void AssignMzda(const CBoMzdaS& mzda);

    // Every field, the deduction's own ones included.
    bool IsEqualAll(const CBoSrazkaS& other) const;
    // The wage item's value fields as CBoMzdaS::SetAll, then the deduction's own fields and
    // `cislo_obj`.
    void SetAll(qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal, qint32 sazba_mes,
                qint32 sazba_hod, qint32 sazba_ext, quint16 informace, qint16 relace_info,
                quint16 infoauto, quint32 cislo_zdroj, qint32 cislo_stred, qint32 cislo_cinnost,
                quint32 cislo_zakazka, const CAoObdobi& posledni, quint8 zpusob, qint32 cil,
                qint32 minhod, qint32 exthod, const QString& poznamka, quint16 cislo_obj);
    void SetZpusob(quint8 zpusob, qint32 cil);

    using CBoMzdaS::GetHodnota;
    // `minhod` for kMaskaMinHod, else the wage item's value.
    qint32 GetHodnota(qint32 maska) const override;

    // The second (GetText1) or third (GetText2) line of the note, or the supplied text when
    // its flag is set; true when the supplied text was taken.
    bool GetText1(QString& text, const QString& dodany) const;
    bool GetText2(QString& text, const QString& dodany) const;

    quint8 GetZpusobPlatby() const override { return zpusob; }
    qint32 GetCilPlatby() const override { return cil; }
    // The first line of the note.
    QString GetTextPolozky() const override;
    // The note "%s\n%s\n%s\n" of the three lines and the flags of the supplied lines.
    static QString SestavText(const QString& radek1, bool dodany2, const QString& radek2,
                              bool dodany3, const QString& radek3, quint16& priznaky);

    CAoObdobi posledni; // posledni_mesic, posledni_rok
    quint8 zpusob = 0;
    qint32 cil = 0; // adresa_id, bspoj_id or org_id by `zpusob`
    qint32 minhod = 0;
    qint32 exthod = 0; // loaded with the row, never written by the item's own writers
    QString poznamka;
};

// Inserts a copy into an ordered deduction list by the rule of InsertMzda.
template <class List> typename List::iterator InsertSrazka(List& list, const CBoSrazkaS& srazka)
{
    return InsertMzda(list, srazka);
}
