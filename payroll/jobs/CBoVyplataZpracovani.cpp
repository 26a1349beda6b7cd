#include "payroll/jobs/CBoVyplataZpracovani.h"

#include "common/CAoObdobiInline.h"
#include "db/CDaoBlokPracovniku.h"
#include "db/CDaoDataSetSettings.h"
#include "db/CDaoException.h"
#include "db/CDaoProgress.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataMedia.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/base/CBoZpracovaniStroj.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoStavStat.h"
#include "payroll/core/CBoStavZps.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/core/CBoVybraneObdobi.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/jobs/CBoDavkyPracovniku.h"
#include "payroll/jobs/CBoZpracovaniChyba.h"
#include "payroll/jobs/CBoZpracovaniZapis.h"
#include "payroll/jobs/CBoZruseniPrubehu.h"
#include "payroll/rules/CBoUzivUkazatele.h"
#include "platform/COleDateTimeInline.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kVyplataZpravaPracovnik = 5382;
constexpr quint16 kVyplataSeznamZmen = 17;
constexpr quint16 kVyplataDataZmen = 13;
// The most employees whose rows the settlement walk reads ahead at once.
constexpr qint32 kVyplataBlok = 500;
// The clerk's Cancel stopped the job between two steps or in a step's reports: the pay-out,
// its month, what is left (one of the three below) and the command that goes on.
constexpr int kVyplataPrerusena = 48300;
constexpr int kVyplataZbyvajiSestavy = 48301;
constexpr int kVyplataZbyvajiPracovnici = 48302;
constexpr int kVyplataZbyvaMesic = 48303;
// A month the job computes lies after the last year of the program's statutory values.
constexpr int kVyplataZaZakonnymiHodnotami = 48800;

bool vyplataPlatneDatum(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

COleDateTime vyplataPrvniDen(const CAoObdobi& obdobi)
{
    COleDateTime datum;
    datum.SetDate(obdobi.rok, obdobi.mesic, 1);
    return datum;
}

} // namespace

CBoVyplataZpracovani::CBoVyplataZpracovani(CBoCasovyStav& stav, CBoVyplataStroj& stroj, quint8 krok,
                                           qint32 mzdl, qint32 pracovnik)
    : m_stav(stav), m_stroj(stroj), m_krok(krok), m_mzdl(mzdl), m_pracovnik(pracovnik),
      m_obdobi(stav.GetAktualni())
{
    // From step 27 on the current period has already moved past the job month.
    if (krok % 100 >= 27)
        m_obdobi = m_obdobi.GetPrev();
    m_predem = vyplataPlatneDatum(m_stav.GetStavMes().GetDatumVyuctPredRef(m_obdobi));
    // The user may keep another support-period limit in the first line of the settings of the
    // list of changes.
    if (const CAoSestParam* nastaveni = m_stav.FindUzivNastaveni(kVyplataSeznamZmen)) {
        const QString radek = nastaveni->txt_param.section(u'\n', 0, 0);
        bool ok = false;
        const qint32 dny = radek.trimmed().toInt(&ok);
        if (ok)
            m_hranice = dny;
    }
}

void CBoVyplataZpracovani::Run(CDaoProgress& progress, const COleDateTime& datum)
{
    CDaoZulpasData& data = *m_stav.GetData();
    m_platby.Clear();
    DataCast<CDaoZulpasDataMedia>(&data)->LoadPlatbyKonfig(m_platby);
    // The user's report selections are brought in line with the store before the steps
    // (and their reports) read them.
    m_stav.GetUzivatelRef().LoadNastaveni(-1);

    // A settlement run restored beyond its first step: the period state's flag follows the
    // step it stopped at.
    if (m_krok % 100 > 20) {
        if (isPredem()) {
            m_predem = false;
            m_stav.SetMeziUzaverkami(m_krok > 126);
        } else {
            m_predem = vyplataPlatneDatum(m_stav.GetStavMes().GetDatumVyuctPredRef(m_obdobi));
            m_stav.SetMeziUzaverkami(m_krok < 27 && m_predem);
        }
    }

    // The month and the next one the close computes take the last statutory row for a year
    // the table does not reach: the clerk is told so, and the job goes on with them.
    const int posledniRok = GetZakonneHodnotyPosledniRok();
    for (const CAoObdobi& mesic : {m_obdobi, m_obdobi.GetNext()})
        if (mesic.rok > posledniRok) {
            const QString zprava = platform::tr(kVyplataZaZakonnymiHodnotami)
                                       .arg(posledniRok)
                                       .arg(mesic.mesic)
                                       .arg(mesic.rok);
            progress.SetMessage(zprava);
            m_stav.WriteLog(zprava);
            break;
        }

    // The employees' months are computed for the firm's current month whatever past period
    // the clerk has selected; the selection stays as it is.
    CBoMzdyStroj::KontextUlohy kontext(m_stav);
    // Every step that ends is stored: between two steps the job stands where a killed run
    // would, and the clerk's Cancel, looked at after each step, stops it there.
    CBoZruseniPrubehu zruseni(progress);
    zruseni.SetKroku(1);
    while (m_krok != 0) {
        const quint8 krok = m_krok;
        kontext.Obnovit();
        try {
            runKrok(progress, datum);
            // The last step of a month without annual reports has nothing left to stop.
            const bool zbyva = m_krok % 100 != 29 || isRocniNovehoRoku();
            if (m_krok != 0 && zbyva && zruseni.PoKroku())
                throw preruseno();
        } catch (const CBoZpracovaniChyba&) {
            throw;
        } catch (const CDaoProgramEnd&) {
            // The database error ends the program; its step was rolled back, and the log
            // keeps which step it was.
            m_stav.WriteLog(
                QStringLiteral("Krok %1 %2 se nezdařil.").arg(krok).arg(QStringLiteral("výplaty")));
            throw;
        } catch (const std::exception& e) {
            throw CBoZpracovaniChyba(krok, QString::fromStdString(e.what()));
        }
    }
}

void CBoVyplataZpracovani::uloz()
{
    CBoZpracovaniZapis::SaveVyplataZpracovani(*m_stav.GetData<CDaoZulpasDataZaklad>(),
                                              m_stav.GetFirma(), m_krok, m_mzdl, m_pracovnik);
}

void CBoVyplataZpracovani::runKrok(CDaoProgress& progress, const COleDateTime& datum)
{
    CDaoZulpasData& data = *m_stav.GetData();
    // One step, one transaction: a step that fails leaves nothing of itself behind. The walks
    // commit per employee instead.
    const auto krokVTransakci = [&](quint8 dalsi, auto&& prace) {
        CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(&data)->GetTransScope());
        prace();
        m_krok = dalsi;
        uloz();
        scope.Commit();
    };
    const std::array<int, 4> konecne{1, 0, 0, 1};
    const std::array<int, 4> predem{1, 0, 1, 0};

    switch (m_krok % 100) {
    case 1:
        zalohyZacatek(datum);
        break;
    case 2:
        zalohyPruchod(progress);
        break;
    case 3:
        krokVTransakci(0, [&] {
            sestavy(CBoSestavyVyplaty::Vyber::Zalohove, m_stav.GetAktualni(), {1, 1, 0, 0},
                    QStringLiteral("zálohové"));
        });
        break;
    case 20:
        vyuctovaniZacatek(datum);
        break;
    case 21:
        krokVTransakci(kod(22), [&] {
            if (m_obdobi.mesic == 1 && m_stav.GetUzavrenRok() == 0 && (isPredem() || !m_predem) &&
                !m_obdobi.IsEqual(m_stav.GetObdobiZacatekZpracovani()))
                sestavy(CBoSestavyVyplaty::Vyber::Rocni, m_stav.GetAktualni(), {1, 1, 1, 1},
                        QStringLiteral("roční"));
        });
        break;
    case 22:
        krokVTransakci(kod(23), [&] { svatky(); });
        break;
    case 23:
        krokVTransakci(kod(24), [&] { novyPruchod(); });
        break;
    case 24:
        vyuctovaniPruchod(progress);
        break;
    case 25:
        krokVTransakci(kod(26), [] {});
        break;
    case 26:
        dalsiMesic();
        break;
    case 27:
        krokVTransakci(kod(28), [&] {
            if (isPredem()) {
                sestavy(CBoSestavyVyplaty::Vyber::Uzaverkove, m_stav.GetAktualni(), predem,
                        QStringLiteral("uzávěrkové"));
            } else {
                sestavy(CBoSestavyVyplaty::Vyber::Uzaverkove, m_obdobi, konecne,
                        QStringLiteral("uzávěrkové"));
            }
        });
        break;
    case 28:
        krokVTransakci(kod(29), [&] {
            sestavy(CBoSestavyVyplaty::Vyber::Mesicni, m_stav.GetAktualni(),
                    isPredem() ? predem : konecne, QStringLiteral("měsíční"));
        });
        break;
    case 29:
        krokVTransakci(0, [&] {
            if (isRocniNovehoRoku())
                sestavy(CBoSestavyVyplaty::Vyber::Rocni, m_stav.GetAktualni(), {1, 1, 1, 1},
                        QStringLiteral("roční"));
        });
        break;
    default:
        // A damaged step code: the job cannot know where it stood, so it ends without touching
        // any data and says so.
        throw CBoZpracovaniChyba(m_krok, QStringLiteral("neznámý krok zpracování"));
    }
}

void CBoVyplataZpracovani::zalohyZacatek(const COleDateTime& datum)
{
    CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(m_stav.GetData())->GetTransScope());
    m_krok = 2;
    m_pracovnik = 0;
    m_stav.GetStavMes().SetDatumZaloh(true, GetObdobiKod(m_stav.GetAktualni()), &datum);
    uloz();
    scope.Commit();
}

void CBoVyplataZpracovani::zalohyPruchod(CDaoProgress& progress)
{
    CDaoZulpasData& data = *m_stav.GetData();
    QList<qint32> pracovnici;
    DataCast<CDaoZulpasDataPracovnik>(&data)->LoadPracovnikIdList(m_stav.GetAktualni(), pracovnici,
                                                                  false, false, false);
    progress.SetRange(0, int(pracovnici.size()));
    CBoDavkyPracovniku davky(DataCast<CDaoZulpasDataZaklad>(&data)->GetTransScope(),
                             velikostDavky(), CBoDavkyPracovniku::kBezCasu, [this] { uloz(); });
    CBoZruseniPrubehu zruseni(progress);
    qint32 hotovo = 0;
    for (const qint32 id : pracovnici) {
        if (id <= m_pracovnik)
            continue; // finished before the run was broken off
        davky.Pracovnik([&] {
            m_pracovnik = id;
            if (m_stroj.OpenPracovnik(id, false) == 0) {
                progress.SetMessageLazy(m_stroj.ZpravaPracovnika(kVyplataZpravaPracovnik));
                progress.StepIt();
                if (m_stroj.GetStavPomeruObdobi(m_obdobi) != -2)
                    m_stroj.PrepareZalohy();
                m_stroj.ClosePracovnik();
                ++hotovo;
            }
        });
        if (zruseni.PoKroku())
            break;
    }
    davky.Commit();
    if (zruseni.Zruseno())
        throw zastaveno(QStringLiteral("Výplata záloh"), QStringLiteral("zpracováno"), hotovo,
                        QStringLiteral("výplatu záloh"));
    CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(&data)->GetTransScope());
    m_pracovnik = 0;
    m_krok = 3;
    uloz();
    scope.Commit();
}

void CBoVyplataZpracovani::vyuctovaniZacatek(const COleDateTime& datum)
{
    const CAoObdobi dalsi = m_obdobi.GetNext();
    // The next month's rows are keyed by its period code; a month the code cannot hold is
    // refused before anything is written.
    OverObdobiVKodu(dalsi);
    CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(m_stav.GetData())->GetTransScope());
    // The closed month and the next one are handed to the month states and the rates; the
    // firm's current period moves only when the next month opens (dalsiMesic).
    m_stav.GetStavMes().UzavritMesic(true, m_krok, m_stav.IsMeziUzaverkamiFlag(),
                                     GetObdobiKod(m_obdobi), GetObdobiKod(dalsi), datum);
    // The next month starts with the month's exchange rates and country coefficients; a
    // closing after a first settlement finds them carried already.
    if (isPredem() || !m_stav.IsMeziUzaverkamiFlag()) {
        // What is carried is what the firm has stored, whatever this run has read so far.
        CBoValutyStav& valuty = m_stav.GetValutyStavRef();
        valuty.Load();
        valuty.CarryOverKurzy(m_obdobi, dalsi);
        valuty.CarryOverKoeficienty(m_obdobi, dalsi);
    }
    m_krok = kod(21);
    uloz();
    if (!isPredem() && m_obdobi.mesic == 12) {
        const quint16 rok = m_obdobi.rok;
        m_stav.GetStavZps().PrenestRok(true, rok, quint16(rok + 1));
        m_stav.GetStavStat().PrenestRok(true, rok, quint16(rok + 1));
        m_stav.GetStavDefault().PrenestRok(true, rok, quint16(rok + 1));
        m_stav.SetUzavrenRok(0);
    }
    scope.Commit();
}

void CBoVyplataZpracovani::svatky()
{
    if (m_obdobi.mesic < 11)
        return;
    // The holidays of the latest year are taken over into the year after the job year; only
    // the days the firm does not have yet are written, so a repeated step adds nothing.
    m_stav.GetKonfigZmeny().PrevezmiSvatkyRoku(m_obdobi.rok + 1);
}

void CBoVyplataZpracovani::novyPruchod()
{
    // A new walk starts an empty list of changes, except that the normal run of a month paid
    // once keeps the first run's rows. The walk itself, also when run again after employees
    // failed, keeps what the list holds.
    CDaoZulpasData& data = *m_stav.GetData();
    DataCast<CDaoZulpasDataSestavy>(&data)->BeginVyuctZmeny(
        kVyplataSeznamZmen, kVyplataDataZmen, isPredem() || !m_stav.IsMeziUzaverkamiFlag());
    DataCast<CDaoZulpasDataSestavy>(&data)->EndVyuctZmeny(kVyplataDataZmen);
    m_pracovnik = 0;
}

void CBoVyplataZpracovani::vyuctovaniPruchod(CDaoProgress& progress)
{
    CDaoZulpasData& data = *m_stav.GetData();
    QList<qint32> pracovnici;
    DataCast<CDaoZulpasDataPracovnik>(&data)->LoadPracovnikIdList(m_stav.GetAktualni(), pracovnici,
                                                                  false, isPredem(), !isPredem());
    progress.SetRange(0, int(pracovnici.size()));
    DataCast<CDaoZulpasDataSestavy>(&data)->BeginVyuctZmeny(kVyplataSeznamZmen, kVyplataDataZmen,
                                                            false);

    // The employees are settled in batches, each batch one transaction with the job's mark:
    // after a killed program the walk goes on after the last batch committed, and nobody is
    // booked twice. An employee whose settlement fails is rolled back to its savepoint and the
    // walk settles the others, but from then on the mark stays before the failed one, so that
    // the walk run again (after a crash or after the clerk's repair) comes back to it; the
    // employees settled meanwhile are known by their computed month and passed over.
    // The rows of the next employees are read ahead, a block at a time; a block serves one
    // batch's transaction at most, so the next batch reads its own.
    QStringList selhani;
    CBoDavkyPracovniku davky(DataCast<CDaoZulpasDataZaklad>(&data)->GetTransScope(),
                             velikostDavky(), CBoDavkyPracovniku::kBezCasu, [this] { uloz(); });
    // The clerk's Cancel stops the walk after the employee at work: the employees settled
    // are committed with the job's mark, and the job run again goes on after them.
    CBoZruseniPrubehu zruseni(progress);
    qint32 hotovo = 0;
    std::unique_ptr<CDaoBlokPracovniku> blok;
    const qint32 velikostBloku = std::clamp(velikostDavky(), 1, kVyplataBlok);
    // Each employee's computed month, read once: settling one employee leaves the others' as
    // they are.
    const std::unordered_map<qint32, CAoObdobi> spocitano =
        DataCast<CDaoZulpasDataPracovnik>(&data)->GetPocitanaObdobi(m_stav.GetFirma());
    for (qsizetype i = 0; i < pracovnici.size(); ++i) {
        const qint32 id = pracovnici[i];
        if (id <= m_pracovnik || isVyuctovan(spocitano, id))
            continue;
        if (!blok || !blok->IsPlatny() || !blok->Obsahuje(id)) {
            blok.reset();
            blok = std::make_unique<CDaoBlokPracovniku>(
                DataCast<CDaoZulpasDataZaklad>(&data)->GetDatabase(), m_stav.GetFirma(),
                pracovnici.mid(i, velikostBloku));
        }
        const qint32 znacka = m_pracovnik;
        try {
            davky.Pracovnik([&] {
                if (selhani.isEmpty())
                    m_pracovnik = id;
                if (m_stav.GetKonfigRef().kontrola_dob != 0)
                    kontrolaPodpurciDoby(id);
                if (m_stroj.OpenPracovnik(id, false) == 0) {
                    progress.SetMessageLazy(m_stroj.ZpravaPracovnika(kVyplataZpravaPracovnik));
                    progress.StepIt();
                    const qint32 socialni = m_stroj.GetUradSocialni();
                    const qint32 zdravotni = m_stroj.GetZdravPojistovna();
                    const CBoVyuctovaniPracovnika sumy =
                        m_stroj.VyuctujPracovnika(m_obdobi.GetNext());
                    pricistSumy(sumy, socialni, zdravotni);
                    ++hotovo;
                }
            });
        } catch (const CDaoProgramEnd&) {
            throw;
        } catch (const std::exception& e) {
            if (davky.IsZtracena())
                throw;
            m_pracovnik = znacka;
            // The engine's own reasons name the employee already.
            const QString jmeno = DataCast<CDaoZulpasDataPracovnik>(&data)->GetPracovnikJmeno(id);
            const QString duvod = QString::fromUtf8(e.what());
            selhani.append(duvod.startsWith(jmeno + u',')
                               ? QStringLiteral("(%1) %2").arg(id).arg(duvod)
                               : QStringLiteral("(%1) %2: %3").arg(id).arg(jmeno, duvod));
        }
        if (zruseni.PoKroku())
            break;
    }
    blok.reset();
    davky.Commit();
    DataCast<CDaoZulpasDataSestavy>(&data)->EndVyuctZmeny(kVyplataDataZmen);
    if (zruseni.Zruseno())
        throw zastaveno(QStringLiteral("Výplata vyúčtování"), QStringLiteral("vyúčtováno"), hotovo,
                        QStringLiteral("výplatu vyúčtování"));
    if (!selhani.isEmpty()) {
        // The month must not move on while an employee is left in it: the job stays at this
        // step, and running it again settles only the employees named.
        throw CBoZpracovaniChyba(
            m_krok, QStringLiteral("Výplata vyúčtování za %1/%2 nebyla dokončena, tito pracovníci "
                                   "nebyli vyúčtováni:\n%3\nOstatní pracovníci jsou vyúčtováni. "
                                   "Po opravě údajů uvedených pracovníků spusťte výplatu "
                                   "vyúčtování znovu, zpracování bude pokračovat jen s nimi.")
                        .arg(m_obdobi.mesic)
                        .arg(m_obdobi.rok)
                        .arg(selhani.join(u'\n')));
    }

    CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(&data)->GetTransScope());
    m_pracovnik = 0;
    m_krok = kod(25);
    if (isPredem())
        m_stav.GetStavMes().VyrovnatPreplatky(true, m_obdobi);
    else
        m_stav.GetStavMes().VyrovnatPreplatkyPo1(true, m_obdobi.GetNext());
    // The disabled-employee quota of the job year, when the year has its row: its totals
    // start again from its items (the months gathered so far), which it then sums.
    if (m_stav.GetStavZps().Find(m_obdobi.GetRok()))
        m_stav.GetStavZps().ResetRok(true, m_obdobi.GetRok(), false)->Recompute(true);
    uloz();
    // The user's indicators cover the months up to the one the employees were carried into.
    CBoUzivUkazatele(m_stav.GetUzivatelRef()).ChangeObdobiDo(data, m_obdobi.GetNext());
    scope.Commit();
}

CBoZpracovaniChyba CBoVyplataZpracovani::zastaveno(const QString& vyplata, const QString& hotovo,
                                                   qint32 pracovniku, const QString& znovu) const
{
    return CBoZpracovaniChyba(
        m_krok,
        QStringLiteral("%1 za %2/%3 byla přerušena: %4 pracovníků: %5, jejich data zůstávají "
                       "uložena. Spusťte %6 znovu, zpracování bude pokračovat dalším "
                       "pracovníkem.")
            .arg(vyplata)
            .arg(m_obdobi.mesic)
            .arg(m_obdobi.rok)
            .arg(hotovo)
            .arg(pracovniku)
            .arg(znovu),
        CBoZpracovaniChyba::Zastaveno{});
}

bool CBoVyplataZpracovani::isRocniNovehoRoku() const
{
    return !isPredem() && m_stav.GetAktualni().mesic == 1;
}

CBoZpracovaniChyba CBoVyplataZpracovani::preruseno() const
{
    // What is left when the job goes on: the reports of the step stopped at, else the walk
    // (the annual reports of January before it are the smaller part), else the next month.
    const bool zalohy = m_krok < 20;
    QString zbyva;
    switch (m_krok % 100) {
    case 3:
        zbyva = QStringLiteral("zálohové");
        break;
    case 29:
        zbyva = QStringLiteral("roční");
        break;
    case 27:
        zbyva = QStringLiteral("uzávěrkové");
        break;
    case 28:
        zbyva = QStringLiteral("měsíční");
        break;
    default:
        break;
    }
    if (!zbyva.isEmpty())
        zbyva = platform::formatPrintf(platform::tr(kVyplataZbyvajiSestavy), {zbyva});
    else
        zbyva = platform::tr(m_krok % 100 >= 25 ? kVyplataZbyvaMesic : kVyplataZbyvajiPracovnici);
    return CBoZpracovaniChyba(
        m_krok,
        platform::formatPrintf(
            platform::tr(kVyplataPrerusena),
            {zalohy ? QStringLiteral("Výplata záloh") : QStringLiteral("Výplata vyúčtování"),
             qint64(m_obdobi.mesic), qint64(m_obdobi.rok), zbyva,
             zalohy ? QStringLiteral("výplatu záloh") : QStringLiteral("výplatu vyúčtování")}),
        CBoZpracovaniChyba::Zastaveno{});
}

qint32 CBoVyplataZpracovani::velikostDavky() const
{
    const CDaoDataSetSettings* nastaveni =
        DataCast<CDaoZulpasDataZaklad>(m_stav.GetData())->GetSettings();
    return nastaveni ? nastaveni->GetDavkaVyuctovani()
                     : CDaoDataSetSettings::kDavkaVyuctovaniDefault;
}

bool CBoVyplataZpracovani::isVyuctovan(const std::unordered_map<qint32, CAoObdobi>& spocitano,
                                       qint32 pracovnik) const
{
    // The settlement carries the employee into the next month in the same transaction as the
    // job's mark; an employee computed beyond the job month is settled.
    const auto nalezeno = spocitano.find(pracovnik);
    return nalezeno != spocitano.end() && nalezeno->second.IsAfter(m_obdobi);
}

void CBoVyplataZpracovani::kontrolaPodpurciDoby(qint32 pracovnik)
{
    if (m_stroj.OpenPracovnik(pracovnik, true) != 0)
        return;
    const CAoObdobi dalsi = m_obdobi.GetNext();
    std::vector<CBoPodpurciDoba> doby;
    if (m_stroj.GetStavPomeruObdobi(dalsi) != -2)
        doby = m_stroj.GetDnyPodpurciDoby();
    m_stroj.ClosePracovnik();

    CDaoZulpasData& data = *m_stav.GetData();
    for (const CBoPodpurciDoba& doba : doby) {
        const qint32 dny = doba.dny / 100;
        if (dny <= m_hranice)
            continue;
        const QString text =
            dny <= kHranicePodpurciDoby
                ? QStringLiteral("Dny podpůrčí doby z poslední pracovní neschopnosti činí (%1), "
                                 "poměr (%2)!")
                      .arg(dny)
                      .arg(doba.pomer)
                : QStringLiteral("Dny podpůrčí doby z posl.prac.nesch. činí (%1), poměr (%2), "
                                 "překročena hranice 270 dnů!")
                      .arg(dny)
                      .arg(doba.pomer);
        DataCast<CDaoZulpasDataSestavy>(&data)->AddVyuctZmenaPrac(
            kVyplataSeznamZmen, pracovnik,
            DataCast<CDaoZulpasDataPracovnik>(&data)->GetPracovnikJmeno(pracovnik), QString(), text,
            vyplataPrvniDen(dalsi));
    }
}

void CBoVyplataZpracovani::pricistSumy(const CBoVyuctovaniPracovnika& sumy, qint32 socialni,
                                       qint32 zdravotni)
{
    CBoStavMes& stavMes = m_stav.GetStavMes();
    const quint16 mesic = GetObdobiKod(isPredem() ? m_obdobi : m_obdobi.GetNext());
    // The engine's sums are whole crowns, the tax rows keep hundredths.
    const auto sr = [&](qint32 urad, qint32 koruny) {
        const qint32 castka = CBoStavMes::NaHalere(koruny);
        if (isPredem())
            stavMes.AddPreplatekSr(true, mesic, urad, 0, castka);
        else
            stavMes.AddPreplatekSrPo1(true, mesic, urad, 0, castka);
    };
    if (sumy.socialni != 0 || sumy.zdravotni != 0) {
        sr(socialni, sumy.socialni);
        sr(zdravotni, sumy.zdravotni);
    }
    const bool dan = sumy.dan[0] != 0 || sumy.dan[1] != 0 || sumy.dan[2] != 0 || sumy.dan[3] != 0 ||
                     sumy.srazkova != 0;
    if (dan) {
        const std::array<qint32, 4> castky = CBoStavMes::NaHalere(sumy.dan);
        if (isPredem())
            stavMes.AddPreplatky(true, mesic, GetUradDane(sumy.utvar), 0, castky);
        else
            stavMes.AddPreplatkyPo1(true, mesic, GetUradDane(sumy.utvar), 0, castky);
        sr(GetUradDaneSrazkove(sumy.utvar), sumy.srazkova);
    }
}

void CBoVyplataZpracovani::dalsiMesic()
{
    CDaoZulpasData& data = *m_stav.GetData();
    CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(&data)->GetTransScope());
    const CAoObdobi puvodni = m_stav.GetAktualni();
    const bool puvodniPredem = m_stav.IsMeziUzaverkamiFlag();
    try {
        if (isPredem()) {
            m_stav.SetMeziUzaverkami(true);
            m_krok = 127;
        } else {
            const CAoObdobi aktualni = m_obdobi.GetNext();
            m_stav.SetAktualni(aktualni);
            m_stroj.SetObdobi(aktualni);
            m_stav.SetMeziUzaverkami(false);
            m_krok = 27;
            CBoZpracovaniZapis::SavePocitaneObdobi(*DataCast<CDaoZulpasDataZaklad>(&data),
                                                   m_stav.GetFirma(), aktualni);
        }
        uloz();
        scope.Commit();
    } catch (...) {
        m_stav.SetAktualni(puvodni);
        m_stav.SetMeziUzaverkami(puvodniPredem);
        m_krok = kod(26);
        throw;
    }
    // The pay-scale classes in memory are those valid around the current period.
    CBoTTarifStav& tarify = m_stav.GetTarifStav();
    tarify.Reset();
    DataCast<CDaoZulpasDataFirma>(&data)->LoadTarifniTridy(
        m_stav.GetFirma(), m_stav.GetAktualni(), m_stav.GetObdobiZacatekZpracovani(), tarify);
}

void CBoVyplataZpracovani::sestavy(CBoSestavyVyplaty::Vyber vyber, const CAoObdobi& obdobi,
                                   const std::array<int, 4>& args, const QString& popis)
{
    const bool vse = m_sestavy && m_sestavy->Spustit(vyber, obdobi, args);
    const QStringList zpravy = m_sestavy ? m_sestavy->TakeZpravy() : QStringList();
    // Reports the clerk stopped half-made are undone with their step, which stays stored: the
    // job run again makes them whole, as after a killed run.
    if (m_sestavy && m_sestavy->IsZruseno())
        throw preruseno();
    if (vse && zpravy.isEmpty())
        return;
    CDaoZulpasData& data = *m_stav.GetData();
    // The list of changes is the job month's: its period and pay date stay that month's also
    // when the reports' messages come after the firm has moved to the next month.
    const CBoVybraneObdobi mesicUlohy(m_stav, m_obdobi);
    DataCast<CDaoZulpasDataSestavy>(&data)->BeginVyuctZmeny(kVyplataSeznamZmen, kVyplataDataZmen,
                                                            false);
    // What the reports' sources could not make goes in the list of changes.
    for (const QString& zprava : zpravy)
        DataCast<CDaoZulpasDataSestavy>(&data)->AddVyuctZmenaPrac(
            kVyplataSeznamZmen, 0, QString(), QString(), zprava, vyplataPrvniDen(obdobi));
    if (vse) {
        DataCast<CDaoZulpasDataSestavy>(&data)->EndVyuctZmeny(kVyplataDataZmen);
        return;
    }
    // Without the report runs the user learns from the list of changes which reports to
    // make by hand.
    DataCast<CDaoZulpasDataSestavy>(&data)->AddVyuctZmenaPrac(
        kVyplataSeznamZmen, 0, QString(), QString(),
        QStringLiteral("Sestavy (%1) za %2/%3 nebyly vytvořeny: zpracování sestav není k "
                       "dispozici.")
            .arg(popis, QString::number(obdobi.mesic), QString::number(obdobi.rok)),
        vyplataPrvniDen(obdobi));
    DataCast<CDaoZulpasDataSestavy>(&data)->EndVyuctZmeny(kVyplataDataZmen);
}

qint32 CBoVyplataZpracovani::urad(quint16 kod, qint32 utvar) const
{
    return m_platby.GetOrgUtvaru(kod, utvar, m_stav.GetKonfigRef().fin_urad);
}

qint32 CBoVyplataZpracovani::GetUradDane(qint32 utvar) const
{
    return urad(3000, utvar);
}

qint32 CBoVyplataZpracovani::GetUradDaneSrazkove(qint32 utvar) const
{
    return urad(3001, utvar);
}
