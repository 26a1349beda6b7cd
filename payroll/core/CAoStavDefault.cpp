/*
 * Keeps a firm's default payroll settings for one year and stores them as a row. Apart from Init,
 * the setters hand their assignments to ChangeStavRow as a lambda, together with the caller's
 * store flag. The Db methods convert the row with radek and pass it to the firm's data object. The
 * year is the row's key, and the firm comes from the state the row belongs to.
 */
#include "payroll/core/CAoStavDefault.h"

#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/StavRows.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/ZapisStavu.h"

namespace {

CDaoStavDefaultRow radek(const CAoStavDefault& row)
{
    const CAoStavDefault::Hodnoty& h = row.hodnoty;
    CDaoStavDefaultRow r;
    // The column type is signed while the key is not; calendar years fit both.
    r.rok = qint16(row.key);
    // The table column is a yes/no value: 0 becomes false and every other number true, so the
    // exact number in memory is not stored.
    r.velkaorg = h.velkaorg != 0;
    r.pracdoba = h.pracdoba;
    r.pracden = h.pracden;
    r.pracmesic = h.pracmesic;
    r.procnahrsv = h.procnahrsv;
    r.procprekorg = h.procprekorg;
    r.prockooper = h.prockooper;
    r.procplfksp = h.procplfksp;
    r.procdalsip = h.procdalsip;
    r.smena_minut = h.smena_minut;
    r.smena_procent = h.smena_procent;
    r.limit_presc1 = h.limit_presc1;
    r.limit_presc2 = h.limit_presc2;
    r.limit_pohotna = h.limit_pohotna;
    r.limit_pohmimo = h.limit_pohmimo;
    return r;
}

} // namespace

CAoStavDefault::CAoStavDefault(quint16 rok) : CAoStavGenItem<quint16>(rok)
{
    Init(rok);
}

bool CAoStavDefault::operator==(const CAoStavDefault& other) const
{
    return CAoStavGenItem<quint16>::operator==(other) && hodnoty == other.hodnoty;
}

void CAoStavDefault::DbUpdate(const CAoStavMemItem*)
{
    // When ZapisRadku gives no data object, nothing is written and the call ends without a
    // message; the other three Db methods behave alike. The parent is not needed, since year and
    // firm already identify the row.
    if (CDaoZulpasDataFirma* data = ZapisRadku<CDaoZulpasDataFirma>(stav))
        data->UpdateStavDefault(stav->GetFirma(), radek(*this));
}

void CAoStavDefault::DbDelete(const CAoStavMemItem*)
{
    if (CDaoZulpasDataFirma* data = ZapisRadku<CDaoZulpasDataFirma>(stav))
        data->DeleteStavDefault(stav->GetFirma(), radek(*this));
}

void CAoStavDefault::DbInsert(const CAoStavMemItem*)
{
    if (CDaoZulpasDataFirma* data = ZapisRadku<CDaoZulpasDataFirma>(stav))
        data->InsertStavDefault(stav->GetFirma(), radek(*this));
}

void CAoStavDefault::DbWrite(const CAoStavMemItem*)
{
    if (CDaoZulpasDataFirma* data = ZapisRadku<CDaoZulpasDataFirma>(stav))
        data->SaveStavDefault(stav->GetFirma(), radek(*this));
}

void CAoStavDefault::Init(quint16 rok)
{
    key = rok;
    // Assigns directly, without ChangeStavRow, and also sets the key, so it suits a row being set
    // up. Reset clears the same values as a change of an existing row and keeps its year.
    hodnoty = Hodnoty();
}

void CAoStavDefault::Reset(bool store)
{
    // The lambda captures by reference, here and in the setters below, so it may be run only while
    // this call lasts.
    ChangeStavRow(*this, store, [&] { hodnoty = Hodnoty(); });
}

void CAoStavDefault::SetAll(bool store, const Hodnoty& nove)
{
    // Replaces the whole set of values, so a caller changing a few must start from a copy of
    // hodnoty or use a narrower setter.
    ChangeStavRow(*this, store, [&] { hodnoty = nove; });
}

void CAoStavDefault::SetZaklad(bool store, qint32 velkaorg, quint16 pracdoba, quint16 pracden,
                               qint32 pracmesic, quint16 procnahrsv, quint16 procprekorg,
                               quint16 prockooper, quint16 procplfksp)
{
    // All eight values go into one lambda, so ChangeStavRow is called once for the group and not
    // once for each value. Here procdalsip, the shift values and the limits keep their old
    // contents.
    ChangeStavRow(*this, store, [&] {
        hodnoty.velkaorg = velkaorg;
        hodnoty.pracdoba = pracdoba;
        hodnoty.pracden = pracden;
        hodnoty.pracmesic = pracmesic;
        hodnoty.procnahrsv = procnahrsv;
        hodnoty.procprekorg = procprekorg;
        hodnoty.prockooper = prockooper;
        hodnoty.procplfksp = procplfksp;
    });
}

void CAoStavDefault::SetVelkaOrg(bool store, qint32 velkaorg)
{
    ChangeStavRow(*this, store, [&] { hodnoty.velkaorg = velkaorg; });
}

void CAoStavDefault::SetPracDoba(bool store, quint16 pracdoba, quint16 pracden, qint32 pracmesic)
{
    ChangeStavRow(*this, store, [&] {
        hodnoty.pracdoba = pracdoba;
        hodnoty.pracden = pracden;
        hodnoty.pracmesic = pracmesic;
    });
}

void CAoStavDefault::SetProcenta(bool store, quint16 procnahrsv, quint16 procprekorg,
                                 quint16 prockooper, quint16 procplfksp, quint16 procdalsip)
{
    // Covers the four percentages of SetZaklad and also procdalsip, which SetZaklad leaves alone.
    ChangeStavRow(*this, store, [&] {
        hodnoty.procnahrsv = procnahrsv;
        hodnoty.procprekorg = procprekorg;
        hodnoty.prockooper = prockooper;
        hodnoty.procplfksp = procplfksp;
        hodnoty.procdalsip = procdalsip;
    });
}

void CAoStavDefault::SetSmena(bool store, quint16 smena_minut, quint16 smena_procent)
{
    ChangeStavRow(*this, store, [&] {
        hodnoty.smena_minut = smena_minut;
        hodnoty.smena_procent = smena_procent;
    });
}

void CAoStavDefault::SetLimity(bool store, qint32 limit_presc1, qint32 limit_presc2,
                               qint32 limit_pohotna, qint32 limit_pohmimo)
{
    // The four limits share one type, so only the argument order keeps them apart.
    ChangeStavRow(*this, store, [&] {
        hodnoty.limit_presc1 = limit_presc1;
        hodnoty.limit_presc2 = limit_presc2;
        hodnoty.limit_pohotna = limit_pohotna;
        hodnoty.limit_pohmimo = limit_pohmimo;
    });
}
