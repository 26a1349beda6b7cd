#pragma once

#include "common/CAoCisloOrient.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

class CAoDataCache;

// The postal address of an employee or an organisation (table ADRESA), with the text forms
// that forms, reports and exports print it in.
class CAoAdresa
{
public:
    // Kinds of the house number.
    static constexpr quint8 kCisloPopisne = 1;
    static constexpr quint8 kCisloEvidencni = 2;
    // Item 0 of the country code list: no country entered.
    static constexpr quint16 kStatNezadan = 512;

    CAoAdresa() = default;
    CAoAdresa(qint32 adresa_id, quint16 stat_kod, const QString& obec, const QString& cast_obce,
              quint16 cisdom_hod, quint8 cisdom_typ, const QString& ulice, quint16 cisor_hod,
              QChar cisor_pis, const QString& psc, const QString& nazev_posty, bool trv_adr_prac,
              quint16 poradi);
    CAoAdresa(const CAoAdresa&) = default;
    CAoAdresa& operator=(const CAoAdresa&) = default;
    virtual ~CAoAdresa() = default;

    // Sets the content; the row id and the sequence number stay.
    void Set(quint16 stat_kod, const QString& obec, const QString& cast_obce, quint16 cisdom_hod,
             quint8 cisdom_typ, const QString& ulice, quint16 cisor_hod, QChar cisor_pis,
             const QString& psc, const QString& nazev_posty, bool trv_adr_prac);

    // Change detection of the saved lists; texts compare exactly.
    bool IsEqual(const CAoAdresa& other) const;
    // List order by sequence number, unnumbered addresses last.
    bool IsAfter(const CAoAdresa& other) const;
    void AssignPoradi(const CAoAdresa* predchozi);
    // Whether a stored row is worth keeping: a saved address without content is deleted.
    bool MaObsah() const;

    QString GetPsc() const { return psc; }
    quint8 GetCisdomTyp() const { return cisdom_typ; }

    // House numbers.
    QString FormatCisloPopisne() const;
    QString FormatCisloOrient() const;
    QString FormatCislo() const;
    QString FormatCisloDomu() const;
    QString FormatCisloJedno() const;

    // Place and postal texts.
    QString FormatObec() const;
    QString FormatPscPosta(bool bezPosty = false, bool surovePsc = false) const;
    QString FormatPscMisto(bool bezMista = false, bool surovePsc = false) const;
    QString GetNazevPosty() const;
    QString FormatPosta() const;
    QString FormatMisto(bool bezCasti = false, bool iBezObce = false) const;
    QString FormatRadek(bool bezPsc = false) const;
    QString FormatUlice() const;
    QString FormatUlicePscObec() const;

    // Multi-line forms.
    QString FormatBlok() const;
    QString GetRadekBloku(int radek) const;
    QString FormatBlokRadek() const;
    QString FormatRadky(bool bezCasti = false, bool iBezObce = false) const;
    QString FormatRadkyPsc(bool bezPsc = false) const;
    // Five lines for exports; the country's texts come from the code-list cache.
    QString FormatRadkyExport(const CAoDataCache& cache) const;

    quint16 poradi = 0;
    quint16 stat_kod = kStatNezadan;
    qint32 adresa_id = 0;
    QString obec;
    QString cast_obce;
    quint8 cisdom_typ = kCisloPopisne;
    quint16 cisdom_hod = 0;
    QString ulice;
    QString psc;
    QString nazev_posty;
    bool trv_adr_prac = false;
    CAoCisloOrient cisor; // cisor_hod and cisor_pis
    // The organisation whose address this entry stands for (not a column of ADRESA); 0 for the
    // employee's own addresses.
    qint32 org_id = 0;

private:
    bool JeTuzemska(const CAoDataCache& cache) const;
    QString FormatMistoPosty(bool castJenOdlisna) const;
};
