#pragma once

// The user-defined indicators of firm 1 in June 2009 for user 7: reports 41 (per employee)
// and 42 (per relation) registered for the user, their columns stored as the report
// definition stores them, and an indicator source of the test that loads a report's columns
// when it is made, as the program's indicator source does. The holder's sources are made by a
// report-run manager over the test's source factory.

#include "../payroll/PayrollTestSupport.h"
#include "common/CAoUSestSloupec.h"
#include "common/CBoVector.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/VestaveneSestavy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/rules/CBoUzivUkazatele.h"
#include "reports/CBoUUZdrojeSestav.h"
#include "reports/CBoZdroj.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/stores/CDBSestavy.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace ukazatele {

class TichyStroj : public CBoZdrojeStroj
{
public:
    int OpenPracovnik(qint32) override { return 1; }
    void ClosePracovnik() override {}
    bool IsOtevren() const override { return false; }
    QString FormatPracovnik() override { return {}; }
    void UlozUkazatele() override {}
};

// Loads the columns of its report on creation.
class ZdrojUkazatelu : public CBoZdroj, public CBoZdrojUUSloupce
{
public:
    explicit ZdrojUkazatelu(const CBoZdrojeTovarna::Vstup& vstup)
        : CBoZdroj(vstup.sestavy, vstup.param)
    {
        std::vector<CAoUSestSloupec> radky;
        CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>()->LoadSestavaSloupce(
            vstup.param.id, radky);
        for (const CAoUSestSloupec& sloupec : radky)
            m_sloupce.Add(sloupec);
    }
    const CBoVector<CAoUSestSloupec>& GetSloupce() const override { return m_sloupce; }
    void SetDruhObdobi(quint8 druh) override { m_param.druh = druh; }

private:
    CBoVector<CAoUSestSloupec> m_sloupce;
};

// Report `kod` of the data code of the same number registered for the user of the firm, as
// the program registers a report, with its columns.
inline void RegistrovatSestavu(CDaoZulpasDataPrihlaseni& data, qint32 firma, qint32 uzivatel,
                               quint16 kod, const std::vector<CAoUSestSloupec>& sloupce = {})
{
    CDaoVestavenaSestava sestava;
    sestava.nazevId = 6808;
    sestava.kod_data = kod;
    sestava.typ_lst = CBoZdroj::kTypBezStavu;
    sestava.druh = 1;
    CDaoTransScopeGuard scope(data.GetTransScope());
    data.RegisterSestava(firma, {uzivatel}, kod, sestava);
    for (const CAoUSestSloupec& sloupec : sloupce)
        data.InsertSestavaSloupec(kod, sloupec);
    scope.Commit();
}

// A column with a label, format 44 ("1/0") and a heading.
inline CAoUSestSloupec Sloupec(quint8 poradi, const QString& nadpis, quint32 info = 0,
                               qint32 navesti = 1)
{
    return CAoUSestSloupec(44, info, 0, navesti, poradi, 10, 0, nadpis, QString(), 0, 0, 0,
                           QString(), QString());
}

// The indicator reports of user 7 with the holder over a report-run manager of the test's
// factory. The user is set by `Init`; the firm must be open.
class UkazateleSada
{
public:
    void Init(CBoCasovyStav& stav, CDaoZulpasDataPrihlaseni& data)
    {
        m_stav = &stav;
        m_data = &data;
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        uzivatel.uzivfunkce = 0x04;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        sestavy.InitBasic(DataCelek(data), stav);
        for (const quint16 kod :
             {CBoUzivUkazatele::kSestavaPracovniku, CBoUzivUkazatele::kSestavaPomeru}) {
            definice(kod);
            tovarna.Register(kod, [](const CBoZdrojeTovarna::Vstup& vstup) {
                return std::make_unique<ZdrojUkazatelu>(vstup);
            });
        }
        ukazatele.SetTvurceZdroju([this]() -> std::unique_ptr<CBoUUZdroje> {
            auto zdroje = std::make_unique<CBoUUZdrojeSestav>(*m_stav, &sestavy, stroj, pTovarna);
            beh = &zdroje->GetBeh();
            return zdroje;
        });
    }

    // Report `kodLst` of the data code of the same number for user 7, stored as the program
    // registers a report.
    void definice(quint16 kodLst) { RegistrovatSestavu(*m_data, 1, 7, kodLst); }

    void ulozit(quint16 kodLst, const std::vector<CAoUSestSloupec>& sloupce)
    {
        CDaoTransScopeGuard scope(m_data->GetTransScope());
        for (const CAoUSestSloupec& sloupec : sloupce)
            m_data->InsertSestavaSloupec(kodLst, sloupec);
        scope.Commit();
    }

    // The stored columns of a report: "order:heading:switch 11" each.
    QStringList ulozene(quint16 kodLst)
    {
        std::vector<CAoUSestSloupec> radky;
        m_data->LoadSestavaSloupce(kodLst, radky);
        QStringList vysledek;
        for (const CAoUSestSloupec& s : radky)
            vysledek << QStringLiteral("%1:%2:%3")
                            .arg(s.poradi)
                            .arg(s.text_nadpisu)
                            .arg(s.GetInfoBit11());
        return vysledek;
    }

    // The holder writes its edits as the configuration view does: in one transaction.
    void zapsat()
    {
        CDaoTransScopeGuard scope(m_data->GetTransScope());
        ukazatele.SaveSloupce(DataCelek(*m_data));
        scope.Commit();
    }

    CDBSestavy sestavy;
    CBoZdrojeTovarna tovarna;
    // The factory the manager makes its sources with; null for the program's own.
    const CBoZdrojeTovarna* pTovarna = &tovarna;
    TichyStroj stroj;
    CBoUzivUkazatele ukazatele;
    // The manager of the holder's latest sources.
    CZulpasZdrojeSestav* beh = nullptr;

private:
    CBoCasovyStav* m_stav = nullptr;
    CDaoZulpasDataPrihlaseni* m_data = nullptr;
};

} // namespace ukazatele
