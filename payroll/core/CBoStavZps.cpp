#include "payroll/core/CBoStavZps.h"

#include "common/Datum.h"
#include "payroll/core/OdvodOZP.h"

namespace {

// Hundredths to whole units, half away from zero.
qint32 stavZpsCelych(qint32 setiny)
{
    const qint64 x = setiny;
    return qint32(x >= 0 ? (x + 50) / 100 : -((-x + 50) / 100));
}

} // namespace

void CBoStavZps::Vyprazdnit()
{
    for (CAoStavZpsSum& row : m_list)
        row.items.Clear();
    m_list.Clear();
}

void CBoStavZps::NacistRadek(bool store, quint16 rok, qint32 stan_pdoba,
                             const CAoStavZpsSum::Hodnoty& h)
{
    if (stan_pdoba != 0) {
        // A year already loaded keeps its values: rows come in the database's order.
        CAoStavZpsSum* row = Find(rok);
        if (row == nullptr)
            row = ZajistitRok(false, rok, 0);
        row->SetItem(store, stan_pdoba, h.meszacat, h.meskonec, h.fpracdhod_fpd, h.pocetprac_fpd,
                     h.hodiny, h.prumery);
    } else {
        SetRok(store, rok, h);
    }
}

CAoStavZpsSum* CBoStavZps::ZajistitRok(bool store, quint16 rok, qint32 prumernaMzda)
{
    if (CAoStavZpsSum* row = Find(rok)) {
        row->SetAverageWage(store, prumernaMzda);
        return row;
    }
    return InsertNew(store, m_list.Add(CAoStavZpsSum(rok, prumernaMzda)));
}

CAoStavZpsSum* CBoStavZps::SetRok(bool store, quint16 rok, const CAoStavZpsSum::Hodnoty& h)
{
    return SetOrCreate(store, rok, [&](CAoStavZpsSum& row, bool s) { row.SetAll(s, h); });
}

CAoStavZpsSum* CBoStavZps::SetRokBody(bool store, quint16 rok, qint32 prumernaMzda, qint32 nakupy,
                                      qint32 bodyNakupy)
{
    return SetOrCreate(store, rok, [&](CAoStavZpsSum& row, bool s) {
        row.SetPaymentParameters(s, prumernaMzda, nakupy, bodyNakupy);
    });
}

CAoStavZpsSum* CBoStavZps::SetRokHodiny(bool store, quint16 rok, quint8 meszacat, quint8 meskonec,
                                        qint32 fond, qint32 pocet, const Hodiny& hodiny,
                                        const Prumery& prumery)
{
    return SetOrCreate(store, rok, [&](CAoStavZpsSum& row, bool s) {
        row.SetHodiny(s, meszacat, meskonec, fond, pocet, hodiny, prumery);
    });
}

CAoStavZpsSum* CBoStavZps::ResetRok(bool store, quint16 rok, bool clear)
{
    if (CAoStavZpsSum* row = Find(rok)) {
        row->Reset(store, rok, clear);
        return row;
    }
    return InsertNew(store, m_list.Add(CAoStavZpsSum(rok, 0)));
}

CAoStavZpsSum* CBoStavZps::PrenestRok(bool store, quint16, quint16 novyRok)
{
    return ZajistitRok(store, novyRok, GetZakladOdvoduOsobRoku(novyRok));
}

CAoStavZpsSum::Hodnoty CBoStavZps::GetRokHodnoty(quint16 rok) const
{
    const CAoStavZpsSum* row = Find(rok);
    return row ? row->GetHodnoty() : CAoStavZpsSum::Hodnoty();
}

CBoStavZps::Prumery CBoStavZps::GetSoucetPrumeru(quint16 rok) const
{
    const CAoStavZpsSum* row = Find(rok);
    return row ? row->SumItemCounts() : Prumery();
}

double CBoStavZps::GetPocetZamestnancu(quint16 rok) const
{
    return GetRokHodnoty(rok).prumery.pocetzame_ppz / 100.0;
}

double CBoStavZps::GetBodyA(quint16 rok) const
{
    return GetRokHodnoty(rok).pocetboda_bod / 100.0;
}

double CBoStavZps::GetBodyB(quint16 rok) const
{
    return GetRokHodnoty(rok).pocetbodb_bod / 100.0;
}

double CBoStavZps::GetBodyC(quint16 rok) const
{
    return GetRokHodnoty(rok).pocetbodc_bod / 100.0;
}

double CBoStavZps::GetBodyAB(quint16 rok) const
{
    const CAoStavZpsSum::Hodnoty h = GetRokHodnoty(rok);
    return (qint64(h.pocetbodb_bod) + h.pocetboda_bod) / 100.0;
}

qint32 CBoStavZps::GetPrumMzdaKc(quint16 rok) const
{
    return stavZpsCelych(GetRokHodnoty(rok).mzda1az3q_pm);
}

qint32 CBoStavZps::GetPlatbaKc(quint16 rok) const
{
    return stavZpsCelych(GetRokHodnoty(rok).rplatbakc_kc);
}

double CBoStavZps::GetPodilProcent(quint16 rok) const
{
    const CAoStavZpsSum* row = Find(rok);
    return row ? row->GetQuotaPercent() : 0;
}

qint32 CBoStavZps::GetPovinnyPocet(quint16 rok) const
{
    const CAoStavZpsSum* row = Find(rok);
    return row ? row->GetRequiredCount() : 0;
}

double CBoStavZps::GetPovinnyPocetCislo(quint16 rok) const
{
    return GetPovinnyPocet(rok) / 100.0;
}

qint32 CBoStavZps::GetOdvodOsobaRoku(quint16 rok) const
{
    const CAoStavZpsSum* row = Find(rok);
    return row ? row->GetContributionPerEmployee() : 0;
}

COleDateTime CBoStavZps::GetSplatnost(quint16 rok) const
{
    const CAoStavZpsSum* row = Find(rok);
    return row ? row->GetPaymentDueDate() : InitDatumNull();
}
