#pragma once

#include "db/CBoMzdyStrojPrijemce.h"
#include "db/CBoOtevrenyPracovnik.h"

class CBoMzdyStroj;
class CBoPracMes;

// The payroll engine as the table loads fill it: the records of the open employee go into the
// engine's working lists, each in its key order; the month rows into the employee month the
// receiver was made for (none: the month rows are dropped). A row of a relation the employee
// does not have is dropped.
class CBoMzdyStrojNacteni : public CBoMzdyStrojPrijemce, public CBoOtevrenyPracovnik
{
public:
    explicit CBoMzdyStrojNacteni(CBoMzdyStroj& stroj, CBoPracMes* mesic = nullptr)
        : m_stroj(stroj), m_mesic(mesic)
    {
    }

    void AddPolozkaMesice(const CBoMzdaS& polozka) override;
    void AddSrazka(const CBoSrazkaS& srazka) override;
    void AddMzdaPomer(quint16 cisloPp, const CBoMzdaS& polozka) override;
    void AddNeprit(quint16 cisloPp, const CBoNeprS& neprit) override;
    void AddUvazek(quint16 cisloPp, const CAoPomerKalendarS& kalendar) override;

    void AddPomer(const CAoPracPomerS& pomer) override;
    void AddPomerDovRok(quint16 cisloPp, const CAoPomerDovRok& radek) override;
    int AddPomerPraxe(quint16 cisloPp, const CAoPomerPraxS& praxe) override;
    void AddPomerOzp(quint16 cisloPp, const CAoPomerOzpS& radek) override;
    void AddPomerDov(quint16 cisloPp, const CAoPomerDovS& radek) override;
    void AddPomerSum(quint16 cisloPp, const CAoPomerSumS& radek) override;
    void AddPomerMes(quint16 cisloPp, const CAoPomerMesS& radek) override;
    void AddPojistitel(const CAoPojistitelS& pojistitel) override;
    void AddHlaseniZP(const CAoHlaseniZPS& hlaseni) override;
    void AddPracNeprit(const CAoPracNepritS& neprit) override;
    void AddRodina(const CAoRodinaS& clen) override;
    void AddDanRok(const CAoDanRok& danRok) override;
    void AddProhlaseni(quint16 rok, quint8 cisloPlatce,
                       const CAoProhlaseniPolozka& polozka) override;
    void AddPrijemMes(const CAoPrijmyMesS& prijem) override;
    void AddPrijemSSP(const CAoPrijmySSPS& prijem) override;

    void SetPracovnik(const CAoPracovnik& pracovnik) override;
    void AddAdresa(const CAoAdresa& adresa) override;
    void AddBankSpojeni(const CAoBankSpojeni& spojeni) override;

private:
    CAoPracPomerS* pomer(quint16 cisloPp);

    CBoMzdyStroj& m_stroj;
    CBoPracMes* m_mesic;
};
