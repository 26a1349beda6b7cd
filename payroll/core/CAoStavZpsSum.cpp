#include "payroll/core/CAoStavZpsSum.h"

#include "common/Datum.h"
#include "db/CDaoZulpasDataMedia.h"
#include "payroll/core/CAoStavGenItem.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/OdvodOZP.h"
#include "payroll/core/StavTabulky.h"
#include "payroll/core/ZakonneHodnoty.h"

#include <QString>
#include <algorithm>
#include <limits>
#include <stdexcept>

CAoStavZpsSum::CAoStavZpsSum(quint16 rok, qint32 prumernaMzda) : Base(rok)
{
    Init(rok);
    mzda1az3q_pm = prumernaMzda;
}

bool CAoStavZpsSum::operator==(const CAoStavZpsSum& o) const
{
    return Base::operator==(o) && GetHodnoty() == o.GetHodnoty();
}

void CAoStavZpsSum::DbUpdate(const CAoStavMemItem*)
{
    StavTabulky::ZapisStavOzp(stav, StavTabulky::Operace::Update, *this);
}

void CAoStavZpsSum::DbDelete(const CAoStavMemItem*)
{
    StavTabulky::ZapisStavOzp(stav, StavTabulky::Operace::Delete, *this);
}

void CAoStavZpsSum::DbInsert(const CAoStavMemItem*)
{
    StavTabulky::ZapisStavOzp(stav, StavTabulky::Operace::Insert, *this);
}

void CAoStavZpsSum::DbWrite(const CAoStavMemItem*)
{
    StavTabulky::ZapisStavOzp(stav, StavTabulky::Operace::Write, *this);
}

void CAoStavZpsSum::Reset(bool store, quint16 rok, bool clear)
{
    ResetRow(*this, store, clear, [&] {
        Init(rok);
        if (clear) {
            meszacat = 0;
            meskonec = 0;
            pocetbodc_bod = 0;
        }
    });
}

void CAoStavZpsSum::Init(quint16 rok)
{
    key = rok;
    rplatbakc_kc = 0;
    if (const qint32 zaklad = GetZakladOdvoduOsobRoku(rok))
        mzda1az3q_pm = zaklad;
    pocetprac_fpd = 0;
    fpracdhod_fpd = 0;
    hodiny = Hodiny();
    prumery = Prumery();
    pocetboda_bod = 0;
}

void CAoStavZpsSum::SetAll(bool store, const Hodnoty& h)
{
    ChangeStavKeyRow(*this, store, [&] { static_cast<Hodnoty&>(*this) = h; });
}

void CAoStavZpsSum::SetHodiny(bool store, quint8 zacatek, quint8 konec, qint32 fond, qint32 pocet,
                              const Hodiny& h, const Prumery& p)
{
    ChangeStavKeyRow(*this, store, [&] {
        meszacat = zacatek;
        meskonec = konec;
        fpracdhod_fpd = fond;
        pocetprac_fpd = pocet;
        hodiny = h;
        prumery = p;
    });
}

CAoStavZpsSPD* CAoStavZpsSum::SetItem(bool store, qint32 stan_pdoba, quint8 zacatek, quint8 konec,
                                      qint32 fond, qint32 pocet, const Hodiny& h, const Prumery& p)
{
    if (CAoStavZpsSPD* item = items.Find(stan_pdoba)) {
        item->SetAll(store, *this, zacatek, konec, fond, pocet, h, p);
        return item;
    }
    CAoStavZpsSPD* item = items.Add(CAoStavZpsSPD(stan_pdoba));
    item->SetAll(false, *this, zacatek, konec, fond, pocet, h, p);
    if (store)
        item->Add(this);
    return item;
}

CAoStavZpsSPD* CAoStavZpsSum::AccumulateItem(bool store, qint32 stan_pdoba, quint8 zacatek,
                                             quint8 konec, qint32 pocet, const Hodiny& h)
{
    const quint8 prvni = meszacat == 0 ? zacatek : std::min(meszacat, zacatek);
    const quint8 posledni = meskonec == 0 ? konec : std::max(meskonec, konec);
    // A widened range is stored with the month's items: left for the row's next write, it was
    // lost when a later employee's failure reloaded the rows, or when the run stopped first.
    if (prvni != meszacat || posledni != meskonec)
        ChangeStavRow(*this, store, [&] {
            meszacat = prvni;
            meskonec = posledni;
        });
    if (stan_pdoba == 0 || (pocet == 0 && h.IsNula()))
        return nullptr;
    if (CAoStavZpsSPD* item = items.Find(stan_pdoba)) {
        item->Pricist(store, *this, pocet, h);
        return item;
    }
    CAoStavZpsSPD* item = items.Add(CAoStavZpsSPD(stan_pdoba));
    item->Pricist(false, *this, pocet, h);
    if (store)
        item->Add(this);
    return item;
}

void CAoStavZpsSum::setAverageWage(qint32 hodnota)
{
    if (const qint32 zaklad = GetZakladOdvoduOsobRoku(key))
        mzda1az3q_pm = zaklad;
    else if (hodnota != 0)
        mzda1az3q_pm = hodnota;
}

void CAoStavZpsSum::SetAverageWage(bool store, qint32 hodnota)
{
    ChangeStavKeyRow(*this, store, [&] { setAverageWage(hodnota); });
}

void CAoStavZpsSum::SetPaymentParameters(bool store, qint32 prumernaMzda, qint32 nakupy,
                                         qint32 bodyNakupy)
{
    ChangeStavKeyRow(*this, store, [&] {
        mzda1az3q_pm = prumernaMzda;
        setAverageWage(prumernaMzda);
        pocetkcsb_bod = nakupy;
        pocetbodb_bod = bodyNakupy;
        pocetbodc_bod = 0;
    });
}

qint32 CAoStavZpsSum::Recompute(bool store)
{
    qint32 platba = 0;
    ChangeStavKeyRow(*this, store, [&] {
        for (CAoStavZpsSPD& item : items) {
            item.Prepocet(false, *this);
            fpracdhod_fpd = 0;
            pocetprac_fpd += item.pocetprac_fpd;
            hodiny += item.hodiny;
        }
        prumery = SumItemCounts();
        pocetboda_bod = 3 * prumery.pocetzztp_ppz + prumery.pocetzzps_ppz;
        if (pocetkcsb_bod > 0 && GetZakonneHodnotyOZP(key).bodyZNakupu) {
            // Purchases (hundredths of a crown) x 10000 / (average wage x 100 x 7), half away
            // from zero, in 64 bits: the points in hundredths.
            const qint64 jmenovatel = qint64(mzda1az3q_pm) * 100 * 7;
            pocetbodb_bod =
                mzda1az3q_pm > 0
                    ? qint32((qint64(pocetkcsb_bod) * 10000 + jmenovatel / 2) / jmenovatel)
                    : 0;
        }
        pocetbodc_bod = std::max(0, GetRequiredCount() - pocetboda_bod - pocetbodb_bod);
        platba = ComputePayment();
    });
    return platba;
}

qint32 CAoStavZpsSum::ComputePayment()
{
    if (mzda1az3q_pm == 0)
        mzda1az3q_pm = GetZakladOdvoduOsobRoku(key);
    const qint64 platba = GetOdvodOZPZaklad(key, pocetbodc_bod, mzda1az3q_pm);
    if (platba > std::numeric_limits<qint32>::max())
        throw std::overflow_error(QStringLiteral("Odvod za neplněný podíl roku %1 (%2 hal.) "
                                                 "přesahuje rozsah sloupce rplatbakc_kc; údaje "
                                                 "kvóty nebyly změněny.")
                                      .arg(key)
                                      .arg(platba)
                                      .toStdString());
    rplatbakc_kc = qint32(platba);
    return rplatbakc_kc;
}

double CAoStavZpsSum::GetQuotaPercent() const
{
    return GetPovinnyPodilProcent(key);
}

qint32 CAoStavZpsSum::GetContributionPerEmployee() const
{
    return GetOdvodOZPOsobaZaklad(key, mzda1az3q_pm);
}

qint32 CAoStavZpsSum::GetRequiredCount() const
{
    return GetPovinnyPodilOZP(key, SumItemCounts().pocetzame_ppz, true);
}

CAoStavZpsSum::Prumery CAoStavZpsSum::SumItemCounts() const
{
    Prumery soucet;
    for (const CAoStavZpsSPD& item : items)
        soucet += item.prumery;
    return soucet;
}

COleDateTime CAoStavZpsSum::GetPaymentDueDate() const
{
    // The payment of the quota for disabled persons.
    constexpr quint16 kPlatbaOzp = 3003;
    constexpr quint8 kZpusobNeplatit = 3;
    quint8 zpusob = 0;
    qint16 splatDny = 0;
    // A year held in memory only belongs to no firm and has no payment configuration.
    CDaoZulpasDataMedia* data = stav ? DataCast<CDaoZulpasDataMedia>(stav->GetDataRef()) : nullptr;
    if (!data ||
        !data->LoadPlatbaKonfig(stav->GetFirma(), kPlatbaOzp, &zpusob, &splatDny, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr) ||
        zpusob != kZpusobNeplatit)
        return InitDatumNull();
    const CAoObdobi leden(1, key);
    const CAoStavKonfig& konfig = stav->GetKonfigRef();
    COleDateTime datum = stav->GetStavMesHodnoty(leden).vyuct;
    if (datum.GetStatus() != COleDateTime::valid)
        datum = konfig.GetDatumVyplatyPred(leden);
    return konfig.AddPracovniDny(datum, splatDny);
}
