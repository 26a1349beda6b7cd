/*
 * Keeps one organisation's monthly tax amounts and return dates and writes them as a database row.
 * Values come in as whole structures, as groups or column by column, and the wider setters pass
 * their work down to the narrower ones. Single columns are reached through tables of member
 * pointers indexed by the enums, so the order of the enums, the tables and the Castky structure
 * must agree. The setters change memory only; the Db methods write the row and need the owning
 * month row for its period.
 */
#include "payroll/core/CAoStavDan.h"

#include "common/Datum.h"
#include "payroll/core/StavTabulky.h"

// The date members have no initialiser of their own in the class, so the empty dates are set here.
// The constructor with every value delegates to this one before it calls SetVse.
CAoStavDan::CAoStavDan(qint32 fuorg_id, quint8 druh_org)
    : CAoStavGenItem<qint32>(fuorg_id), druh_org(druh_org), vracdat_slv(InitDatumNull()),
      vracdat_dan(InitDatumNull()), vracdat_rok(InitDatumNull()), vracdat_mes(InitDatumNull()),
      vracdat_dansr(InitDatumNull())
{
}

CAoStavDan::CAoStavDan(qint32 fuorg_id, quint8 druh_org, const Castky& castky, const Data& data)
    : CAoStavDan(fuorg_id, druh_org)
{
    SetVse(castky, data);
}

bool CAoStavDan::operator==(const CAoStavDan& other) const
{
    // A new column has to be added here as well, or rows that differ only in it would compare
    // equal.
    return CAoStavGenItem<qint32>::operator==(other) && druh_org == other.druh_org &&
           preplslv == other.preplslv && prepldan == other.prepldan && preplrok == other.preplrok &&
           preplmes == other.preplmes && preplslvpo1 == other.preplslvpo1 &&
           prepldanpo1 == other.prepldanpo1 && preplrokpo1 == other.preplrokpo1 &&
           preplmespo1 == other.preplmespo1 && vraceno_slv == other.vraceno_slv &&
           vraceno_dan == other.vraceno_dan && vraceno_rok == other.vraceno_rok &&
           vraceno_mes == other.vraceno_mes && prepldansr == other.prepldansr &&
           prepldansrpo1 == other.prepldansrpo1 && vraceno_dansr == other.vraceno_dansr &&
           IsDatumEqual(vracdat_slv, other.vracdat_slv) &&
           IsDatumEqual(vracdat_dan, other.vracdat_dan) &&
           IsDatumEqual(vracdat_rok, other.vracdat_rok) &&
           IsDatumEqual(vracdat_mes, other.vracdat_mes) &&
           IsDatumEqual(vracdat_dansr, other.vracdat_dansr);
}

void CAoStavDan::DbUpdate(const CAoStavMemItem* parent)
{
    // The row holds no period itself, so the month that completes its table key is taken from the
    // parent. The four Db methods differ only in the operation they pass on.
    StavTabulky::ZapisStavMesDan(StavZapisu(parent), StavTabulky::Operace::Update,
                                 StavTabulky::MesicVlastnika(parent), *this);
}

void CAoStavDan::DbDelete(const CAoStavMemItem* parent)
{
    StavTabulky::ZapisStavMesDan(StavZapisu(parent), StavTabulky::Operace::Delete,
                                 StavTabulky::MesicVlastnika(parent), *this);
}

void CAoStavDan::DbInsert(const CAoStavMemItem* parent)
{
    StavTabulky::ZapisStavMesDan(StavZapisu(parent), StavTabulky::Operace::Insert,
                                 StavTabulky::MesicVlastnika(parent), *this);
}

void CAoStavDan::DbWrite(const CAoStavMemItem* parent)
{
    StavTabulky::ZapisStavMesDan(StavZapisu(parent), StavTabulky::Operace::Write,
                                 StavTabulky::MesicVlastnika(parent), *this);
}

void CAoStavDan::Init(qint32 fuorg_id, quint8 druh)
{
    key = fuorg_id;
    druh_org = druh;
    // Zeroes the amounts through SetCastky and not SetVse, which is why the return dates survive
    // Init and Reset.
    SetCastky(Castky());
}

// Replaces all amounts and dates but leaves key and druh_org alone. Like the other setters here it
// always returns 0, so the result carries no information.
int CAoStavDan::SetVse(const Castky& castky, const Data& data)
{
    SetCastky(castky);
    vracdat_slv = data.vracdat_slv;
    vracdat_dan = data.vracdat_dan;
    vracdat_rok = data.vracdat_rok;
    vracdat_mes = data.vracdat_mes;
    vracdat_dansr = data.vracdat_dansr;
    return 0;
}

int CAoStavDan::SetCastky(const Castky& c)
{
    // All ten arguments are qint32, so a swapped pair would still compile. Each group of five runs
    // slv, dan, rok, mes, dansr.
    SetPrepl10(c.preplslv, c.prepldan, c.preplrok, c.preplmes, c.prepldansr, c.preplslvpo1,
               c.prepldanpo1, c.preplrokpo1, c.preplmespo1, c.prepldansrpo1);
    vraceno_slv = c.vraceno_slv;
    vraceno_dan = c.vraceno_dan;
    vraceno_rok = c.vraceno_rok;
    vraceno_mes = c.vraceno_mes;
    vraceno_dansr = c.vraceno_dansr;
    return 0;
}

int CAoStavDan::SetPrepl5(qint32 slv, qint32 dan, qint32 rok, qint32 mes, qint32 dansr)
{
    // Leaves the second values and the returned amounts as they were; SetPrepl10 adds the second
    // values.
    preplslv = slv;
    prepldan = dan;
    preplrok = rok;
    preplmes = mes;
    prepldansr = dansr;
    return 0;
}

int CAoStavDan::SetPrepl10(qint32 slv, qint32 dan, qint32 rok, qint32 mes, qint32 dansr,
                           qint32 slvPo1, qint32 danPo1, qint32 rokPo1, qint32 mesPo1,
                           qint32 dansrPo1)
{
    SetPrepl5(slv, dan, rok, mes, dansr);
    preplslvpo1 = slvPo1;
    prepldanpo1 = danPo1;
    preplrokpo1 = rokPo1;
    preplmespo1 = mesPo1;
    prepldansrpo1 = dansrPo1;
    return 0;
}

CAoStavDan::Castky CAoStavDan::GetCastky() const
{
    // Filled by position, so this list must follow the declaration order of Castky, not that of
    // the class members, where the dansr columns come last. With the right order
    // SetCastky(GetCastky()) changes nothing.
    return {preplslv,    prepldan,    preplrok,    preplmes,    prepldansr,
            preplslvpo1, prepldanpo1, preplrokpo1, preplmespo1, prepldansrpo1,
            vraceno_slv, vraceno_dan, vraceno_rok, vraceno_mes, vraceno_dansr};
}

CAoStavDan::Data CAoStavDan::GetData() const
{
    return {vracdat_slv, vracdat_dan, vracdat_rok, vracdat_mes, vracdat_dansr};
}

qint32 CAoStavDan::*CAoStavDan::castkaMember(Castka sloupec)
{
    // The enum's number is the index: preplslvpo1 is 5 and finds the sixth entry. A column
    // inserted into Castka needs its entry at the same place here. The index is not checked, so
    // only declared enumerators may be passed.
    static constexpr qint32 CAoStavDan::*members[] = {
        &CAoStavDan::preplslv,      &CAoStavDan::prepldan,    &CAoStavDan::preplrok,
        &CAoStavDan::preplmes,      &CAoStavDan::prepldansr,  &CAoStavDan::preplslvpo1,
        &CAoStavDan::prepldanpo1,   &CAoStavDan::preplrokpo1, &CAoStavDan::preplmespo1,
        &CAoStavDan::prepldansrpo1, &CAoStavDan::vraceno_slv, &CAoStavDan::vraceno_dan,
        &CAoStavDan::vraceno_rok,   &CAoStavDan::vraceno_mes, &CAoStavDan::vraceno_dansr,
    };
    return members[static_cast<int>(sloupec)];
}

COleDateTime CAoStavDan::*CAoStavDan::datumMember(Vraceni druh)
{
    // Indexed by Vraceni in the same way, so the two orders must match.
    static constexpr COleDateTime CAoStavDan::*members[] = {
        &CAoStavDan::vracdat_slv, &CAoStavDan::vracdat_dan,   &CAoStavDan::vracdat_rok,
        &CAoStavDan::vracdat_mes, &CAoStavDan::vracdat_dansr,
    };
    return members[static_cast<int>(druh)];
}

int CAoStavDan::SetCastka(Castka sloupec, qint32 castka)
{
    this->*castkaMember(sloupec) = castka;
    return 0;
}

// Stores the amount and its date together so that the pair stays in step. The column is worked out
// by offset: vraceno_slv is 10 and rok is 2, so Vraceni::rok lands on 12, vraceno_rok. This holds
// only while the returned amounts stay together in Castka in the order of Vraceni.
int CAoStavDan::SetVraceni(Vraceni druh, qint32 castka, const COleDateTime& datum)
{
    // The returned amounts follow the overpayment columns in the order of the kinds.
    SetCastka(static_cast<Castka>(static_cast<int>(Castka::vraceno_slv) + static_cast<int>(druh)),
              castka);
    this->*datumMember(druh) = datum;
    return 0;
}

qint32 CAoStavDan::GetCastka(Castka sloupec) const
{
    return this->*castkaMember(sloupec);
}

const COleDateTime& CAoStavDan::GetVracDat(Vraceni druh) const
{
    // Returns a reference into the row, so a later SetVraceni of the same kind shows through it;
    // copy the date to keep the old value.
    return this->*datumMember(druh);
}
