#pragma once

#include "payroll/core/CBoMzdyStroj.h"
#include "reports/CBoRekapData.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyRekapit.h"

#include <QtGlobal>
#include <optional>
#include <vector>

class CAoPracPomerS;
class CBoMzdaS;
class CBoPomerMes;
class CBoPracMes;

// The payroll recapitulation for the financial accounts (data codes 3 to 6, 22, 23 and 50 to
// 63, the code deciding the grouping): every amount of every selected employee's month is
// summed under its row code into the column of the group it is booked to and into the firm
// total; when the run is saved the collected table is written in blocks of columns, in one
// transaction.
class CBoZdrojRekap : public CBoZdroj
{
public:
    using Klic = CBoRekapData::keySkupina;

    // Deletes the rows of the kind's earlier run of the firm and user.
    // Messages of the run (a recipient the table cannot hold) go to `chyby`, to an error box
    // without one.
    CBoZdrojRekap(CDBSestavy* sestavy, const CAoZdrojParam& param,
                  const CAoSestParam* definice = nullptr, ShowMessage chyby = {});
    ~CBoZdrojRekap() override;

    // Whether a data code is one of the recapitulation's.
    static bool IsKodRekapitulace(quint16 kod);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void FlushData() override;

    // The keys of the open employee's month, of one relation's month and of one item, for the
    // report kind or for a given grouping kind.
    Klic GetKlicPracovnika(quint16 druh) const;
    Klic GetKlicPomeru(quint16 druh, quint16 cisloPp) const;
    Klic GetKlicPolozky(quint16 druh, const CBoMzdaS& polozka) const;

    // One item amount with the group rows derived from its code and origin.
    void AddPolozka(const Klic& polozka, const Klic& vyberPolozky, qint32 kod, qint32 castka,
                    quint8 odkud, bool vzdy = false);
    // One row code with the summary rows of the chosen layout, when the group is selected.
    void AddKod(const Klic& klic, const Klic& vyber, qint32 kod, qint32 castka, bool vzdy);

    CBoRekapData& GetData() { return m_rekap; }
    quint8 GetSloupcu() const { return m_sloupcu; }

private:
    struct Zarazeni
    {
        qint32 zdroj = 0;
        qint32 stred = 0;
        qint32 cinnost = 0;
        qint32 zakazka = 0;
    };
    Klic klicZeZarazeni(quint16 druh, const Zarazeni& z) const;
    void addPomer(const CAoPracPomerS& pomer, CBoPomerMes& mesic);
    void addNaklady(const CBoMzdaS& polozka);
    // The worked, overtime and not-worked minutes of a relation and its hours in detail.
    void addHodiny(CBoMzdyStroj::PomerPos pomer, const CBoPomerMes& mesic);
    bool zacinaPozdeji(const COleDateTime& zacatek) const;
    // The relation's share in the head counts.
    void addPocty(CBoPomerMes& mesic);
    static const CBoMzdaS* najdiZamestnavatele(const CBoPomerMes& mesic, quint16 kod,
                                               const CBoMzdaS& polozka);
    void addPracovnik();
    // The employee's insurance of 2008, whole or split by relation, and from 2008 the health
    // bases the state pays and the top-up to the minimum base.
    void addPojistne2008(const CBoPracMes& mesic, const CBoMzdaS& polozka);
    void addZakladyZdr(const CBoPracMes& mesic, const CBoMzdaS& polozka);
    // Sets the relation keys of a relation of the open employee (none for 0).
    void setKlicePomeru(quint16 cisloPp);
    // The statutory liability-insurance base of the processed quarter of the open employee.
    qint32 zakladZakPoj(const CBoPracMes& mesic) const;
    bool isVybrano(const Klic& vyber) const;
    void addKodPuvodni(const Klic& klic, const Klic& vyber, qint32 kod, qint32 castka, bool vzdy);

    // The item, relation and employee keys of the amount being added, merged.
    Klic klic(const CBoMzdaS* polozka) const;
    Klic klicVyberu(const CBoMzdaS* polozka) const;

    CBoRekapData m_rekap;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyRekapit> m_uloziste;
    qint32 m_rozpisPojisteni = 0;
    quint8 m_sloupcu = 6;
    quint16 m_druhVyberu = 0;
    Klic m_klicPracovnika;
    Klic m_klicPomeru;
    Klic m_vyberPracovnika;
    Klic m_vyberPomeru;
    qint32 m_utvar = 0;
    // The employee's health insurer, as his month's department item carries it.
    qint32 m_pojistovna = 0;
    // The employee's social-security office, as his month's accounting item carries it.
    qint32 m_sprava = 0;
    Zarazeni m_zarazeni;
    CAoObdobi m_zpracovane;
    ShowMessage m_chyby;
};

// Registers the recapitulation for its data codes.
class CBoZdrojeTovarna;
void RegisterZdrojeRekapitulace(CBoZdrojeTovarna& tovarna);
