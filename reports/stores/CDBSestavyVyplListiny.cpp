// The payout-list store of the report data service: the amounts of the payout lists, the
// advances list and the receipt list of pay slips (ZSEST_VYPL_LISTINY), keyed by the printed
// list's code.

#include "reports/stores/CDBSestavyVyplListiny.h"

#include "common/CAoPracovnik.h"
#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "common/Language.h"
#include "common/TextUtils.h"
#include "common/TruncateText.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoRadekSelectu.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestVyplaty.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/COleDateTimeInline.h"
#include "reports/CAoRadkyVL.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavyDotaz.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <QUtf8StringView>
#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace {

// Fills an empty slot with an open recordset of the given type. The filter is set first because it
// decides both which rows DeleteByFilter removes and what Open covers. A slot already filled is
// left as it is, with nothing deleted.
template <class Recordset>
void otevritSlot(std::unique_ptr<CDaoODBCRecordset>& slot, CDaoODBCDatabase* database,
                 const QString& filtr, bool smazat)
{
    if (slot)
        return;
    slot = std::make_unique<Recordset>(database);
    slot->m_strFilter = CDaoSqlText(filtr);
    // A failed delete is shown by the recordset; a failed open is passed on.
    if (smazat)
        slot->DeleteByFilter();
    slot->Open();
}

// Harmless on an empty slot or a recordset that is not open. The reset matters as much as the
// close: otevritSlot takes any non-null slot for an open list and would neither empty nor open the
// next one.
void zavritSlot(std::unique_ptr<CDaoODBCRecordset>& slot)
{
    if (slot && slot->IsOpen())
        slot->Close();
    slot.reset();
}

// Begins with " AND " because it is appended directly to the user filter.
QString kodLst(int kod)
{
    return QStringLiteral(" AND kod_lst=") + SqlCislo(kod);
}

} // namespace

// ---- payout lists ----

CDBSestavyVyplListiny::CDBSestavyVyplListiny(CDBSestavy& rozsah) : m_rozsah(&rozsah) {}

// Defined here, where CDaoODBCRecordset is complete; the header only forward-declares it.
CDBSestavyVyplListiny::~CDBSestavyVyplListiny() = default;

void CDBSestavyVyplListiny::OpenVyplListiny20()
{
    // The advances list is made afresh by every run of its source.
    m_slot.reset();
    // Reached with an empty slot thanks to the reset above, so the rows of list 20 are deleted on
    // every call, whichever list the store held before.
    otevritSlot<CDaoSestTabulka<VazbaVyplListiny>>(m_slot, m_rozsah->GetDatabase(),
                                                   m_rozsah->GetUzivFiltr() + kodLst(20), true);
}

// Empties three list codes in one delete. All the open methods share `m_slot`, so a list still
// open, also one of another code, makes this call do nothing; close it first.
void CDBSestavyVyplListiny::OpenVyplListiny16()
{
    // Bracketed, so that the rows of the other firms and users stay.
    otevritSlot<CDaoSestTabulka<VazbaVyplListiny>>(
        m_slot, m_rozsah->GetDatabase(),
        m_rozsah->GetUzivFiltr() + QStringLiteral(" AND kod_lst IN (21,16,32) "), true);
}

// Narrower than OpenVyplListiny16: only the rows of code 32 are deleted, those of 21 and 16 stay.
void CDBSestavyVyplListiny::OpenVyplListiny32()
{
    otevritSlot<CDaoSestTabulka<VazbaVyplListiny>>(m_slot, m_rozsah->GetDatabase(),
                                                   m_rozsah->GetUzivFiltr() + kodLst(32), true);
}

void CDBSestavyVyplListiny::OpenVyplListiny33()
{
    otevritSlot<CDaoSestTabulka<VazbaVyplListiny>>(m_slot, m_rozsah->GetDatabase(),
                                                   m_rozsah->GetUzivFiltr() + kodLst(33), true);
}

// The four close methods do the same, since the store has a single slot: each closes whatever list
// is open.
void CDBSestavyVyplListiny::CloseVyplListiny20()
{
    zavritSlot(m_slot);
}

void CDBSestavyVyplListiny::CloseVyplListiny16()
{
    zavritSlot(m_slot);
}

void CDBSestavyVyplListiny::CloseVyplListiny32()
{
    zavritSlot(m_slot);
}

void CDBSestavyVyplListiny::CloseVyplListiny33()
{
    zavritSlot(m_slot);
}

// The number in the name does not choose the list. The row gets `kod` as given, which is not
// compared with the filter the slot was opened with, so the caller must pass a code that belongs
// to the open list.
void CDBSestavyVyplListiny::AddVyplListina20(qint16 kod, const CAoSestParam* param, qint32 castka,
                                             const COleDateTime& datum, quint8 zpusob)
{
    addVyplListina(m_slot.get(), kod, param, castka, datum, zpusob);
}

void CDBSestavyVyplListiny::AddVyplListina16(qint16 kod, const CAoSestParam* param, qint32 castka,
                                             const COleDateTime& datum, quint8 zpusob)
{
    addVyplListina(m_slot.get(), kod, param, castka, datum, zpusob);
}

void CDBSestavyVyplListiny::AddVyplListina33(qint16 kod, const CAoSestParam* param, qint32 castka,
                                             const COleDateTime& datum, quint8 zpusob)
{
    addVyplListina(m_slot.get(), kod, param, castka, datum, zpusob);
}

CDBSestavyVyplListiny::SkupinaListiny
CDBSestavyVyplListiny::GetSkupinaListiny(const CAoSestParam* param)
{
    SkupinaListiny s;
    CBoMzdyStroj& stroj = m_rozsah->GetCasovyStav()->GetMzdyStrojRef();
    // With the engine not open there is no month, and the department falls back to 0.
    const CBoPracMes* mesic = stroj.IsOtevren() ? stroj.GetPracMes() : nullptr;
    const qint32 utvar = mesic ? mesic->GetUtvar() : 0;
    const CAoZarazeniUcet ucet = CBoZdroj::GetZarazeniUcet(stroj);
    const qint32 stred = ucet.stred;
    const qint32 cinnost = ucet.cinnost;
    const qint32 zakazka = ucet.zakazka;
    // Set before the choice is looked at, so that the early return and the default branch still
    // give the department id.
    s.id = utvar;
    const int druh = param ? param->tridit : 1;
    // Without the firm's data no text can be looked up: the result is the department id with empty
    // texts, even for choices 2 to 6.
    if (!m_rozsah->GetData<CDaoZulpasDataFirma>())
        return s;
    switch (druh) {
    case 1:
        s.text1 = m_rozsah->GetData<CDaoZulpasDataFirma>()->LookupUtvarText(utvar);
        break;
    case 2:
        s.id = stred;
        s.text1 = m_rozsah->GetData<CDaoZulpasDataFirma>()->LookupStredText(stred);
        break;
    case 3:
        // The division is not part of the employee's assignment; it is found from the cost centre,
        // and its text then from the division id.
        s.id = m_rozsah->GetData<CDaoZulpasDataFirma>()->GetDivizeIdProStred(stred);
        s.text1 = m_rozsah->GetData<CDaoZulpasDataFirma>()->LookupDivizeText(s.id);
        break;
    case 4:
        s.id = cinnost;
        s.text1 = m_rozsah->GetData<CDaoZulpasDataFirma>()->LookupCinnostText(cinnost);
        break;
    case 5:
        s.id = zakazka;
        s.text1 = m_rozsah->GetData<CDaoZulpasDataFirma>()->LookupZakazkaText(s.id);
        break;
    case 6:
        // Two levels in one group: with cost centre 12 and activity 5 the id is 5, `text1` names
        // centre 12 and `text2` activity 5. As the cost centre's text comes first, LoadVyplListiny
        // sorts by it before the activity.
        s.id = cinnost;
        s.text1 = m_rozsah->GetData<CDaoZulpasDataFirma>()->LookupStredText(stred);
        s.text2 = m_rozsah->GetData<CDaoZulpasDataFirma>()->LookupCinnostText(cinnost);
        break;
    default:
        break;
    }
    return s;
}

void CDBSestavyVyplListiny::addVyplListina(const CDaoODBCRecordset* slot, qint16 kod,
                                           const CAoSestParam* param, qint32 castka,
                                           const COleDateTime& datum, quint8 zpusob)
{
    // Tested before the slot, so a zero amount passes quietly even when no list is open.
    if (castka == 0)
        return;
    static const SestavyTabulka<VazbaVyplListiny> tabulka;
    if (!slot)
        throw CDaoException(CDaoException::kNotUpdatable, QStringLiteral("[ZSEST_VYPL_LISTINY]"),
                            QStringLiteral("Cannot update. Database or object is read-only."));
    PozadovatZapis(*slot);
    const CBoMzdyStroj& stroj = m_rozsah->GetCasovyStav()->GetMzdyStrojRef();
    VyplListinaZapis z;
    z.castka = castka;
    // Keeps the day and drops the time, so 14:30 becomes 0:00 of the same day. An invalid date
    // leaves the field at its default.
    if (datum.GetStatus() == COleDateTime::valid)
        z.datum = COleDateTime(datum.GetYear(), datum.GetMonth(), datum.GetDay(), 0, 0, 0);
    z.kodLst = kod;
    z.pracovnik = stroj.GetPracovnikId();
    AppendRadky2(z.uplneJmeno, FormatJmenoPracovnika(stroj.m_pracovnik),
                 stroj.m_pracovnik.osobni_cislo);
    // The limit applies to the joined text, so a very long name can push out the personal number
    // behind it.
    z.uplneJmeno = TruncateText(z.uplneJmeno, 255);
    const SkupinaListiny s = GetSkupinaListiny(param);
    z.utvar = s.id;
    AppendRadky2(z.vtrideni, s.text1, s.text2);
    z.vtrideni = TruncateText(z.vtrideni, 255);
    z.zpusob = zpusob;
    // The row is written by a store made for this one call; the slot itself only proves that the
    // list was opened.
    SestavyUlozisteZaklad(*m_rozsah).ZapsatRadek(tabulka, z);
}

// Reads the rows of one code, turns each into a block of lines, sorts the blocks and appends them
// to `radky`, which is not cleared. It needs no open slot.
void CDBSestavyVyplListiny::LoadVyplListiny(QStringList& radky, qint16 kod)
{
    std::vector<VyplListinaZapis> zapisy;
    // A failed read is passed on without its dialog.
    SestavyUloziste<VazbaVyplListiny>(*m_rozsah).Cist(
        CDaoSqlText(m_rozsah->GetUzivFiltr() + kodLst(kod)), {}, zapisy, false);
    // By group text, then name, in Czech order ("Č" after "C", "Ch" after "H"), which the
    // database's own order of the texts does not know.
    struct Radek
    {
        // The two sort keys are kept beside the finished text, so that sorting need not take the
        // text apart.
        QString trideni;
        QString jmeno;
        QString text;
    };
    std::vector<Radek> cteno;
    for (const VyplListinaZapis& z : zapisy) {
        QString zpusob;
        // The ways' texts have consecutive string ids: way 2 loads 6698.
        LoadStringJazyk(zpusob, 6696 + z.zpusob, 1);
        QString t;
        t += QString::number(z.utvar) + u'\n';
        t += GetSubString(z.vtrideni, 2, u'\n') + u'\n';
        t += GetSubString(z.uplneJmeno, 1, u'\n') + u'\n';
        t += GetSubString(z.uplneJmeno, 0, u'\n') + u'\n';
        t += zpusob + u'\n';
        t += QString::number(z.castka) + u'\n';
        t +=
            (z.datum.GetStatus() == COleDateTime::valid ? FormatDatum(z.datum) : QString()) + u'\n';
        // Last on purpose: the group texts may span several lines and would shift any field placed
        // after them.
        t += z.vtrideni + u'\n';
        cteno.push_back({z.vtrideni, z.uplneJmeno, t});
    }
    QCollator cesky{QLocale(QLocale::Czech)};
    cesky.setCaseSensitivity(Qt::CaseInsensitive);
    // The name decides only within equal group texts. Texts that differ in case alone count as
    // equal, and rows equal in both keys stay in the order they were read.
    std::stable_sort(cteno.begin(), cteno.end(), [&](const Radek& a, const Radek& b) {
        const int t = cesky.compare(a.trideni, b.trideni);
        return t != 0 ? t < 0 : cesky.compare(a.jmeno, b.jmeno) < 0;
    });
    for (Radek& r : cteno)
        radky.append(std::move(r.text));
}
