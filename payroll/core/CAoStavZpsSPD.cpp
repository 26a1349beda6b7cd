/*
 * Keeps the quota figures of one year for one set working time, which is the row's key: the months
 * covered, the fund of working time, the headcount, the hours and the averages. Hours are set or
 * added first; Prepocet then derives the fund from the calendar and the averages from hours and
 * fund. The row depends on its year row, which the setters pass to Save as the parent and from
 * which the Db methods take the state and the year.
 */
#include "payroll/core/CAoStavZpsSPD.h"

#include "common/CAoObdobi.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/StavTabulky.h"
#include "platform/COleDateTimeInline.h"

#include <QString>
#include <algorithm>
#include <limits>
#include <stdexcept>

CAoStavZpsSPD::Hodiny& CAoStavZpsSPD::Hodiny::operator+=(const Hodiny& o)
{
    neodovhod_ph += o.neodovhod_ph;
    neodovzps_ph += o.neodovzps_ph;
    neodovztp_ph += o.neodovztp_ph;
    neonemhod_ph += o.neonemhod_ph;
    neonemzps_ph += o.neonemzps_ph;
    neonemztp_ph += o.neonemztp_ph;
    neoprehod_ph += o.neoprehod_ph;
    neoprezps_ph += o.neoprezps_ph;
    neopreztp_ph += o.neopreztp_ph;
    odprachod_ph += o.odprachod_ph;
    odpraczps_ph += o.odpraczps_ph;
    odpracztp_ph += o.odpracztp_ph;
    return *this;
}

CAoStavZpsSPD::Prumery& CAoStavZpsSPD::Prumery::operator+=(const Prumery& o)
{
    pocetzame_ppz += o.pocetzame_ppz;
    pocetzzps_ppz += o.pocetzzps_ppz;
    pocetzztp_ppz += o.pocetzztp_ppz;
    return *this;
}

CAoStavZpsSPD::CAoStavZpsSPD(qint32 stan_pdoba) : CAoStavGenItem<qint32>(stan_pdoba) {}

bool CAoStavZpsSPD::operator==(const CAoStavZpsSPD& o) const
{
    return CAoStavGenItem<qint32>::operator==(o) && meszacat == o.meszacat &&
           meskonec == o.meskonec && fpracdhod_fpd == o.fpracdhod_fpd &&
           pocetprac_fpd == o.pocetprac_fpd && hodiny == o.hodiny && prumery == o.prumery;
}

// Both the state to write through and the year come from the parent, so the caller has to pass the
// owning year row. The other three Db methods differ only in the operation.
void CAoStavZpsSPD::DbUpdate(const CAoStavMemItem* parent)
{
    StavTabulky::ZapisStavOzpObdobi(StavZapisu(parent), StavTabulky::Operace::Update,
                                    StavTabulky::RokVlastnika(parent), *this);
}

void CAoStavZpsSPD::DbDelete(const CAoStavMemItem* parent)
{
    StavTabulky::ZapisStavOzpObdobi(StavZapisu(parent), StavTabulky::Operace::Delete,
                                    StavTabulky::RokVlastnika(parent), *this);
}

void CAoStavZpsSPD::DbInsert(const CAoStavMemItem* parent)
{
    StavTabulky::ZapisStavOzpObdobi(StavZapisu(parent), StavTabulky::Operace::Insert,
                                    StavTabulky::RokVlastnika(parent), *this);
}

void CAoStavZpsSPD::DbWrite(const CAoStavMemItem* parent)
{
    StavTabulky::ZapisStavOzpObdobi(StavZapisu(parent), StavTabulky::Operace::Write,
                                    StavTabulky::RokVlastnika(parent), *this);
}

void CAoStavZpsSPD::Init(qint32 stan_pdoba)
{
    *this = CAoStavZpsSPD(stan_pdoba);
}

void CAoStavZpsSPD::SetAll(bool store, const CAoStavZpsSum& rok, quint8 zacatek, quint8 konec,
                           qint32 fond, qint32 pocet, const Hodiny& h, const Prumery& p)
{
    // The second function does the saving: it receives the row as it was before the change and
    // adds the year row as parent, which the Db methods need.
    ChangeStavRow(
        *this, store,
        [&] {
            meszacat = zacatek;
            meskonec = konec;
            fpracdhod_fpd = fond;
            pocetprac_fpd = pocet;
            hodiny = h;
            prumery = p;
        },
        [&](const CAoStavZpsSPD& old) { Save(old, &rok); });
}

// Adds to what is already there, so calling it twice with the same figures counts them twice. The
// fund and the averages are not touched and match the new hours only after Prepocet.
void CAoStavZpsSPD::Pricist(bool store, const CAoStavZpsSum& rok, qint32 pocet, const Hodiny& h)
{
    ChangeStavRow(
        *this, store,
        [&] {
            pocetprac_fpd += pocet;
            hodiny += h;
        },
        [&](const CAoStavZpsSPD& old) { Save(old, &rok); });
}

namespace {

// The fund of the months: `naDen` for every Monday to Friday that is no public holiday of the
// firm whose quota year it is (none for a year held in memory only).
qint64 zpsSpdFond(const CBoCasovyStav* stav, quint16 rok, quint8 od, quint8 doMesice, qint32 naDen)
{
    // Without a state there is no configuration to ask about holidays, so every Monday to Friday
    // counts.
    const CAoStavKonfig* konfig = stav ? &stav->GetKonfigRef() : nullptr;
    qint64 fond = 0;
    // A first month after the last one gives no pass at all and a fund of 0.
    for (int mesic = od; mesic <= doMesice; ++mesic) {
        const int dnu = GetPocetDnu(quint8(mesic), rok);
        for (int den = 1; den <= dnu; ++den) {
            const COleDateTime datum(rok, mesic, den, 0, 0, 0);
            const int denTydne = datum.GetDayOfWeek(); // Sunday 1 ... Saturday 7
            // With naDen 800, a full week with one holiday on a Wednesday adds 4 x 800 = 3200.
            if (denTydne != 1 && denTydne != 7 && !(konfig && konfig->IsSvatek(datum)))
                fond += naDen;
        }
    }
    return fond;
}

// Hours x 100 / fund, half away from zero (in 64 bits); 0 without a positive fund.
qint32 zpsSpdPrumer(qint64 hodiny, qint64 fond)
{
    // Also keeps the division below from dividing by zero.
    if (fond <= 0)
        return 0;
    const qint64 citatel = hodiny * 100;
    // Integer division cuts towards zero, so half the fund is added to the size of the number and
    // the sign put back afterwards. For 1 hour and a fund of 8, (100 + 4) / 8 gives 13 for the
    // exact 12.5; for -1 the result is -13.
    const qint64 podil =
        citatel >= 0 ? (citatel + fond / 2) / fond : -((-citatel + fond / 2) / fond);
    // A quotient outside the 32-bit range is held at the nearest limit, so the cast cannot change
    // its sign.
    return qint32(std::clamp<qint64>(podil, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

} // namespace

void CAoStavZpsSPD::Prepocet(bool store, const CAoStavZpsSum& rok)
{
    ChangeStavRow(
        *this, store,
        [&] {
            // A month of 0 in the year row counts as January, and an end above 12 is held at
            // December. With both 0 the fund covers January alone.
            meszacat = rok.meszacat ? rok.meszacat : 1;
            meskonec = std::min<quint8>(rok.meskonec ? rok.meskonec : 1, 12);
            // The key serves as the working time of one day, so the fund is the key times the
            // number of working days.
            const qint64 fond = zpsSpdFond(rok.stav, rok.key, meszacat, meskonec, key);
            if (fond > std::numeric_limits<qint32>::max() ||
                fond < std::numeric_limits<qint32>::min())
                throw std::overflow_error(
                    QStringLiteral("Fond pracovní doby %1 roku %2 (stanovená doba %3) přesahuje "
                                   "rozsah sloupce fpracdhod_fpd; údaje kvóty nebyly změněny.")
                        .arg(fond)
                        .arg(rok.key)
                        .arg(key)
                        .toStdString());
            fpracdhod_fpd = qint32(fond);
            // The three averages share one fund and use the hours held at this moment, so the
            // hours must be complete before this call.
            prumery.pocetzame_ppz = zpsSpdPrumer(hodiny.VseCelkem(), fond);
            prumery.pocetzzps_ppz = zpsSpdPrumer(hodiny.ZpsCelkem(), fond);
            prumery.pocetzztp_ppz = zpsSpdPrumer(hodiny.ZtpCelkem(), fond);
        },
        [&](const CAoStavZpsSPD& old) { Save(old, &rok); });
}
