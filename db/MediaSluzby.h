#pragma once

#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class CDaoODBCRecordset;
class CDaoZulpasData;

// Helpers shared by the payment-configuration and media services of the data-access object.

// Writes a loaded value to an output the caller may leave out (a null pointer).
template <class Cil, class Hodnota> void Vystup(Cil* cil, const Hodnota& hodnota)
{
    if (cil)
        *cil = hodnota;
}

// The current firm, the firm's own organisation and the logged-in user, as the period state
// tells them; 0 when it tells nothing.
qint32 MediaFirma(const CDaoZulpasData& data);
qint32 MediaFirmaOrg(const CDaoZulpasData& data);
qint32 MediaUzivatel(const CDaoZulpasData& data);

// The width the recordset binds the text column with; 0 for no width.
int SirkaSloupce(CDaoODBCRecordset& rs, const QString& sloupec);
// The text cut to that width, so that every kind of database stores the same text.
QString Orizni(CDaoODBCRecordset& rs, const QString& sloupec, const QString& text);

// The account text of the organisation's first bank connection; empty when it has none.
QString FormatUcetOrganizace(CDaoZulpasData& data, qint32 firma, qint32 org);

// The unit's name; empty when the firm has no such unit.
QString NazevUtvaru(CDaoZulpasData& data, qint32 firma, qint32 utvar);

// Runs the writes in a transaction scope of their own: committed when it is the outermost
// scope, rolled back whole when a write fails.
void VlastniRamec(CDaoZulpasData& data, const std::function<void()>& zapisy);

// A new row of the firm through its table binding, numbered in the table's identity column,
// in a transaction scope of its own. Only an id the program fixes before the insert is told
// (the Oracle kind's sequence), 0 where the database numbers the row itself.
template <class Tabulka, class Radek>
qint32 VlozRadekFirmy(CDaoZulpasData& data, const Tabulka& tabulka, qint32 firma,
                      const Radek& radek)
{
    qint32 id = 0;
    VlastniRamec(data, [&] { id = tabulka.InsertNovy(data, {firma}, radek); });
    return id;
}

// Inserts a new medium's row by `vloz` (its new id; a refusal it throws as CDaoException is
// shown and gives 0), then the medium's report-list entry of kind `druh`. A medium the report
// list cannot take is removed again by `smaz`, since no user would ever see it. The new id, or
// 0 when nothing was kept.
qint32 VlozMedium(CDaoZulpasData& data, const std::function<qint32()>& vloz,
                  const std::function<void(qint32)>& smaz, const QString& nazev,
                  const QString& soubor, const QString& cesta, qint32 druh);

// The parts of the file name and its numbering in a row binding, the texts cut to their
// widths.
template <class P, class R> void VazbaCastiSouboru(P& p, R& m)
{
    p("soub_cis1", m.soub_cis1);
    p("soub_cis2", m.soub_cis2);
    p("soub_cis3", m.soub_cis3);
    CDaoVazbaRadku::TextDoSirky(p, "soub_txt1", m.soub_txt1);
    CDaoVazbaRadku::TextDoSirky(p, "soub_txt2", m.soub_txt2);
    CDaoVazbaRadku::TextDoSirky(p, "soub_txt3", m.soub_txt3);
    p("soubor_next", m.soubor_next);
    p("soubor_start", m.soubor_start);
    p("soubor_stop", m.soubor_stop);
}
