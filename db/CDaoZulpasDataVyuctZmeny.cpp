// The message list of a processing run (ZSEST_VYUCT_ZMENY): the computation of the months,
// the recalculation of all employees and the bank-account data exchange collect their messages
// per firm, user and list kind through the recordset the connection keeps open.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracovnik.h"
#include "common/Datum.h"
#include "common/TextUtils.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/CDaoZulpasDbs.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestVyuctZmeny.h"

#include <stdexcept>

namespace {

// The widths of the message and of the name column.
constexpr qsizetype kDelkaTextu = 255;

// The state of report data made from the period in use (months and year 0: not yet made).
CDaoSestavaData stavDat(quint16 kodData, const COleDateTime& vyuctovani, const CAoObdobi& obdobi)
{
    CDaoSestavaData data;
    data.kod_data = kodData;
    data.vyuct_dat = vyuctovani;
    data.mesic_od = GetObdobiKod(obdobi);
    data.mesic_do = data.mesic_od;
    data.rok = qint16(obdobi.GetRok());
    return data;
}

// The kept recordset while a list is begun; null between lists.
CDaoSestRadky<VazbaVyuctZmeny>* otevrenySeznam(CDaoZulpasDbs* spojeni)
{
    if (spojeni == nullptr || !spojeni->GetVyuctZmeny().IsOpen())
        return nullptr;
    return &spojeni->GetVyuctZmeny();
}

} // namespace

void CDaoZulpasDataSestavy::BeginVyuctZmeny(quint16 kodLst, quint16 kodData, bool smazat)
{
    if (GetConnection() == nullptr)
        throw std::logic_error("no data set is open");
    CDaoSestRadky<VazbaVyuctZmeny>& rs = GetConnection()->GetVyuctZmeny();
    ClearFilter(rs);
    AddWhereLong(rs.m_strFilter, QStringLiteral(" AND"), QStringLiteral("[firma_id]"),
                 aktualniFirma());
    AddWhereLong(rs.m_strFilter, QStringLiteral(" AND"), QStringLiteral("[uzivatel_id]"),
                 aktualniUzivatel());
    AddWhereWord(rs.m_strFilter, {}, QStringLiteral("[kod_lst]"), kodLst);
    {
        CDaoTransScopeGuard scope(GetTransScope());
        if (smazat)
            rs.DeleteByFilter(); // a failure is shown; the list goes on with the old messages
        UpdateSestavaData(stavDat(kodData, InitDatumNull(), CAoObdobi()));
        scope.Commit();
    }
    if (!rs.IsOpen())
        rs.Open();
}

void CDaoZulpasDataSestavy::AddVyuctZmena(quint16 kodLst, const QString& text,
                                          const COleDateTime& datum)
{
    if (otevrenySeznam(GetConnection()) == nullptr)
        return;
    const CAoPracovnik* pracovnik = casovyStav().GetOtevrenyPracovnik();
    if (pracovnik == nullptr) {
        AddVyuctZmenaPrac(kodLst, 0, {}, {}, text, datum);
        return;
    }
    AddVyuctZmenaPrac(kodLst, pracovnik->ppracovnik_id, FormatJmenoPracovnika(*pracovnik),
                      pracovnik->rodne_cislo, text, datum);
}

void CDaoZulpasDataSestavy::AddVyuctZmenaPrac(quint16 kodLst, qint32 pracovnik,
                                              const QString& jmeno, const QString& text2,
                                              const QString& text, const COleDateTime& datum)
{
    CDaoSestRadky<VazbaVyuctZmeny>* rs = otevrenySeznam(GetConnection());
    if (rs == nullptr || !rs->AddNewChecked())
        return;
    rs->m_kontext.uzivatelId = aktualniUzivatel();
    rs->m_kontext.firmaId = aktualniFirma();
    VazbaVyuctZmeny::Zapis& zmena = rs->m_radek;
    zmena.kodLst = qint16(kodLst);
    zmena.pracovnik = pracovnik;
    zmena.uplneJmeno = CutToWidth(QString(jmeno + u'\n' + text2 + u'\n'), kDelkaTextu);
    zmena.text = CutToWidth(text, kDelkaTextu);
    zmena.zmenaOd = datum;
    rs->UpdateChecked(); // a refused row is shown and lost; the run goes on
}

int CDaoZulpasDataSestavy::EndVyuctZmeny(quint16 kodData)
{
    if (CDaoSestRadky<VazbaVyuctZmeny>* rs = otevrenySeznam(GetConnection()))
        rs->Close();
    const CDaoCasovyStav& stav = casovyStav();
    const CAoObdobi obdobi = stav.GetObdobi();
    UpdateSestavaData(stavDat(kodData, stav.GetDatumVyuctovani(obdobi), obdobi));
    return 0;
}
