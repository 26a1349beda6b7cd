/*
 * Holds one budget row of a cost object in memory and carries it to the firm's table. The setters
 * change fields through ChangeStavRow; the Db methods build a table row with RadekRozpoctu and
 * pass it to the data layer with the firm of the row's period state. Hodnoty brings only the id of
 * the cost object, so wherever assign runs, najdiStredisko has to follow and look up its kind,
 * name and validity.
 */
#include "payroll/core/CAoStavRozp.h"

#include "common/Datum.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/StavRows.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/ZapisStavu.h"

#include <limits>
#include <stdexcept>

namespace {

// Copies the fields that go to the table. extra_datum and extra_text are left out, so no Db method
// writes them. A new stored field has to be added here and in operator== as well.
CDaoStredRozpocetRow RadekRozpoctu(const CAoStavRozp& r)
{
    CDaoStredRozpocetRow radek;
    radek.rozpocet_id = r.key;
    radek.strcinzak_id = r.strcinzak_id;
    radek.strcinzak_druh = r.strcinzak_druh;
    radek.strcinzak_nazev = r.strcinzak_nazev;
    radek.platnost_od = r.platnost_od;
    radek.platnost_do = r.platnost_do;
    radek.rok = r.rok;
    radek.datum = r.datum;
    radek.druh = r.druh;
    radek.zmena_kod = r.zmena_kod;
    for (int i = 0; i < CAoStavRozp::kHodnoty; ++i)
        radek.rozp_data[size_t(i)] = r.rozp_data[size_t(i)];
    radek.poznamka = r.poznamka;
    return radek;
}

const QString& DvaRadkyRozpoctu()
{
    static const QString text = QStringLiteral("\r\n\r\n");
    return text;
}

} // namespace

CAoStavRozp::CAoStavRozp(qint32 key) : CAoStavGenItem<qint32>(key)
{
    ResetValues();
}

// The order matters: najdiStredisko reads through the state and looks up the id that assign has
// just copied, so both must be in place first. The constructor itself writes nothing to the table.
CAoStavRozp::CAoStavRozp(CBoCasovyStav* stav, qint32 key, const Hodnoty& hodnoty) : CAoStavRozp(key)
{
    this->stav = stav;
    assign(hodnoty);
    najdiStredisko();
}

bool CAoStavRozp::operator==(const CAoStavRozp& other) const
{
    return CAoStavGenItem<qint32>::operator==(other) && strcinzak_id == other.strcinzak_id &&
           strcinzak_druh == other.strcinzak_druh && IsDatumEqual(platnost_od, other.platnost_od) &&
           IsDatumEqual(platnost_do, other.platnost_do) &&
           strcinzak_nazev == other.strcinzak_nazev && rok == other.rok &&
           IsDatumEqual(datum, other.datum) && druh == other.druh && zmena_kod == other.zmena_kod &&
           rozp_data == other.rozp_data && poznamka == other.poznamka;
}

bool CAoStavRozp::operator<(const CAoStavRozp& other) const
{
    if (strcinzak_druh != other.strcinzak_druh)
        return strcinzak_druh < other.strcinzak_druh;
    if (const int c = QString::compare(strcinzak_nazev, other.strcinzak_nazev, Qt::CaseSensitive))
        return c < 0;
    if (druh != other.druh)
        return druh < other.druh;
    if (!IsDatumEqual(datum, other.datum))
        return IsDatumLessOd(datum, other.datum);
    // Equal keys, two zeros included, must give false here; otherwise the next test would put two
    // rows with key 0 each before the other, and a sort needs a consistent order.
    if (key == other.key)
        return false;
    // Puts key 0 last: 5 against 0 gives true, 0 against 5 gives false.
    if (key == 0 || other.key == 0)
        return other.key == 0;
    return key < other.key;
}

// When ZapisRadku gives no data object, nothing is written, and stav is used only after that test.
// The parent is ignored because the row reaches the firm through its own state. The other three Db
// methods follow the same pattern.
void CAoStavRozp::DbUpdate(const CAoStavMemItem*)
{
    if (CDaoZulpasDataFirma* data = ZapisRadku<CDaoZulpasDataFirma>(stav))
        data->UpdateStredRozpocet(stav->GetFirma(), RadekRozpoctu(*this));
}

void CAoStavRozp::DbDelete(const CAoStavMemItem*)
{
    if (CDaoZulpasDataFirma* data = ZapisRadku<CDaoZulpasDataFirma>(stav))
        data->DeleteStredRozpocet(stav->GetFirma(), RadekRozpoctu(*this));
}

void CAoStavRozp::DbInsert(const CAoStavMemItem*)
{
    if (CDaoZulpasDataFirma* data = ZapisRadku<CDaoZulpasDataFirma>(stav))
        data->InsertStredRozpocet(stav->GetFirma(), RadekRozpoctu(*this));
}

void CAoStavRozp::DbWrite(const CAoStavMemItem*)
{
    if (CDaoZulpasDataFirma* data = ZapisRadku<CDaoZulpasDataFirma>(stav))
        data->SaveStredRozpocet(stav->GetFirma(), RadekRozpoctu(*this));
}

void CAoStavRozp::Init(qint32 k)
{
    key = k;
    ResetValues();
    // ResetValues leaves the fifteen values alone, so they are cleared separately.
    rozp_data.fill(0);
}

void CAoStavRozp::ResetValues()
{
    strcinzak_id = 0;
    strcinzak_druh = 0;
    platnost_od = InitDatumNull();
    platnost_do = InitDatumNull();
    strcinzak_nazev.clear();
    rok = 0;
    datum = InitDatumNull();
    druh = 0;
    zmena_kod = 5120;
    poznamka.clear();
    extra_datum = InitDatumNull();
    extra_text = DvaRadkyRozpoctu();
}

// Kind, name and validity still belong to the previous cost object when this returns;
// najdiStredisko brings them into line with the new id.
void CAoStavRozp::assign(const Hodnoty& h)
{
    strcinzak_id = h.strcinzak_id;
    rok = h.rok;
    datum = h.datum;
    druh = h.druh;
    zmena_kod = h.zmena_kod;
    rozp_data = h.rozp_data;
    poznamka = h.poznamka;
    extra_datum = h.extra_datum;
    extra_text = h.extra_text;
}

void CAoStavRozp::najdiStredisko()
{
    CDaoStredCinnZakHodnoty stredisko;
    CDaoZulpasData* data = stav ? stav->GetDataRef() : nullptr;
    // Without a state, without its data or with id 0 there is no look-up and control falls through
    // to the reset below. A row in memory only therefore ends with id 0 even if Hodnoty named a
    // cost object.
    if (data && strcinzak_id != 0 &&
        DataCast<CDaoZulpasDataFirma>(data)->LoadStredCinnZak(stav->GetFirma(), strcinzak_id,
                                                              &stredisko) > 0) {
        strcinzak_druh = stredisko.druh;
        strcinzak_nazev = stredisko.nazev;
        platnost_od = stredisko.platnost_od;
        platnost_do = stredisko.platnost_do;
        return;
    }
    // Not an error: the row keeps no cost object; its name stays as it was.
    strcinzak_id = 0;
    strcinzak_druh = 0;
    platnost_od = InitDatumNull();
    platnost_do = InitDatumNull();
}

void CAoStavRozp::SetRozpValues(bool store, const Hodnoty& hodnoty)
{
    ChangeStavRow(*this, store, [&] {
        assign(hodnoty);
        najdiStredisko();
    });
}

void CAoStavRozp::AddRozpData(bool store, const Data& pricist)
{
    // Summed in 64 bits; a sum that its 32-bit column cannot hold is refused before anything
    // changes, never cut.
    Data soucty = rozp_data;
    // For example, 2,000,000,000 + 200,000,000 gives 2,200,000,000, above the limit of
    // 2,147,483,647, and throws. The sums collect in a copy, so a failure at the seventh value
    // leaves the first six of the row as they were.
    for (std::size_t i = 0; i < rozp_data.size(); ++i) {
        const qint64 soucet = qint64(rozp_data[i]) + pricist[i];
        if (soucet < std::numeric_limits<qint32>::min() ||
            soucet > std::numeric_limits<qint32>::max())
            throw std::overflow_error(QStringLiteral("Součet %1 v údaji %2 rozpočtu přesahuje "
                                                     "rozsah sloupce; rozpočet nebyl změněn.")
                                          .arg(soucet)
                                          .arg(i + 1)
                                          .toStdString());
        soucty[i] = qint32(soucet);
    }
    ChangeStavRow(*this, store, [&] { rozp_data = soucty; });
}

void CAoStavRozp::ClearRozpData(bool store)
{
    ChangeStavRow(*this, store, [&] { rozp_data.fill(0); });
}

void CAoStavRozp::SetRozpDatum(bool store, const COleDateTime& d)
{
    ChangeStavRow(*this, store, [&] { datum = d; });
}

void CAoStavRozp::SetRozpDruh(bool store, quint8 d)
{
    ChangeStavRow(*this, store, [&] { druh = d; });
}

void CAoStavRozp::SetRozpExtra(bool store, const COleDateTime& d, const QString& text)
{
    ChangeStavRow(*this, store, [&] {
        extra_datum = d;
        extra_text = text;
    });
}

void CAoStavRozp::ResetRozp(bool store)
{
    // Init gets the row's own key back, so the row keeps its identity while the cost object, year,
    // texts and values return to their defaults.
    ChangeStavRow(*this, store, [&] { Init(key); });
}
