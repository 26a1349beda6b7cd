// The state of the report data of a data code (SESTAVY_UDATA): in creation while a report run
// fills the work tables, created when it has finished.

#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/SestavyRecordsets.h"
#include "platform/COleDateTime.h"

namespace {

constexpr quint16 kBezDat = 25000;
constexpr int kSirkaPopisu = 255;

// The key of the rows: the firm, the data code and, unless the rows are shared, the user.
CDaoRowValues stavDatKlic(qint32 firma, qint32 uzivatel, quint16 kodData, bool sdilene)
{
    CDaoRowValues klic;
    klic.Long("firma_id", firma).Short("kod_data", static_cast<qint16>(kodData));
    if (!sdilene)
        klic.Long("uzivatel_id", uzivatel);
    return klic;
}

// The created date is now once a year is recorded (the data are complete), else none.
CDaoRowValues stavDatHodnoty(const COleDateTime& vyuctDat, quint16 mesicOd, quint16 mesicDo,
                             quint16 rok)
{
    COleDateTime vytvoreno;
    vytvoreno.SetStatus(COleDateTime::null);
    if (rok != 0)
        vytvoreno = COleDateTime::GetCurrentTime();
    CDaoRowValues hodnoty;
    hodnoty.Date("vytvor_dat", vytvoreno)
        .Date("vyuct_dat", vyuctDat)
        .Short("mesic_od", static_cast<qint16>(mesicOd))
        .Short("mesic_do", static_cast<qint16>(mesicDo))
        .Short("rok", static_cast<qint16>(rok));
    return hodnoty;
}

} // namespace

void CDaoZulpasData::UpdateStavDat(quint16 kodData, const COleDateTime& vyuctDat, quint16 mesicOd,
                                   quint16 mesicDo, quint16 rok)
{
    if (kodData == 0 || kodData == kBezDat)
        return;
    const bool sdilene = kodData == 13 || kodData == 41 || kodData == 42;
    CDaoSestavyData table(nullptr);
    CDaoRowMapper(*this, CDaoRowMapper::Scope::Own)
        .Update(table, stavDatKlic(aktualniFirma(), aktualniUzivatel(), kodData, sdilene),
                stavDatHodnoty(vyuctDat, mesicOd, mesicDo, rok));
}

void CDaoZulpasData::UpdateStavDatText(const QString& text, quint16 kodData,
                                       const COleDateTime& vyuctDat, quint16 mesicOd,
                                       quint16 mesicDo, quint16 rok)
{
    if (kodData == 0)
        return;
    const bool sdilene = kodData == 41 || kodData == 42;
    CDaoRowValues hodnoty = stavDatHodnoty(vyuctDat, mesicOd, mesicDo, rok);
    hodnoty.Text("vytvor_txt", text, kSirkaPopisu);
    CDaoSestavyData table(nullptr);
    CDaoRowMapper(*this, CDaoRowMapper::Scope::Own)
        .Update(table, stavDatKlic(aktualniFirma(), aktualniUzivatel(), kodData, sdilene), hodnoty);
}
