#pragma once

#include "common/CAoObdobi.h"

#include <QtGlobal>
#include <iterator>

// One item of an employee month or of an employment relation's month (tables MZDA and DAN):
// the key origin `odkud`, wage-component code `kod` and sequence number `cislo`, and the value
// fields whose meaning depends on the code. Item lists are kept in the order of IsAfter.
class CBoMzdaS
{
public:
    CBoMzdaS() = default;
    // Throws CZulpasException, after storing the fields, for a code below 1000 or in 7000 to
    // 9999.
    CBoMzdaS(qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal, qint32 sazba_mes,
             qint32 sazba_hod, qint32 sazba_ext, quint16 cislo_obj, quint16 informace,
             qint16 relace_info, quint16 infoauto, quint32 cislo_zdroj, qint32 cislo_stred,
             qint32 cislo_cinnost, quint32 cislo_zakazka, quint8 odkud, quint16 kod, quint8 cislo);
    CBoMzdaS(const CBoMzdaS&) = default;
    CBoMzdaS& operator=(const CBoMzdaS&) = default;
    virtual ~CBoMzdaS() = default;

    void Assign(const CBoMzdaS& other) { *this = other; }

    // The period the item belongs to; the empty period for a plain item.
    virtual void GetObdobi(CAoObdobi& obdobi) const;

    // Same origin, code and sequence number.
    bool IsEqual(const CBoMzdaS& other) const;
    // Every field equal.
    bool IsEqualAll(const CBoMzdaS& other) const;
    // List order: origin, then code, then sequence number with number 0 after the numbered.
    bool IsAfter(const CBoMzdaS& other) const;
    // An unnumbered item takes the predecessor's number + 1 when the predecessor has the same
    // origin and code, else 1.
    void Ocisluj(const CBoMzdaS* predchozi);

    quint8 GetOdkud() const { return odkud; }
    quint16 GetKod() const { return kod; }
    quint8 GetCislo() const { return cislo; }

    quint8 odkud = 0;
    quint16 kod = 0;
    quint8 cislo = 0;
    qint32 hodnota = 0;
    qint32 sazba = 0;
    qint32 pocjed = 0;
    qint32 pocdal = 0;
    qint32 sazba_ext = 0;
    qint32 sazba_hod = 0;
    qint32 sazba_mes = 0;
    quint16 cislo_obj = 0;
    quint16 informace = 0;
    qint16 relace_info = 0;
    quint16 infoauto = 0;
    quint32 cislo_zdroj = 0;
    qint32 cislo_stred = 0;
    qint32 cislo_cinnost = 0;
    quint32 cislo_zakazka = 0;
};

// Inserts a copy of the item into an ordered item list (any list of CBoMzdaS or of a derived
// item): behind every element that does not sort after it, numbered after its predecessor.
// An item equal by key to its neighbour is not inserted twice. Returns the position of the
// inserted item or of the equal one already there.
template <class List>
typename List::iterator InsertMzda(List& list, const typename List::value_type& item)
{
    auto position = list.begin();
    while (position != list.end() && !position->IsAfter(item))
        ++position;
    typename List::value_type copy = item;
    if (position != list.begin()) {
        auto predchozi = std::prev(position);
        copy.Ocisluj(&*predchozi);
        if (predchozi->IsEqual(copy))
            return predchozi;
    } else {
        copy.Ocisluj(nullptr);
        if (position != list.end() && position->IsEqual(copy))
            return position;
    }
    return list.insert(position, copy);
}
