#include "reports/CZulpasZdrojeSestav.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoSestParam.h"
#include "common/UserPrompt.h"
#include "db/CDaoBlokPracovniku.h"
#include "db/CDaoCteniDotazu.h"
#include "db/CDaoDataSetSettings.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "db/DaoErrorReport.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "payroll/jobs/CBoZruseniPrubehu.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"

#include <QList>
#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kBehTitulek = 6559;        // "Probíhá vytváření tiskových sestav ..."
constexpr int kBehTextPracovnici = 1656; // "Inicializace seznamu pracovníků"
constexpr int kBehTextDotaz = 1657;      // "Probíhá zpracování SQL příkazu"
constexpr int kBehZpravaRocni = 1658;    // "Roční sestavy nelze vytvářet v minulosti"
constexpr int kBehTextUvolneni = 6772; // "Čekejte, probíhá závěrečná fáze vytváření sestav..."
constexpr int kBehTextUkladani = 1660;   // "Ukládají se vypočtená data ..."
constexpr int kBehDotazBezPrava = 16946; // a restricted user may not run SQL queries
constexpr int kBehDotazOdmitnut = 16947; // the query is not one read-only statement
constexpr int kBehDotazRadky = 16960;    // the query gave more rows than the settings allow
constexpr int kBehDotazPamet = 16978;    // the query took more memory than it may
constexpr int kBehDotazCas = 16979;      // the query worked longer than it may

constexpr quint16 kBehBezDat = 25000;
constexpr quint8 kBehSkupinaDotazu = 6;
constexpr quint8 kBehTypUkazatele = 7;

// A period as one number that orders periods: year x 12 + month.
int behPoradi(const CAoObdobi& obdobi)
{
    return obdobi.rok * 12 + obdobi.mesic;
}

bool behVObdobi(const CAoObdobi& mesic, const CAoObdobi& od, const CAoObdobi& po)
{
    return behPoradi(mesic) >= behPoradi(od) && behPoradi(mesic) <= behPoradi(po);
}

// The first line of a definition's display text.
QString behPrvniRadek(const QString& text)
{
    const qsizetype konec = text.indexOf(QLatin1Char('\n'));
    return konec < 0 ? text : text.left(konec);
}

// The parts of an SQL text, as SQLite reads it: code, a quoted text ('...'), a quoted name
// ("...", [...] or `...`) and a comment (-- to the line's end, /* ... */). One scanner serves
// both the check of the statement and the binding of its values, so that the two never see
// the same character differently.
struct BehUsek
{
    enum Druh
    {
        Kod,
        Text,
        Nazev,
        Komentar
    };
    Druh druh = Kod;
    qsizetype od = 0;
    qsizetype delka = 0;
    QChar konec;         // the character that closes a quoted part
    bool uzavren = true; // false for a quote or a block comment the text leaves open
};

std::vector<BehUsek> behUseky(const QString& sql)
{
    std::vector<BehUsek> useky;
    qsizetype kod = 0;
    const auto pridat = [&](BehUsek usek) {
        if (usek.od > kod)
            useky.push_back({BehUsek::Kod, kod, usek.od - kod, QChar(), true});
        useky.push_back(usek);
        kod = usek.od + usek.delka;
    };
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar znak = sql.at(i);
        const QChar dalsi = i + 1 < sql.size() ? sql.at(i + 1) : QChar();
        if (znak == u'\'' || znak == u'"' || znak == u'[' || znak == u'`') {
            const QChar konec = znak == u'[' ? QChar(u']') : znak;
            const qsizetype zaver = sql.indexOf(konec, i + 1);
            const qsizetype po = zaver < 0 ? sql.size() : zaver + 1;
            pridat({znak == u'\'' ? BehUsek::Text : BehUsek::Nazev, i, po - i, konec, zaver >= 0});
            i = po;
        } else if (znak == u'-' && dalsi == u'-') {
            const qsizetype zaver = sql.indexOf(u'\n', i);
            const qsizetype po = zaver < 0 ? sql.size() : zaver;
            pridat({BehUsek::Komentar, i, po - i, QChar(), true});
            i = po;
        } else if (znak == u'/' && dalsi == u'*') {
            const qsizetype zaver = sql.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype po = zaver < 0 ? sql.size() : zaver + 2;
            pridat({BehUsek::Komentar, i, po - i, QChar(), zaver >= 0});
            i = po;
        } else {
            ++i;
        }
    }
    if (kod < sql.size())
        useky.push_back({BehUsek::Kod, kod, sql.size() - kod, QChar(), true});
    return useky;
}

// A user query may only read: one statement that begins with SELECT. Quoted parts and
// comments are passed over when the statement's end is looked for.
bool behIsJedenSelect(const QString& sql, const std::vector<BehUsek>& useky)
{
    QString prikaz;
    for (const BehUsek& usek : useky) {
        if (!usek.uzavren)
            return false;
        if (usek.druh == BehUsek::Kod)
            prikaz += QStringView(sql).mid(usek.od, usek.delka);
        else
            prikaz += usek.druh == BehUsek::Komentar ? QLatin1Char(' ') : QLatin1Char('x');
    }
    prikaz = prikaz.trimmed();
    while (prikaz.endsWith(QLatin1Char(';')))
        prikaz = prikaz.chopped(1).trimmed();
    if (prikaz.contains(QLatin1Char(';')))
        return false;
    return prikaz.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) &&
           (prikaz.size() == 6 || !prikaz.at(6).isLetterOrNumber());
}

// The name of a country of the code list.
QString behZemeText(CBoCasovyStav& stav, qint32 id)
{
    QString nazev;
    QString mesto;
    CBoMesicKontext::VUziti(stav).GetValutyStav().GetZemeText(static_cast<qint16>(id & 0xFFFF),
                                                              nazev, mesto);
    return nazev;
}

} // namespace

// The month the walk is on, handed to the engine and to the sources: the walk moves from
// month to month as selecting them in the period state would show them (the changes made in
// a past month go on into the later ones when it is left), while the period state stays on
// the clerk's month. Whatever ends the walk, the engine is back on the context it had.
class CZulpasZdrojeSestav::MesicBehu
{
public:
    MesicBehu(CBoCasovyStav& stav, const CBoMesicKontext& start)
        : m_stav(stav), m_stroj(stav.GetMzdyStrojRef()), m_start(start), m_kontext(start)
    {
        m_pouziti.emplace(&m_stroj, m_kontext);
    }
    MesicBehu(const MesicBehu&) = delete;
    MesicBehu& operator=(const MesicBehu&) = delete;

    const CBoMesicKontext& Get() const { return m_kontext; }
    const CAoObdobi& GetObdobi() const { return m_kontext.GetObdobi(); }
    const CBoMesicKontext& GetStart() const { return m_start; }

    // Onto the firm's current month.
    void Aktualni()
    {
        if (!m_kontext.IsMinuleObdobi())
            return;
        // The past month is left with its read-only rule still in force, then the current
        // month gets the rule it has without a selection.
        pouzit(m_kontext.ProAktualni(m_kontext.GetAktualniObdobi()));
        if (m_stroj.IsOtevren())
            m_stroj.PrenesZmenyMinulosti(true);
        pouzit(CBoMesicKontext::Aktualni(m_stav));
    }
    // Onto a past month the current context can look at.
    void Minule(const CAoObdobi& obdobi)
    {
        Aktualni();
        pouzit(m_kontext.ProMinule(obdobi));
        if (m_stroj.IsOtevren())
            m_stroj.SetMinuleObdobi(obdobi, true, 0);
    }
    // Back onto the month the walk started in, then the engine's context as it was before.
    void Konec()
    {
        const CAoObdobi& start = m_start.GetObdobi();
        if (!m_kontext.GetObdobi().IsEqual(start)) {
            const bool dostupne = m_kontext.IsObdobiDostupne(start);
            Aktualni();
            if (m_start.IsMinuleObdobi() && dostupne) {
                pouzit(m_start);
                if (m_stroj.IsOtevren())
                    m_stroj.SetMinuleObdobi(start, true, 0);
            }
        }
        m_pouziti.reset();
    }

private:
    void pouzit(const CBoMesicKontext& kontext)
    {
        m_pouziti.reset();
        m_kontext = kontext;
        m_pouziti.emplace(&m_stroj, m_kontext);
    }

    CBoCasovyStav& m_stav;
    CBoMzdyStroj& m_stroj;
    const CBoMesicKontext m_start;
    CBoMesicKontext m_kontext;
    // Goes before the context it points to.
    std::optional<CBoMzdyStroj::KontextMesice> m_pouziti;
};

CZulpasZdrojeSestav::CZulpasZdrojeSestav(CBoCasovyStav& stav, CDBSestavy* sestavy,
                                         CBoZdrojeStroj& stroj, int ulozitNastaveni)
    : CZulpasZdrojeSestav(stav, CBoMesicKontext::VUziti(stav), sestavy, stroj, ulozitNastaveni)
{
}

CZulpasZdrojeSestav::CZulpasZdrojeSestav(CBoCasovyStav& stav, const CBoMesicKontext& kontext,
                                         CDBSestavy* sestavy, CBoZdrojeStroj& stroj,
                                         int ulozitNastaveni)
    : m_stav(stav), m_kontext(std::make_unique<CBoMesicKontext>(kontext)), m_sestavy(sestavy),
      m_stroj(stroj), m_data(kontext.GetData<CDaoZulpasDataPracovnik>()),
      m_tovarna(&CBoZdrojeTovarna::Vychozi())
{
    // Every change of a selection is stored when it is made; what the run must be sure of is
    // that it works on the stored selections: -1 reads them again always, any other mode only
    // when they were marked as changed since they were read.
    m_stav.GetUzivatelRef().LoadNastaveni(ulozitNastaveni);
}

CZulpasZdrojeSestav::~CZulpasZdrojeSestav() = default;

// ---- adding sources ----

void CZulpasZdrojeSestav::AddZdroj(quint16 kodLst)
{
    addZdroj(kodLst, nullptr, nullptr, 0);
}

void CZulpasZdrojeSestav::AddZdrojEldp(quint16 kodLst, const CAoObdobi& od, const CAoObdobi& po,
                                       quint8 priznak)
{
    addZdroj(kodLst, &od, &po, priznak);
}

void CZulpasZdrojeSestav::addZdroj(quint16 kodLst, const CAoObdobi* eldpOd, const CAoObdobi* eldpDo,
                                   quint8 priznak)
{
    const CAoSestParam* definice = m_stav.FindUzivNastaveni(kodLst);
    if (!definice)
        return;
    if (definice->kod_data == 13 || definice->kod_data == 28)
        return;
    if (m_zdroje.count(definice->kod_data))
        return;
    // The deductions take their report from definition 10; only the sort flag is the one of
    // the definition asked for.
    const CAoSestParam* zaklad = definice;
    quint16 kod = kodLst;
    if (definice->kod_data == 7) {
        zaklad = m_stav.FindUzivNastaveni(10);
        if (!zaklad)
            return;
        kod = 10;
    }
    const QString nazev = behPrvniRadek(zaklad->popis);
    if (eldpOd && eldpDo)
        CreateZdrojEldp(zaklad->kod_data, kod, zaklad->typ_lst, zaklad->druh, definice->tridit,
                        nazev, zaklad->informace, definice, *eldpOd, *eldpDo, priznak);
    else
        CreateZdroj(zaklad->kod_data, kod, zaklad->typ_lst, zaklad->druh, definice->tridit, nazev,
                    zaklad->informace, definice);
}

void CZulpasZdrojeSestav::CreateZdroj(quint16 kodData, quint16 kodLst, quint8 typLst, quint8 druh,
                                      quint8 tridit, const QString& nazev, quint16 informace,
                                      const CAoSestParam* definice)
{
    if (m_zvolitObdobi && definice && definice->CanCreate(kodLst))
        druh = 6;
    CAoZdrojParam param;
    param.kod_data = kodData;
    param.id = kodLst;
    param.typ_lst = typLst;
    param.druh = druh;
    param.tridit = tridit;
    param.nazev = nazev;
    param.informace = informace;
    param.vyberJednotek = &m_kriteria;
    param.stav = &m_stav;
    param.kontext = m_kontext.get();
    if (kodData != 0 || !definice || definice->kod_data != 14) {
        param.SetObdobiDleDruhu(CAoObdobiZdroje::ZKontextu(*m_kontext), m_volba);
    } else if (const CBoZdroj* mzdovyList = FindZdroj(14)) {
        param.obdobi_od = mzdovyList->GetObdobiOd();
        param.obdobi_do = mzdovyList->GetObdobiDo();
    }

    if (param.IsObdobiPlatne() && !(kodData == 29 && param.obdobi_do.rok > 2008) &&
        !(kodData == 84 && param.obdobi_do.rok < 2009)) {
        const CBoZdrojeTovarna::Tvurce* tvurce = m_tovarna->Find(kodData, typLst);
        if (!tvurce && !CBoZdrojeTovarna::IsBezZdroje(kodData, typLst))
            m_nedostupne.push_back(kodLst);
        if (tvurce) {
            CBoZdrojeTovarna::Vstup vstup(m_sestavy, param, definice, m_pracovnici);
            vstup.chyby = m_chyby;
            // A source marks its data in creation and begins its table as it is made.
            zacitZapis();
            std::unique_ptr<CBoZdroj> zdroj = (*tvurce)(vstup);
            if (zdroj) {
                zdroj->Init(definice);
                Zdroje& mapa =
                    definice && definice->skupina == kBehSkupinaDotazu ? m_dotazy : m_zdroje;
                mapa.try_emplace(kodData, std::move(zdroj));
            }
        }
    }
    // The wage sheet has its companion source of the employees' data over the same months.
    if (kodData == 14)
        CreateZdroj(0, kodLst, typLst, 1, 0, QString(), 0, definice);
}

void CZulpasZdrojeSestav::CreateZdrojEldp(quint16 kodData, quint16 kodLst, quint8 typLst,
                                          quint8 druh, quint8 tridit, const QString& nazev,
                                          quint16 informace, const CAoSestParam* definice,
                                          const CAoObdobi& od, const CAoObdobi& po, quint8 priznak)
{
    CAoZdrojParam param;
    param.kod_data = kodData;
    param.id = kodLst;
    param.typ_lst = typLst;
    param.druh = druh;
    param.tridit = tridit;
    param.nazev = nazev;
    param.informace = informace;
    param.vyberJednotek = &m_kriteria;
    param.stav = &m_stav;
    param.kontext = m_kontext.get();
    param.obdobi_od = od;
    param.obdobi_do = po;
    if (!param.IsObdobiPlatne())
        return;
    const CBoZdrojeTovarna::Tvurce* tvurce = m_tovarna->FindEldp(kodData);
    if (!tvurce)
        return;
    CBoZdrojeTovarna::Vstup vstup(m_sestavy, param, definice, m_pracovnici);
    vstup.chyby = m_chyby;
    vstup.eldpOd = od;
    vstup.eldpDo = po;
    vstup.eldpPriznak = priznak;
    zacitZapis();
    std::unique_ptr<CBoZdroj> zdroj = (*tvurce)(vstup);
    if (zdroj)
        m_zdroje.try_emplace(kodData, std::move(zdroj));
}

void CZulpasZdrojeSestav::walkDefinice(
    const std::function<bool(quint16, const CAoSestParam&)>& vybrat)
{
    // Adding a source may read the user's selections again: walk a copy of the codes.
    std::vector<quint16> kody;
    for (const auto& [kod, definice] : m_stav.GetUzivatelRef().GetNastaveni())
        kody.push_back(kod);
    for (const quint16 kod : kody) {
        const CAoSestParam* definice = m_stav.FindUzivNastaveni(kod);
        if (definice && vybrat(kod, *definice))
            AddZdroj(kod);
    }
}

void CZulpasZdrojeSestav::AddZdrojeAuto()
{
    const CAoObdobi obdobi = m_kontext->GetObdobi();
    walkDefinice([&](quint16 kod, const CAoSestParam& definice) {
        if ((definice.GetTisknout() & CAoSestParam::kTiskAutoMesicni) == 0 || definice.druh != 1)
            return false;
        if (kod == 1 || kod == 34)
            return obdobi.rok <= 2008;
        if (kod == 92 || kod == 94)
            return obdobi.rok == 2009 && obdobi.mesic >= 8;
        if (kod == 93)
            return obdobi.rok == 2009;
        return true;
    });
}

void CZulpasZdrojeSestav::AddAutoZdrojeDruhyA()
{
    const bool prvniCtvrtleti = m_kontext->GetObdobi().mesic <= 3;
    const auto druhA = [](quint8 druh) { return druh <= 1 || druh == 13 || druh >= 18; };
    walkDefinice([&](quint16, const CAoSestParam& definice) {
        const quint16 tisk = definice.GetTisknout();
        return druhA(definice.druh) &&
               ((tisk & CAoSestParam::kTiskAutoMesicni) != 0 ||
                (prvniCtvrtleti && (tisk & CAoSestParam::kTiskAutoDan) != 0));
    });
}

void CZulpasZdrojeSestav::AddAutoZdrojeDruhyB()
{
    const bool prvniCtvrtleti = m_kontext->GetObdobi().mesic <= 3;
    const auto druhB = [](quint8 druh) {
        return (druh >= 2 && druh <= 12) || (druh >= 14 && druh <= 17);
    };
    walkDefinice([&](quint16, const CAoSestParam& definice) {
        const quint16 tisk = definice.GetTisknout();
        return druhB(definice.druh) &&
               ((tisk & CAoSestParam::kTiskAutoMesicni) != 0 ||
                (prvniCtvrtleti && (tisk & CAoSestParam::kTiskAutoDan) != 0));
    });
}

void CZulpasZdrojeSestav::AddZdrojeRocni()
{
    walkDefinice([](quint16, const CAoSestParam& definice) {
        return (definice.GetTisknout() & CAoSestParam::kTiskAutoRocni) != 0;
    });
    CheckRocniVMinulosti();
}

void CZulpasZdrojeSestav::AddZdrojeZalohy()
{
    walkDefinice([](quint16, const CAoSestParam& definice) { return definice.kod_data == 16; });
}

void CZulpasZdrojeSestav::CheckRocniVMinulosti()
{
    if (m_rocni && m_stav.GetFazeZpracovani() == CBoCasovyStav::kBezZpracovani) {
        ShowErrorBox(platform::tr(kBehZpravaRocni), QString());
        m_rocni = 0;
    }
}

void CZulpasZdrojeSestav::ReleaseZdroje()
{
    // Deleting a source is its last phase: it may still write what it holds, and it sees the
    // cancel flag of the run.
    const bool okno = m_oknoUvolneni && m_prubeh && !(m_zdroje.empty() && m_dotazy.empty());
    if (okno)
        m_prubeh->Create(kBehTextUvolneni, QString());
    for (Zdroje* mapa : {&m_zdroje, &m_dotazy}) {
        while (!mapa->empty()) {
            auto it = mapa->begin();
            if (okno)
                m_prubeh->SetMessage(it->second->GetParam().nazev);
            mapa->erase(it);
        }
    }
    dokoncitZapis();
    if (m_sestavy) {
        m_sestavy->m_zruseno = 0;
    }
}

void CZulpasZdrojeSestav::zacitZapis()
{
    if (m_data && m_jednimZapisem && !m_zapis)
        m_zapis = std::make_unique<CDaoTransScopeGuard>(m_data->GetTransScope());
}

void CZulpasZdrojeSestav::dokoncitZapis()
{
    if (!m_zapis)
        return;
    // Taken first: a commit that raises leaves the guard to roll back as it goes. A run left by
    // an exception, or whose writes a failure beneath rolled back already (its scope abandoned),
    // commits nothing.
    const std::unique_ptr<CDaoTransScopeGuard> zapis = std::move(m_zapis);
    if (std::uncaught_exceptions() > 0 || m_data->GetTransScope().GetDepth() == 0)
        return;
    zapis->Commit();
}

// ---- employees ----

void CZulpasZdrojeSestav::SetPracovnik(qint32 pracovnik)
{
    m_pracovnici.clear();
    m_pracovnici.insert(pracovnik);
}

bool CZulpasZdrojeSestav::NeedsPracovnici() const
{
    return std::any_of(m_zdroje.begin(), m_zdroje.end(), [](const auto& zdroj) {
        return zdroj.first != 24 && zdroj.first != 28 && zdroj.first != kBehBezDat;
    });
}

CAoObdobi CZulpasZdrojeSestav::GetPosledniObdobi() const
{
    CAoObdobi posledni;
    for (const auto& [kod, zdroj] : m_zdroje) {
        if (behPoradi(zdroj->GetObdobiDo()) > behPoradi(posledni))
            posledni = zdroj->GetObdobiDo();
    }
    return posledni;
}

CBoZdroj* CZulpasZdrojeSestav::FindZdroj(quint16 kodData) const
{
    const auto it = m_zdroje.find(kodData);
    return it == m_zdroje.end() ? nullptr : it->second.get();
}

QString CZulpasZdrojeSestav::DescribeKriteria() const
{
    if (m_kriteria.size() < 2 || !m_data)
        return {};
    const qint32 druh = m_kriteria[0] & 0xFFFF;
    if (druh >= 54 && druh <= 57)
        return {};
    int popisek = 6161; // "Útvar"
    std::function<QString(qint32)> text = [this](qint32 id) { return m_data->GetUtvarText(id); };
    switch (druh) {
    case 4:
    case 52:
        popisek = 6163;
        text = [this](qint32 id) { return m_data->GetStredText(id); };
        break;
    case 5:
    case 59:
        popisek = 6165;
        text = [this](qint32 id) { return m_data->GetZakazkaText(id); };
        break;
    case 6:
    case 58:
        popisek = 6164;
        text = [this](qint32 id) { return m_data->GetCinnostText(id); };
        break;
    case 51:
    case 53:
        popisek = 6168;
        text = [this](qint32 id) { return m_data->GetDivizeText(id); };
        break;
    case 60:
    case 61:
        popisek = 6162;
        text = [this](qint32 id) { return m_data->GetZdrojText(id); };
        break;
    case 62:
    case 63:
        popisek = 6169;
        text = [this](qint32 id) { return behZemeText(m_stav, id); };
        break;
    default:
        break;
    }
    QString popis = platform::tr(popisek) + QLatin1Char('(');
    for (std::size_t i = 1; i < m_kriteria.size(); ++i)
        popis += text(m_kriteria[i]) + QLatin1Char(';');
    popis.chop(1);
    return popis + QLatin1Char(')');
}

// ---- runs ----

void CZulpasZdrojeSestav::PrepareRun(const CAoObdobi& obdobi, qint32 argument, qint32 zalohy,
                                     qint32 cast1, qint32 cast2, qint32 celaFirma)
{
    if (!m_zdroje.empty()) {
        m_pracovnici.clear();
        m_popis.clear();
        if (celaFirma && m_sestavy)
            m_sestavy->m_celaFirma = 1;
        m_zalohy = zalohy;
        m_cast1 = cast1;
        m_cast2 = cast2;
        if (NeedsPracovnici() && m_data) {
            // Only the first part is limited to the employees of the first settlement group.
            const bool prvniCast = !zalohy && !cast2 && cast1;
            QList<qint32> seznam;
            m_data->LoadPracovnikIdList(obdobi, seznam, false, prvniCast, false);
            m_pracovnici.insert(seznam.begin(), seznam.end());
            // "The whole firm" is the whole of what the user may see.
            omezitNaUzivatele(&obdobi);
        }
        if (!m_kriteria.empty()) {
            const qint32 druh = m_kriteria[0] & 0xFFFF;
            for (std::size_t i = 1; i < m_kriteria.size(); ++i) {
                if (!m_popis.isEmpty() && !m_popis.endsWith(QLatin1Char(';')))
                    m_popis += QLatin1Char(';');
                const qint32 id = m_kriteria[i];
                if (!m_data)
                    continue;
                switch (druh) {
                case 3:
                    m_popis += m_data->GetUtvarText(id);
                    break;
                case 4:
                    m_popis += m_data->GetStredText(id);
                    break;
                case 5:
                    m_popis += m_data->GetZakazkaText(id);
                    break;
                case 6:
                    m_popis += m_data->GetCinnostText(id);
                    break;
                case 51:
                    m_popis += m_data->GetDivizeText(id);
                    break;
                case 60:
                    m_popis += m_data->GetZdrojText(id);
                    break;
                case 62:
                    m_popis += behZemeText(m_stav, id);
                    break;
                default:
                    break;
                }
            }
        }
    }
    Run(argument);
}

void CZulpasZdrojeSestav::RunForPracovnik(qint32 pracovnik, qint32 argument, qint32 zalohy,
                                          qint32 cast1, qint32 cast2, const QString& popis)
{
    m_zalohy = zalohy;
    m_cast1 = cast1;
    m_cast2 = cast2;
    m_pracovnici.clear();
    if (pracovnik == 0)
        return;
    if (!popis.isEmpty())
        m_popis = QLatin1Char('(') + popis + QLatin1Char(')');
    m_pracovnici.insert(pracovnik);
    // The employee of a list read earlier may have left the user's units since.
    const CAoObdobi obdobi = GetPosledniObdobi();
    omezitNaUzivatele(IsPlatneObdobi(obdobi) ? &obdobi : nullptr);
    Run(argument);
}

void CZulpasZdrojeSestav::omezitNaUzivatele(const CAoObdobi* obdobi)
{
    if (!m_data)
        return;
    const std::optional<std::set<qint32>> dostupni = m_data->LoadPracovniciUzivatele(obdobi);
    if (dostupni)
        std::erase_if(m_pracovnici, [&](qint32 id) { return !dostupni->contains(id); });
}

void CZulpasZdrojeSestav::RunForVyber(const CAoObdobi& obdobi, const std::set<qint32>& pracovnici,
                                      qint32 argument, qint32 zalohy, qint32 cast1, qint32 cast2,
                                      const QString& popis)
{
    m_zalohy = zalohy;
    m_cast1 = cast1;
    m_cast2 = cast2;
    m_pracovnici = pracovnici;
    m_popis = popis;
    // The list may be one read before an employee left the user's units.
    omezitNaUzivatele(IsPlatneObdobi(obdobi) ? &obdobi : nullptr);
    Run(argument);
}

void CZulpasZdrojeSestav::Run(qint32 argument)
{
    if (m_prubeh)
        m_prubeh->BeginWaitCursor();
    if (!m_zdroje.empty())
        RunZdroje(argument);
    if (!m_dotazy.empty())
        RunDotazy();
    if (m_prubeh)
        m_prubeh->EndWaitCursor();
}

template <class Akce> void CZulpasZdrojeSestav::vTransakci(Akce&& akce)
{
    if (!m_data) {
        akce();
        return;
    }
    CDaoTransScopeGuard scope(m_data->GetTransScope());
    akce();
    scope.Commit();
}

void CZulpasZdrojeSestav::zprava(const QString& text)
{
    if (m_prubeh)
        m_prubeh->SetMessage(text);
}

void CZulpasZdrojeSestav::rozsah(int horni)
{
    if (m_prubeh)
        m_prubeh->SetRange(0, horni);
}

void CZulpasZdrojeSestav::krok()
{
    if (m_prubeh)
        m_prubeh->StepIt();
}

void CZulpasZdrojeSestav::predat(const CBoMesicKontext& kontext)
{
    for (Zdroje* mapa : {&m_zdroje, &m_dotazy}) {
        for (auto& [kod, zdroj] : *mapa)
            zdroj->SetKontext(kontext);
    }
}

COleDateTime CZulpasZdrojeSestav::vyuctDatum(const CBoZdroj& zdroj, bool pravidlo20) const
{
    const CAoStavMes::Hodnoty mesic = m_stav.GetStavMesHodnoty(zdroj.GetObdobiDo());
    if (pravidlo20 && zdroj.GetParam().id == 20)
        return mesic.vypzal;
    return m_cast1 && !m_cast2 ? mesic.vyuctpred : mesic.vyuct;
}

void CZulpasZdrojeSestav::mesice(qint32 argument, bool typKazdyMesic, bool jedenPracovnik,
                                 MesicBehu& behMesic)
{
    const CAoObdobi& startAktualni = behMesic.GetStart().GetAktualniObdobi();
    CAoObdobi prvni(0, 2100);
    CAoObdobi posledni(0, 0);
    for (auto& [kod, zdroj] : m_zdroje) {
        CAoObdobi od = zdroj->GetObdobiOd();
        CAoObdobi po = zdroj->GetObdobiDo();
        // Opening the one employee can move the current period on to the next month.
        if (jedenPracovnik) {
            if (od.IsEqual(startAktualni))
                od = m_stav.GetAktualni();
            if (po.IsEqual(startAktualni))
                po = m_stav.GetAktualni();
            zdroj->SetObdobi(od, po);
        }
        if (behPoradi(od) < behPoradi(prvni))
            prvni = od;
        if (behPoradi(po) > behPoradi(posledni))
            posledni = po;
    }
    // The months the walk reaches: the month in use, the current one and the past ones that
    // can be looked at. A source that reads the last of its months alone is given that one.
    const auto dosazeny = [&](const CAoObdobi& mesic) {
        const CBoMesicKontext& kontext = behMesic.Get();
        return mesic.IsEqual(kontext.GetObdobi()) || mesic.IsEqual(kontext.GetAktualniObdobi()) ||
               kontext.IsObdobiDostupne(mesic);
    };
    std::vector<int> posledniMesice;
    for (auto& [kod, zdroj] : m_zdroje) {
        int nalezeny = -1;
        if (zdroj->IsJenPosledniMesic()) {
            for (CAoObdobi mesic = zdroj->GetObdobiDo();
                 behPoradi(mesic) >= behPoradi(zdroj->GetObdobiOd()); mesic = mesic.GetPrev()) {
                if (dosazeny(mesic)) {
                    nalezeny = behPoradi(mesic);
                    break;
                }
            }
        }
        posledniMesice.push_back(nalezeny);
    }
    const auto potrebny = [&](const CAoObdobi& mesic) {
        std::size_t i = 0;
        for (auto& [kod, zdroj] : m_zdroje) {
            const CAoZdrojParam& param = zdroj->GetParam();
            const bool kazdyMesic = (typKazdyMesic && param.typ_lst == CBoZdroj::kTypKazdyMesic) ||
                                    (param.informace & CBoZdroj::kInfoKazdyMesic);
            const bool vObdobi = behVObdobi(mesic, zdroj->GetObdobiOd(), zdroj->GetObdobiDo());
            if (kazdyMesic || mesic.IsEqual(param.obdobi_do) ||
                (vObdobi &&
                 (!zdroj->IsJenPosledniMesic() || posledniMesice[i] == behPoradi(mesic))))
                return true;
            ++i;
        }
        return false;
    };
    for (CAoObdobi mesic = prvni; behPoradi(mesic) <= behPoradi(posledni); mesic.Next()) {
        if (!potrebny(mesic))
            continue;
        if (!mesic.IsEqual(behMesic.GetObdobi())) {
            if (mesic.IsEqual(behMesic.Get().GetAktualniObdobi()))
                behMesic.Aktualni();
            else if (!behMesic.Get().IsObdobiDostupne(mesic))
                continue;
            else
                behMesic.Minule(mesic);
            predat(behMesic.Get());
        }
        const CBoMesicKontext& kontext = behMesic.Get();
        for (auto& [kod, zdroj] : m_zdroje) {
            CBoZdroj& z = *zdroj;
            if (behVObdobi(mesic, z.GetObdobiOd(), z.GetObdobiDo()))
                vTransakci([&] { z.ProcessMonth(kontext, argument, m_zalohy, m_cast1, m_cast2); });
            const CAoZdrojParam& param = z.GetParam();
            if ((typKazdyMesic && param.typ_lst == CBoZdroj::kTypKazdyMesic) ||
                mesic.IsEqual(param.obdobi_do) || (param.informace & CBoZdroj::kInfoKazdyMesic))
                vTransakci([&] { z.Finish(); });
        }
    }
}

qint64 CZulpasZdrojeSestav::nejviceRadku() const
{
    const CDaoDataSetSettings* nastaveni = m_data ? m_data->GetSettings() : nullptr;
    return std::max<qint64>(
        nastaveni ? nastaveni->GetDotazRadky() : CDaoDataSetSettings::kDotazRadkyDefault, 1);
}

qint32 CZulpasZdrojeSestav::velikostBloku() const
{
    const CDaoDataSetSettings* nastaveni = m_data ? m_data->GetSettings() : nullptr;
    return std::max<qint32>(nastaveni ? nastaveni->GetDavkaVyuctovani()
                                      : CDaoDataSetSettings::kDavkaVyuctovaniDefault,
                            1);
}

bool CZulpasZdrojeSestav::pracovnici(qint32 argument, bool potrebaPracovniku, MesicBehu& behMesic)
{
    const bool jedenPracovnik = m_pracovnici.size() == 1;
    // The rows of a block of employees are committed together (the data set's employees per
    // commit): a commit per source call would cost more than the rows themselves. A failure
    // rolls back the rows of its block, whose data stay in creation all the same.
    const qint32 blok = velikostBloku();
    // The engine's rows of the same block are read ahead in one select per statement and month
    // instead of one per employee; the block lives for the block's transaction only, and is made
    // outside the sources' savepoints, so that whatever they write is read afresh.
    // The block goes before its transaction ends (declared after it), with the selects it
    // holds open.
    std::optional<CDaoTransScopeGuard> transakce;
    std::unique_ptr<CDaoBlokPracovniku> cteni;
    qint32 vBloku = 0;
    // Sources that all read no more of an employee than a narrowed open gives let the run
    // open each employee so, and sources that all read only the items of past months let it
    // skip the rest of them; the engine opens in full again after the run.
    struct ZuzeneCteni
    {
        CBoZdrojeStroj& stroj;
        ~ZuzeneCteni()
        {
            stroj.SetZuzeneCteni(false);
            stroj.SetJenPolozkyMesicu(false);
        }
    } const zuzeneCteni{m_stroj};
    const auto vsechny = [this](bool (CBoZdroj::*cteni)() const) {
        return m_zuzeneCteni && !m_zdroje.empty() &&
               std::all_of(m_zdroje.begin(), m_zdroje.end(),
                           [cteni](const auto& z) { return ((*z.second).*cteni)(); });
    };
    zuzeneCteni.stroj.SetZuzeneCteni(vsechny(&CBoZdroj::IsZuzeneCteni));
    zuzeneCteni.stroj.SetJenPolozkyMesicu(vsechny(&CBoZdroj::IsJenPolozkyMesicu));
    std::optional<CBoZruseniPrubehu> zruseni;
    if (m_prubeh) {
        zruseni.emplace(*m_prubeh);
        zruseni->SetKroku(int(m_pracovnici.size()));
    }
    for (auto it = m_pracovnici.begin(); it != m_pracovnici.end(); ++it) {
        const qint32 pracovnik = *it;
        if (m_data && !transakce)
            transakce.emplace(m_data->GetTransScope());
        if (m_data && m_blokoveCteni && potrebaPracovniku && pracovnik != 0 &&
            (!cteni || !cteni->IsPlatny() || !cteni->Obsahuje(pracovnik))) {
            cteni.reset();
            QList<qint32> dalsi;
            for (auto jt = it; jt != m_pracovnici.end() && dalsi.size() < blok; ++jt)
                dalsi.append(*jt);
            cteni = std::make_unique<CDaoBlokPracovniku>(m_data->GetDatabase(), m_stav.GetFirma(),
                                                         dalsi);
            // The run only reads its employees: a table the block holds no rows of for an
            // employee is not opened for him at all, and the months are read together.
            cteni->SetPocitatRadky(true);
            CAoObdobi prvni = GetPosledniObdobi();
            for (const auto& [kod, zdroj] : m_zdroje)
                if (behPoradi(zdroj->GetObdobiOd()) < behPoradi(prvni))
                    prvni = zdroj->GetObdobiOd();
            if (const CAoObdobi posledni = GetPosledniObdobi();
                IsObdobiVKodu(prvni) && IsObdobiVKodu(posledni))
                cteni->SetMesice(GetObdobiKod(prvni), GetObdobiKod(posledni));
        }
        // Every employee starts in the firm's current month.
        behMesic.Aktualni();
        predat(behMesic.Get());
        if (!potrebaPracovniku || pracovnik == 0 || m_stroj.OpenPracovnik(pracovnik) != 0) {
            krok();
            continue;
        }
        // The employee's line is made only when the window shows it. Its parts are taken also
        // without a window: the lookup of the department's name loads the department for the
        // sources, which read it from the firm's cache.
        std::function<QString()> radek = m_stroj.ZpravaPracovnika();
        if (m_prubeh)
            m_prubeh->SetMessageLazy(std::move(radek));
        for (auto& [kod, zdroj] : m_zdroje) {
            zdroj->ClearHotovo();
            vTransakci([&, &zdroj = zdroj] { zdroj->BeginPracovnik(argument); });
        }
        mesice(argument, true, jedenPracovnik, behMesic);
        bool ukazatele = false;
        for (auto& [kod, zdroj] : m_zdroje) {
            if (!zdroj->IsHotovo())
                vTransakci([&zdroj = zdroj] { zdroj->Finish(); });
            // The source with the highest data code decides.
            ukazatele = zdroj->GetParam().typ_lst == kBehTypUkazatele;
        }
        if (ukazatele)
            m_stroj.UlozUkazatele();
        for (auto& [kod, zdroj] : m_zdroje) {
            if (!zdroj->IsHotovo())
                vTransakci([&zdroj = zdroj] { zdroj->Finish(); });
        }
        if (zruseni && zruseni->PoKroku()) {
            // What the sources wrote for the employees done so far stays, as it would
            // with a commit per call.
            cteni.reset();
            if (transakce)
                transakce->Commit();
            m_zruseno = true;
            if (m_sestavy)
                m_sestavy->m_zruseno = 1;
            behMesic.Konec();
            m_stroj.ClosePracovnik();
            return false;
        }
        krok();
        if (transakce && ++vBloku >= blok) {
            // The commit ends the block's reads in any case.
            cteni.reset();
            transakce->Commit();
            transakce.reset();
            vBloku = 0;
        }
    }
    cteni.reset();
    if (transakce)
        transakce->Commit();
    if (m_stroj.IsOtevren())
        m_stroj.ClosePracovnik();
    return true;
}

void CZulpasZdrojeSestav::RunZdroje(qint32 argument)
{
    const bool potrebaPracovniku = NeedsPracovnici();
    if (m_sestavy)
        m_sestavy->m_zruseno = 0;
    if (m_prubeh)
        m_prubeh->Create(kBehTitulek, QString());
    zprava(platform::tr(kBehTextPracovnici));

    COleDateTime prazdne;
    prazdne.SetStatus(COleDateTime::null);
    const QString kriteria = DescribeKriteria();
    const QString popis = kriteria.isEmpty() ? m_popis : kriteria;
    for (auto& [kod, zdroj] : m_zdroje) {
        if (m_data)
            m_data->UpdateStavDatText(popis, kod, prazdne, 0, 0, 0);
    }

    // Sources the user cancelled, and the social-insurance reports of the other legal era,
    // take no part.
    for (auto it = m_zdroje.begin(); it != m_zdroje.end();) {
        const quint16 kod = it->first;
        const quint16 rok = it->second->GetObdobiOd().rok;
        const bool vyradit = !it->second->IsActive() ||
                             (rok > 2008 ? (kod == 1 || kod == 34) : (kod == 92 || kod == 94));
        it = vyradit ? m_zdroje.erase(it) : std::next(it);
    }
    if (m_zdroje.empty())
        return;

    rozsah(static_cast<int>(m_pracovnici.size()));
    // The clerk's period is never switched; the walk ends in the month it started in, and its
    // sources are handed that month again for what they do after the walk.
    MesicBehu behMesic(m_stav, *m_kontext);
    const auto konec = [&] {
        behMesic.Konec();
        predat(*m_kontext);
    };
    try {
        if (!pracovnici(argument, potrebaPracovniku, behMesic)) {
            predat(*m_kontext);
            return;
        }
    } catch (...) {
        // A source that fails leaves the engine without the employee the run had opened; the
        // failure goes on to the command.
        if (m_stroj.IsOtevren())
            m_stroj.ClosePracovnik();
        konec();
        throw;
    }

    zprava(platform::tr(kBehTextUkladani));
    rozsah(static_cast<int>(m_zdroje.size()) + 1);
    for (auto& [kod, zdroj] : m_zdroje) {
        if (zdroj->IsActive())
            vTransakci([&zdroj = zdroj] { zdroj->FlushData(); });
        krok();
    }
    rozsah(static_cast<int>(m_zdroje.size()) + 1);
    for (auto& [kod, zdroj] : m_zdroje) {
        if (!zdroj->IsActive())
            continue;
        const CAoObdobi& od = zdroj->GetObdobiOd();
        const CAoObdobi& po = zdroj->GetObdobiDo();
        const CAoObdobi& pozdejsi = behPoradi(po) > behPoradi(od) ? po : od;
        if (m_data)
            m_data->UpdateStavDat(kod, vyuctDatum(*zdroj, true), GetObdobiKod(od),
                                  GetObdobiKod(pozdejsi), std::max(od.rok, po.rok));
        if (kod == 14 && m_kontext->GetAktualniObdobi().mesic == 1)
            m_stav.SetUzavrenRok(1);
        krok();
    }
    m_stav.GetUzivatelRef().SetZmeneno(true);
    konec();
    krok();
    OznamitUpozorneni();
}

void CZulpasZdrojeSestav::OznamitUpozorneni() const
{
    // What a source left out is said once the run has written everything.
    for (const auto& [kod, zdroj] : m_zdroje)
        if (const QString upozorneni = zdroj->GetUpozorneni(); !upozorneni.isEmpty())
            ShowErrorBox(upozorneni, QString());
}

CDaoSqlText CZulpasZdrojeSestav::PrepareDotaz(const QString& text, const CBoZdroj& zdroj,
                                              qint32 pracovnik,
                                              const CAoDotazHodnoty* uzivatel) const
{
    QString sql = text;
    sql.replace(QLatin1String(":CO"), QLatin1String("||"));
    sql.replace(QLatin1String(":A"), QLatin1String("'"));
    sql.replace(QLatin1String(":Q"), QLatin1String("\""));
    const std::vector<BehUsek> useky = behUseky(sql);
    if (!behIsJedenSelect(sql, useky))
        return {};
    std::vector<std::pair<QString, QVariant>> hodnoty = {
        {QStringLiteral(":OD"), GetObdobiKod(zdroj.GetObdobiOd())},
        {QStringLiteral(":DO"), GetObdobiKod(zdroj.GetObdobiDo())},
        {QStringLiteral(":M"), GetObdobiKod(m_kontext->GetObdobi())},
        {QStringLiteral(":P"), std::abs(pracovnik)},
    };
    // The user's values in their order: ":1" before the others, so that ":12" is the first
    // value followed by the digit 2.
    if (uzivatel) {
        for (int n = 1; n <= CAoDotazHodnoty::kPocet; ++n) {
            if (uzivatel->hodnoty[n - 1].isValid())
                hodnoty.emplace_back(QLatin1Char(':') + QString::number(n),
                                     uzivatel->hodnoty[n - 1]);
        }
    }
    // In code every placeholder becomes a bound value. Inside a quoted text or name a value
    // cannot be bound: there it is written out with its closing character doubled, so that it
    // stays inside; a bracketed name cannot hold its closing character at all, and a query
    // whose value would have to end one is refused. Comments are left as they are.
    CDaoSqlText vysledek;
    for (const BehUsek& usek : useky) {
        const QStringView cast = QStringView(sql).mid(usek.od, usek.delka);
        if (usek.druh == BehUsek::Komentar) {
            vysledek += cast.toString();
            continue;
        }
        qsizetype i = 0;
        while (i < cast.size()) {
            const auto znacka =
                cast.at(i) != u':'
                    ? hodnoty.end()
                    : std::find_if(hodnoty.begin(), hodnoty.end(),
                                   [&](const auto& h) { return cast.mid(i).startsWith(h.first); });
            if (znacka == hodnoty.end()) {
                vysledek += QString(cast.at(i));
                ++i;
                continue;
            }
            i += znacka->first.size();
            if (usek.druh == BehUsek::Kod) {
                vysledek.appendValue(znacka->second);
                // "?" directly followed by digits would name another parameter.
                if (i < cast.size() && cast.at(i).isDigit())
                    vysledek += QStringLiteral(" ");
                continue;
            }
            QString zapsana = znacka->second.toString();
            if (zapsana.contains(usek.konec)) {
                if (usek.konec == u']')
                    return {};
                zapsana.replace(usek.konec, QString(2, usek.konec));
            }
            vysledek += zapsana;
        }
    }
    return vysledek;
}

void CZulpasZdrojeSestav::RunDotazy()
{
    // A user's query reads with the program's own transaction closed (on a server kind what
    // the statement wrote is rolled back after it): what the run wrote before is committed.
    dokoncitZapis();
    if (m_prubeh)
        m_prubeh->Create(kBehTitulek, QString());
    zprava(platform::tr(kBehTextDotaz));
    COleDateTime prazdne;
    prazdne.SetStatus(COleDateTime::null);
    vTransakci([&] {
        for (auto& [kod, zdroj] : m_dotazy) {
            if (m_data)
                m_data->UpdateStavDat(kod, prazdne, 0, 0, 0);
        }
    });
    // A query reads whatever the SQL names, so only a user who may see every unit runs one.
    const CBoUzivatel& uzivatel = m_stav.GetUzivatelRef();
    if (!uzivatel.IsNeomezeny()) {
        ShowErrorBox(platform::tr(kBehDotazBezPrava), QString());
        return;
    }
    krok();
    for (auto& [kod, zdroj] : m_dotazy) {
        QString expCesta;
        QString lstParam;
        QString txtParam;
        QString msgParam;
        if (m_data)
            m_data->LoadSestavaTexty(kod, uzivatel.GetId(), &expCesta, &lstParam, &txtParam,
                                     &msgParam);
        const QString text = expCesta + lstParam + txtParam + msgParam;
        CAoDotazHodnoty hodnoty;
        static const QStringList kParametry{":1", ":2", ":3", ":4", ":5"};
        if (std::any_of(kParametry.begin(), kParametry.end(),
                        [&](const QString& p) { return text.contains(p); })) {
            // Without the user's values the query cannot run; the rows stay in creation and
            // later queries do not run, as after a failed query.
            if (!m_parametry || !m_parametry->Zadat(text, hodnoty))
                return;
        }
        const bool prepsat = hodnoty.prepsat;
        const CDaoSqlText sql = PrepareDotaz(text, *zdroj, m_aktualniPracovnik, &hodnoty);
        if (sql.isEmpty()) {
            ShowErrorBox(platform::tr(kBehDotazOdmitnut), QString());
            return;
        }
        auto* dotaz = dynamic_cast<CBoZdrojDotaz*>(zdroj.get());
        bool zruseno = false;
        const qint64 nejvice = nejviceRadku();
        try {
            CDaoODBCRecordset radky(&m_data->GetDatabase());
            {
                // The query only reads, and the Cancel button of the progress window stops
                // one that runs away.
                std::optional<CBoZruseniPrubehu> zruseni;
                if (m_prubeh)
                    zruseni.emplace(*m_prubeh);
                const CDaoCteniDotazu cteni(m_data->GetDatabase(), m_stav.GetFirma(), nejvice, [&] {
                    zruseno = zruseni && zruseni->PoKroku();
                    return zruseno;
                });
                radky.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, sql);
            }
            if (!radky.IsEOF()) {
                radky.MoveLast();
                rozsah(static_cast<int>(radky.GetRecordCount()));
                radky.MoveFirst();
                if (dotaz)
                    dotaz->BeginDotaz(radky, prepsat);
                vTransakci([&] {
                    for (; !radky.IsEOF(); radky.MoveNext()) {
                        if (dotaz)
                            dotaz->ProcessRadek(radky);
                        krok();
                    }
                });
            }
            radky.Close();
            // The report's totals and the order of its rows.
            if (zdroj->IsActive())
                vTransakci([&zdroj = zdroj] { zdroj->FlushData(); });
        } catch (const CDaoProgramEnd&) {
            throw;
        } catch (const CDaoException& chyba) {
            // The rows stay in creation; later queries do not run.
            if (zruseno) {
                m_zruseno = true;
                if (m_sestavy)
                    m_sestavy->m_zruseno = 1;
            } else if (chyba.GetFirstErrorCode() == CDaoException::kRowLimit) {
                ShowErrorBox(platform::formatPrintf(platform::tr(kBehDotazRadky), {nejvice}),
                             QString());
            } else if (const auto duvod = CDaoCteniDotazu::Duvod(chyba);
                       duvod != CDaoCteniDotazu::Zastaveni::Jinak) {
                const CDaoCteniDotazu::Meze meze;
                ShowErrorBox(
                    duvod == CDaoCteniDotazu::Zastaveni::Pamet
                        ? platform::formatPrintf(platform::tr(kBehDotazPamet),
                                                 {qint64(meze.pamet >> 20)})
                        : platform::formatPrintf(
                              platform::tr(kBehDotazCas),
                              {qint64(std::chrono::duration_cast<std::chrono::seconds>(meze.cas)
                                          .count())}),
                    QString());
            } else {
                ReportDaoError(chyba, __func__, __FILE__, __LINE__, sql.text());
            }
            return;
        }
    }
    vTransakci([&] {
        for (auto& [kod, zdroj] : m_dotazy) {
            if (!zdroj->IsActive())
                continue;
            m_data->UpdateStavDat(kod, vyuctDatum(*zdroj, false),
                                  GetObdobiKod(zdroj->GetObdobiOd()),
                                  GetObdobiKod(zdroj->GetObdobiDo()), zdroj->GetObdobiDo().rok);
        }
    });
    m_stav.GetUzivatelRef().SetZmeneno(true);
}

void CZulpasZdrojeSestav::RunOpenPracovnik(qint32 argument)
{
    m_zalohy = 1;
    m_cast1 = 1;
    m_cast2 = 1;
    ProcessOpenPracovnik(argument);
}

void CZulpasZdrojeSestav::ProcessOpenPracovnik(qint32 argument)
{
    if (!m_stroj.IsOtevren())
        return;
    MesicBehu behMesic(m_stav, *m_kontext);
    for (auto& [kod, zdroj] : m_zdroje) {
        zdroj->ClearHotovo();
        vTransakci([&, &zdroj = zdroj] { zdroj->BeginPracovnik(argument); });
    }
    mesice(argument, false, false, behMesic);
    for (auto& [kod, zdroj] : m_zdroje) {
        if (!zdroj->IsHotovo())
            vTransakci([&zdroj = zdroj] { zdroj->Finish(); });
    }
    for (auto& [kod, zdroj] : m_zdroje) {
        if (zdroj->IsActive())
            vTransakci([&zdroj = zdroj] { zdroj->FlushData(); });
    }
    behMesic.Konec();
    predat(*m_kontext);
    OznamitUpozorneni();
}
