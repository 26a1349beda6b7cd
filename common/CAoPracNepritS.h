#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One absence interval of an employee (table PRAC_NEPRIT), keyed by its number. An interval
// over several months is kept as one record per month; its pieces share a series number.
class CAoPracNepritS
{
public:
    // informace
    static constexpr quint16 kOznaceno = 0x0001;          // marked for removal by a refresh
    static constexpr quint16 kNeniVyloucenaDoba = 0x0002; // user: not an excluded period
    static constexpr quint16 kVyloucenaDoba = 0x0004;     // user: an excluded period
    // inforauto
    static constexpr quint16 kBezPrvnihoDne = 0x0002; // the start day itself is not counted

    CAoPracNepritS() = default;
    CAoPracNepritS(quint16 cislo_ser, quint16 cislo, quint16 kod, quint16 mesic, quint16 cislo_pp,
                   quint16 cislo_obj, qint32 hodnota, quint16 informace, quint16 inforauto,
                   const COleDateTime& zacat, const COleDateTime& konec, const COleDateTime& porod,
                   quint16 pocet_dny, const QString& nazev_zam, const QString& ickod_zam,
                   const QString& cisdoklad);
    // Without relation number and birth date.
    CAoPracNepritS(quint16 cislo_ser, quint16 cislo, quint16 kod, quint16 mesic, quint16 cislo_obj,
                   qint32 hodnota, quint16 informace, quint16 inforauto, const COleDateTime& zacat,
                   const COleDateTime& konec, quint16 pocet_dny, const QString& nazev_zam,
                   const QString& ickod_zam, const QString& cisdoklad);
    virtual ~CAoPracNepritS() = default;
    CAoPracNepritS(const CAoPracNepritS&) = default;
    CAoPracNepritS& operator=(const CAoPracNepritS&) = default;

    bool IsEqual(const CAoPracNepritS& other) const;
    bool IsShodne(const CAoPracNepritS& other) const { return IsEqual(other); }
    bool IsStejneCislo(const CAoPracNepritS& other) const { return cislo == other.cislo; }

    // Every field but the number.
    void Set(quint16 cislo_ser, quint16 kod, quint16 mesic, quint16 cislo_pp, quint16 cislo_obj,
             qint32 hodnota, quint16 informace, quint16 inforauto, const COleDateTime& zacat,
             const COleDateTime& konec, const COleDateTime& porod, quint16 pocet_dny,
             const QString& nazev_zam, const QString& ickod_zam, const QString& cisdoklad);
    // The date and the day count; a count of 0 is taken from the dates when both are valid.
    void SetZacatek(const COleDateTime& datum, quint16 dny);
    void SetKonec(const COleDateTime& datum, quint16 dny);
    // A longer interval: the new last day and day count (as SetKonec).
    void Prodluz(const COleDateTime& datum, quint16 dny) { SetKonec(datum, dny); }
    void SetOznaceni(bool oznacit);
    bool IsOznaceno() const { return (informace & kOznaceno) != 0; }
    // Numbers an unnumbered record after its predecessor in the list (1 without one).
    void Cisluj(const CAoPracNepritS* predchozi);
    // The first piece of a split interval carries its own number as series number.
    void SetSerieZ(const CAoPracNepritS& prvni);

    qint32 GetPocetDnu() const;
    qint32 GetDnyOdZacatku(const COleDateTime& datum) const;
    qint32 GetDnyPoKonci(const COleDateTime& datum, bool vcetne) const;
    COleDateTime GetSkutecnyZacatek() const;
    COleDateTime GetKonec() const { return konec; }

    bool IsNasledovan(const CAoPracNepritS& other) const;
    bool IsZacatekUvnitr(const CAoPracNepritS& other) const;
    bool IsKonecUvnitr(const CAoPracNepritS& other) const;

    // Orders: true when this record sorts after the other.
    bool IsAfterCislo(const CAoPracNepritS& other) const;
    bool IsAfterKlic(const CAoPracNepritS& other) const;
    bool IsAfter(const CAoPracNepritS& other) const;

    // Benefit absences (hundreds digit 3, 4, 5, 8) and compensation absences (0, 1, 2, 6, 7, 9)
    // of the 2xxx codes.
    static bool IsKodDavka(quint16 kod);
    static bool IsKodNahrada(quint16 kod);

    quint16 cislo = 0;
    quint16 kod = 0;
    quint16 mesic = 0; // period key; 0 for an interval entered as such
    quint16 cislo_pp = 0;
    quint16 cislo_obj = 0;
    quint16 cislo_ser = 0;
    qint32 hodnota = 0;
    quint16 informace = 0;
    quint16 inforauto = 0;
    COleDateTime zacat = InitDatumNull();
    COleDateTime konec = InitDatumNull();
    COleDateTime porod = InitDatumNull();
    quint16 pocet_dny = 0;
    QString nazev_zam;
    QString ickod_zam;
    QString cisdoklad;
};
