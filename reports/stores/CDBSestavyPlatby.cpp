// The payment store of the report data service: the run of the deduction and payment source
// writes one row per payment, then the rows are numbered in three orders.

#include "reports/stores/CDBSestavyPlatby.h"

#include "common/CAoSestParam.h"
#include "common/Language.h"
#include "common/TruncateText.h"
#include "common/UserPrompt.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestPlatby.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/CNotSupportedException.h"
#include "reports/stores/CBoPrikazyRez.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyTabulka.h"

#include <QRegularExpression>
#include <optional>

namespace {

// The rows of the control list and of the collective payment orders: ways 2 and 100 that no
// collecting medium takes.
const QString kPodminkaPrikazu = QStringLiteral("sbmedium=0 AND (zpusob=2 OR zpusob=100)");

QString textPlatby(int id)
{
    QString t;
    LoadStringJazyk(t, id, 1);
    return t;
}

// The tail of a numbering's sort chosen by the report user's stored sort choice of a report;
// a missing choice, 0 or one above 4 counts as 1.
QString trideniDleVolby(const CBoCasovyStav& stav, quint16 kodLst)
{
    const CAoSestParam* param = stav.FindUzivNastaveni(kodLst);
    switch (param ? param->tridit : 0) {
    case 2:
        return QStringLiteral("stred_nazev,uplne_jmeno");
    case 3:
        return QStringLiteral("office_nazev,uplne_jmeno");
    case 4:
        return QStringLiteral("uplne_jmeno");
    default:
        return QStringLiteral("utvar_nazev,uplne_jmeno");
    }
}

// The bank code padded on the left with zeros to four characters.
QString kodBanky(const QString& kod)
{
    return kod.size() >= 4 ? kod : QString(4 - kod.size(), u'0') + kod;
}

// The warning that ends a payment run whose bank connection failed the check.
// The warning of a payment symbol that is not made of at most ten digits.
constexpr int kChybnySymbol = 6877;

QString varovaniSpojeni(int vysledek, const CAoPlatbaRadek& p)
{
    return textPlatby(vysledek) + textPlatby(6884) + p.uplne_jmeno + textPlatby(6885) +
           kodBanky(p.c_bankakod) + textPlatby(6886) + p.c_zadany_ucet + textPlatby(6887) +
           p.c_pred + textPlatby(6888) + p.c_ucet + textPlatby(6889) + p.c_konst_symbol +
           textPlatby(6890) + p.c_spec_symbol + textPlatby(6891);
}

} // namespace

CDBSestavyPlatby::CDBSestavyPlatby(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyPlatby::~CDBSestavyPlatby() = default;

CBoPlatbyKonfig& CDBSestavyPlatby::GetPlatbyKonfig() const
{
    return rozsah().m_platby;
}

CAoPlatbaInfo CDBSestavyPlatby::platbaInfo(quint16 kod, qint32 spojeniId, quint8 zpusob,
                                           qint32 splatDny, quint16 priorita, qint32 prijemce)
{
    CAoPlatbaInfo info;
    const CAoBankSpojeni* spojeni = rozsah().GetBankSpojeni(spojeniId);
    if (spojeni && spojeniId != 0) {
        for (const QString* radek : {&spojeni->ucet, &spojeni->ustav, &spojeni->varsymb,
                                     &spojeni->specsymb, &spojeni->konsymb})
            info.banka_text += *radek + u'\n';
        info.banka_id = spojeni->banka_id;
        info.vlastnik_id = spojeni->org_id;
    } else {
        info.banka_text = QStringLiteral("\n\n\n\n\n");
    }
    info.platba_zpusob = zpusob;
    info.platba_kod = kod;
    info.splat_dny = splatDny;
    info.platba_priorita = priorita;
    info.prijemce_id = prijemce;
    return info;
}

CAoPlatbaInfo CDBSestavyPlatby::GetPlatbaInfo(quint16 kod, qint32 vychoziSpojeni,
                                              qint32 vychoziPrijemce)
{
    return platbaInfo(kod, GetPlatbyKonfig().GetBankSpojFirmy(kod, vychoziSpojeni),
                      GetPlatbyKonfig().GetZpusobFirmy(kod),
                      GetPlatbyKonfig().GetSplatDnyFirmy(kod),
                      GetPlatbyKonfig().GetPrioritaFirmy(kod),
                      GetPlatbyKonfig().GetOrgFirmy(kod, vychoziPrijemce));
}

qint32 CDBSestavyPlatby::GetFuorgZalohova(qint32 utvar) const
{
    return GetPlatbyKonfig().GetOrgZalohoveDane(utvar,
                                                rozsah().GetCasovyStav()->GetKonfigRef().fin_urad);
}

qint32 CDBSestavyPlatby::GetFuorgSrazkova(qint32 utvar) const
{
    return GetPlatbyKonfig().GetOrgSrazkoveDane(utvar,
                                                rozsah().GetCasovyStav()->GetKonfigRef().fin_urad);
}

qint32 CDBSestavyPlatby::GetPosunDnuPlatby(quint16 kod, qint32 utvar) const
{
    return GetPlatbyKonfig().GetSplatDnyUtvaru(kod, utvar);
}

CAoPlatbaInfo CDBSestavyPlatby::GetPlatbaInfoUtvar(quint16 kod, qint32 utvar, qint32 vychoziSpojeni,
                                                   qint32 vychoziPrijemce)
{
    return platbaInfo(kod, GetPlatbyKonfig().GetBankSpojUtvaru(kod, utvar, vychoziSpojeni),
                      GetPlatbyKonfig().GetZpusobUtvaru(kod, utvar),
                      GetPlatbyKonfig().GetSplatDnyUtvaru(kod, utvar),
                      GetPlatbyKonfig().GetPrioritaUtvaru(kod, utvar),
                      GetPlatbyKonfig().GetOrgUtvaru(kod, utvar, vychoziPrijemce));
}

quint8 CDBSestavyPlatby::ZpusobUlozeni(quint8 zpusob)
{
    switch (zpusob) {
    case 1:
    case 2:
    case 4:
    case 6:
        return 1;
    case 3:
    case 5:
        return 2;
    case 100:
        return 100;
    default:
        return 0;
    }
}

bool CDBSestavyPlatby::IsPrevod(const CAoPlatbaRadek& p)
{
    const quint8 zpusob = ZpusobUlozeni(p.zpusob);
    return zpusob == 2 || zpusob == 100;
}

bool CDBSestavyPlatby::IsPlatbaZapsana(const CAoPlatbaRadek& p)
{
    if (p.castka >= 0 && (p.castka != 0 || p.poplatky != 0))
        return true;
    // Deductions and the amount to pay out are kept with a zero or negative amount when they
    // are paid out in cash.
    return p.kod / 1000 == 5 && p.zpusob == 0;
}

void CDBSestavyPlatby::BeginPlatby()
{
    m_platbaPozice = -1;
    m_platbyZapis = std::make_unique<CDaoSestRadky<VazbaPlatby>>(rozsah().GetDatabase());
    m_platbyZapis->m_strFilter = CDaoSqlText(rozsah().GetUzivFiltr());
    // A failed delete is shown by the recordset; the run goes on.
    m_platbyZapis->DeleteByFilter();
    try {
        m_platbyZapis->Open();
    } catch (const CDaoException& e) {
        ReportDaoErrorFatal(e, __func__, __FILE__, __LINE__, m_platbyZapis->GetTableName());
    }
}

QString CDBSestavyPlatby::OveritPlatbu(const CAoPlatbaRadek& p) const
{
    // Bank transfers: to a payee's account and a collecting medium's transfer to its account.
    if (!IsPrevod(p))
        return {};
    const int vysledek = rozsah().GetCasovyStav()->GetMzdyStrojRef().CheckBankSpojeni(
        nullptr, false, p.c_ucet, kodBanky(p.c_bankakod), p.c_var_symbol, p.c_konst_symbol,
        p.c_spec_symbol, 0);
    if (vysledek >= 15000)
        return varovaniSpojeni(vysledek, p);
    // A bank takes only digits in a symbol's ten places.
    static const QRegularExpression cislice(QStringLiteral("^[0-9]{0,10}$"));
    for (const QString* symbol : {&p.c_var_symbol, &p.c_konst_symbol, &p.c_spec_symbol})
        if (!cislice.match(*symbol).hasMatch())
            return varovaniSpojeni(kChybnySymbol, p);
    return {};
}

void CDBSestavyPlatby::InsertPlatba(CAoPlatbaRadek& p)
{
    if (!m_platbyZapis || !IsPlatbaZapsana(p))
        return;
    const quint8 zpusob = ZpusobUlozeni(p.zpusob);
    if (zpusob == 2 && rozsah().GetCasovyStav()->GetFazeZpracovani() == 0) {
        if (const QString chyba = OveritPlatbu(p); !chyba.isEmpty()) {
            ShowErrorBox(chyba);
            throw CNotSupportedException();
        }
    }

    CBoMzdyStroj& stroj = rozsah().GetCasovyStav()->GetMzdyStrojRef();
    const bool otevren = stroj.IsOtevren();
    if (otevren && p.evid_cislo.isEmpty())
        p.evid_cislo = stroj.m_pracovnik.evid_cislo;

    PlatbaZapis zapis;
    zapis.platba = p;
    zapis.zpusob = zpusob;
    zapis.pozice = m_platbaPozice--;
    if (otevren) {
        zapis.pracovnik = stroj.GetPracovnikId();
        zapis.rodneCislo = stroj.m_pracovnik.GetRodneCisloText();
        zapis.osobniCislo = stroj.m_pracovnik.osobni_cislo;
        if (const CBoPracMes* mesic = stroj.GetPracMes()) {
            CDaoZulpasDataFirma& data = *DataCast<CDaoZulpasDataFirma>(rozsah().GetData());
            zapis.utvar =
                mesic->GetNazevUtvaruText(data, rozsah().GetCasovyStav()->GetOrganizaceId());
            quint32 zdroj = 0;
            qint32 stred = 0;
            qint32 cinnost = 0;
            quint32 zakazka = 0;
            mesic->GetZarazeniUcetHodnoty(zdroj, stred, cinnost, zakazka);
            zapis.stredisko = data.LookupStredText(stred);
            zapis.zakazka = data.LookupZakazkaText(qint32(zakazka));
        }
    }
    static const SestavyTabulka<VazbaPlatby> tabulka;
    PozadovatZapis(*m_platbyZapis);
    // A row the database refuses is shown and lost; the run writes the others.
    m_zaklad.VlozitRadek(tabulka, zapis);
}

void CDBSestavyPlatby::FinishPlatby(qint32 maxPolozek, qint32 maxCastka)
{
    if (m_platbyZapis && m_platbyZapis->IsOpen())
        m_platbyZapis->Close();
    m_platbyZapis.reset();
    // Every database kind numbers on the client: the three passes give the same columns as
    // the server procedures would.
    cislujPlatby(QStringLiteral("poz_vse"), QString(),
                 QStringLiteral("zpusob,mena,kod,") + trideniDleVolby(*rozsah().GetCasovyStav(), 9),
                 false, 0, 0);
    const QString trideniPrikazu =
        QStringLiteral("mena,bkmedium,priorita,splatnost,d_bankakod,d_pred,d_ucet,zpusob,kod,");
    const QString konecPrikazu = QStringLiteral(",c_bankakod,c_zadany_ucet,c_konst_symbol");
    cislujPlatby(QStringLiteral("poz_kontr_sez"), kPodminkaPrikazu,
                 trideniPrikazu + trideniDleVolby(*rozsah().GetCasovyStav(), 11) + konecPrikazu,
                 false, 0, 0);
    cislujPlatby(QStringLiteral("poz_prikazy"), kPodminkaPrikazu,
                 trideniPrikazu + trideniDleVolby(*rozsah().GetCasovyStav(), 10) + konecPrikazu,
                 true, maxPolozek, maxCastka);
}

void CDBSestavyPlatby::cislujPlatby(const QString& sloupec, const QString& podminka,
                                    const QString& trideni, bool prikazy, qint32 maxPolozek,
                                    qint32 maxCastka)
{
    CBoCasovyStav* stav = rozsah().GetCasovyStav();
    stav->AddTransRef();
    stav->BeginTrans();
    m_platbyZapis = std::make_unique<CDaoSestRadky<VazbaPlatby>>(rozsah().GetDatabase());
    CDaoSestRadky<VazbaPlatby>& rs = *m_platbyZapis;
    PlatbaZapis& z = rs.m_radek;
    CDaoSqlText filtr(rozsah().GetUzivFiltr());
    if (!podminka.isEmpty())
        filtr += QStringLiteral(" AND ") + podminka;
    rs.m_strFilter = filtr;
    rs.m_strSort = trideni;
    rs.Open(CDaoODBCRecordset::dbOpenDynaset);
    CBoPrikazyRez rez(maxPolozek, maxCastka);
    qint32 n = 1;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        try {
            rs.Edit();
            if (prikazy) {
                const CAoPlatbaRadek& r = z.platba;
                const CBoPrikazyRez::Klic klic{r.mena,       r.bkmedium, r.priorita, r.splatnost,
                                               r.d_bankakod, r.d_pred,   r.d_ucet};
                z.skupinaPrikazu = rez.Zarad(klic, r.castka, z.zpusob == 100 ? r.poplatky : 0);
            }
            if (sloupec == QLatin1String("poz_vse"))
                z.pozice = n;
            else if (sloupec == QLatin1String("poz_kontr_sez"))
                z.poziceKontroly = n;
            else
                z.pozicePrikazu = n;
            rs.Update();
            ++n;
        } catch (const CDaoException& e) {
            // The row keeps its old position; the pass goes on with the next one.
            if (rs.GetEditMode() != CDaoODBCRecordset::dbEditNone)
                rs.CancelUpdate();
            ReportDaoError(e, __func__, __FILE__, __LINE__, rs.GetTableName());
        }
    }
    rs.Close();
    m_platbyZapis.reset();
    stav->CommitTrans();
}
